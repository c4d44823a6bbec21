#pragma once

#include "ui_framework/animation/UIAnimatable.h"

namespace Corvane::Pulsira::PulsiraClasses {

/// An element that follows a view in with its first animation, and out with its second.
struct Cascadable {
    static void describe(engine::Type<Cascadable>& type);

    void Show() const;
    void Hide() const;

    engine::Ref<UIAnimatable> target;
    /// Real seconds.
    float showDelay = 0, hideDelay = 0;
    /// Whether the delay counts from the end of the view's animation, and not from its start.
    bool showOnEnd = false, hideOnEnd = false;
    /// Played with the show and with the hide.
    InlineAudioList audioAtStart, audioAtEnd;
};

} // namespace Corvane::Pulsira::PulsiraClasses
