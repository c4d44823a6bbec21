/*
 * Runs a prize wheel: it decides whether a spin is due, charges for it, turns the wheel and pays
 * the prize it stops on. A tap enters at SpinWheel, and ExecuteSpin works out and saves the prize
 * before the turn starts; the end of the turn then leads through wheelHasStopped, the snap to a
 * segment and the reading of the angle to payPrize. If the game quits in between, payPendingPrize
 * pays the saved prize when the wheel is next shown. Spins also fill a bar whose completion pays
 * crystals. State is saved in two records, one for values and one for request ids, with older
 * values mirrored in the preferences; both records must exist before anything is loaded.
 */
#include "progression/wheel/WheelController.h"

#include "backend/PlayFabController.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Text.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "platform/Platform.h"
#include "platform/backend/BackendClient.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/sound/SoundController.h"
#include "progression/wallet/WealthController.h"
#include "progression/wheel/WheelReward.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/rewards/AwardOpenPanel.h"
#include "state/store/GameStateController.h"
#include "ui_framework/PLSR.h"

#include <cmath>

namespace {

// Shared by the start of the sound and its fade-out, which must name the same event.
constexpr std::string_view spinSound = "UI_WheelSpin";

// A last spin at this time always leaves the free spin due. At 15:00 on the 10th it gives 00:00 on
// the 9th; a day later is 00:00 on the 10th, already 15 hours past.
platform::DateTime yesterdayAtMidnight() {
    return platform::clock().localNow().date() - platform::TimeSpan::fromDays(1);
}

// fmod keeps the sign of its input, so negative angles need a further turn added: 750 gives 30,
// while -30 stays -30 and becomes 330.
float wrapDegrees(double degrees) {
    const double wrapped = std::fmod(degrees, 360.0);
    return static_cast<float>(wrapped < 0 ? wrapped + 360 : wrapped);
}

} // namespace

void WheelController::describe(engine::Type<WheelController>& type) {
    type.field("coloredSpinningWheel", &WheelController::coloredSpinningWheel);
    type.field("wheelKnob", &WheelController::wheelKnob);
    type.field("speedModifier", &WheelController::speedModifier);
    type.field("spinDuration", &WheelController::spinDuration);
    type.field("minSpinForce", &WheelController::minSpinForce);
    type.field("maxSpinForce", &WheelController::maxSpinForce);
    type.field("slider", &WheelController::slider);
    type.field("maxSpinCount", &WheelController::maxSpinCount);
    type.field("spinProgressText", &WheelController::spinProgressText);
    type.field("freeSpinBtn", &WheelController::freeSpinBtn);
    type.field("spinCount", &WheelController::spinCount);
    type.field("freeWheelReward", &WheelController::freeWheelReward);
    type.field("premiumWheelReward", &WheelController::premiumWheelReward);
    type.field("freeWheelRewardHolder", &WheelController::freeWheelRewardHolder);
    type.field("premiumWheelRewardHolder", &WheelController::premiumWheelRewardHolder);
    type.field("progressBarHolder", &WheelController::progressBarHolder);
    type.field("completionRewardClaimBtn", &WheelController::completionRewardClaimBtn);
    type.field("snappingOffset", &WheelController::snappingOffset);
    type.field("completionRewardAmount", &WheelController::completionRewardAmount);
    type.field("completionRewardLabels", &WheelController::completionRewardLabels);
    type.method("SpinWheel", &WheelController::SpinWheel);
    type.method("GrantCompletionReward", &WheelController::GrantCompletionReward);
    type.method("ResetFreeSpin", &WheelController::ResetFreeSpin);
}

// The two records are created first because the loads read through them at once.
void WheelController::onCreate() {
    registerSelf();
    wheelState.emplace(std::string(WHEEL_STATE_KEY));
    rewardIds.emplace(std::string(RewardIdsKey));
    LoadLastSpinDate();
    LoadSpecialFreeSpinState();
}

void WheelController::onFirstFrame() {
    for (const engine::Ref<LocalizedTextContainer>& label : completionRewardLabels) {
        if (label) {
            label->showNumber(completionRewardAmount);
        }
    }
    // This fills the bar to its end, so it has to come before LoadSpinCount, which then puts the
    // real count in.
    SetMaxSpinCount(maxSpinCount);
    LoadLastSpinDate();
    LoadSpinCount();
    UpdateSpinButtonsAndRewards();
    // Last, because a pending prize may be a special spin, which changes the buttons, or may open
    // the award panel over a screen that should already be set up.
    payPendingPrize();
}

// The two stores

std::optional<std::string> WheelController::storedText(std::string_view key) {
    if (std::string kept = wheelState->stringForKey(key); !kept.empty()) {
        return kept;
    }
    // Nothing in the record, so an older value is looked for in the preferences. With none there
    // either, the caller gets no value and picks its own default.
    platform::Preferences& preferences = platform::preferences();
    if (!preferences.has(key)) {
        return std::nullopt;
    }
    // Only the date was kept as text; the flags and the count were numbers.
    std::string older =
        key == LastSpinKey ? preferences.getString(key) : std::to_string(preferences.getInt(key));
    // Copies the older value into the record, so the next read ends at the first branch. A count
    // kept as the number 7 becomes the text "7".
    wheelState->setValueForKey(key, older);
    wheelState->save();
    return older;
}

// Writes the value to both stores and then saves the game. `asPreference` is the value as a
// number; it must be given for flags and counts and left out for the date, since storedText reads
// the preferences back by those types.
void WheelController::store(std::string_view key, std::string_view text, std::optional<int> asPreference) {
    if (asPreference) {
        platform::preferences().setInt(key, *asPreference);
    } else {
        platform::preferences().setString(key, text);
    }
    wheelState->setValueForKey(key, std::string(text));
    wheelState->save();
    GameStateController::save();
}

// Only in the record: the preferences mirror what an older version kept there, which this never was.
void WheelController::keepPendingPrize(std::string_view text) {
    // Empty text drops the prize together with its id; the two are set and removed as a pair.
    if (text.empty()) {
        wheelState->removeKey(PendingPrizeKey);
        rewardIds->removeKey(PendingPrizeIdKey);
    } else {
        wheelState->setValueForKey(PendingPrizeKey, std::string(text));
        // The id is made when the prize is won, not when it is paid, so a payment resumed after a
        // restart still carries the same one.
        rewardIds->setValueForKey(PendingPrizeIdKey, platform::BackendClient::newRequestId());
    }
    wheelState->save();
    rewardIds->save();
    GameStateController::save();
}

// The prize leaves the record in the same save that holds what pays it: the award's grant saves, once the
// backend's outbox holds the call. A quit before that save finds the prize pending, and its id pays once.
std::string WheelController::takePendingPrizeId() {
    // Read before the key is removed below, or the id would be lost.
    std::string id = rewardIds->stringForKey(PendingPrizeIdKey);
    wheelState->removeKey(PendingPrizeKey);
    rewardIds->removeKey(PendingPrizeIdKey);
    // GameStateController::save is deliberately not called here: it would save the prize as gone
    // before anything that pays it is held.
    wheelState->save();
    rewardIds->save();
    // A prize that was kept without an id still needs one for its payment.
    return id.empty() ? platform::BackendClient::newRequestId() : id;
}

// With no date stored, the last spin counts as yesterday's, so a new player has a free spin at
// once.
void WheelController::LoadLastSpinDate() {
    const std::optional<std::string> ticks = storedText(LastSpinKey);
    lastSpinDate =
        ticks ? platform::DateTime::fromTicks(MathfExtensions::parseLong(*ticks, 0)) : yesterdayAtMidnight();
}

// A missing value compares unequal to "1", so it means no special spin.
void WheelController::LoadSpecialFreeSpinState() {
    hasSpecialFreeSpin = storedText(SpecialFreeSpinKey) == "1";
}

void WheelController::LoadSpinCount() {
    const std::optional<std::string> count = storedText(SpinCountKey);
    currentSpinCount = count ? MathfExtensions::parseInt(*count, 0) : 0;
    showSpinCount();
}

// Starts the 24 hours until the next free spin. The date goes to both stores as text, in ticks.
void WheelController::stampFreeSpin() {
    lastSpinDate = platform::clock().localNow();
    store(LastSpinKey, std::to_string(lastSpinDate.ticks()));
}

void WheelController::setSpecialFreeSpin(bool held) {
    hasSpecialFreeSpin = held;
    store(SpecialFreeSpinKey, held ? "1" : "0", held ? 1 : 0);
}

// The id is made when the bar fills and stays until the reward is claimed, so a claim repeated
// after a restart goes out under the same one. The ids are saved first, because store ends by
// saving the whole game.
void WheelController::setCompletionPending(bool pending) {
    hasCompletionRewardPending = pending;
    if (pending) {
        rewardIds->setValueForKey(CompletionRewardIdKey, platform::BackendClient::newRequestId());
    } else {
        rewardIds->removeKey(CompletionRewardIdKey);
    }
    rewardIds->save();
    store(CompletionPendingKey, pending ? "1" : "0", pending ? 1 : 0);
}

// The free spin's clock

bool WheelController::CanUseFreeSpin() const {
    // A rolling 24 hours, not a calendar day: after a spin at 18:30 the next is due at 18:30 the
    // following day, not at midnight.
    const platform::TimeSpan left =
        lastSpinDate + platform::TimeSpan::fromDays(1) - platform::clock().localNow();
    return left.totalSeconds() <= 0;
}

// Empty once the spin is due. Seconds are dropped, so 3 hours 20 minutes after a spin it reads "0d
// 20h 40m", and during the last minute "0d 0h 0m".
std::string WheelController::nextSpinCountdown() const {
    const platform::TimeSpan left =
        lastSpinDate + platform::TimeSpan::fromDays(1) - platform::clock().localNow();
    if (left.totalSeconds() <= 0) {
        return "";
    }
    return fmt::format("{}d {}h {}m", left.days(), left.hours(), left.minutes());
}

std::string WheelController::GetTimeUntilNextSpin() const {
    std::string shown = nextSpinCountdown();
    if (!shown.empty()) {
        ZDebug::Log("Time until next spin: {}", shown);
    }
    return shown;
}

// Posts the empty text too, which tells listeners that a spin is due. They must use the
// notification's name exactly as spelled here.
void WheelController::postTimer() const {
    NotificationServer::postNotification("UpdatSpinTimer", GetTimeUntilNextSpin());
}

// Makes the daily spin due again. The special spin is dropped before the refresh, because while it
// is held the refresh does not switch wheels.
void WheelController::ResetFreeSpin() {
    lastSpinDate = yesterdayAtMidnight();
    store(LastSpinKey, std::to_string(lastSpinDate.ticks()));
    setSpecialFreeSpin(false);
    postTimer();
    UpdateSpinButtonsAndRewards();
}

// What the screen shows

bool WheelController::showsFreeWheel() const {
    return freeWheelRewardHolder && freeWheelRewardHolder->isActiveSelf();
}

// Falls back to the premium wheel whenever the free one is not showing. The result may be null, so
// callers check it.
const WheelReward* WheelController::shownWheel() const {
    return showsFreeWheel() ? freeWheelReward.get() : premiumWheelReward.get();
}

// Brings the button and the two wheels in line with what the player can spend. Call it after any
// change to the spin date, the tokens or the special spin.
void WheelController::UpdateSpinButtonsAndRewards() {
    const bool free = CanUseFreeSpin();
    const std::int64_t tokens = WealthController::instance()->tokenCount();
    ZDebug::Log("Updating our spin - Free Spin: {}, Has Token: {} Token Count: {}, Special Free Spin: {}",
                free, tokens > 0, tokens, hasSpecialFreeSpin);
    if (freeSpinBtn) {
        // The same three ways to pay that SpinWheel accepts, so the button shows just when a tap
        // can start a spin.
        freeSpinBtn->setActive(free || tokens > 0 || hasSpecialFreeSpin);
    }
    // A special spin keeps whichever wheel it was won on.
    const bool premiumShown = premiumWheelRewardHolder && premiumWheelRewardHolder->isActiveSelf();
    // Exactly one wheel should show: the free one when the daily spin is due, else the premium
    // one. The second test catches both or neither showing: with a spin due and both active, free
    // equals premiumShown and the premium wheel is hidden.
    if (!hasSpecialFreeSpin && (free != showsFreeWheel() || free == premiumShown)) {
        if (freeWheelRewardHolder) {
            freeWheelRewardHolder->setActive(free);
        }
        if (premiumWheelRewardHolder) {
            premiumWheelRewardHolder->setActive(!free);
        }
        // Only a real switch of wheels is animated, not every refresh.
        AnimateWheelTransition();
    }
    ZDebug::Log("Free Wheel Holder Active: {}, Premium Wheel Holder Active: {}", showsFreeWheel(),
                premiumWheelRewardHolder && premiumWheelRewardHolder->isActiveSelf());
}

// Grows the wheel by 5 percent and back to the scale it had at the call, in 0.6 seconds.
void WheelController::AnimateWheelTransition() {
    if (!coloredSpinningWheel) {
        return;
    }
    engine::Object& wheel = *coloredSpinningWheel;
    const engine::Vec3 rest = wheel.localScale();
    engine::tween::sequence()
        .append(engine::tween::scale(wheel, rest * 1.05f, 0.3).ease(engine::Ease::OutQuad))
        .append(engine::tween::scale(wheel, rest, 0.3).ease(engine::Ease::InQuad))
        .ownedBy(*this);
}

// `angle` is the wheel's true position, from which the next turn starts. It may run past 360
// during a turn; wheelHasStopped brings it back into range.
void WheelController::setWheelAngle(double degrees) {
    angle = degrees;
    if (coloredSpinningWheel) {
        coloredSpinningWheel->setLocalAngle(static_cast<float>(degrees));
    }
}

// The bar of spins

void WheelController::SetMaxSpinCount(int count) {
    // Sets only the slider's range and leaves it full; the field maxSpinCount is not changed.
    if (slider) {
        slider->setRange(0, static_cast<float>(count));
        slider->setValueQuietly(static_cast<float>(count));
    }
}

void WheelController::SetSpinProgress(int count) {
    if (slider) {
        slider->object().setActive(true);
        slider->setValueQuietly(static_cast<float>(count));
    }
}

void WheelController::showSpinCount() {
    SetSpinProgress(currentSpinCount);
    if (spinProgressText) {
        spinProgressText->showText(fmt::format("{} / {}", currentSpinCount, maxSpinCount));
    }
}

// The count stops at the maximum: with a maximum of 10, the spin that takes 9 to 10 makes the
// reward pending, and later spins leave it at 10 until the claim.
void WheelController::CountSpin(int count) {
    currentSpinCount += count;
    if (currentSpinCount >= maxSpinCount) {
        currentSpinCount = maxSpinCount;
        setCompletionPending(true);
    }
    showSpinCount();
    store(SpinCountKey, std::to_string(currentSpinCount), currentSpinCount);
}

// Empties the bar and clears the pending mark and its id, in the record and in the preferences
// alike.
void WheelController::ResetSpinCount() {
    currentSpinCount = 0;
    store(SpinCountKey, "0", 0);
    setCompletionPending(false);
    showSpinCount();
}

// A mark in either store is enough to make the reward pending, so a claim has to clear both. The
// bar and the claim button take each other's place.
void WheelController::CheckPendingRewards() {
    hasCompletionRewardPending = wheelState->stringForKey(CompletionPendingKey) == "1" ||
                                 platform::preferences().getInt(CompletionPendingKey) == 1;
    if (progressBarHolder) {
        progressBarHolder->setActive(!hasCompletionRewardPending);
    }
    if (completionRewardClaimBtn) {
        completionRewardClaimBtn->setActive(hasCompletionRewardPending);
    }
}

void WheelController::GrantCompletionReward() {
    if (!hasCompletionRewardPending) {
        return;
    }
    // The chest pays as it appears. Were the mark cleared only once the claim ends, leaving the game on the
    // chest would pay the bar a second time at the next visit. It is cleared in the save that the grant
    // writes once the backend's outbox holds the reward; a quit before then leaves it, and its id pays once.
    std::string requestId = rewardIds->stringForKey(CompletionRewardIdKey);
    if (requestId.empty()) {
        requestId = platform::BackendClient::newRequestId();
    }
    currentSpinCount = 0;
    hasCompletionRewardPending = false;
    // Written straight to the record instead of through store, which would save the game before
    // the reward is held.
    wheelState->setValueForKey(SpinCountKey, "0");
    wheelState->setValueForKey(CompletionPendingKey, "0");
    rewardIds->removeKey(CompletionRewardIdKey);
    wheelState->save();
    rewardIds->save();
    AwardOpenPanel::showAwards(
        {fmt::format("crystals:{}", completionRewardAmount)}, ChangeSource::WheelSpin, completionRewardSource,
        completionRewardSource, true, [] { PanelHelper::clearToPanels(YorvWorldPanel::panelGroup); }, false,
        requestId);
    // After the award is under way, this clears the preferences as well. It must precede
    // CheckPendingRewards, which would otherwise find the old mark there and offer the claim
    // again.
    ResetSpinCount();
    CheckPendingRewards();
}

// A spin

void WheelController::SpinWheel() {
    // Taps while the wheel turns would pay for spins that never turn.
    if (spinInProgress) {
        return;
    }
    const bool free = CanUseFreeSpin();
    const std::int64_t tokens = WealthController::instance()->tokenCount();
    if (!free && tokens < 1 && !hasSpecialFreeSpin) {
        ZDebug::Log("Cannot spin - no free spin or tokens available");
        return;
    }
    // The special spin goes first, then the daily one, and a token only when neither is there.
    // Payment is taken before the wheel turns, so quitting during the turn does not give it back.
    if (hasSpecialFreeSpin) {
        setSpecialFreeSpin(false);
    } else if (free) {
        stampFreeSpin();
    } else {
        payTokenForSpin();
    }
    ExecuteSpin();
}

// The caller has checked that there is at least one token, so the answer of useTokens is not
// looked at.
void WheelController::payTokenForSpin() {
    WealthController& wallet = *WealthController::instance();
    wallet.useTokens(1);
    // Logged as spent offline in reach too, in the save that holds the spend: the next reply's balances
    // charge it from there, whenever the game has quit meanwhile. Out of reach the wallet has logged it
    // already.
    if (PlayFabController::PlayfabIsVeryReady()) {
        wallet.logOfflineSpend(WealthController::Tokens, 1);
    }
}

void WheelController::ExecuteSpin() {
    spinInProgress = true;
    const float force = engine::random::range(minSpinForce, maxSpinForce);
    SoundController::playSoundEvent(spinSound);
    // The distance is added to the present angle, so the wheel turns on from where it stands. A
    // force of 500, a frame of 0.02 seconds and a modifier of 100 give 1000 degrees; from 30 that
    // is 1030, which wraps to 310.
    const double target = force * engine::time::delta() * speedModifier + angle;
    // The spin is paid for and counted below, at once; its prize is kept as well.
    if (const DailyIncentiveReward* prize = prizeAt(static_cast<float>(wrapDegrees(target)))) {
        keepPendingPrize(pendingTextOf(*prize));
    }
    // An earlier turn or snap still running would write to the same angle.
    turning.kill();
    turning =
        engine::tween::value(angle, target, spinDuration, [this](double degrees) { setWheelAngle(degrees); })
            .ease(engine::Ease::OutCubic)
            .onComplete(whileAlive([this] { wheelHasStopped(); }))
            .ownedBy(*this);
    tickPointer();
    CountSpin(1);
    // So a special spin taken while the daily one is due uses up both.
    if (CanUseFreeSpin()) {
        stampFreeSpin();
    } else if (hasSpecialFreeSpin) {
        setSpecialFreeSpin(false);
    }
    postTimer();
}

// Rocks the pointer ten times a second for as long as the wheel turns. With a duration of 4 there
// are 40 steps of 0.1 seconds: even steps tilt, from 25 degrees at first to 12.5 at step 20, and
// odd ones return to zero. Under 0.1 seconds there are no steps, and the loop with its divisions
// is skipped.
void WheelController::tickPointer() {
    if (!wheelKnob) {
        return;
    }
    engine::Object& knob = *wheelKnob;
    const int steps = static_cast<int>(std::floor(spinDuration * 10));
    engine::Sequence ticks = engine::tween::sequence();
    for (int step = 0; step < steps; ++step) {
        const float tilt =
            step % 2 == 0 ? 25 * (1 - static_cast<float>(step) / static_cast<float>(steps)) : 0;
        ticks = ticks.append(
            engine::tween::rotateLocal(knob, {0, 0, tilt}, spinDuration / steps).ease(engine::Ease::OutQuad));
    }
    ticking.kill();
    ticking = ticks.append(engine::tween::rotateLocal(knob, {0, 0, 0}, 0.2)).ownedBy(*this);
}

void WheelController::wheelHasStopped() {
    SoundController::FadeOutEvent(spinSound, 0.3f, true);
    // Wrapped before finalStopAngle is read, so the snap and the choice of prize work with an
    // angle from 0 to 360, as prizeAt did at the start.
    setWheelAngle(wrapDegrees(angle));
    finalStopAngle = static_cast<float>(angle);
    ticking.kill();
    SoundController::playSoundEvent("UI_WheelAward");
    // Stopping the ticks may leave the pointer tilted, so it is levelled here.
    if (wheelKnob) {
        engine::tween::rotateLocal(*wheelKnob, {0, 0, 0}, 0.2).ownedBy(*this);
    }
    SnapToClosestRewardAngle(finalStopAngle);
}

void WheelController::SnapToClosestRewardAngle(float stoppedAt) {
    const int count = freeWheelReward ? static_cast<int>(freeWheelReward->rewards.size()) : 0;
    const std::optional<float> middle = wheelAngles::snapTarget(stoppedAt, count, snappingOffset);
    if (!middle) {
        // With no segment to snap to, the prize is read from where the wheel already stands.
        DetermineRewardBasedOnFinalAngle(finalStopAngle);
        return;
    }
    // The short way round, which the snap's tolerance keeps under half a segment.
    double turn = *middle - angle;
    // Takes whole turns out of the difference. From 355 to a middle of 5 it is -350, which rounds
    // to -1 turn and becomes +10 instead of nearly a full turn back.
    turn -= 360 * std::round(turn / 360);
    turning =
        engine::tween::value(angle, angle + turn, 0.5, [this](double degrees) { setWheelAngle(degrees); })
            .onComplete(whileAlive([this, middle = *middle] {
                // The short way may end beyond the circle, at 365 in that example; this sets the
                // same position as 5.
                setWheelAngle(middle);
                finalStopAngle = middle;
                // Half a second on the settled wheel before the prize appears.
                PLSR::DoIn(0.5f, whileAlive([this] { DetermineRewardBasedOnFinalAngle(finalStopAngle); }))
                    .ownedBy(*this);
            }))
            .ownedBy(*this);
}

void WheelController::DetermineRewardBasedOnFinalAngle(float stoppedAt) {
    // The spin lasts until its prize is known, so that no tap starts another meanwhile.
    spinInProgress = false;
    const WheelReward* wheel = shownWheel();
    // prizeAt finds nothing in these cases either, so no pending prize is left behind.
    if (!wheel || wheel->rewards.empty()) {
        return;
    }
    const int index = wheelAngles::prizeIndex(stoppedAt, static_cast<int>(wheel->rewards.size()));
    if (const DailyIncentiveReward* prize = wheel->rewards[static_cast<std::size_t>(index)].get()) {
        payPrize(*prize);
    }
}

// Foretells what a stop at this angle will pay, with the same snap and the same index as the real
// stop. Change the two together, or the prize saved for a restart will differ from the one the
// wheel shows. The angle must already be wrapped.
const DailyIncentiveReward* WheelController::prizeAt(float stoppedAt) const {
    const WheelReward* wheel = shownWheel();
    if (!wheel || wheel->rewards.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(wheel->rewards.size());
    const float settled = wheelAngles::snapTarget(stoppedAt, count, snappingOffset).value_or(stoppedAt);
    return wheel->rewards[static_cast<std::size_t>(wheelAngles::prizeIndex(settled, count))].get();
}

// The form in which a prize is both saved and handed to the award panel: "Crystal" with the value
// "50" becomes "crystals:50". A further spin has no amount and is just "spin", which
// payPendingPrize looks for.
std::string WheelController::pendingTextOf(const DailyIncentiveReward& prize) {
    if (text::toLower(prize.rewardName) == "spin") {
        return "spin";
    }
    return GetPluralRewardType(prize.rewardName) + ":" + prize.rewardValue;
}

void WheelController::payPrize(const DailyIncentiveReward& prize) {
    // Kept until now; the chest saves what it pays at once.
    const std::string requestId = takePendingPrizeId();
    if (text::toLower(prize.rewardName) == "spin") {
        // This saves the game, so the special spin is stored along with the removal of the pending
        // prize. No backend call is made, and the id just taken goes unused.
        setSpecialFreeSpin(true);
        UpdateSpinButtonsAndRewards();
        return;
    }
    const std::string award = pendingTextOf(prize);
    ZDebug::Log("RECEIVING REWARD: {} - Free Wheel Holder Active: {}, Premium Wheel Holder Active: {}", award,
                showsFreeWheel(), premiumWheelRewardHolder && premiumWheelRewardHolder->isActiveSelf());
    // Through the backend's reward function: a prize counted only here would be undone by the balances of
    // the next purchase's reply.
    AwardOpenPanel::showAwards({award}, ChangeSource::WheelSpin, spinRewardSource, spinRewardSource, true,
                               whileAlive([this] { awardClaimed(); }), false, requestId);
}

// The saved text is already in the award's form, so the prize is paid without consulting the
// wheel, which may by now show the other set of rewards. The steps otherwise match payPrize.
void WheelController::payPendingPrize() {
    const std::string pending = wheelState->stringForKey(PendingPrizeKey);
    if (pending.empty()) {
        return;
    }
    ZDebug::LogWarning("[WheelController] Paying the prize of a spin that did not end: {}", pending);
    const std::string requestId = takePendingPrizeId();
    if (pending == "spin") {
        setSpecialFreeSpin(true);
        UpdateSpinButtonsAndRewards();
        return;
    }
    AwardOpenPanel::showAwards({pending}, ChangeSource::WheelSpin, spinRewardSource, spinRewardSource, true,
                               whileAlive([this] { awardClaimed(); }), false, requestId);
}

// Runs when an award panel is done. With the special spin cleared, the refresh is free to switch
// wheels. A prize of a spin opens no panel, so one just won is not taken away here.
void WheelController::awardClaimed() {
    PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
    setSpecialFreeSpin(false);
    UpdateSpinButtonsAndRewards();
}

// Simply adds an "s", so reward names must be singular: "Star" gives "stars", but "Stars" would
// give "starss".
std::string WheelController::GetPluralRewardType(std::string_view name) {
    const std::string lower = text::toLower(name);
    return lower + "s";
}
