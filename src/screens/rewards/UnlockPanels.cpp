/*
 * Fills and drives three panels: the news of an unlocked character, the card on which it is bought
 * with stars, and the end of a world. Each takes its data from a context in setPanelContext, which
 * has to run before panelWillMoveIn puts that data on screen. The news panel hands its character
 * on to the card. The world panel opens through showIfWorldEnds, which decides whether a won level
 * closes its world.
 */
#include "screens/rewards/UnlockPanels.h"

#include "backend/PlayFabController.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/MathfExtensions.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/sound/SoundController.h"
#include "progression/wallet/WealthController.h"
#include "run/abilities/CharacterAbility.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/ShopPromptPanel.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/navigation/ScreenGroups.h"
#include "screens/panels/PanelHelper.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TutorialController.h"
#include "ui_framework/PLSR.h"

namespace {

// Both character panels read this key, so whoever opens one has to pass the character under it.
CharacterPtr characterIn(const engine::Value& context) {
    return contextEntry<CharacterPtr>(context, "character");
}

// Skips a null object, so a part that is not set needs no check by the caller.
void setActive(engine::Object* object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

} // namespace

// UnlockCharOpenPanel

void UnlockCharOpenPanel::describe(engine::Type<UnlockCharOpenPanel>& type) {
    type.field("charImage", &UnlockCharOpenPanel::charImage);
    type.field("charNameText", &UnlockCharOpenPanel::charNameText);
    type.method("openButtonWasPressed", &UnlockCharOpenPanel::openButtonWasPressed);
}

void UnlockCharOpenPanel::hideAwards() {
    PanelHelper::hide(resourcePath);
}

void UnlockCharOpenPanel::setPanelContext(const engine::Value& context) {
    theChar = characterIn(context);
}

// Without a character the picture and name stay as they are.
void UnlockCharOpenPanel::panelWillMoveIn() {
    if (!theChar) {
        return;
    }
    if (charImage) {
        charImage->setArt(theChar->picture("victory"));
    }
    if (charNameText) {
        charNameText->setLocalizationKey(theChar->nameKey());
    }
}

void UnlockCharOpenPanel::panelDidMoveIn() {
    const bool inTutorial = !PlayFabController::FTUECompletedLocally();
    ZDebug::Log("UnlockCharOpenPanel panelDidMoveIn");
    ZDebug::Log("UnlockCharOpenPanel panelDidMoveIn inFTUE: {}", inTutorial ? "True" : "False");
    // The reveal is reported as a tutorial event only until the tutorial has been completed
    // locally.
    if (inTutorial) {
        MirelayAnalyticsController::LogCustomEvent("FTUE_EVENT_TUTORIAL_CHARACTER_REVEAL");
    }
}

// The bought entry goes as text, not as a bool, because UnlockCharPanel::setPanelContext reads a
// string and parses it. False opens the card as an offer, not as a celebration.
void UnlockCharOpenPanel::openButtonWasPressed() {
    PanelHelper::clearToPanels(UnlockCharPanel::panelGroup,
                               engine::ValueMap{{"character", theChar}, {"bought", std::string("False")}});
}

// UnlockCharPanel

void UnlockCharPanel::describe(engine::Type<UnlockCharPanel>& type) {
    type.field("charNameText", &UnlockCharPanel::charNameText);
    type.field("charDescText", &UnlockCharPanel::charDescText);
    type.field("costText", &UnlockCharPanel::costText);
    type.field("abilityText", &UnlockCharPanel::abilityText);
    type.field("livesText", &UnlockCharPanel::livesText);
    type.field("charImage", &UnlockCharPanel::charImage);
    type.field("abilityImage", &UnlockCharPanel::abilityImage);
    type.field("purchaseButton", &UnlockCharPanel::purchaseButton);
    type.field("purchaseButtonVFX", &UnlockCharPanel::purchaseButtonVFX);
    type.field("purchaseVFX", &UnlockCharPanel::purchaseVFX);
    type.method("buyCharButtonWasPressed", &UnlockCharPanel::buyCharButtonWasPressed);
    type.method("finishClaimButtonWasPressed", &UnlockCharPanel::finishClaimButtonWasPressed);
}

void UnlockCharPanel::setPanelContext(const engine::Value& context) {
    theChar = characterIn(context);
    const std::string boughtText = contextEntry<std::string>(context, "bought");
    bought = MathfExtensions::parseBool(boughtText, false);
}

void UnlockCharPanel::panelWillMoveIn() {
    if (!theChar) {
        ZDebug::LogError("[UnlockCharPanel] There is no character to show");
        return;
    }
    charImage->setArt(theChar->picture("victory"));
    charNameText->setLocalizationKey(theChar->nameKey());
    charDescText->setLocalizationKey(theChar->descriptionKey());
    costText->showNumber(theChar->unlockCost);
    livesText->showNumber(theChar->levelAt(0).lives);

    // Inactive children are searched too, so an ability that is switched off in the prefab is
    // still found. Without a prefab or an ability, the ability's image and text stay untouched; an
    // ability without an icon hides the image and leaves the text.
    const CharacterAbility* ability =
        theChar->prefab ? theChar->prefab->findInChildren<CharacterAbility>(engine::Search::IncludeInactive)
                        : nullptr;
    if (ability) {
        const bool hasIcon = static_cast<bool>(ability->icon);
        setActive(&abilityImage->object(), hasIcon);
        if (hasIcon) {
            abilityImage->setArt(ability->icon);
            abilityText->presetAR();
            abilityText->setLocalizationKey(theChar->abilityName);
        }
    }
    showPurchase(bought);
    // Covers a panel opened on a purchase already made; one made on this card has its sound in
    // buyCharButtonWasPressed.
    if (bought) {
        SoundController::playSoundEventWithHaptic("UI_PurchaseCharacter");
    }
}

// The button's effect is off in both states. Only buyCharButtonWasPressed turns it on, so it shows
// for a purchase made on this card and not for a panel opened on one.
void UnlockCharPanel::showPurchase(bool done) {
    setActive(purchaseButton, !done);
    setActive(purchaseButtonVFX, false);
    setActive(purchaseVFX, done);
}

// The unlock is announced only while the card is an offer; a panel that celebrates a purchase
// posts and logs nothing here.
void UnlockCharPanel::panelDidMoveIn() {
    if (!bought && theChar) {
        NotificationServer::postNotification("CharacterUnlocked", theChar);
        MirelayAnalyticsController::logCharacterUnlocked(theChar->id);
    }
}

void UnlockCharPanel::buyCharButtonWasPressed() {
    // Stops a press without a character, one with a negative cost, and a repeat after a purchase.
    // A cost of 0 passes and takes the same path as any other price.
    if (!theChar || theChar->unlockCost < 0 || bought) {
        return;
    }
    WealthController& wallet = *WealthController::instance();
    // Too few stars lead to the shop before anything has changed: 120 stars for a cost of 150 end
    // here.
    if (wallet.starCount() < theChar->unlockCost) {
        ShopPromptPanel::displayShopPrompt(ShopPromptPanel::ResourceType::STARS);
        return;
    }
    // Set before the spending, so a call that comes in while useStars runs stops at the guard
    // above. A refusal takes it back, so the player can try again.
    bought = true;
    if (!wallet.useStars(theChar->unlockCost)) {
        GenericErrorPanel::showPanel("not_enough_currency_error_ws");
        bought = false;
        return;
    }
    // Counted once the stars are spent: a purchase that fails is none.
    MirelayAnalyticsController::logCharacterPurchased(theChar->id);
    if (theChar->id == "brisa") {
        MirelayAnalyticsController::logEventBrisaBought();
    }
    // Set one by one, since showPurchase(true) would turn the button's effect off.
    setActive(purchaseButton, false);
    setActive(purchaseButtonVFX, true);
    setActive(purchaseVFX, true);
    NotificationServer::postNotification("CharacterPurchased");
    // The delayed notice holds its own pointer to the character and nothing of the panel, so it
    // does not depend on the panel still being open. CharacterPurchased goes out at once without
    // the character; CharacterBought follows with it.
    const CharacterPtr character = theChar;
    PLSR::DoIn(1, [character] { NotificationServer::postNotification("CharacterBought", character); });

    // Unlocks locally first, then asks the backend. The empty callback drops the answer, so
    // nothing here waits for it.
    CharacterSaveController::instance()->UnlockCharacter(theChar);
    if (const auto backend = PlayFabController::instance()) {
        backend->CallUnlockCharacterFunction(theChar->id, "WS", theChar->unlockCost, [](bool) {});
    }
    if (TutorialController::hasCompleted("newTute02f")) {
        SoundController::playSoundEventWithHaptic("UI_PurchaseCharacter");
    }
}

// The flag is set both by a purchase on this card and by a panel opened on one, so either leads to
// character selection. Leaving without buying goes to the world panel.
void UnlockCharPanel::finishClaimButtonWasPressed() {
    if (bought) {
        PanelHelper::clearToPanels(screenGroups::characterSelect);
    } else {
        PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
    }
}

// CompleteWorldPanel

void CompleteWorldPanel::describe(engine::Type<CompleteWorldPanel>& type) {
    type.field("worldImage", &CompleteWorldPanel::worldImage);
    type.field("worldDescText", &CompleteWorldPanel::worldDescText);
    type.field("messageText", &CompleteWorldPanel::messageText);
    type.field("titleText", &CompleteWorldPanel::titleText);
    type.field("journeyEndTitleKey", &CompleteWorldPanel::journeyEndTitleKey);
    type.field("journeyEndKey", &CompleteWorldPanel::journeyEndKey);
    type.field("journeyEndPicture", &CompleteWorldPanel::journeyEndPicture);
    type.method("finishClaimButtonWasPressed", &CompleteWorldPanel::finishClaimButtonWasPressed);
}

namespace {

std::string themeOf(std::string_view levelId) {
    const LevelItem* level = LevelSaveController::instance()->GetLevelItem(levelId);
    return level ? level->theme : "";
}

} // namespace

// The level from GetLastLevelPlayed is taken as the one that follows, so it has to have moved on
// before this call. While it still gives the won level, both themes match and the panel stays
// closed, unless the campaign ends, which is enough by itself.
bool CompleteWorldPanel::showIfWorldEnds(std::string_view level) {
    const LevelSaveController& levels = *LevelSaveController::instance();
    const std::string world = themeOf(level);
    const bool journeyEnds = levels.EndsTheCampaign(level);
    if (!journeyEnds && world == themeOf(levels.GetLastLevelPlayed())) {
        return false;
    }
    PanelHelper::clearToPanels(panelGroup, engine::ValueMap{{"world", world}, {"journeyEnds", journeyEnds}});
    return true;
}

void CompleteWorldPanel::setPanelContext(const engine::Value& context) {
    // Upper case is for the lookup among WorldType's names. A theme that matches none becomes
    // NONE, whose description key is then theme_none.
    const std::string world = text::toUpper(contextEntry<std::string>(context, "world"));
    theWorld = engine::enumNamed<WorldType>(world).value_or(WorldType::NONE);
    journeyEnds = contextEntry<bool>(context, "journeyEnds");
}

void CompleteWorldPanel::panelWillMoveIn() {
    worldDescText->setLocalizationKey("theme_" + text::toLower(engine::enumName(theWorld)));
    // The journey's texts replace the message and title only where those labels exist. The world's
    // description is set in either case.
    if (journeyEnds && messageText) {
        messageText->setLocalizationKey(journeyEndKey);
    }
    if (journeyEnds && titleText) {
        titleText->setLocalizationKey(journeyEndTitleKey);
    }
    // A journey's end without a picture of its own falls back to the world's icon. If there is no
    // icon either, the image is hidden.
    const engine::Art icon = journeyEnds && journeyEndPicture
                                 ? journeyEndPicture
                                 : LevelSaveController::instance()->GetWorldIconForWorld(theWorld);
    worldImage->setArt(icon);
    worldImage->object().setActive(icon != nullptr);
    SoundController::playSoundEvent("UI_WorldComplete");
}

void CompleteWorldPanel::finishClaimButtonWasPressed() {
    if (completion) {
        completion();
        return;
    }
    PanelHelper::clearToPanels(YorvWorldPanel::panelGroup);
}
