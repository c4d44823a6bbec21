/*
 * Runs one figure in the hub: its pose, its bubble button and what a press does. A notification
 * bearing the character's ID brings a definition to `reset`, which offers the button for its type.
 * A press plays a dialogue, asks about an ad, opens the story menu or just makes the figure cheer.
 * Claims are kept in `HubInteractionController`, which is asked before daily rewards are offered.
 * Cheers go through `playActive`, whose timer leads back to the idle pose.
 */
#include "screens/hub/HubCharacter.h"

#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "engine/tween/Tweens.h"
#include "screens/dialogs/GenericConfirmPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/story/VisualNovelSelectPanel.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "tutorial/narrative/NarrativePanel.h"

namespace {

using Type = HubInteractionDefinition::HubInteractionType;

// Only the ID is lowered: "Ann" gives "InitHubInteractionann". Whoever posts the notification must
// build the same name.
std::string observedName(std::string_view characterID) {
    return "InitHubInteraction" + text::toLower(characterID);
}

} // namespace

void HubCharacter::describe(engine::Type<HubCharacter>& type) {
    type.field("characterID", &HubCharacter::characterID);
    type.field("animList", &HubCharacter::animList);
    type.field("rewardButton", &HubCharacter::rewardButton);
    type.field("narrativeButton", &HubCharacter::narrativeButton);
    type.field("tutorialButton", &HubCharacter::tutorialButton);
    type.field("storyMenuButton", &HubCharacter::storyMenuButton);
    type.field("ticketButton", &HubCharacter::ticketButton);
    type.field("televisionButton", &HubCharacter::televisionButton);
    type.field("animDelay", &HubCharacter::animDelay);
    type.method("defaultPressed", &HubCharacter::defaultPressed);
    type.method("narrativePressed", &HubCharacter::narrativePressed);
    type.method("tutorialPressed", &HubCharacter::tutorialPressed);
    type.method("rewardPressed", &HubCharacter::rewardPressed);
    type.method("ticketPressed", &HubCharacter::ticketPressed);
    type.method("rewardAdPressed", &HubCharacter::rewardAdPressed);
    type.method("storyMenuPressed", &HubCharacter::storyMenuPressed);
    type.method("playActive", &HubCharacter::playActive);
    type.method("setAnimActive", &HubCharacter::setAnimActive);
    type.method("setAnimIdle", &HubCharacter::setAnimIdle);
}

void HubCharacter::onCreate() {
    NotificationServer::addObserver(*this, observedName(characterID), [this](const engine::Value& payload) {
        // A payload that holds no definition becomes a null one, which `reset` takes to mean that
        // the figure has nothing to offer.
        reset(payload.valueOr(HubDefinitionPtr()));
    });
}

void HubCharacter::onDestroy() {
    // The name is built afresh from `characterID`, so the ID must not change between creation and
    // destruction, or the observer would not be found under it.
    NotificationServer::removeObserver(*this, observedName(characterID));
}

HubInteractionController* HubCharacter::controller() {
    // Can be null, so callers test it before use.
    return HubInteractionController::instance().get();
}

// What the figure offers

void HubCharacter::reset(const HubDefinitionPtr& newDefinition) {
    // Every button is hidden first, since `offer` only ever switches one on. A figure need not
    // have all the buttons, hence the null tests.
    for (const engine::Ref<engine::Object>& button :
         {rewardButton, narrativeButton, tutorialButton, storyMenuButton, ticketButton, televisionButton}) {
        if (button) {
            button->setActive(false);
        }
    }
    // Set before `setAnimIdle`, which takes the name of the idle pose from it.
    definition = newDefinition;
    // A return to idle left from an earlier cheer would otherwise fire later and replace the pose
    // chosen below.
    backToIdle.kill();
    setAnimIdle();
    if (!definition) {
        return;
    }
    const HubInteractionController* hub = controller();
    const auto offer = [](const engine::Ref<engine::Object>& button, bool shown) {
        if (button && shown) {
            button->setActive(true);
        }
    };
    switch (definition->hubType) {
    case Type::NARRATIVE:
        offer(narrativeButton, true);
        break;
    case Type::TUTORIAL:
        offer(tutorialButton, true);
        break;
    case Type::STORYMENU:
        offer(storyMenuButton, true);
        break;
    case Type::REWARD:
        // Without a controller the claim can't be checked, and the button stays hidden, as it does
        // once the reward is claimed.
        offer(rewardButton, hub && !hub->hubRewardClaimed);
        break;
    case Type::TICKET:
        offer(ticketButton, hub && !hub->hubTicketClaimed);
        break;
    case Type::TELEVISION:
        // A television that has paid today stands idle, without its bubble.
        if (hub && !hub->hubAdRewardClaimed) {
            offer(televisionButton, true);
            // Sets the pose without the timer of `playActive`, so the television stays active
            // until a press or a new definition changes it.
            setAnimActive();
        }
        break;
    case Type::DEFAULT:
        break;
    }
}

void HubCharacter::defaultPressed() {
    if (!definition) {
        ZDebug::LogError(
            "[HubCharacter] Character named '{}' was pressed while variable 'definition' is null",
            object().name());
        // Whoever hears this hands each figure its interaction again.
        NotificationServer::postNotification("ReturnToHub");
        if (!definition) {
            ZDebug::LogError(
                "[HubCharacter] Character named '{}' was pressed while variable 'definition' is null",
                object().name());
            return;
        }
    }
    const HubInteractionController* hub = controller();
    // Cases that return have handled the press themselves. Those that break end in a plain cheer,
    // such as a reward that is already claimed.
    switch (definition->hubType) {
    case Type::NARRATIVE:
        narrativePressed();
        return;
    case Type::TUTORIAL:
        tutorialPressed();
        return;
    case Type::STORYMENU:
        storyMenuPressed();
        return;
    case Type::REWARD:
        if (hub && !hub->hubRewardClaimed) {
            rewardPressed();
            return;
        }
        break;
    case Type::TELEVISION:
        if (hub && !hub->hubAdRewardClaimed) {
            rewardAdPressed();
            return;
        }
        break;
    case Type::DEFAULT:
    case Type::TICKET:
        break;
    }
    // Repeated taps on the figure don't restart a running cheer. The bubble handlers call
    // `playActive` without this test.
    if (!_animating) {
        playActive();
    }
}

// The bubbles

void HubCharacter::playDialogueThen(engine::Action then) {
    // Callers must have checked `definition`, which is read here at once. The dialogue panel is
    // hidden before the follow-up runs, so the cheer isn't played behind it.
    NarrativePanel::startNarrative(definition->narrativeID, whileAlive([then = std::move(then)] {
                                       NarrativePanel::hidePanel();
                                       if (then) {
                                           then();
                                       }
                                   }));
}

void HubCharacter::narrativePressed() {
    if (definition) {
        playDialogueThen(whileAlive([this] { playActive(); }));
    }
}

void HubCharacter::tutorialPressed() {
    // A tutorial differs only in its button. The dialogue, the null test and the cheer are shared.
    narrativePressed();
}

void HubCharacter::rewardPressed() {
    if (!definition) {
        return;
    }
    // The ID is copied now, because a notification may replace `definition` while the dialogue is
    // still running. The claim is reported when the dialogue ends, not when the button is pressed.
    playDialogueThen(whileAlive([this, id = definition->hubID] {
        if (HubInteractionController* hub = controller()) {
            hub->hubRewardWasClaimed(id);
        }
        playActive();
    }));
}

void HubCharacter::ticketPressed() {
    if (!definition) {
        return;
    }
    // As with the reward, the ID is captured at the press and the claim follows the dialogue.
    playDialogueThen(whileAlive([this, id = definition->hubID] {
        if (HubInteractionController* hub = controller()) {
            hub->hubTicketWasClaimed(id);
        }
        playActive();
    }));
}

void HubCharacter::rewardAdPressed() {
    if (!definition) {
        return;
    }
    // Once a day: the television that has paid stands idle, and its bubble only makes it stir.
    if (const HubInteractionController* hub = controller(); hub && hub->hubAdRewardClaimed) {
        playActive();
        return;
    }
    // The action runs only on a yes. It captures the ID and not the figure, and fetches the
    // controller anew, so it doesn't depend on the figure still being there.
    GenericConfirmPanel::showPanel(TextKey("hub_watch_ad_confirm"), TextKey("hub_watch_ad"),
                                   [id = definition->hubID] {
                                       if (HubInteractionController* hub = controller()) {
                                           hub->hubAdRewardWasClaimed(id);
                                       }
                                   });
}

void HubCharacter::storyMenuPressed() {
    VisualNovelSelectPanel::showFromHub();
}

// Poses

bool HubCharacter::showPosesMatching(std::string_view fragment) {
    const std::string wanted = text::toLower(fragment);
    bool any = false;
    // This first pass only looks. If nothing matches, the poses stay as they are and the caller
    // picks a fallback.
    for (const engine::Ref<engine::Object>& pose : animList) {
        if (pose && text::contains(text::toLower(pose->name()), wanted)) {
            any = true;
        }
    }
    if (!any) {
        return false;
    }
    for (const engine::Ref<engine::Object>& pose : animList) {
        if (pose) {
            // Case is ignored and part of a name is enough: "idle" matches "Cat_Idle". If several
            // poses match, all of them are shown.
            pose->setActive(text::contains(text::toLower(pose->name()), wanted));
        }
    }
    return true;
}

void HubCharacter::showOnlyPose(std::size_t index) {
    for (std::size_t at = 0; at < animList.size(); ++at) {
        if (animList[at]) {
            // An index past the end of the list would hide every pose.
            animList[at]->setActive(at == index);
        }
    }
}

void HubCharacter::setAnimIdle() {
    _animating = false;
    if (animList.empty()) {
        return;
    }
    const std::string fragment = definition ? definition->animIdle : "idle";
    // The second pose in the list is the idle fallback, so the order of `animList` matters. With a
    // single pose and no match, nothing changes.
    if (!showPosesMatching(fragment) && animList.size() > 1) {
        ZDebug::LogWarning("Hub anim: {}for{} does not exist! Using anim {} instead.", fragment, characterID,
                           animList[1] ? animList[1]->name() : "");
        showOnlyPose(1);
    }
}

void HubCharacter::setAnimActive() {
    _animating = false;
    if (animList.empty()) {
        return;
    }
    if (!showPosesMatching(definition ? definition->animActive : "active")) {
        // The first pose is the fallback for the active state, as the second is for idle.
        showOnlyPose(0);
    }
}

void HubCharacter::playActive() {
    setAnimActive();
    // Must follow `setAnimActive`, which clears the flag. It stays set until `setAnimIdle` runs,
    // and so holds off further taps for the whole cheer.
    _animating = true;
    // The press squashes the figure at once, and it springs back as it cheers.
    object().setLocalScale(engine::Vec3(1.12f, 0.86f, 1));
    // The figure starts 12% wider and 14% lower than normal. `OutBack` carries it slightly past
    // full size before it settles at 1.
    engine::tween::scale(object(), engine::Vec3(1), 0.25).ease(engine::Ease::OutBack).ownedBy(*this);
    // Only one return to idle may be pending. A new cheer drops the old timer and gets the whole
    // `animDelay`, instead of being cut short.
    backToIdle.kill();
    backToIdle = engine::tween::after(animDelay, whileAlive([this] { setAnimIdle(); })).ownedBy(*this);
    if (definition) {
        MirelayAnalyticsController::logHubInteraction(engine::enumName(definition->hubType), characterID);
    }
}
