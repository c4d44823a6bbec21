#pragma once

#include "platform/backend/BackendProtocol.h"
#include "server/ServiceOptions.h"
#include "server/content/ServiceContent.h"
#include "server/storage/Database.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {
class Clock;
}

namespace server {

/// Ends a call with an error of the client library. Nothing that the call did is kept.
struct Refusal {
    platform::BackendErrorCode code;
    std::string message;
};

/// Ends a server function with "ErrorOccurred". Nothing that the function did is kept.
struct FunctionRefusal {
    std::string text;
    /// What was asked has been done already, by an earlier call ("ErrorDoneAlready"): a caller that lost
    /// its own record of that call learns that nothing is missing.
    bool doneAlready = false;
};

/// An argument that is missing or of the wrong kind. A call refuses it as an invalid request, a server
/// function with "ErrorOccurred".
struct BadArgument {
    std::string message;
};

/// What a server function's reply held, so that a repeat of its request can be answered in the same shape.
struct ReplyShape {
    bool balances = false;
    /// The balances were left out on purpose, to keep the wallet from adopting them.
    bool emptyBalances = false;
    bool inventory = false;

    int bits() const { return (balances ? 1 : 0) | (emptyBalances ? 2 : 0) | (inventory ? 4 : 0); }
    static ReplyShape fromBits(std::int64_t bits) {
        return {.balances = (bits & 1) != 0, .emptyBalances = (bits & 2) != 0, .inventory = (bits & 4) != 0};
    }
};

/// Work that is done before the database is locked, because it is slow.
struct Prepared {
    std::string passwordHash;
    /// The store's own id of the player whose token came with the call.
    std::string storeUser;
    /// Who the e-mail address and password of the call belong to.
    std::string verifiedPlayer;
};

/// Makes player ids.
class PlayerIds {
public:
    explicit PlayerIds(std::optional<std::uint64_t> seed) : seed(seed) {}
    std::string next(Database& database);

private:
    std::optional<std::uint64_t> seed;
};

/// One call being carried out, inside its transaction.
struct Call {
    Database& database;
    const ServiceContent& content;
    const ServiceOptions& options;
    const platform::Clock& clock;
    PlayerIds& playerIds;
    const platform::Json& arguments;
    Prepared prepared;
    /// The caller; empty for the calls that need no login.
    std::string player;
    /// The digest of the caller's ticket.
    std::string ticket;
    ReplyShape shape;

    std::int64_t unixNow() const;
};

// Reading arguments. Each throws `BadArgument`.

/// A text of 1 to `longest` characters.
const std::string& textArgument(const platform::Json& arguments, std::string_view key, std::size_t longest);
/// Empty when it is absent.
std::string optionalText(const platform::Json& arguments, std::string_view key, std::size_t longest);
/// False when it is absent.
bool flagArgument(const platform::Json& arguments, std::string_view key);
/// A whole number from 0 to 2^31 - 1.
int amountArgument(const platform::Json& arguments, std::string_view key);
const platform::Json& objectArgument(const platform::Json& arguments, std::string_view key);

/// Characters, not bytes, of UTF-8 text.
std::size_t characterCount(std::string_view text);

/// Refuses an e-mail address that cannot be one; answers it in lower case.
std::string emailArgument(const platform::Json& arguments);
/// Refuses a password of other than 6 to 100 characters.
const std::string& passwordArgument(const platform::Json& arguments);

using CallHandler = platform::Json (*)(Call&);
using FunctionHandler = platform::Json (*)(Call&, const platform::Json& arguments);

// The calls. docs/backend.md says what each takes and gives.

platform::Json loginWithDevice(Call& call);
platform::Json loginWithCustomId(Call& call);
platform::Json loginWithEmail(Call& call);
platform::Json loginWithStore(Call& call);
platform::Json registerAccount(Call& call);
platform::Json addEmailAndPassword(Call& call);
platform::Json linkDevice(Call& call);
platform::Json linkCustomId(Call& call);
platform::Json linkStore(Call& call);
platform::Json unlink(Call& call);
platform::Json getAccountInfo(Call& call);
platform::Json setDisplayName(Call& call);
platform::Json setLanguage(Call& call);
platform::Json registerForPush(Call& call);
platform::Json getUserData(Call& call);
platform::Json updateUserData(Call& call);
platform::Json getTitleData(Call& call);
platform::Json getCatalog(Call& call);
platform::Json getInventory(Call& call);
platform::Json addCurrency(Call& call);
platform::Json subtractCurrency(Call& call);

/// The server function of that name, or null.
FunctionHandler serverFunction(std::string_view name);
/// Whether the function changes nothing, so that its request id need not be kept.
bool functionOnlyReads(std::string_view name);

/// A store's name is any lower-case word but those of the other links.
bool isStoreName(std::string_view name);

/// The title data that every login brings.
platform::Json titleData(Call& call);

} // namespace server
