/*
 * Fills the shop with exchange cards, runs the exchange a card asks for, and reveals characters
 * that an item grants. Cards come from a pool and are rebuilt when the panel moves in and when
 * either update signal arrives. An exchange passes its item id to the economy controller, whose
 * answer returns to a static handler that shows the award chest. Character grants take a separate
 * static path: a list waits in the shared ShopState, and each closing of the reveal view brings on
 * the next. That state lives outside the panel, so the static methods work without an instance.
 */
#include "screens/shop/ShopPanel.h"

#include "app/GameOverseer.h"
#include "backend/PlayFabController.h"
#include "core/notifications/NotificationServer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/displays/CurrencyDisplays.h"
#include "progression/economy/EconomyController.h"
#include "run/abilities/CharacterAbility.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/map/YorvWorldPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/rewards/AwardOpenPanel.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/views/UIView.h"

#include <deque>

namespace {

struct ShopState {
    bool isOpen = false;
    /// The characters of a grant that wait for their reveal.
    std::deque<CharacterPtr> charactersUnlockQueue;
    /// The reveal's closing leads on to the next character; hooked once.
    bool revealIsHooked = false;
};

ShopState& shop() {
    return engine::service<ShopState>();
}

// Gives an empty reference when nothing is registered under the name, so callers test the result
// and skip that part of the view.
template <class T>
engine::Ref<T> published(std::string_view name) {
    return PLSR::ValueExists(name) ? PLSR::GetValue<engine::Ref<T>>(name) : engine::Ref<T>();
}

void revealAndGrant(const CharacterPtr& character) {
    CharacterSaveController& roster = *CharacterSaveController::instance();
    // The unlock, its notification and the backend record come before the view is touched, so a
    // missing text or picture in the reveal cannot cost the player the character.
    roster.UnlockCharacter(character);
    NotificationServer::postNotification("CharacterPurchased");
    if (const auto backend = PlayFabController::instance()) {
        backend->UnlockCatalogItem(character->id, CatalogItemType::Character, {});
    }
    PLSR::UIViewControl("Menus - Character_Reward_Claim", true);
    if (const auto name = published<LocalizedTextContainer>("awardCharNameHeader")) {
        name->setLocalizationKey(character->nameKey());
    }
    // Null when the character has no prefab or the prefab has no ability. The holder is then
    // hidden, and the icon inside it keeps its former art unseen.
    const auto* ability = character->prefab ? character->prefab->findInChildren<CharacterAbility>() : nullptr;
    if (const auto holder = published<engine::Rect>("awardCharAbilityObject")) {
        holder->object().setActive(ability != nullptr);
    }
    if (const auto icon = published<engine::Image>("awardCharAbilityIcon"); icon && ability) {
        icon->setArt(ability->icon);
    }
    if (const auto lives = published<LocalizedTextContainer>("awardCharLivesText")) {
        // Lives are taken from the first level entry, index 0; 3 lives there read "x3".
        lives->showText(fmt::format("x{}", character->levelAt(0).lives));
    }
    if (const auto picture = published<engine::Image>("awardCharIcon")) {
        picture->setArt(roster.GetCharacterDefaultVector(character->id));
    }
}

void UnlockNextCharacter() {
    std::deque<CharacterPtr>& waiting = shop().charactersUnlockQueue;
    // An empty queue is the normal end of a chain, since closing the last reveal also leads here.
    // For A, B and C, A is revealed at once, closing A brings B, closing B brings C, and closing C
    // stops here.
    if (waiting.empty()) {
        return;
    }
    const CharacterPtr next = waiting.front();
    // Taken off before the reveal, so that the next closing finds the following character and not
    // this one again.
    waiting.pop_front();
    revealAndGrant(next);
}

} // namespace

void ShopPanel::describe(engine::Type<ShopPanel>& type) {
    type.field("exchangeTemplate", &ShopPanel::exchangeTemplate);
    type.field("scroller", &ShopPanel::scroller);
    type.field("topBarAnim", &ShopPanel::topBarAnim);
    type.method("backButtonWasPressed", &ShopPanel::backButtonWasPressed);
    type.method("tryExchangeItem", &ShopPanel::tryExchangeItem);
    type.method("updateShopItems", &ShopPanel::updateShopItems);
}

bool ShopPanel::IsOpen() {
    return shop().isOpen;
}

void ShopPanel::onCreate() {
    // Held in a member and so kept for the panel's lifetime, unlike the observer below, which
    // lasts only while the panel is enabled.
    updateItemsListener = PLSR::Listener(*this, "UpdateShopItems", &ShopPanel::updateShopItems);
}

void ShopPanel::onEnable() {
    // The callback captures this panel, so onDisable must remove it under exactly the same name.
    NotificationServer::addObserver(*this, "EconomyItemMetaUpdated", [this] { updateShopItems(); });
}

void ShopPanel::onDisable() {
    NotificationServer::removeObserver(*this, "EconomyItemMetaUpdated");
}

// Moving

void ShopPanel::panelWillMoveIn() {
    MirelayAnalyticsController::logEventStoreOpened();
    if (topBarAnim) {
        topBarAnim->Show();
    }
    // The cards are rebuilt before the scroller returns to the top and the layout runs, so that
    // both work with the current list.
    updateShopItems();
    if (scroller) {
        scroller->setNormalizedPosition(1);
    }
    engine::layOut(object());
}

void ShopPanel::panelDidMoveIn() {
    // Set before the notification goes out, so that an observer asking IsOpen() is told true.
    shop().isOpen = true;
    NotificationServer::postNotification("QuickAccessShop");
}

void ShopPanel::panelWillMoveOut() {
    if (topBarAnim) {
        topBarAnim->Hide();
    }
}

void ShopPanel::panelDidMoveOut() {
    shop().isOpen = false;
}

// The cards

void ShopPanel::updateShopItems() {
    // The pool is made on the first refresh and not in construction, because the template it
    // copies is a described field that is still empty then.
    if (!poolIsMade) {
        exchangeItemPool = TypedObjectPool<ShopCurrencyExchangeDisplay>(exchangeTemplate, 2, true);
        poolIsMade = true;
    }
    const auto economy = EconomyController::instance();
    // Without an economy controller the list is empty, and the loop below adds no card.
    const std::vector<ExchangeItem> exchanges =
        economy ? economy->allExchangeItems() : std::vector<ExchangeItem>{};
    exchangeItemPool.reset();
    for (const ExchangeItem& exchange : exchanges) {
        const engine::Ref<ShopCurrencyExchangeDisplay> card = exchangeItemPool.nextItem();
        // The first card the pool cannot supply ends the refresh; the exchanges after it get none.
        if (!card) {
            return;
        }
        card->reset(exchange);
        // Moving each card to the end in turn makes the order on screen that of the list,
        // whichever card the pool hands out. focusCard depends on this order.
        card->object().setAsLastSibling();
    }
}

void ShopPanel::focusCard(std::string_view itemID) {
    const std::vector<engine::Ref<ShopCurrencyExchangeDisplay>>& shown = cards();
    const auto card =
        std::ranges::find_if(shown, [itemID](const engine::Ref<ShopCurrencyExchangeDisplay>& each) {
            return each && each->item().itemID == itemID;
        });
    if (card == shown.end() || !scroller) {
        return;
    }
    // The column runs from the top, 1, to the bottom, 0, in list order.
    const auto index = static_cast<float>(card - shown.begin());
    // With 5 cards the third has index 2 and last is 4, giving 1 - 2/4 = 0.5, the middle. Counting
    // at least 2 cards keeps the divisor at 1 for a single card, which then lands at 1, the top.
    const float last = static_cast<float>(std::max<std::size_t>(shown.size(), 2) - 1);
    scroller->setNormalizedPosition(1 - index / last);
}

void ShopPanel::backButtonWasPressed() {
    GameOverseer::showHub();
}

void ShopPanel::tryExchangeItem(const ExchangeItem& item) {
    if (item.itemID.empty()) {
        return;
    }
    // Only the id travels with the request. Both handlers are static, so an answer does not need
    // this panel to exist still.
    EconomyController::startExchangeWithWaitUI(item.itemID, &ShopPanel::exchangeGood,
                                               &ShopPanel::exchangeBad);
}

void ShopPanel::exchangeGood(const std::string& itemID) {
    const auto economy = EconomyController::instance();
    // The item is looked up again by its id, because the handler receives nothing else. If it
    // cannot be found, no chest is shown.
    const ExchangeItem* exchange = economy ? economy->exchangeItemWithID(itemID, false) : nullptr;
    if (!exchange) {
        return;
    }
    // The backend has changed the balances already; the chest only shows what came back.
    AwardOpenPanel::showAwards(
        {exchange->returnRaw}, "display", [] { PanelHelper::clearToPanels(YorvWorldPanel::panelGroup); },
        false);
}

void ShopPanel::exchangeBad(const std::string& itemID) {
    ZDebug::LogFern("purchase bad: {}", itemID);
}

// Characters

void ShopPanel::CharacterUnlockLogic(const EconomyItem& item) {
    const CharacterSaveController& roster = *CharacterSaveController::instance();
    if (item.IsListOfCharacters()) {
        ShopState& state = shop();
        state.charactersUnlockQueue.clear();
        for (const std::string& id : *item.charactersUnlock) {
            state.charactersUnlockQueue.push_back(roster.GetCharacterID(id));
        }
        // The exchange returns the old flag while setting it, so the listener is added once. A
        // second listener would take two characters off the queue at a single closing. When the
        // view is not published yet the flag goes back to false, and the next list tries again.
        if (!std::exchange(state.revealIsHooked, true)) {
            if (const auto reveal = published<UIView>("awardCharPanel")) {
                reveal->hideEndKestrumEvent.listen([] { UnlockNextCharacter(); });
            } else {
                state.revealIsHooked = false;
            }
        }
        UnlockNextCharacter();
        return;
    }
    // A single character skips the queue and leaves it untouched. An id that finds no character
    // grants nothing.
    if (const CharacterPtr character = roster.GetCharacterID(item.characterUnlock)) {
        revealAndGrant(character);
    }
}
