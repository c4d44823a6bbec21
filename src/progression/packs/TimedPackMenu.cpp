/*
 * Fills and shows the offer screen for one pack. `DrawMenu` remembers the pack, finds its shop
 * item and then takes one of two paths: a layout made for that pack, or the common layout filled
 * with characters or currencies. While the view is visible, `onFrame` keeps the countdown of the
 * chosen layout up to date. When the view has finished hiding, `ClearMenu` switches the parts off
 * again.
 */
#include "progression/packs/TimedPackMenu.h"

#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/economy/EconomyController.h"
#include "run/abilities/CharacterAbility.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/characters/CharacterArt.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/views/UIView.h"

namespace {

// Takes the place of the countdown when the pack has no time record.
constexpr std::string_view inactive = "INACTIVE";

// Switches the whole object that carries the component, not the component alone. An unset
// reference is skipped, so a layout can leave parts out.
template <class T>
void setActive(const engine::Ref<T>& part, bool active) {
    if (part) {
        part->object().setActive(active);
    }
}

void setActive(const engine::Ref<engine::Object>& part, bool active) {
    if (part) {
        part->setActive(active);
    }
}

void showValue(LocalizedTextContainer& field, const TimedPackAsset& pack) {
    field.setLocalizationKey("timed_pack_value_percent", pack.packValue);
    field.RefreshAR();
}

/// The portrait, which faces the player, where the roster's default picture shows the back.
engine::Art faceOf(const CharacterSaveController& roster, std::string_view id) {
    const CharacterPtr character = roster.GetCharacterID(id);
    // An id the roster does not know still gets a picture, through the default lookup.
    return character ? portraitOf(*character) : roster.GetCharacterDefaultVector(id);
}

} // namespace

void TimedPackMenu::CollectionUI::describe(engine::Type<CollectionUI>& type) {
    type.field("pack", &CollectionUI::pack);
    type.field("uiCollection", &CollectionUI::uiCollection);
    type.field("valueField", &CollectionUI::valueField);
    type.field("timerField", &CollectionUI::timerField);
}

void TimedPackMenu::describe(engine::Type<TimedPackMenu>& type) {
    type.field("theMenu", &TimedPackMenu::theMenu);
    type.field("defaultUI", &TimedPackMenu::defaultUI);
    type.field("packArt", &TimedPackMenu::packArt);
    type.field("packNameField", &TimedPackMenu::packNameField);
    type.field("valueTextField", &TimedPackMenu::valueTextField);
    type.field("timerField", &TimedPackMenu::timerField);
    type.field("currencyObject", &TimedPackMenu::currencyObject);
    type.field("crystals", &TimedPackMenu::crystals);
    type.field("stars", &TimedPackMenu::stars);
    type.field("tickets", &TimedPackMenu::tickets);
    type.field("characterObject", &TimedPackMenu::characterObject);
    type.field("svgCharacterImages", &TimedPackMenu::svgCharacterImages);
    type.field("slotsInOrder", &TimedPackMenu::slotsInOrder);
    type.field("abilitiesInOrder", &TimedPackMenu::abilitiesInOrder);
    type.field("characterNamePlatesInOrder", &TimedPackMenu::characterNamePlatesInOrder);
    type.field("collectionUIs", &TimedPackMenu::collectionUIs);
    type.method("closeMenu", &TimedPackMenu::closeMenu);
}

void TimedPackMenu::onCreate() {
    responder = PLSR::Responder(
        "TimedPackMenu", [this] { return engine::Value(engine::Ref<TimedPackMenu>(this)); }, *this);
}

void TimedPackMenu::onFirstFrame() {
    if (theMenu) {
        // Clearing waits for the view's hide event instead of happening in `closeMenu`, so the
        // parts are not switched off at the moment the hide begins.
        theMenu->hideEndKestrumEvent.listen(whileAlive([this] { ClearMenu(); }));
    }
}

const TimedPacksManager::TimedPackTimeData* TimedPackMenu::timeData() const {
    const auto packs = TimedPacksManager::instance();
    // Looked up anew on each call and not kept, so a pack that starts or ends between frames is
    // noticed. The result is null without a manager, a pack or a record.
    return packs && currentObject ? packs->GetTimeDataForPack(currentObject->id) : nullptr;
}

std::string TimedPackMenu::countdown() const {
    const TimedPacksManager::TimedPackTimeData* times = timeData();
    return times ? times->RemainingTimeAsDaysAndHoursAndMinutes() : std::string(inactive);
}

void TimedPackMenu::DrawMenu(const TimedPacksManager::PackPtr& timedPack) {
    if (!timedPack) {
        currentObject = nullptr;
        // Switches the parts off but does not hide the view itself.
        ClearMenu();
        return;
    }
    // Must be set before `countdown` and `EnterSpecialUI`, which both read the pack from here.
    currentObject = timedPack;
    const auto economy = EconomyController::instance();
    // The list is kept in a local because `item` points into it until the call ends.
    const std::vector<EconomyItem> items = economy ? economy->allEconomyItems() : std::vector<EconomyItem>{};
    const auto item = std::ranges::find(items, timedPack->shopItemID, &EconomyItem::itemID);
    if (item == items.end()) {
        ZDebug::LogError("Could not find economy item for timed pack {}", timedPack->packLocKey);
        return;
    }
    const auto special = std::ranges::find(collectionUIs, timedPack->id, &CollectionUI::pack);
    if (special != collectionUIs.end()) {
        // Points into `collectionUIs`, so that vector must not be resized while a layout is
        // selected.
        currentCollection = &*special;
        EnterSpecialUI();
        return;
    }
    // Null tells `onFrame` to write to the common timer field.
    currentCollection = nullptr;
    if (packArt) {
        packArt->setArt(timedPack->characterImageFront);
    }
    if (packNameField) {
        packNameField->setLocalizationKey(timedPack->packLocKey);
    }
    if (valueTextField) {
        showValue(*valueTextField, *timedPack);
    }
    // Remembered as well as shown, so `onFrame` leaves the field alone until the text differs.
    timerShown = countdown();
    if (timerField) {
        timerField->showText(timerShown);
    }
    if (item->IsCharacterItem()) {
        showCharacters(*item);
    } else {
        showCurrencies(*item);
    }
    // The layout is switched on and the view shown only after the fields are filled, so the
    // previous offer's texts do not appear first.
    setActive(defaultUI, true);
    if (theMenu) {
        theMenu->Show();
    }
}

void TimedPackMenu::showCharacters(const EconomyItem& item) {
    setActive(currencyObject, false);
    setActive(characterObject, true);
    // All slots go off first, so a pack with two characters does not keep a third slot from an
    // earlier one.
    for (const engine::Ref<engine::Object>& slot : slotsInOrder) {
        setActive(slot, false);
    }
    const CharacterSaveController& roster = *CharacterSaveController::instance();
    // A single character uses just the first image; the slots stay off, and the ability icons and
    // name plates are not touched.
    if (!item.IsListOfCharacters()) {
        for (const engine::Ref<engine::Image>& image : svgCharacterImages) {
            setActive(image, false);
        }
        if (!svgCharacterImages.empty() && svgCharacterImages[0]) {
            setActive(svgCharacterImages[0], true);
            svgCharacterImages[0]->setArt(faceOf(roster, item.characterUnlock));
        }
        return;
    }
    const std::vector<std::string>& ids = *item.charactersUnlock;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        // Each list is checked against its own length, because their sizes are set separately.
        // With four ids and three slots, the fourth id gets no slot but can still get an image.
        if (index < slotsInOrder.size()) {
            setActive(slotsInOrder[index], true);
        }
        if (index < svgCharacterImages.size() && svgCharacterImages[index]) {
            setActive(svgCharacterImages[index], true);
            svgCharacterImages[index]->setArt(faceOf(roster, ids[index]));
        }
        // The ability comes from the character's prefab. If the character, the prefab or the
        // ability is missing, the icon is not set.
        const CharacterPtr character = roster.GetCharacterID(ids[index]);
        const auto* ability =
            character && character->prefab ? character->prefab->get<CharacterAbility>() : nullptr;
        if (ability && index < abilitiesInOrder.size() && abilitiesInOrder[index]) {
            abilitiesInOrder[index]->setArt(ability->icon);
        }
        if (index < characterNamePlatesInOrder.size() && characterNamePlatesInOrder[index]) {
            // The name's key is built from the id: "frog" gives "frog_name".
            characterNamePlatesInOrder[index]->setLocalizationKey(ids[index] + "_name");
        }
    }
}

void TimedPackMenu::showCurrencies(const EconomyItem& item) {
    setActive(currencyObject, true);
    setActive(characterObject, false);
    // Zero amounts are written too, so an item with 50 crystals and no stars shows 0 stars and not
    // a number left from another pack. The pairs hold references to the labels, so the table
    // copies none of them.
    const std::pair<const engine::Ref<LocalizedTextContainer>&, int> amounts[] = {
        {crystals, item.crystalCount}, {stars, item.starCount}, {tickets, item.ticketCount}};
    for (const auto& [label, amount] : amounts) {
        if (label) {
            label->showNumber(amount);
        }
    }
}

void TimedPackMenu::EnterSpecialUI() {
    // The method is public, so it can be called when `DrawMenu` has selected no special layout; it
    // then does nothing.
    if (!currentCollection) {
        return;
    }
    setActive(currentCollection->uiCollection, true);
    if (currentCollection->valueField && currentObject) {
        showValue(*currentCollection->valueField, *currentObject);
    }
    if (theMenu) {
        theMenu->Show();
    }
}

void TimedPackMenu::onFrame() {
    // A hidden view costs no countdown lookup, though the pack is still remembered.
    if (!theMenu || theMenu->isHidden() || !currentObject) {
        return;
    }
    // Shown as days, hours and minutes, so the text changes once a minute.
    std::string shown = countdown();
    if (shown == timerShown) {
        return;
    }
    timerShown = std::move(shown);
    // Only the timer of the layout in use is written.
    const engine::Ref<LocalizedTextContainer>& field =
        currentCollection ? currentCollection->timerField : timerField;
    if (field) {
        field->showText(timerShown);
    }
}

// Leaves `currentObject` and `currentCollection` as they are; only what is visible changes.
void TimedPackMenu::ClearMenu() {
    for (const engine::Ref<engine::Image>& image : svgCharacterImages) {
        setActive(image, false);
    }
    setActive(currencyObject, false);
    setActive(characterObject, false);
    setActive(defaultUI, false);
    // Goes through every special layout, so the result does not depend on which one was selected
    // last.
    for (const CollectionUI& special : collectionUIs) {
        setActive(special.uiCollection, false);
    }
}

void TimedPackMenu::closeMenu() {
    if (theMenu) {
        theMenu->Hide();
    }
}
