/*
 * Drives a black cover over the game from a radio event. Creation subscribes to the event and
 * blackens the cover, which then stays until an event calls fade. An event without arguments takes
 * the defaults, half a second to full transparency.
 */
#include "presentation/glue/AlternateGameFade.h"

#include "core/logging/ZDebug.h"
#include "engine/render/VectorImage.h"
#include "engine/tween/Tweens.h"
#include "ui_framework/PLSR.h"

namespace {

// Covers both a list that is too short and a value that yields no number, so a sender may give the
// seconds alone.
float floatAt(const engine::ValueList& arguments, std::size_t index, float fallback) {
    return index < arguments.size() ? arguments[index].valueOr(fallback) : fallback;
}

} // namespace

void AlternateGameFade::describe(engine::Type<AlternateGameFade>& type) {
    type.field("gameFade", &AlternateGameFade::gameFade);
}

void AlternateGameFade::onCreate() {
    // The subscription outlives its handle and ends with this component.
    const PulsiraRadioSystem::Listener fades(
        "FadeGameScene", [this] { fade({}); }, [this](const PLSR::Arguments& arguments) { fade(arguments); },
        false, this);
    if (gameFade) {
        gameFade->setColor(engine::Color::black());
    }
}

void AlternateGameFade::fade(const engine::ValueList& arguments) {
    if (!gameFade) {
        ZDebug::Log("No GameFade sprite renderer found");
        return;
    }
    const float seconds = floatAt(arguments, 0, 0.5f);
    const float endAlpha = floatAt(arguments, 1, 0);
    // The start is the opposite of the end, whatever the cover showed before: an end of 0 starts
    // at 1, and an end of 0.25 at 0.75.
    gameFade->setColor(engine::Color::black().withAlpha(1 - endAlpha));
    // Otherwise an earlier fade could go on writing the opacity against the new one.
    fadeAction.kill();
    fadeAction = engine::tween::fade(*gameFade, endAlpha, seconds);
}
