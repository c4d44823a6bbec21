/*
 * Turns a view's show or hide into a delayed animation on another object, both through playLater.
 * Neither method looks at showOnEnd or hideOnEnd: the caller compares them and picks the moment to
 * call.
 */
#include "ui_framework/views/Cascadable.h"

#include "ui_framework/sequencer/PulsiraSequencer.h"

namespace Corvane::Pulsira::PulsiraClasses {
namespace {

void playLater(UIAnimatable* target, int animation, float delay, const InlineAudioList& audio) {
    if (!target) {
        engine::log::warning("Cascade target is null.");
        return;
    }
    // The sounds are copied into the callback, so they need not outlive this call. The target is
    // held as a bare pointer, hence the timer is owned by it.
    PulsiraSequencer::DoIn(delay, [target, animation, audio] {
        target->PlayAnimationFromIndex(animation);
        audio.Play();
    }).ownedBy(*target);
}

} // namespace

void Cascadable::describe(engine::Type<Cascadable>& type) {
    type.field("target", &Cascadable::target);
    type.field("showDelay", &Cascadable::showDelay);
    type.field("showOnEnd", &Cascadable::showOnEnd);
    type.field("hideDelay", &Cascadable::hideDelay);
    type.field("hideOnEnd", &Cascadable::hideOnEnd);
    type.field("audioAtStart", &Cascadable::audioAtStart);
    type.field("audioAtEnd", &Cascadable::audioAtEnd);
}

void Cascadable::Show() const {
    playLater(target, 0, showDelay, audioAtStart);
}

void Cascadable::Hide() const {
    playLater(target, 1, hideDelay, audioAtEnd);
}

} // namespace Corvane::Pulsira::PulsiraClasses
