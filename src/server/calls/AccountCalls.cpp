// The calls that log in, link and describe an account.
#include "server/calls/Account.h"
#include "server/security/Secrets.h"

#include <fmt/format.h>

namespace server {
namespace {

using platform::BackendErrorCode;
using platform::Json;

constexpr std::size_t longestSecret = 256;
constexpr std::size_t longestToken = 4096;
// Counted by characterCount, as is the limit for values below.
constexpr std::size_t longestKey = 100;
constexpr std::size_t longestValue = 16'384;
/// Older tickets of a player who logs in often are forgotten.
constexpr int ticketsKept = 50;

/// The digest under which a link is stored: the secret itself is never kept.
std::string linkDigest(std::string_view kind, std::string_view secret) {
    // The kind is part of what is hashed, so the same secret used as a device id and as a custom
    // id gives two different digests.
    return sha256Hex(fmt::format("{}\n{}", kind, secret));
}

// Names one row of the links table. The kind is "device", "custom" or the name of a store, and a
// pair of kind and digest belongs to one player at a time.
struct Link {
    std::string kind;
    std::string digest;
};

// The plain ticket goes back to the player and the table holds just its digest, so the ticket
// cannot be read out of the database again later.
std::string issueTicket(Call& call, const std::string& player, const std::optional<Link>& link) {
    const std::string ticket = randomHex(32);
    const std::string digest = sha256Hex(ticket);
    call.database.run("INSERT INTO tickets (digest, player, created) VALUES (?, ?, ?)", digest, player,
                      call.unixNow());
    // Remembers which login this ticket came from, so that unlink can remove that one and leave
    // the player's others of the same kind.
    if (link) {
        call.database.run("INSERT INTO ticket_links (ticket, kind, digest) VALUES (?, ?, ?)", digest,
                          link->kind, link->digest);
    }
    // Runs after the insert, so the new ticket counts among the 50 kept. A player who holds 50 and
    // logs in once more loses the one with the lowest position.
    call.database.run("DELETE FROM tickets WHERE player = ? AND digest NOT IN "
                      "(SELECT digest FROM tickets WHERE player = ? ORDER BY position DESC LIMIT ?)",
                      player, player, ticketsKept);
    return ticket;
}

Json userDataOf(Call& call, const std::string& player) {
    Json data = Json::object();
    Rows rows = call.database.query("SELECT key, value FROM user_data WHERE player = ? ORDER BY key", player);
    while (rows.next()) {
        data.set(rows.text(0), rows.text(1));
    }
    return data;
}

// The common reply of every login. It reads the account afresh, so for a new player the free items
// must have been granted before this is called.
Json loginResult(Call& call, const std::string& player, bool newlyCreated, const std::string& ticket) {
    const Account account(call.database, player);
    // Moved in, member by member: a list of members would copy the inventory whole.
    Json info = Json::object();
    info.set("titleData", titleData(call));
    info.set("userData", userDataOf(call, player));
    info.set("virtualCurrency", account.virtualCurrency());
    info.set("inventory", account.inventory());
    Json result = Json::object({{"playerId", player}, {"newlyCreated", newlyCreated}, {"ticket", ticket}});
    result.set("info", std::move(info));
    return result;
}

// Gives nothing when no account holds the link, which logInByLink takes as the sign to create one
// and link() as a free login.
std::optional<std::string> ownerOf(Call& call, const Link& link) {
    return call.database.text("SELECT player FROM links WHERE kind = ? AND digest = ?", link.kind,
                              link.digest);
}

// Finds the player by the link, or makes one if the request asks for it with createAccount. The
// new player, the link and the ticket are all written before the reply is put together, because
// the ticket is an argument of loginResult.
Json logInByLink(Call& call, const Link& link) {
    std::optional<std::string> player = ownerOf(call, link);
    // Taken before the player is filled in below; afterwards it could no longer tell a new account
    // from a found one.
    const bool create = !player;
    if (create) {
        if (!flagArgument(call.arguments, "createAccount")) {
            throw Refusal{BackendErrorCode::AccountNotFound, "No account has this login"};
        }
        player = createPlayer(call);
        call.database.run("INSERT INTO links (kind, digest, player) VALUES (?, ?, ?)", link.kind, link.digest,
                          *player);
    }
    return loginResult(call, *player, create, issueTicket(call, *player, link));
}

// The name becomes the kind of a link. A store called "device" or "custom" would mix its users
// with the links of those kinds, so these two names are kept out.
std::string storeArgument(Call& call) {
    const std::string& store = textArgument(call.arguments, "store", 32);
    if (!isStoreName(store)) {
        throw BadArgument{"'store' must be a lower-case name other than 'device' and 'custom'"};
    }
    return store;
}

// Attaches a login to the calling player and notes it on the ticket in use.
void link(Call& call, const Link& link) {
    const std::optional<std::string> owner = ownerOf(call, link);
    // Three cases pass: nobody has the login, the caller has it already, or the caller sends
    // force. With force the upsert below moves the row, and the former owner can no longer log in
    // with it.
    if (owner && *owner != call.player && !flagArgument(call.arguments, "force")) {
        throw Refusal{BackendErrorCode::LinkAlreadyClaimed, "This login belongs to another account"};
    }
    call.database.run("INSERT INTO links (kind, digest, player) VALUES (?, ?, ?) "
                      "ON CONFLICT (kind, digest) DO UPDATE SET player = excluded.player",
                      link.kind, link.digest, call.player);
    // A ticket remembers one link of each kind. Linking a second device replaces the first here,
    // so a following unlink of "device" removes the second, while the first stays in links.
    call.database.run("INSERT INTO ticket_links (ticket, kind, digest) VALUES (?, ?, ?) "
                      "ON CONFLICT (ticket, kind) DO UPDATE SET digest = excluded.digest",
                      call.ticket, link.kind, link.digest);
}

// Serves both adding and subtracting; the sign is 1 or -1.
Json changeBalance(Call& call, int sign) {
    const std::string& code = textArgument(call.arguments, "currency", 2);
    const auto currency = currencyWithCode(code);
    if (!currency) {
        throw BadArgument{fmt::format("'{}' is not a currency; the currencies are CR, WS, TI and TK", code)};
    }
    const int amount = amountArgument(call.arguments, "amount");
    Account account(call.database, call.player);
    // Uses add rather than charge, so a shortage is not refused: taking 50 from 30 leaves 0.
    account.add(*currency, sign * static_cast<std::int64_t>(amount));
    // Read back from the account, so the reply shows the balance after the limits were applied,
    // not the plain sum.
    return Json::object({{"currency", code}, {"balance", account.balance(*currency)}});
}

} // namespace

// The kind is given twice, once to the link and once to its digest. The two must match each other
// and those in linkDevice, or a linked device would not be found at login.
Json loginWithDevice(Call& call) {
    return logInByLink(
        call, {"device", linkDigest("device", textArgument(call.arguments, "deviceId", longestSecret))});
}

Json loginWithCustomId(Call& call) {
    return logInByLink(
        call, {"custom", linkDigest("custom", textArgument(call.arguments, "customId", longestSecret))});
}

// Expects the store's user in call.prepared. The digest is made from that user and not from the
// token, so another token of the same user leads to the same account.
Json loginWithStore(Call& call) {
    const std::string store = storeArgument(call);
    return logInByLink(call, {store, linkDigest(store, call.prepared.storeUser)});
}

// The password is not looked at here: verifiedPlayer holds the outcome, and an empty one means a
// refusal. A player whose row is gone gets the same refusal.
Json loginWithEmail(Call& call) {
    const std::string& player = call.prepared.verifiedPlayer;
    if (player.empty() || !call.database.integer("SELECT 1 FROM players WHERE id = ?", player)) {
        throw Refusal{BackendErrorCode::InvalidEmailOrPassword,
                      "The e-mail address or the password is wrong"};
    }
    // There is no link to remember on this ticket. An unlink made with it therefore removes every
    // link of the kind asked for, unless one of that kind was linked with the same ticket first.
    return loginResult(call, player, false, issueTicket(call, player, std::nullopt));
}

// Replies with the player id but no ticket, so the player still has to log in. The password
// arrives already hashed in call.prepared.
Json registerAccount(Call& call) {
    const std::string email = emailArgument(call.arguments);
    // Checked before createPlayer, so a taken address is refused before anything is written.
    if (call.database.integer("SELECT 1 FROM players WHERE email = ?", email)) {
        throw Refusal{BackendErrorCode::EmailAlreadyTaken, "Another account has this e-mail address"};
    }
    const std::string player = createPlayer(call);
    call.database.run("UPDATE players SET email = ?, password = ? WHERE id = ?", email,
                      call.prepared.passwordHash, player);
    return Json::object({{"playerId", player}});
}

Json addEmailAndPassword(Call& call) {
    const std::string email = emailArgument(call.arguments);
    const std::string username = optionalText(call.arguments, "username", 20);
    // Comes before the search for the address among all players. Otherwise an account that sends
    // its own address again would be told that another account has it.
    if (call.database.text("SELECT email FROM players WHERE id = ?", call.player)) {
        throw Refusal{BackendErrorCode::AccountAlreadyHasEmail, "This account has an e-mail address already"};
    }
    if (call.database.integer("SELECT 1 FROM players WHERE email = ?", email)) {
        throw Refusal{BackendErrorCode::EmailAlreadyTaken, "Another account has this e-mail address"};
    }
    call.database.run("UPDATE players SET email = ?, password = ?, username = ? WHERE id = ?", email,
                      call.prepared.passwordHash, username, call.player);
    return Json::object();
}

// A device that belongs to another account is refused by link() unless force is sent.
Json linkDevice(Call& call) {
    link(call, {"device", linkDigest("device", textArgument(call.arguments, "deviceId", longestSecret))});
    return Json::object();
}

Json linkCustomId(Call& call) {
    link(call, {"custom", linkDigest("custom", textArgument(call.arguments, "customId", longestSecret))});
    return Json::object();
}

// Builds the link exactly as loginWithStore does, from the store's name and its user, so that a
// later login finds it.
Json linkStore(Call& call) {
    const std::string store = storeArgument(call);
    link(call, {store, linkDigest(store, call.prepared.storeUser)});
    return Json::object();
}

// Works in two ways, depending on whether this ticket has a link of the given kind noted. A player
// with devices A and B who logged in with A loses only A; one who logged in by e-mail loses both.
Json unlink(Call& call) {
    const std::string& kind = textArgument(call.arguments, "kind", 32);
    if (kind != "device" && kind != "custom" && !isStoreName(kind)) {
        throw BadArgument{"'kind' must be 'device', 'custom' or the name of a store"};
    }
    // The link that this login used or made, if it has one of that kind; otherwise every such link.
    if (const auto own = call.database.text("SELECT digest FROM ticket_links WHERE ticket = ? AND kind = ?",
                                            call.ticket, kind)) {
        // The condition on the player spares a link that another account has since taken over with
        // force.
        call.database.run("DELETE FROM links WHERE kind = ? AND digest = ? AND player = ?", kind, *own,
                          call.player);
        return Json::object();
    }
    call.database.run("DELETE FROM links WHERE kind = ? AND player = ?", kind, call.player);
    // Tells how many rows the DELETE just above removed, so no other statement may come between
    // the two.
    if (call.database.changes() == 0) {
        throw Refusal{BackendErrorCode::NotLinked,
                      fmt::format("The account has no link of the kind '{}'", kind)};
    }
    return Json::object();
}

// A player made by createPlayer has no e-mail address yet; coalesce turns that into an empty text
// for the reply.
Json getAccountInfo(Call& call) {
    Rows rows = call.database.query(
        "SELECT coalesce(email, ''), username, display_name, language FROM players WHERE id = ?",
        call.player);
    // Steps onto the row; the columns can be read only after this.
    rows.next();
    return Json::object({{"playerId", call.player},
                         {"email", rows.text(0)},
                         {"username", rows.text(1)},
                         {"displayName", rows.text(2)},
                         {"language", rows.text(3)}});
}

Json setDisplayName(Call& call) {
    const std::string& name = textArgument(call.arguments, "displayName", 100);
    const std::size_t length = characterCount(name);
    // The length is counted in characters and not in bytes, so a name in an alphabet that takes
    // several bytes a letter has the same limits. Line breaks and tabs are refused wherever they
    // stand in the name.
    if (length < 3 || length > 25 || name.find_first_of("\r\n\t") != std::string::npos) {
        throw BadArgument{"'displayName' must be 3 to 25 characters on one line"};
    }
    call.database.run("UPDATE players SET display_name = ? WHERE id = ?", name, call.player);
    return Json::object();
}

Json setLanguage(Call& call) {
    const std::string& language = textArgument(call.arguments, "language", 2);
    // The size is tested first, so both letters exist when they are read. The casts are needed
    // because islower is undefined for a negative char, which a byte of non-ASCII text can be.
    if (language.size() != 2 || !std::islower(static_cast<unsigned char>(language[0])) ||
        !std::islower(static_cast<unsigned char>(language[1]))) {
        throw BadArgument{"'language' must be two lower-case letters"};
    }
    call.database.run("UPDATE players SET language = ? WHERE id = ?", language, call.player);
    return Json::object();
}

Json registerForPush(Call& call) {
    // A player has one push token; registering again replaces it.
    call.database.run("UPDATE players SET push_token = ? WHERE id = ?",
                      textArgument(call.arguments, "token", longestToken), call.player);
    return Json::object();
}

Json getUserData(Call& call) {
    return Json::object({{"data", userDataOf(call, call.player)}});
}

// Merges into what is stored: keys that are not sent keep their values, and an empty text is
// stored like any other value. Empty data changes nothing.
Json updateUserData(Call& call) {
    const Json& data = objectArgument(call.arguments, "data");
    // Every entry is checked before the first is written, so one bad entry refuses the whole
    // update.
    for (const auto& [key, value] : data.members()) {
        if (key.empty() || characterCount(key) > longestKey) {
            throw BadArgument{fmt::format("The keys of 'data' must be 1 to {} characters", longestKey)};
        }
        if (!value.asString() || characterCount(*value.asString()) > longestValue) {
            throw BadArgument{
                fmt::format("The value of '{}' must be a text of at most {} characters", key, longestValue)};
        }
    }
    // Reads each value without testing it, which holds only because the loop above has refused
    // everything that is not a text.
    for (const auto& [key, value] : data.members()) {
        call.database.run("INSERT INTO user_data (player, key, value) VALUES (?, ?, ?) "
                          "ON CONFLICT (player, key) DO UPDATE SET value = excluded.value",
                          call.player, key, *value.asString());
    }
    return Json::object();
}

Json getTitleData(Call& call) {
    return Json::object({{"data", titleData(call)}});
}

// Lists everything on offer in one shape. The ids of characters, levels and narratives get the
// same prefixes as in freshCharacter, freshLevel and freshNarrative, and must keep them for the
// catalog to match the inventory.
Json getCatalog(Call& call) {
    Json catalog = Json::array();
    // A price of 0 or less leaves prices as an empty object. The custom data goes out as JSON text
    // here, unlike in the inventory, where it is an object.
    const auto add = [&](std::string id, std::string_view itemClass, const Json& customData, int starPrice) {
        Json prices = Json::object();
        if (starPrice > 0) {
            prices.set("WS", starPrice);
        }
        catalog.append(Json::object({{"itemId", std::move(id)},
                                     {"itemClass", itemClass},
                                     {"customData", customData.toText()},
                                     {"prices", std::move(prices)}}));
    };
    for (const CharacterTerms& character : call.content.characters) {
        add("character_" + character.id, "character", character.catalogData, character.unlockCost);
    }
    for (const LevelTerms& level : call.content.levels) {
        // An empty requirement and the word "none" mean the same, and both are sent as an empty
        // Json value instead of a text.
        const bool none = level.unlockReq.empty() || level.unlockReq == "none";
        add("level_" + level.id, "level",
            Json::object({{"unlockPreReqs", none ? Json() : Json(level.unlockReq)}}), level.unlockCost);
    }
    for (const NarrativeTerms& narrative : call.content.narratives) {
        add("narrative_" + narrative.id, "narrative", Json::object(), 0);
    }
    // Shop items keep their ids without a prefix and show no price in WS, as the 0 passed here
    // leaves their prices empty.
    for (const ShopItem& item : call.content.shopItems) {
        add(item.id, platform::shopBundleItemClass, item.customData, 0);
    }
    return Json::object({{"catalog", std::move(catalog)}});
}

Json getInventory(Call& call) {
    const Account account(call.database, call.player);
    return Json::object({{"inventory", account.inventory()}, {"virtualCurrency", account.virtualCurrency()}});
}

Json addCurrency(Call& call) {
    return changeBalance(call, 1);
}

// A subtraction larger than the balance still succeeds, so callers should look at the balance in
// the reply.
Json subtractCurrency(Call& call) {
    return changeBalance(call, -1);
}

} // namespace server
