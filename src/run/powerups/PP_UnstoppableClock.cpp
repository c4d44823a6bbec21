/*
 * Shows the time left of a charge as a turning hand and an emptying dial, with a looping sound.
 * The clock registers itself under a radio name, through which find gets it. StartOrRestartTimer
 * has Stop called when the time is up, and Stop can also be called earlier; both first kill what
 * tweeners holds, so an old countdown cannot cut into a new one.
 */
#include "run/powerups/PP_UnstoppableClock.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "presentation/sound/SoundController.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/views/UIView.h"

namespace tween = engine::tween;

namespace {

constexpr std::string_view radioName = "unstopClock";
constexpr float punchSeconds = 0.5f;
constexpr float secondsUntilHidden = 1;

} // namespace

void PP_UnstoppableClock::describe(engine::Type<PP_UnstoppableClock>& type) {
    type.field("clockFill", &PP_UnstoppableClock::clockFill);
    type.field("clockView", &PP_UnstoppableClock::clockView);
    type.field("clockHand", &PP_UnstoppableClock::clockHand);
    type.field("extrasStart", &PP_UnstoppableClock::extrasStart);
    type.field("extrasEnd", &PP_UnstoppableClock::extrasEnd);
}

engine::Ref<PP_UnstoppableClock> PP_UnstoppableClock::find() {
    return PLSR::GetValue<engine::Ref<PP_UnstoppableClock>>(radioName);
}

void PP_UnstoppableClock::StartOrRestartTimer(float dura) {
    clockView->Show(false);
    killTweens();
    clockHand->setLocalAngle(0);
    clockFill->setFillAmount(1);
    // Hand and fill run linearly over the same time, so they agree: halfway through, the hand is
    // at -180 degrees and the fill is 0.5.
    tweeners = {
        tween::rotateLocal(*clockHand, {0, 0, -360}, dura, engine::Turn::Exact).ease(engine::Ease::Linear),
        tween::property(*clockFill, &engine::Image::fillAmount, &engine::Image::setFillAmount, 0.0f, dura)
            .ease(engine::Ease::Linear),
        tween::after(dura, whileAlive(&PP_UnstoppableClock::Stop)),
    };
    extrasStart.invoke();
    SoundController::playLoopingEvent("pp_unstop_clock", "pp_unstop_clock");
}

void PP_UnstoppableClock::Stop() {
    killTweens();
    extrasEnd.invoke();
    tween::punchScale(clockView->object(), {.push = engine::Vec3(0.2f)}, punchSeconds);
    tween::punchRotation(clockView->object(), {.push = {0, 0, 10}}, punchSeconds);
    // Kept in tweeners so that a restart within this second kills it; otherwise it would hide the
    // clock in the middle of the new countdown.
    tweeners = {PLSR::DoIn(secondsUntilHidden, [this] { clockView->Hide(false); }).ownedBy(*this)};
    SoundController::stopLoopingEvent("pp_unstop_clock");
    SoundController::playSoundEvent("pp_unstop_clock_end");
}

void PP_UnstoppableClock::onCreate() {
    PLSR::Responder(radioName, [this] { return this; }, *this);
}

void PP_UnstoppableClock::killTweens() {
    for (const engine::Tween& running : std::exchange(tweeners, {})) {
        running.kill();
    }
}
