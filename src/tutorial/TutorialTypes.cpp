/*
 * Registers the classes of the tutorials with the engine in one call. The controller, overlay and
 * dialogue components are registered by type alone, while the kinds of step go through a local
 * helper that also passes a name as text. The list is written by hand, and a kind's type and name
 * are two separate arguments that the compiler does not compare.
 */
#include "tutorial/TutorialTypes.h"

#include "tutorial/HelperArrow.h"
#include "tutorial/TuteBlocker.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialElement.h"
#include "tutorial/TutorialKinds.h"
#include "tutorial/TutorialMoveReader.h"
#include "tutorial/TutorialPanel.h"
#include "tutorial/narrative/NarrativeCharacterDisplay.h"
#include "tutorial/narrative/NarrativeController.h"
#include "tutorial/narrative/NarrativePanel.h"
#include "tutorial/narrative/VisualNovelSaveController.h"

namespace {

/// A kind is known by its class name, which its key repeats but for `TutorialStart`'s.
template <class Kind>
void registerKind(std::string_view name) {
    // The template argument picks the class and the string picks the name it is registered under.
    // Nothing ties the two together, so a renamed class keeps its old name until the string is
    // changed too, and a string copied from a neighbouring line would still compile.
    engine::registerType<Kind>(name);
}

} // namespace

// A component or kind of step that is added to the tutorials needs its own line here, since
// nothing collects the classes by itself.
void registerTutorialTypes() {
    // The controller and the overlay
    engine::registerType<TutorialController>();
    engine::registerType<TutorialControllerBooter>();
    engine::registerType<TutorialPanel>();
    // TutorialPanel refers to three of these, for its top, center and bottom boxes.
    engine::registerType<TutorialDisplay>();
    engine::registerType<TutorialElement>();
    engine::registerType<TutorialMoveReader>();
    engine::registerType<TuteBlocker>();
    engine::registerType<HelperArrow>();
    engine::registerType<HelperArrowPanel>();

    // Dialogues and story events
    engine::registerType<NarrativeController>();
    engine::registerType<NarrativePanel>();
    // NarrativePanel finds its pictures by searching for this type among the children of its
    // characterParent.
    engine::registerType<NarrativeCharacterDisplay>();
    engine::registerType<VisualNovelSaveController>();
    // The booter is a component of its own beside the controller, which it reaches through its
    // itemToBoot field or the controller's instance, so each has its own registration.
    engine::registerType<VisualNovelSaveControllerBooter>();

    // The kinds of step
    registerKind<TutorialCharacterBought>("TutorialCharacterBought");
    registerKind<TutorialCharacterHasLevelledUp>("TutorialCharacterHasLevelledUp");
    registerKind<TutorialCharacterSpawned>("TutorialCharacterSpawned");
    registerKind<TutorialCharacterUnlocked>("TutorialCharacterUnlocked");
    registerKind<TutorialCharLevelUpClose>("TutorialCharLevelUpClose");
    registerKind<TutorialCharLevelUpItem>("TutorialCharLevelUpItem");
    registerKind<TutorialCharRestoreItem>("TutorialCharRestoreItem");
    registerKind<TutorialCharSelectItem>("TutorialCharSelectItem");
    registerKind<TutorialCompleteGames>("TutorialCompleteGames");
    registerKind<TutorialCooldownCharacter>("TutorialCooldownCharacter");
    registerKind<TutorialCrystalsCollected>("TutorialCrystalsCollected");
    registerKind<TutorialDailyChallengeCollect>("TutorialDailyChallengeCollect");
    registerKind<TutorialDeath>("TutorialDeath");
    registerKind<TutorialDefault>("TutorialDefault");
    registerKind<TutorialHowToSelectTeam>("TutorialHowToSelectTeam");
    registerKind<TutorialLevelBought>("TutorialLevelBought");
    registerKind<TutorialLevelBuyItem>("TutorialLevelBuyItem");
    registerKind<TutorialLevelSelectItem>("TutorialLevelSelectItem");
    registerKind<TutorialLevelSlice>("TutorialLevelSlice");
    registerKind<TutorialLevelStart>("TutorialLevelStart");
    registerKind<TutorialLevelUpCharacter>("TutorialLevelUpCharacter");
    registerKind<TutorialMissionCanBeClaimed>("TutorialMissionCanBeClaimed");
    registerKind<TutorialMissionClaimFinished>("TutorialMissionClaimFinished");
    registerKind<TutorialPickupCrystal>("TutorialPickupCrystal");
    registerKind<TutorialPickupStar>("TutorialPickupStar");
    // The spelling is the class's own, and the string has to follow it letter for letter.
    registerKind<TutorialPlayerRecievesTicket>("TutorialPlayerRecievesTicket");
    registerKind<TutorialStarsCollected>("TutorialStarsCollected");
    // The key of this kind differs from its class name; the string follows the class, not the key.
    registerKind<TutorialStart>("TutorialStart");
    registerKind<TutorialStarToUnlockLevel>("TutorialStarToUnlockLevel");
    registerKind<TutorialSwipeLeft>("TutorialSwipeLeft");
    registerKind<TutorialSwipeRight>("TutorialSwipeRight");
    registerKind<TutorialTicketsCollected>("TutorialTicketsCollected");
    registerKind<TutorialUnlockSpecialPacks>("TutorialUnlockSpecialPacks");
    registerKind<TutorialViewDailyEvent>("TutorialViewDailyEvent");
    registerKind<TutorialViewHub>("TutorialViewHub");
    registerKind<TutorialViewHubWithStars>("TutorialViewHubWithStars");
    registerKind<TutorialViewHubWithTickets>("TutorialViewHubWithTickets");
    registerKind<TutorialViewLevelUpCharacter>("TutorialViewLevelUpCharacter");
    registerKind<TutorialViewQuickPlay>("TutorialViewQuickPlay");
    registerKind<TutorialViewShop>("TutorialViewShop");
    registerKind<TutorialWorldSelectItem>("TutorialWorldSelectItem");
}
