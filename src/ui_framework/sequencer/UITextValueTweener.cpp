/*
 * Runs one tween at a time between two numbers and writes its values into a label. TweenTextTo and
 * TweenTextFrom, called directly or through radio events, cancel the running tween and pass the
 * two ends to count; the tween then calls step, which stores the value, rewrites the text, plays
 * the tick animation and sends the step events. The stored currentValue is where the next
 * TweenTextTo begins, so a count cut short goes on from the value it had reached.
 */
#include "ui_framework/sequencer/UITextValueTweener.h"

#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace Corvane::Pulsira {
namespace {

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Digits, then perhaps a point and more digits: the length of that run from `start`.
std::size_t numberLength(std::string_view text, std::size_t start) {
    // From the start of "12.5.3" this gives 4, since the second point ends the run. A point with
    // no digits after it still counts.
    std::size_t end = start;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && isDigit(text[end])) {
            ++end;
        }
    }
    return end - start;
}

/// Toward zero; a value beyond the range, infinity among them, wraps to the least integer.
int truncated(double value) {
    // Casting a NaN or an out-of-range double to int is undefined, so both are settled before the
    // cast. A label without a number reaches this as NaN and so counts as 0.
    if (std::isnan(value)) {
        return 0;
    }
    // The bounds lie one past each end of the range because the cast drops the fraction:
    // -2147483648.5 still becomes -2147483648.
    if (value <= -2147483649.0 || value >= 2147483648.0) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

} // namespace

void UITextValueTweener::describe(engine::Type<UITextValueTweener>& type) {
    type.field("animationOnTick", &UITextValueTweener::animationOnTick);
    type.field("useThisTarget", &UITextValueTweener::useThisTarget);
    type.field("textField", &UITextValueTweener::textField);
    type.field("tweenDuration", &UITextValueTweener::tweenDuration);
    type.field("tweenDelay", &UITextValueTweener::tweenDelay);
    type.field("currentValue", &UITextValueTweener::currentValue);
    type.field("DirectEventNameTo", &UITextValueTweener::DirectEventNameTo);
    type.field("DirectEventNameFrom", &UITextValueTweener::DirectEventNameFrom);
    type.field("DirectEventCancelName", &UITextValueTweener::DirectEventCancelName);
    type.field("stepEvents", &UITextValueTweener::stepEvents);
    type.field("startEvents", &UITextValueTweener::startEvents);
    type.field("endEvents", &UITextValueTweener::endEvents);
    type.field("kestrumEventOnStep", &UITextValueTweener::kestrumEventOnStep);
    type.field("kestrumEventOnStart", &UITextValueTweener::kestrumEventOnStart);
    type.field("kestrumEventOnEnd", &UITextValueTweener::kestrumEventOnEnd);
    type.method("TweenTextTo", &UITextValueTweener::TweenTextTo);
    type.method("TweenTextFrom", &UITextValueTweener::TweenTextFrom);
    type.method("CancelTween", &UITextValueTweener::CancelTween);
}

void UITextValueTweener::onCreate() {
    makePrivate(animationOnTick);
}

void UITextValueTweener::onEnable() {
    if (useThisTarget) {
        // With useThisTarget on, each enable replaces the label that was set in textField.
        textField = object().get<engine::Label>();
    }
    SubscribeEvent();
}

void UITextValueTweener::TweenTextTo(float value) {
    // currentTween can hold one tween; an older one left running would go on writing to the same
    // label with no handle to stop it.
    CancelTween();
    count(currentValue, value);
}

void UITextValueTweener::TweenTextFrom(float value) {
    // The end of the count is read before the new tween writes over the label. "Score 12.7" makes
    // it 12.
    currentValue = static_cast<float>(truncated(ExtractNumber(textField ? textField->text() : "")));
    CancelTween();
    count(value, currentValue);
}

void UITextValueTweener::count(float from, float to) {
    // The callbacks hold a bare pointer to this component, which is why the tween is also owned by
    // it.
    currentTween = engine::tween::value(from, to, tweenDuration, [this](float value) { step(value); })
                       .delay(tweenDelay)
                       .onStart([this] {
                           kestrumEventOnStart.invoke();
                           DoAnimationStartEvents();
                       })
                       .onComplete([this] {
                           kestrumEventOnEnd.invoke();
                           DoAnimationEndEvents();
                       })
                       .ownedBy(*this);
}

void UITextValueTweener::step(float value) {
    // Value and text are updated before the events go out, so that listeners find both up to date.
    currentValue = value;
    UpdateText(value);
    // A tick animation that still runs is left to finish; steps that come faster than it do not
    // restart it.
    if (animationOnTick && !animationOnTick->isPerforming()) {
        animationOnTick->PerformAnimation({}, object());
    }
    kestrumEventOnStep.invoke();
    DoAnimationStepEvents();
}

void UITextValueTweener::CallFromEventTo(const PulsiraRadioSystem::Arguments& args) {
    TweenTextTo(args.at(0).as<float>());
}

void UITextValueTweener::CallFromEventFrom(const PulsiraRadioSystem::Arguments& args) {
    TweenTextFrom(args.at(0).as<float>());
}

void UITextValueTweener::UpdateText(float value) const {
    if (!textField) {
        return;
    }
    const std::string number = fmt::format("{}", truncated(value));
    const std::string_view text = textField->text();
    std::string written;
    // Copies the text and swaps each number for the new one. With 42, "3/10 -5 pts" becomes "42/42
    // 42 pts": a minus right before a digit belongs to the number and goes with it.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t sign = text[at] == '-' ? 1 : 0;
        // A length of 0 marks a character to copy as it is, such as a minus with no digit after
        // it. The size check keeps a minus at the very end from reading past the text.
        const std::size_t length =
            at + sign < text.size() && isDigit(text[at + sign]) ? sign + numberLength(text, at + sign) : 0;
        if (length > 0) {
            written += number;
            at += length;
        } else {
            written += text[at++];
        }
    }
    textField->setText(written);
}

double UITextValueTweener::ExtractNumber(std::string_view text) {
    const auto first = std::ranges::find_if(text, isDigit);
    if (first == text.end()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const auto start = static_cast<std::size_t>(first - text.begin());
    const std::string_view digits = text.substr(start, numberLength(text, start));
    double number = 0;
    // The run starts with a digit and holds at most one point, so the range is all that can fail
    // here. A number too large for a double becomes infinity, which truncated turns into the least
    // integer.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc::result_out_of_range) {
        return std::numeric_limits<double>::infinity();
    }
    return error == std::errc() ? number : std::numeric_limits<double>::quiet_NaN();
}

void UITextValueTweener::SubscribeEvent() {
    // These stay subscribed while the component is disabled, since the class itself calls
    // DestroyEvents from onDestroy and not on disable.
    DirectEventNameTo.Initialize(whileAlive(&UITextValueTweener::CallFromEventTo), *this);
    DirectEventNameFrom.Initialize(whileAlive(&UITextValueTweener::CallFromEventFrom), *this);
    DirectEventCancelName.Initialize([this] { CancelFromEvent(); }, this);
}

void UITextValueTweener::DestroyEvents() {
    DirectEventNameTo.DeInitialize();
    DirectEventNameFrom.DeInitialize();
    DirectEventCancelName.DeInitialize();
}

void UITextValueTweener::DoAnimationStepEvents() {
    stepEvents.SendAll();
}

void UITextValueTweener::DoAnimationStartEvents() {
    startEvents.SendAll();
}

void UITextValueTweener::DoAnimationEndEvents() {
    endEvents.SendAll();
}

} // namespace Corvane::Pulsira
