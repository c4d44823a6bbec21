/*
 * Holds the shop's catalogue of items and exchanges, filled from configuration rows, along with
 * the player's durable items and purchase counts, which live in the saved game state. A row with a
 * known id replaces its definition in place and a notification tells of it, while lookups hand out
 * pointers into the same lists. An exchange waits, saves the state and then goes to the backend,
 * whose answer leads to the caller's success action or to an error panel. Bootstrapping registers
 * the row handlers and then loads the saved state.
 */
#include "progression/economy/EconomyController.h"

#include "backend/PlayFabController.h"
#include "core/config/Command.h"
#include "core/config/CommandDispatch.h"
#include "core/config/EnvironmentController.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Text.h"
#include "platform/backend/Json.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "screens/rewards/AwardOpenPanel.h"
#include "state/values/GameStateList.h"
#include "ui_framework/PLSR.h"

namespace {

using platform::Json;

// Rows write "na" for a field with no value. The comparison is exact, after trimming, so " na "
// becomes empty and "NA" would stay.
std::string orEmpty(std::string_view text) {
    const std::string_view trimmed = text::trim(text);
    return trimmed == "na" ? std::string() : std::string(trimmed);
}

// An unset result means that the text is a single entry, not a list: "a;b" gives two strings and
// "a" gives none. Callers rely on this to tell the two forms apart.
std::optional<std::vector<std::string>> listOf(const std::string& text) {
    if (text.find(';') == std::string::npos) {
        return std::nullopt;
    }
    return text::split(text, ";");
}

/// "crystals:50" into its name and amount; 0 when the amount is no whole number.
std::pair<std::string, int> resourceOf(const std::string& raw) {
    // Text without exactly one colon is kept whole as the name, with an amount of 0; "a:b:5" is
    // such a case.
    const std::vector<std::string> parts = text::split(raw, ":");
    if (parts.size() != 2) {
        return {raw, 0};
    }
    return {parts[0], MathfExtensions::parseInt(parts[1], 0)};
}

// Anything but an array leaves the result unset, which differs from an empty array, which gives an
// empty list.
std::optional<std::vector<std::string>> stringsOf(const Json& list) {
    if (!list.asArray()) {
        return std::nullopt;
    }
    std::vector<std::string> strings;
    for (const Json& element : list.elements()) {
        strings.push_back(element.stringOr());
    }
    return strings;
}

// Serves constant and mutable lists alike. The match is exact, so callers lower the id beforehand
// where that matters.
template <class Items>
auto findById(Items& items, std::string_view id) {
    return std::ranges::find_if(items, [id](const auto& item) { return item.itemID == id; });
}

/// Puts `item` in the place of the definition with its id and tells of the change, or else adds it. Answers
/// whether it was added.
template <class Item>
bool define(std::vector<Item>& definitions, Item item, std::string_view updated) {
    // Replacing in place keeps the item's position in the list and adds no second entry with the
    // same id.
    if (const auto existing = findById(definitions, item.itemID); existing != definitions.end()) {
        *existing = std::move(item);
        // Posted after the replacement, so a listener that looks the item up gets the new values.
        // The id is read from the stored item because the parameter has been moved from.
        NotificationServer::postNotification(updated, existing->itemID);
        return false;
    }
    definitions.push_back(std::move(item));
    return true;
}

/// The item with the id, lower-cased first unless `idAlreadyToLowered`. `lookup` names the caller in the log.
template <class Item>
const Item* itemWithID(const std::vector<Item>& items, std::string_view itemID, bool idAlreadyToLowered,
                       std::string_view lookup) {
    if (itemID.empty()) {
        ZDebug::LogError("[EconomyController] {}() was called with an empty itemID", lookup);
        return nullptr;
    }
    const std::string id = idAlreadyToLowered ? std::string(itemID) : text::toLower(itemID);
    const auto found = findById(items, id);
    if (found == items.end()) {
        ZDebug::LogBlue("[EconomyController] note: failed to find item with ID: {}", id);
        return nullptr;
    }
    // The pointer leads into the list itself. Defining another item can move the list's storage,
    // so do not hold the pointer across definitions; copy the item or keep its id.
    return &*found;
}

} // namespace

// Reads the row by position; arguments 9 to 14 are not used here. Arguments 25 and 26 are each
// kept twice, as written and as a list that is set only when they contain a semicolon. The
// purchase type comes from the command, not the row. The starter pack flag is worked out from the
// id, so itemID must stay declared before it.
EconomyItem::EconomyItem(const Command& row, std::string_view purchaseType)
    : itemID(row[1]),
      itemIDint(row.intForArg(2)),
      crystalCount(row.intForArg(3)),
      starCount(row.intForArg(4)),
      ticketCount(row.intForArg(5)),
      tokenCount(row.intForArg(6)),
      nonCurrencyRewards(orEmpty(row[7])),
      localizationID(row[8]),
      visibleInShop(row.boolForArg(15)),
      isPromotedItem(row.boolForArg(16)),
      availableInSpecials(row.boolForArg(17)),
      maxPurchaseCount(row.intForArg(18)),
      svgIconIdSuffix(row[19]),
      calloutLocId(orEmpty(row[20])),
      shopSortOrder(row.intForArg(21)),
      dealRank(row.intForArg(22)),
      discountCalc(row.floatForArg(23)),
      discountHC(row.floatForArg(24)),
      characterUnlock(row[25]),
      charactersUnlock(listOf(row[25])),
      characterUnlockLevelPreReq(row[26]),
      characterUnlockLevelPreReqs(listOf(row[26])),
      purchaseType(purchaseType),
      isStarterPack(itemID.find("starter_pack") != std::string::npos) {}

// Unreadable text, or JSON that is not an object, gives no item at all. Within an object a missing
// or mistyped field does not fail the read; it falls back to a default, such as 0 for the whole
// numbers.
std::optional<EconomyItem> EconomyItem::fromJson(std::string_view text) {
    const std::optional<Json> json = Json::parse(text);
    if (!json || !json->asObject()) {
        return std::nullopt;
    }
    const Json& data = *json;
    const auto integer = [&data](std::string_view key) { return data[key].asInt32().value_or(0); };
    const auto number = [&data](std::string_view key) {
        const Json& value = data[key];
        // A value that does not read as a float is tried as an integer, so a discount may be
        // written as 5 as well as 5.5.
        return value.asFloat() ? float(*value.asFloat()) : float(value.integerOr(0));
    };
    EconomyItem item;
    item.itemID = data["itemID"].stringOr();
    item.itemIDint = integer("itemIDint");
    item.crystalCount = integer("crystalCount");
    item.starCount = integer("starCount");
    item.ticketCount = integer("ticketCount");
    item.tokenCount = integer("tokenCount");
    item.nonCurrencyRewards = data["nonCurrencyRewards"].stringOr();
    item.localizationID = data["localizationID"].stringOr();
    item.visibleInShop = data["visibleInShop"].boolOr(false);
    item.isPromotedItem = data["isPromotedItem"].boolOr(false);
    item.availableInSpecials = data["availableInSpecials"].boolOr(false);
    item.maxPurchaseCount = integer("maxPurchaseCount");
    item.svgIconIdSuffix = data["svgIconIdSuffix"].stringOr();
    item.calloutLocId = data["calloutLocId"].stringOr();
    item.shopSortOrder = integer("shopSortOrder");
    item.dealRank = integer("dealRank");
    item.discountCalc = number("discountCalc");
    item.discountHC = number("discountHC");
    item.characterUnlock = data["characterUnlock"].stringOr();
    item.charactersUnlock = stringsOf(data["charactersUnlock"]);
    item.characterUnlockLevelPreReq = data["characterUnlockLevelPreReq"].stringOr();
    item.characterUnlockLevelPreReqs = stringsOf(data["characterUnlockLevelPreReqs"]);
    // An item without a purchase type counts as consumable.
    item.purchaseType = data["purchaseType"].stringOr("consumable");
    return item;
}

// Crystals come before stars and stars before tickets: 0 crystals, 200 stars and 3 tickets give
// 200. With no positive amount the result is 0.
int EconomyItem::getFirstCurrencyCount() const {
    if (crystalCount > 0) {
        return crystalCount;
    }
    if (starCount > 0) {
        return starCount;
    }
    return std::max(ticketCount, 0);
}

namespace {

// Without a roster no id counts as a character.
bool inRoster(std::string_view id) {
    const auto roster = CharacterSaveController::instance();
    return roster && roster->GetCharacterID(id) != nullptr;
}

} // namespace

bool EconomyItem::hasReachedMaxPurchaseCount() const {
    const auto economy = EconomyController::instance();
    // A limit of 0 or less means unlimited purchases. With a limit of 3, the third recorded
    // purchase reaches it.
    return maxPurchaseCount > 0 && economy && economy->economyItemPurchaseCount(itemID) >= maxPurchaseCount;
}

bool EconomyItem::shouldBeShown() const {
    // Both conditions must hold: the item's time lock is active and its purchase limit is not used
    // up.
    return timeLock.isEventActive() && !hasReachedMaxPurchaseCount();
}

std::optional<std::string> EconomyItem::localizedCallout() const {
    if (!hasCallout()) {
        return std::nullopt;
    }
    return SimplifiedLocControl::localString(calloutLocId);
}

// "<1>" takes the first currency's amount; "<2>", "<3>" and on take the amounts of the further award pieces,
// in their order, or a whole piece that has no amount.
std::optional<std::string> EconomyItem::describedBy(std::string_view key) const {
    // An empty key or an empty translation gives no description, which lets callers fall back to
    // another key.
    const std::string description = key.empty() ? std::string() : SimplifiedLocControl::localString(key);
    if (description.empty()) {
        return std::nullopt;
    }
    std::string formatted = SimplifiedLocControl::replaceVariables(description, getFirstCurrencyCount());
    std::size_t index = 0;
    for (const std::string& piece : text::split(nonCurrencyRewards, " ")) {
        // Double blanks produce empty pieces. Skipping them before the index rises keeps the
        // placeholder numbers in step with the real pieces.
        if (piece.empty()) {
            continue;
        }
        const std::size_t colon = piece.find(':');
        const std::string amount =
            colon == std::string::npos ? piece : std::string(text::trim(piece.substr(colon + 1)));
        // Numbering starts at 2 because "<1>" is the currency amount. For "tokens:5 hat", "<2>"
        // becomes 5 and "<3>" becomes hat.
        formatted = text::replace(formatted, fmt::format("<{}>", index + 2), amount);
        ++index;
    }
    return formatted;
}

std::optional<std::string> EconomyItem::localizedDescription() const {
    return describedBy(localizationID);
}

std::optional<std::string> EconomyItem::localizedUpsellDescription() const {
    return describedBy(localizationID + "_upsell");
}

std::optional<std::string> EconomyItem::localizedAppStoreDescription() const {
    // A text written for the app store is preferred; the general description stands in when there
    // is none.
    if (std::optional<std::string> description = describedBy(localizationID + "_description")) {
        return description;
    }
    return localizedDescription();
}

bool EconomyItem::IsListOfCharacters() const {
    // The check for an empty list is needed because all_of is true of an empty range. A single
    // unknown id makes the whole list fail.
    return charactersUnlock && !charactersUnlock->empty() && std::ranges::all_of(*charactersUnlock, inRoster);
}

bool EconomyItem::IsCharacterItem() const {
    // Either form will do: one id that the roster knows, or a list of ids that it knows
    // throughout.
    return (!characterUnlock.empty() && inRoster(characterUnlock)) || IsListOfCharacters();
}

// The raw texts are kept and also split: a cost of "crystals:50" and a return of "stars:200" give
// crystals with 50 and stars with 200.
ExchangeItem::ExchangeItem(const Command& row) : itemID(row[1]), costRaw(row[2]), returnRaw(row[3]) {
    std::tie(costResource, costAmount) = resourceOf(costRaw);
    std::tie(returnResource, returnAmount) = resourceOf(returnRaw);
}

void ExchangeItem::exchangeItems(std::string_view /*source*/, engine::Action completion) const {
    // The exchange is presented through the award panel, which takes over the completion action.
    AwardOpenPanel::showAwards(exchanges(), "display", std::move(completion), false);
}

void EconomyController::BundleImage::describe(engine::Type<BundleImage>& type) {
    type.field("name", &BundleImage::name);
    type.field("art", &BundleImage::art);
}

void EconomyController::describe(engine::Type<EconomyController>& type) {
    type.field("bundleImages", &EconomyController::bundleImages);
}

std::string_view EconomyController::nameOf(const BundleImage& image) const {
    // A name set on the entry overrides the name of its art.
    return image.name.empty() ? image.art.name() : std::string_view(image.name);
}

engine::Art EconomyController::imageNamed(std::string_view name) const {
    const std::string wanted = text::toLower(name);
    for (const BundleImage& image : bundleImages) {
        // The whole name must match, ignoring case. Art that is not found comes back empty, which
        // iconForItem tests for.
        if (text::toLower(nameOf(image)) == wanted) {
            return image.art;
        }
    }
    return {};
}

engine::Art EconomyController::iconForExchange(std::string_view resourceStr) const {
    ZDebug::Log("ICON for Exchange: {}", resourceStr);
    const std::string wanted = text::toLower(resourceStr);
    for (const BundleImage& image : bundleImages) {
        // Here part of a name is enough, so "crystal" finds an image named "icon_crystals". The
        // first match wins, which makes the order of the bundle images matter when several names
        // contain the resource.
        if (text::toLower(nameOf(image)).find(wanted) != std::string::npos) {
            return image.art;
        }
    }
    return {};
}

engine::Art EconomyController::iconForItem(const EconomyItem* theItem, bool isShop) const {
    if (!theItem) {
        ZDebug::LogError("[EconomyController] null item when trying to retrieve a SVG icon!");
        return {};
    }
    if (theItem->svgIconIdSuffix.empty()) {
        ZDebug::LogError("[EconomyController] empty svg ID suffix used to retrieve shop icon");
        return {};
    }
    const std::string name =
        std::string(isShop ? ShopIconPrefix : BannerIconPrefix) + theItem->svgIconIdSuffix;
    // The name is the prefix for the shop or the banner followed by the item's suffix.
    if (engine::Art found = imageNamed(name)) {
        return found;
    }
    const std::string missing = fmt::format(
        "[EconomyController] icon name to find [{}] could not find svg icon for id with suffix {}", name,
        theItem->svgIconIdSuffix);
    if (isShop) {
        ZDebug::LogError("{}", missing);
        return {};
    }
    ZDebug::LogWarning("{} on the banner so trying the shop version", missing);
    // Recurses at most once, because the second call asks for the shop icon and a miss there ends
    // with an error and empty art.
    return iconForItem(theItem, true);
}

engine::Art EconomyController::shopDecorationIconForItem(const EconomyItem* theItem) const {
    if (!theItem) {
        ZDebug::LogError("[EconomyController] null item when trying to retrieve a SVG icon!");
        return {};
    }
    if (theItem->svgIconIdSuffix.empty()) {
        ZDebug::LogError("[EconomyController] empty svg ID suffix used to retrieve shop icon");
        return {};
    }
    // Unlike iconForItem, a missing decoration is not logged and has no fallback; the result is
    // just empty.
    return imageNamed(std::string(DecorationIconPrefix) + theItem->svgIconIdSuffix);
}

void EconomyController::bootstrap() {
    CommandDispatch& commands = CommandDispatch::dispatcher();
    // Both item commands fill the same list and differ only in purchase type and counter. The
    // handlers hold a plain pointer to this controller, so it must outlive their use.
    commands.registerFunction("defineConsumableItem", [this](Command& row) {
        defineItem(row, "consumable", consumableItemsDefined);
    });
    commands.registerFunction("defineDurableItem", [this](Command& row) {
        defineItem(row, "non-consumable", durableItemsDefined);
    });
    commands.registerFunction("defineExchangeItem", *this, &EconomyController::defineExchangeItem);
    loadState();
}

void EconomyController::defineItem(Command& row, std::string_view purchaseType, int& definedCount) {
    // The counter belongs to the calling command and rises only for a new id. A repeated row
    // updates the item and leaves the count alone.
    definedCount +=
        define(economyItemDefinitions, EconomyItem(row, purchaseType), "EconomyItemMetaUpdated") ? 1 : 0;
}

void EconomyController::defineExchangeItem(Command& row) {
    exchangeItemsDefined +=
        define(exchangeItemDefinitions, ExchangeItem(row), "ExchangeItemMetaUpdated") ? 1 : 0;
}

const EconomyItem* EconomyController::economyItemWithID(std::string_view itemID,
                                                        bool idAlreadyToLowered) const {
    return itemWithID(economyItemDefinitions, itemID, idAlreadyToLowered, "economyItemWithID");
}

const ExchangeItem* EconomyController::exchangeItemWithID(std::string_view itemID,
                                                          bool idAlreadyToLowered) const {
    return itemWithID(exchangeItemDefinitions, itemID, idAlreadyToLowered, "exchangeItemWithID");
}

std::vector<EconomyItem> EconomyController::allEconomyItems() const {
    // Returns a copy, so callers may keep or change the result without touching the definitions.
    return economyItemDefinitions;
}

std::vector<ExchangeItem> EconomyController::allExchangeItems() const {
    return exchangeItemDefinitions;
}

const EconomyItem* EconomyController::CharacterEconomyItemWithID(std::string_view id) const {
    if (id.empty()) {
        ZDebug::LogError("[EconomyController] CharacterEconomyItemWithID() was called with an empty itemID");
        return nullptr;
    }
    // Compares the whole field with case, and the id is not lowered first. An item that unlocks a
    // list holds the list's full text here, so it is not found by the id of one of its characters.
    const auto found = std::ranges::find(economyItemDefinitions, id, &EconomyItem::characterUnlock);
    return found == economyItemDefinitions.end() ? nullptr : &*found;
}

const EconomyItem* EconomyController::getActiveStarterPack() {
    const auto economy = instance();
    const std::string id = EnvironmentController::stringForKey("current starter pack");
    const EconomyItem* pack = economy && !id.empty() ? economy->economyItemWithID(id) : nullptr;
    // The pack named in the environment is offered only if it is defined, within its time and
    // below its purchase limit; otherwise the result is null.
    return pack && pack->shouldBeShown() ? pack : nullptr;
}

int EconomyController::economyItemPurchaseCount(std::string_view itemID, bool idAlreadyToLowered) const {
    // The counts are stored under lower-case ids, so a caller that skips the lowering must pass
    // such an id. An item with no entry has been bought 0 times.
    const auto found = purchaseCounts.find(idAlreadyToLowered ? std::string(itemID) : text::toLower(itemID));
    return found == purchaseCounts.end() ? 0 : found->second;
}

void EconomyController::updateItem(const EconomyItem& theItem, bool postUpdatedNotification,
                                   std::string_view operation) {
    // Updates only what is already defined. An unknown id is logged and changes nothing, since new
    // items enter through the configuration commands.
    const auto existing = findById(economyItemDefinitions, theItem.itemID);
    if (existing == economyItemDefinitions.end()) {
        ZDebug::LogError("[EconomyController] {} cannot add the new item {}", operation, theItem.itemID);
        return;
    }
    *existing = theItem;
    // A caller may suppress the notification, in which case nothing tells listeners of the new
    // values.
    if (postUpdatedNotification) {
        NotificationServer::postNotification("EconomyItemMetaUpdated", theItem.itemID);
    }
}

void EconomyController::updateConsumableItem(const EconomyItem& theItem, bool postUpdatedNotification) {
    updateItem(theItem, postUpdatedNotification, "updateConsumableItem");
}

void EconomyController::updateDurableItem(const EconomyItem& theItem, bool postUpdatedNotification) {
    updateItem(theItem, postUpdatedNotification, "updateDurableItem");
}

void EconomyController::updateExchangeItem(const ExchangeItem& theItem, bool postUpdatedNotification) {
    const auto existing = findById(exchangeItemDefinitions, theItem.itemID);
    if (existing == exchangeItemDefinitions.end()) {
        ZDebug::LogError("[EconomyController] updateExchangeItem cannot add the new exchange {}",
                         theItem.itemID);
        return;
    }
    *existing = theItem;
    if (postUpdatedNotification) {
        NotificationServer::postNotification("ExchangeItemMetaUpdated", theItem.itemID);
    }
}

void EconomyController::startExchangeWithWaitUI(std::string_view itemID, ItemAction success,
                                                ItemAction fail) {
    const auto economy = instance();
    if (!economy) {
        return;
    }
    // The spinner covers both the timed wait in itemExchange and the backend call that follows it.
    SpinnerPanel::showSpinner(true);
    economy->itemExchange(
        itemID,
        [success, fail](const std::string& id) {
            // The id is copied into the answer's callback because the reference is good only for
            // the duration of this call, while the answer may come later.
            PlayFabController::instance()->CallExchangeCurrency(id, [id, success, fail](bool succeeded) {
                // Hidden before the outcome is handled, so the error panel or the success action
                // does not appear beneath a spinner.
                SpinnerPanel::hideSpinner();
                if (!succeeded) {
                    GenericErrorPanel::showPanel(exchangeFailureText());
                    if (fail) {
                        fail(id);
                    }
                } else if (success) {
                    success(id);
                }
            });
        },
        fail);
}

TextKey EconomyController::exchangeFailureText() {
    // The text is chosen from the backend's state when this is called: an exchange still on its
    // way or a backend that is not ready reads as a connection problem, and anything else as too
    // little currency.
    if (PlayFabController::HasExchangeOnItsWay() || !PlayFabController::PlayfabIsVeryReady()) {
        return TextKey("boot_error_no_internet");
    }
    return TextKey("not_enough_currency_error_cr");
}

void EconomyController::itemExchange(std::string_view itemID, ItemAction success, ItemAction /*fail*/) {
    const ExchangeItem* item = exchangeItemWithID(itemID);
    if (!item) {
        return;
    }
    // The id is copied because the item pointer leads into the definitions, which may change
    // during the wait. The callback is tied to this controller's lifetime, as it uses its state.
    PLSR::DoIn(exchangeSeconds, whileAlive([this, id = item->itemID, success] {
                   ZDebug::Log("[EconomyController] Exchange complete: {}", id);
                   // The state is saved before the success action runs, so the save does not
                   // include what that action changes.
                   saveState();
                   if (success) {
                       success(id);
                   }
               }))
        .ownedBy(*this);
}

void EconomyController::loadState() {
    // The list has no keys, so values must be read in exactly the order saveState writes them: the
    // number of durable items, the items, the number of purchase counts, the counts, and one
    // floating value.
    GameStateList saved{std::string(gameStateKey)};
    durableItems.clear();
    purchaseCounts.clear();
    for (int count = saved.nextInt(), index = 0; index < count; ++index) {
        // Each entry is read even when it is then dropped as empty, so the entries after it stay
        // aligned.
        if (std::string id = saved.nextString(); !id.empty()) {
            durableItems.push_back(text::toLower(id));
        }
    }
    for (int count = saved.nextInt(), index = 0; index < count; ++index) {
        const std::vector<std::string> entry = text::split(saved.nextString(), "|");
        // An entry reads "id|count", such as "pack|3". One that does not split into two parts is
        // skipped, so an id must not contain the bar. An unreadable count becomes 0.
        if (entry.size() == 2 && !entry[0].empty()) {
            purchaseCounts[text::toLower(entry[0])] = MathfExtensions::parseInt(entry[1], 0);
        }
    }
    savedFloatingValue = saved.nextDouble();
    // Posted last, when the items, counts and floating value are all in place.
    NotificationServer::postNotification("DurableItemsDidUpdate");
}

void EconomyController::saveState() const {
    GameStateList saved{std::string(gameStateKey)};
    // The list is reset before anything is pushed, because each save writes the full state and not
    // an addition to it.
    saved.reset();
    // Each group is preceded by its size, which tells loadState where it ends. Any change to this
    // layout must be made in both methods.
    saved.pushState(static_cast<int>(durableItems.size()));
    for (const std::string& id : durableItems) {
        saved.pushState(id);
    }
    saved.pushState(static_cast<int>(purchaseCounts.size()));
    for (const auto& [id, count] : purchaseCounts) {
        saved.pushState(fmt::format("{}|{}", id, count));
    }
    saved.pushState(savedFloatingValue);
    saved.save();
}

void EconomyBooter::bootstrap(engine::Action completion) {
    // The controller is set up before completion is signalled, so whatever runs next finds the
    // commands registered and the saved state loaded.
    EconomyController::instance()->bootstrap();
    needsCompletion = true;
    completion();
}
