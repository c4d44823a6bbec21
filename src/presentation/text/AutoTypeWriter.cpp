/*
 * Types a text into a label through a tween whose updates also drive the tick sound. A new
 * TypeWrite replaces the one in progress.
 */
#include "presentation/text/AutoTypeWriter.h"

#include "core/logging/ZDebug.h"
#include "engine/text/Label.h"
#include "presentation/sound/AudioClipsArray.h"
#include "presentation/sound/SoundController.h"
#include "presentation/text/TextLabelExtensions.h"

void AutoTypeWriter::describe(engine::Type<AutoTypeWriter>& type) {
    type.field("timePerChar", &AutoTypeWriter::timePerChar);
    type.field("ticksPerType", &AutoTypeWriter::ticksPerType);
    type.field("ticksClips", &AutoTypeWriter::ticksClips);
    type.method("TypeWrite", &AutoTypeWriter::TypeWrite);
    type.method("FinishTyping", &AutoTypeWriter::FinishTyping);
}

void AutoTypeWriter::TypeWrite(std::string_view text) {
    auto* label = object().get<engine::Label>();
    if (!label) {
        ZDebug::LogError("No text mesh found! Disabling myself.");
        setEnabled(false);
        return;
    }
    typeWriter.kill();
    label->setText(text);
    // The text has to be in the label before its characters are counted. 40 characters at 0.05
    // seconds each take 2 seconds.
    const double seconds = timePerChar * label->characterCount();
    typeWriter = TextLabelExtensions::TypeWriterTween(*label, text, seconds)
                     .onUpdate(whileAlive(&AutoTypeWriter::tick));
}

void AutoTypeWriter::tick() {
    // Runs on tween updates, not once per character. A tick still sounding is left to end, so the
    // clip's length limits how often ticks come.
    if (!ticksPerType || !ticksClips || ticksPerType->isPlaying()) {
        return;
    }
    ticksPerType->clip = ticksClips->GetRandomClip();
    if (SoundController::isSoundOn()) {
        ticksPerType->play();
    }
}
