/*
 * Answers backend requests from a SQLite database, and requests for the time from a clock. handle
 * passes each request to State::answer, which serves the time itself and sends calls on to
 * carryOutCall. There the body is read, prepare does the slow checks such as password hashes, and
 * the rest runs under one mutex and in one transaction: login, handler, record of the request id,
 * commit. Refusals and failures travel as exceptions and turn into replies in carryOutCall or,
 * failing that, in handle. keepAsFresh and startAfresh bring the database back to a known content.
 */
#include "server/Service.h"

#include "engine/base/Log.h"
#include "platform/time/SystemClock.h"
#include "server/calls/Account.h"
#include "server/security/Secrets.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <ranges>

namespace server {
namespace {

using platform::BackendCall;
using platform::BackendErrorCode;
using platform::Json;

// Counted for each player separately; carryOut drops the older ones whenever it adds one.
constexpr std::int64_t requestIdsKept = 1000;
constexpr std::size_t longestRequestId = 128;

// Every statement tolerates what already exists, so the schema can run at each opening. Tables
// come after those they refer to, an order that startAfresh relies on. Deleting a player takes
// along the rows that refer to it. An INTEGER PRIMARY KEY such as position is SQLite's row id,
// which by default is one above the largest in use, so a higher position means a later row.
constexpr std::string_view schema = R"(
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS players (
    id TEXT PRIMARY KEY,
    created INTEGER NOT NULL,
    email TEXT UNIQUE,
    password TEXT,
    username TEXT NOT NULL DEFAULT '',
    display_name TEXT NOT NULL DEFAULT '',
    language TEXT NOT NULL DEFAULT '',
    push_token TEXT NOT NULL DEFAULT '',
    cr INTEGER NOT NULL DEFAULT 0,
    ws INTEGER NOT NULL DEFAULT 0,
    ti INTEGER NOT NULL DEFAULT 0,
    tk INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS links (
    kind TEXT NOT NULL,
    digest TEXT NOT NULL,
    player TEXT NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    PRIMARY KEY (kind, digest));
CREATE INDEX IF NOT EXISTS links_of_player ON links (player);
CREATE TABLE IF NOT EXISTS tickets (
    position INTEGER PRIMARY KEY,
    digest TEXT NOT NULL UNIQUE,
    player TEXT NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    created INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tickets_of_player ON tickets (player);
CREATE TABLE IF NOT EXISTS ticket_links (
    ticket TEXT NOT NULL REFERENCES tickets (digest) ON DELETE CASCADE,
    kind TEXT NOT NULL,
    digest TEXT NOT NULL,
    PRIMARY KEY (ticket, kind));
CREATE TABLE IF NOT EXISTS user_data (
    player TEXT NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (player, key));
CREATE TABLE IF NOT EXISTS items (
    position INTEGER PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    item_id TEXT NOT NULL,
    item_class TEXT NOT NULL,
    custom_data TEXT NOT NULL,
    UNIQUE (player, item_id));
CREATE TABLE IF NOT EXISTS requests (
    position INTEGER PRIMARY KEY,
    player TEXT NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    id TEXT NOT NULL,
    digest TEXT NOT NULL,
    shape INTEGER NOT NULL,
    UNIQUE (player, id));
CREATE INDEX IF NOT EXISTS requests_of_player ON requests (player, position);
CREATE TABLE IF NOT EXISTS rewards (
    player TEXT NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    source TEXT NOT NULL,
    reward_id TEXT NOT NULL,
    PRIMARY KEY (player, source, reward_id));
CREATE TABLE IF NOT EXISTS scores (
    player TEXT NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    board TEXT NOT NULL,
    cycle INTEGER NOT NULL,
    score INTEGER NOT NULL,
    reached INTEGER NOT NULL,
    PRIMARY KEY (player, board, cycle));
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, cycle, score DESC);
CREATE TABLE IF NOT EXISTS board_rewards (
    player TEXT NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    board TEXT NOT NULL,
    cycle INTEGER NOT NULL,
    PRIMARY KEY (player, board, cycle));
)";

// The defaults suit a call that needs a login and changes something, so specOf spells out only the
// exceptions.
struct CallSpec {
    CallHandler handler = nullptr;
    bool needsLogin = true;
    /// Its request id is kept, so that a repeat changes nothing.
    bool changes = true;
};

// Calls that sign a player in or register one do not keep a request id, because ids are stored
// under a player and none has been authenticated at that point. Calls that only fetch data keep
// none either.
CallSpec specOf(BackendCall call) {
    switch (call) {
    case BackendCall::LoginWithDevice:
        return {loginWithDevice, false, false};
    case BackendCall::LoginWithCustomId:
        return {loginWithCustomId, false, false};
    case BackendCall::LoginWithEmail:
        return {loginWithEmail, false, false};
    case BackendCall::LoginWithStore:
        return {loginWithStore, false, false};
    case BackendCall::Register:
        return {registerAccount, false, false};
    case BackendCall::AddEmailAndPassword:
        return {addEmailAndPassword};
    case BackendCall::LinkDevice:
        return {linkDevice};
    case BackendCall::LinkCustomId:
        return {linkCustomId};
    case BackendCall::LinkStore:
        return {linkStore};
    case BackendCall::Unlink:
        return {unlink};
    case BackendCall::GetAccountInfo:
        return {getAccountInfo, true, false};
    case BackendCall::SetDisplayName:
        return {setDisplayName};
    case BackendCall::SetLanguage:
        return {setLanguage};
    case BackendCall::RegisterForPush:
        return {registerForPush};
    case BackendCall::GetUserData:
        return {getUserData, true, false};
    case BackendCall::UpdateUserData:
        return {updateUserData};
    case BackendCall::GetTitleData:
        return {getTitleData, true, false};
    case BackendCall::GetCatalog:
        return {getCatalog, true, false};
    case BackendCall::GetInventory:
        return {getInventory, true, false};
    case BackendCall::AddCurrency:
        return {addCurrency};
    case BackendCall::SubtractCurrency:
        return {subtractCurrency};
    case BackendCall::ExecuteFunction:
        // It has no handler: carryOut looks the function up by its name instead.
        return {};
    }
    return {};
}

// Codes without a case of their own, such as InvalidRequest and InvalidStoreToken, become 400.
int statusOf(BackendErrorCode code) {
    switch (code) {
    case BackendErrorCode::RequestTooLarge:
        return 413;
    case BackendErrorCode::NotAuthenticated:
    case BackendErrorCode::InvalidEmailOrPassword:
        return 401;
    case BackendErrorCode::NotAuthorized:
        return 403;
    case BackendErrorCode::AccountNotFound:
    case BackendErrorCode::UnknownFunction:
    case BackendErrorCode::NotLinked:
        return 404;
    case BackendErrorCode::EmailAlreadyTaken:
    case BackendErrorCode::AccountAlreadyHasEmail:
    case BackendErrorCode::LinkAlreadyClaimed:
        return 409;
    case BackendErrorCode::ServiceUnavailable:
    case BackendErrorCode::StoreUnavailable:
        return 503;
    default:
        return 400;
    }
}

// A status of 0 means the one that belongs to the code. answer passes 404 and 405 itself, since
// InvalidRequest alone would give 400.
ServiceReply errorReply(BackendErrorCode code, const std::string& message, int status = 0) {
    const Json error = Json::object({{"code", platform::nameOf(code)}, {"message", message}});
    return {.status = status ? status : statusOf(code), .body = Json::object({{"error", error}}).toText()};
}

// Written around the result's own text, which may hold a whole inventory, rather than copied into a wrapper.
ServiceReply resultReply(const Json& result) {
    return {.body = R"({"result":)" + result.toText() + "}"};
}

Json functionReply(std::string name, std::int64_t milliseconds, Json functionResult) {
    Json reply = Json::object({{"functionName", std::move(name)}, {"executionMilliseconds", milliseconds}});
    // Set separately so that the result can be moved in; the elements of an initializer list are
    // const and would be copied.
    reply.set("functionResult", std::move(functionResult));
    return reply;
}

// A refused function is still a successful call: this goes out as its functionResult, with
// ErrorOccurred set, and not as an error reply.
Json refusalResult(const FunctionRefusal& refusal, std::int64_t economyUpdateTime) {
    Json result = Json::object({{"ErrorOccurred", true}, {"ErrorText", refusal.text}});
    if (refusal.doneAlready) {
        result.set("ErrorDoneAlready", true);
    }
    result.set("LastEconomyUpdateTime", economyUpdateTime);
    return result;
}

// "Bearer abc" gives "abc". Any other scheme, or no header, gives an empty text, which
// authenticate takes as no login.
std::string bearerTicket(std::string_view authorization) {
    constexpr std::string_view scheme = "Bearer ";
    return authorization.starts_with(scheme) ? std::string(authorization.substr(scheme.size()))
                                             : std::string();
}

/// Moves a damaged database, with its log, out of the way under a name that is free.
void setAside(const std::string& file) {
    namespace fs = std::filesystem;
    // For a file "play.db" the names tried are "play.db.damaged", then "play.db.damaged-2",
    // "play.db.damaged-3" and so on, so an earlier damaged copy is not overwritten.
    std::string aside = file + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file, number);
    }
    std::error_code ignored;
    fs::rename(file, aside, ignored);
    // SQLite finds the log and its index by the database's name, so they move along with it; left
    // behind, they would lie beside the new database. Either may be absent, which is why errors
    // are ignored.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::rename(file + suffix, aside + suffix, ignored);
    }
    engine::log::warning("The backend's database was damaged. It is now {}, and a new one has been begun",
                         aside);
}

/// Draws the secret of the daily seeds, unless the database has one.
void keepDailySecret(Database& database, std::optional<std::uint64_t> seed) {
    // A given seed makes the secret repeatable, padded to 16 hexadecimal digits: 255 becomes
    // 00000000000000ff.
    const std::string secret = seed ? fmt::format("{:016x}", *seed) : randomHex(16);
    // The key is the table's primary key, so an existing secret stays and the new one is dropped.
    database.run("INSERT OR IGNORE INTO meta (key, value) VALUES ('daily secret', ?)", secret);
}

void prepareSchema(Database& database, std::optional<std::uint64_t> seed) {
    // Checked before anything is written. SQLite answers with the single row "ok" when it finds no
    // fault; a missing answer also differs from "ok" and so counts as damage.
    if (const auto check = database.text("PRAGMA quick_check"); check != "ok") {
        throw DatabaseError(11, "the integrity check found " + check.value_or("nothing"));
    }
    database.execute(std::string(schema));
    keepDailySecret(database, seed);
}

/// What a repeat of a request is answered with: the present balances and inventory, in the shape of the
/// first answer.
Json repeatedResult(Call& call, BackendCall name, ReplyShape shape) {
    // The digest has matched by now, so these are the very arguments of a request that went
    // through before. Nothing is carried out again; the account is only read.
    const Account account(call.database, call.player);
    if (name == BackendCall::AddCurrency || name == BackendCall::SubtractCurrency) {
        const std::string code = call.arguments["currency"].stringOr();
        return Json::object({{"currency", code}, {"balance", account.balance(*currencyWithCode(code))}});
    }
    // The other calls that keep an id are answered with an empty object.
    if (name != BackendCall::ExecuteFunction) {
        return Json::object();
    }
    // The shape, stored with the request, tells which parts the first answer had. The values are
    // those of now, so a balance may differ from the one first sent.
    Json functionResult = Json::object({{"LastEconomyUpdateTime", call.content.economyUpdateTime}});
    if (shape.balances) {
        functionResult.set("VirtualCurrency",
                           shape.emptyBalances ? Json::object() : account.virtualCurrency());
    }
    if (shape.inventory) {
        functionResult.set("Inventory", account.inventory());
    }
    // The time is 0 because the function did not run.
    return functionReply(call.arguments["name"].stringOr(), 0, std::move(functionResult));
}

struct Envelope {
    BackendCall call = BackendCall::GetAccountInfo;
    std::string id;
    Json arguments = Json::object();
};

// Checks the form of a call before any database work. A missing id stays empty and missing
// arguments stay an empty object. An id that is present but empty is refused, so an empty id in
// the result means that the caller sent none, and carryOut then keeps no record.
Envelope readEnvelope(std::string_view name, const std::string& body) {
    const auto call = platform::backendCallNamed(name);
    if (!call) {
        throw Refusal{BackendErrorCode::InvalidRequest, fmt::format("There is no call named '{}'", name)};
    }
    const auto envelope = Json::parse(body);
    if (!envelope || !envelope->asObject()) {
        throw Refusal{BackendErrorCode::InvalidRequest, "The body must be a JSON object"};
    }
    Envelope read{.call = *call};
    if (const Json* id = envelope->find("id")) {
        if (!id->asString() || id->asString()->empty() || id->asString()->size() > longestRequestId) {
            throw Refusal{BackendErrorCode::InvalidRequest,
                          fmt::format("'id' must be a text of 1 to {} characters", longestRequestId)};
        }
        read.id = *id->asString();
    }
    if (const Json* arguments = envelope->find("arguments")) {
        if (!arguments->asObject()) {
            throw Refusal{BackendErrorCode::InvalidRequest, "'arguments' must be an object"};
        }
        read.arguments = *arguments;
    }
    return read;
}

/// The write-ahead log keeps earlier versions of the pages that a deletion overwrote; this moves the latest
/// into the database and empties the log.
void forgetWrittenLog(Database& database) {
    // The deletion is already committed at this point, so a failure here is logged and the caller
    // still gets its result.
    try {
        database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const DatabaseError& error) {
        engine::log::error("The backend could not empty its database's log: {}", error.what());
    }
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

struct Service::State {
    // Members are initialized in the order of their declaration, whatever the order here: options
    // before loaded, and loaded before content, which refers into it. Moving those declarations
    // would read members that do not exist yet. Content given in the options is shared; otherwise
    // it is loaded from the folders.
    explicit State(ServiceOptions chosen)
        : options(std::move(chosen)),
          loaded(options.content
                     ? options.content
                     : std::make_shared<const ServiceContent>(ServiceContent::load(options.contentFolders))),
          content(*loaded),
          playerIds(options.seed) {}

    const platform::Clock& clock() const { return options.clock ? *options.clock : systemClock; }

    /// Call with the mutex held.
    Database& open() {
        // The damage was noticed during an earlier request, which only set the flag. The
        // connection is closed before its files are renamed, and the code below then begins a new
        // database.
        if (damaged) {
            database.reset();
            setAside(options.databaseFile);
            damaged = false;
        }
        if (!database) {
            try {
                database = std::make_unique<Database>(options.databaseFile);
                prepareSchema(*database, options.seed);
            } catch (const DatabaseError& error) {
                database.reset();
                // Only damage leads to a new database. Other failures, such as a file that cannot
                // be opened, go to the caller, and the reset above lets the next call try again.
                if (!error.damaged()) {
                    throw;
                }
                // The second attempt has no handler of its own, so an error in it reaches the
                // caller.
                setAside(options.databaseFile);
                database = std::make_unique<Database>(options.databaseFile);
                prepareSchema(*database, options.seed);
            }
        }
        return *database;
    }

    ServiceReply answer(const ServiceRequest& request);
    ServiceReply answerCall(std::string_view name, const ServiceRequest& request);
    ServiceReply carryOutCall(std::string_view name, const ServiceRequest& request,
                              std::chrono::milliseconds& hold);
    Prepared prepare(const Envelope& envelope, const ServiceRequest& request,
                     std::chrono::milliseconds& hold);
    Json carryOut(Call& call, const Envelope& envelope, const CallSpec& spec);
    void authenticate(Call& call, const ServiceRequest& request);

    ServiceOptions options;
    std::shared_ptr<const ServiceContent> loaded;
    const ServiceContent& content;
    platform::SystemClock systemClock;
    PlayerIds playerIds;
    LoginThrottle loginThrottle{options.signIn.logins};
    /// What `startAfresh` makes the database hold again.
    std::vector<std::string> keptTables;
    bool keepsNothing = false;
    // Starts at -1, which no count of changes equals, so the first startAfresh after keepAsFresh
    // does restore the tables.
    std::int64_t changesWhenFresh = -1;
    // Guards the database, the damaged flag and the fields that startAfresh uses. It is not
    // recursive, so code that holds it must not call anything that takes it again, such as
    // prepare.
    std::mutex mutex;
    std::unique_ptr<Database> database;
    bool damaged = false;
};

ServiceReply Service::State::answer(const ServiceRequest& request) {
    const std::string_view path = request.path;
    if (request.method == "GET" && (path == "/time" || path == "/time/precise")) {
        const double seconds = clock().utcNow().unixSeconds();
        // Both forms cut off and never round up, so the service does not report a moment still to
        // come: 12.3456 gives "12" or "12.345", where formatting alone would give "12.346".
        const std::string text = path == "/time"
                                     ? fmt::format("{}", static_cast<std::int64_t>(std::floor(seconds)))
                                     : fmt::format("{:.3f}", std::floor(seconds * 1000) / 1000);
        return {.body = text, .contentType = "text/plain"};
    }
    constexpr std::string_view callPrefix = "/call/";
    if (path.starts_with(callPrefix)) {
        if (request.method != "POST") {
            return errorReply(BackendErrorCode::InvalidRequest, "A call is a POST", 405);
        }
        // The rest of the path is the call's name: "/call/Register" passes on "Register".
        return answerCall(path.substr(callPrefix.size()), request);
    }
    return errorReply(BackendErrorCode::InvalidRequest, fmt::format("There is nothing at '{}'", path), 404);
}

// The wait comes back through a reference and not in the reply, because a refusal thrown after the
// wait was set must be delayed as well.
ServiceReply Service::State::answerCall(std::string_view name, const ServiceRequest& request) {
    std::chrono::milliseconds hold{0};
    ServiceReply reply = carryOutCall(name, request, hold);
    reply.delay = hold;
    return reply;
}

ServiceReply Service::State::carryOutCall(std::string_view name, const ServiceRequest& request,
                                          std::chrono::milliseconds& hold) {
    // Refused before the body is parsed.
    if (request.body.size() > largestRequest) {
        return errorReply(BackendErrorCode::RequestTooLarge,
                          fmt::format("A request may hold at most {} bytes", largestRequest));
    }
    const auto started = std::chrono::steady_clock::now();
    // Declared outside the try block, like the start time, so that the reply to a refused function
    // can still name it.
    std::string functionName;
    try {
        const Envelope envelope = readEnvelope(name, request.body);
        const CallSpec spec = specOf(envelope.call);
        functionName =
            envelope.call == BackendCall::ExecuteFunction ? envelope.arguments["name"].stringOr() : "";
        // Must come before the lock: it can take the mutex itself to look up a password, and its
        // hashing would make every other call wait.
        Prepared prepared = prepare(envelope, request, hold);

        const std::scoped_lock lock(mutex);
        Database& opened = open();
        // Login, changes and the request's record share one transaction, so a record is kept only
        // together with its effects. An exception leaves before the commit.
        Transaction transaction(opened);
        Call call{.database = opened,
                  .content = content,
                  .options = options,
                  .clock = clock(),
                  .playerIds = playerIds,
                  .arguments = envelope.arguments,
                  .prepared = std::move(prepared)};
        if (spec.needsLogin) {
            authenticate(call, request);
        }
        Json result = carryOut(call, envelope, spec);
        transaction.commit();
        // Must follow the commit, since SQLite cannot run this checkpoint inside a write
        // transaction. The result is looked at here, before it is handed over below.
        if (functionName == "DeleteAccount" && result["functionResult"]["AccountDeleted"].boolOr(false)) {
            forgetWrittenLog(opened);
        }
        return resultReply(std::move(result));
    } catch (const FunctionRefusal& refusal) {
        return resultReply(
            Json::object({{"functionName", functionName},
                          {"executionMilliseconds", static_cast<std::int64_t>(millisecondsSince(started))},
                          {"functionResult", refusalResult(refusal, content.economyUpdateTime)}}));
    } catch (const Refusal& refusal) {
        return errorReply(refusal.code, refusal.message);
    } catch (const BadArgument& bad) {
        return errorReply(BackendErrorCode::InvalidRequest, bad.message);
    } catch (const DatabaseError& error) {
        engine::log::error("The backend could not use its database: {}", error.what());
        if (error.damaged()) {
            // Leaving the try block has released the lock taken there, so taking it again cannot
            // block on itself. The file is not moved here but by the next open.
            const std::scoped_lock lock(mutex);
            damaged = true;
        }
        return errorReply(BackendErrorCode::ServiceUnavailable, "The service could not use its database");
    }
}

// Does the work that needs no transaction and leaves its outcome for the handler. Calls without a
// case here get an empty Prepared.
Prepared Service::State::prepare(const Envelope& envelope, const ServiceRequest& request,
                                 std::chrono::milliseconds& hold) {
    Prepared prepared;
    const Json& arguments = envelope.arguments;
    switch (envelope.call) {
    case BackendCall::Register:
    case BackendCall::AddEmailAndPassword:
        // The result is not needed here; an address that fails the check ends the call before the
        // slow hash starts.
        emailArgument(arguments);
        prepared.passwordHash = hashPassword(passwordArgument(arguments), options.signIn.passwordRounds);
        break;
    case BackendCall::LoginWithEmail: {
        const std::string email = emailArgument(arguments);
        const std::string& password = textArgument(arguments, "password", 100);
        // The attempt is reserved before the address is looked up, so unknown addresses count as
        // well.
        const auto turn = loginThrottle.reserve(email, request.clientAddress);
        if (!turn) {
            throw Refusal{BackendErrorCode::ServiceUnavailable,
                          "There were too many wrong passwords; try again in a minute"};
        }
        // Set before the password is checked, so that wrong passwords wait too. Rounding up keeps
        // the wait from becoming shorter: 1.2 ms gives 2 ms.
        hold = std::chrono::ceil<std::chrono::milliseconds>(*turn);
        std::optional<std::pair<std::string, std::string>> stored;
        {
            const std::scoped_lock lock(mutex);
            // The block ends both the query and the lock before the hash. The rows are declared
            // after the lock and so are gone before it is released.
            Rows rows = open().query("SELECT id, password FROM players WHERE email = ?", email);
            // An account without a password cannot log in this way and is answered like an unknown
            // address.
            if (rows.next() && !rows.isNull(1)) {
                stored.emplace(rows.text(0), rows.text(1));
            }
        }
        // Checked without the lock: a slow hash must hold up nobody else.
        if (!stored || !passwordMatches(password, stored->second)) {
            throw Refusal{BackendErrorCode::InvalidEmailOrPassword,
                          "The e-mail address or the password is wrong"};
        }
        loginThrottle.succeeded(email, request.clientAddress);
        prepared.verifiedPlayer = stored->first;
        break;
    }
    case BackendCall::LoginWithStore:
    case BackendCall::LinkStore: {
        const std::string& store = textArgument(arguments, "store", 32);
        const std::string& token = textArgument(arguments, "token", 4096);
        // Checking tokens is optional for a service; without a checker both store calls are
        // refused before any token is looked at.
        if (!options.signIn.storeUserOf) {
            throw Refusal{BackendErrorCode::StoreUnavailable,
                          "This service cannot check the tokens of any store"};
        }
        const auto user = options.signIn.storeUserOf(store, token);
        if (!user || user->empty()) {
            throw Refusal{BackendErrorCode::InvalidStoreToken,
                          fmt::format("The store '{}' refused the token", store)};
        }
        prepared.storeUser = *user;
        break;
    }
    default:
        break;
    }
    return prepared;
}

void Service::State::authenticate(Call& call, const ServiceRequest& request) {
    const std::string ticket = bearerTicket(request.authorization);
    if (ticket.empty()) {
        throw Refusal{BackendErrorCode::NotAuthenticated, "The call needs a login"};
    }
    // Tickets are stored by their SHA-256 digest, so the lookup needs the digest of the one sent.
    call.ticket = sha256Hex(ticket);
    const auto player = call.database.text("SELECT player FROM tickets WHERE digest = ?", call.ticket);
    if (!player) {
        throw Refusal{BackendErrorCode::NotAuthenticated, "The service does not know this login"};
    }
    call.player = *player;
    // Naming the player is optional, but a name that is given must match the owner of the ticket.
    if (const Json* named = call.arguments.find("playerId"); named && named->stringOr() != call.player) {
        throw Refusal{BackendErrorCode::NotAuthorized, "'playerId' names another player"};
    }
}

// Recognizes a repeated request, runs the handler or function, and records the id. It expects an
// open transaction and, for calls that need it, a player already authenticated.
Json Service::State::carryOut(Call& call, const Envelope& envelope, const CallSpec& spec) {
    const bool isFunction = envelope.call == BackendCall::ExecuteFunction;
    const std::string name = isFunction ? textArgument(call.arguments, "name", 64) : "";
    const FunctionHandler function = isFunction ? serverFunction(name) : nullptr;
    if (isFunction && !function) {
        throw Refusal{BackendErrorCode::UnknownFunction,
                      fmt::format("There is no server function '{}'", name)};
    }
    // An id is kept only if the call can change something and the caller sent one. Functions that
    // only read are left out, so a repeat of those simply runs again.
    const bool keepsId = spec.changes && !envelope.id.empty() && !(isFunction && functionOnlyReads(name));
    // Covers the call's name as well as its arguments, so an id used again for another call is
    // refused even when the arguments are equal.
    const std::string digest =
        keepsId ? sha256Hex(fmt::format("{}\n{}", nameOf(envelope.call), call.arguments.toText())) : "";
    if (keepsId) {
        Rows rows = call.database.query("SELECT digest, shape FROM requests WHERE player = ? AND id = ?",
                                        call.player, envelope.id);
        if (rows.next()) {
            if (rows.text(0) != digest) {
                throw Refusal{BackendErrorCode::InvalidRequest,
                              "This request id came with other arguments before"};
            }
            const ReplyShape shape = ReplyShape::fromBits(rows.integer(1));
            return repeatedResult(call, envelope.call, shape);
        }
    }

    Json result;
    if (isFunction) {
        const Json* arguments = call.arguments.find("arguments");
        if (arguments && !arguments->asObject()) {
            // Thrown as a function's refusal, so it arrives as a result with ErrorOccurred and not
            // as an HTTP error.
            throw FunctionRefusal{"'arguments' must be an object"};
        }
        const auto started = std::chrono::steady_clock::now();
        Json functionResult;
        try {
            functionResult = function(call, arguments ? *arguments : Json::object());
        } catch (const BadArgument& bad) {
            // Converted for the same reason: carryOutCall would turn a BadArgument into an
            // InvalidRequest reply.
            throw FunctionRefusal{bad.message};
        }
        result = functionReply(name, static_cast<std::int64_t>(millisecondsSince(started)),
                               std::move(functionResult));
    } else {
        result = spec.handler(call);
    }

    // A deleted account takes its request ids with it.
    if (keepsId && call.database.integer("SELECT 1 FROM players WHERE id = ?", call.player)) {
        // Written after the handler has run, so that the shape describes the answer actually
        // given.
        call.database.run("INSERT INTO requests (player, id, digest, shape) VALUES (?, ?, ?, ?)", call.player,
                          envelope.id, digest, call.shape.bits());
        // The subquery finds the player's 1001st newest row, and that row and older ones go. With
        // rows at positions 1 to 1001 it finds 1, which leaves 1000. With 1000 or fewer it finds
        // none, and the comparison with NULL deletes nothing. Rows are counted, so gaps left by
        // other players' requests do not matter.
        call.database.run(
            "DELETE FROM requests WHERE player = ? AND position <= "
            "(SELECT position FROM requests WHERE player = ? ORDER BY position DESC LIMIT 1 OFFSET ?)",
            call.player, call.player, requestIdsKept);
    }
    return result;
}

Service::Service(ServiceOptions options) : state(std::make_unique<State>(std::move(options))) {}

// Defined here because destroying the state needs the full definition of State.
Service::~Service() = default;

namespace {

/// In the order of their making, so that a table comes after those that it refers to.
std::vector<std::string> tablesOf(Database& database, std::string_view schemaName) {
    std::vector<std::string> tables;
    // Names beginning with "sqlite_" belong to SQLite itself and are not to be copied or emptied.
    for (Rows rows = database.query(fmt::format("SELECT name FROM \"{}\".sqlite_schema WHERE type = 'table' "
                                                "AND name NOT LIKE 'sqlite_%' ORDER BY rowid",
                                                schemaName));
         rows.next();) {
        tables.push_back(rows.text(0));
    }
    return tables;
}

} // namespace

// Copies all tables into an in-memory database attached to the same connection. Call it once,
// before startAfresh: a second ATTACH under the same name fails, and a startAfresh with nothing
// kept settles that there is nothing to restore.
void Service::keepAsFresh() {
    const std::scoped_lock lock(state->mutex);
    Database& database = state->open();
    database.execute("ATTACH DATABASE ':memory:' AS kept");
    for (const std::string& table : tablesOf(database, "main")) {
        // This copies rows and the order of columns but no keys or constraints. The restore does
        // not miss them, since it inserts into the original tables.
        database.execute(fmt::format("CREATE TABLE kept.\"{0}\" AS SELECT * FROM main.\"{0}\"", table));
        state->keptTables.push_back(table);
    }
}

// Empties all tables and, if keepAsFresh was called, fills them with the kept rows. The login
// throttle is cleared even when the tables need no work.
void Service::startAfresh() {
    const std::scoped_lock lock(state->mutex);
    Database& database = state->open();
    state->loginThrottle.clear();
    if (state->keptTables.empty()) {
        state->keptTables = tablesOf(database, "main");
        // Remembered because keptTables is no longer empty on later calls and could not tell the
        // two cases apart.
        state->keepsNothing = true;
    } else if (database.totalChanges() == state->changesWhenFresh) {
        // Nothing has been written since.
        return;
    }
    // Children go before their parents and come back after them, so that the foreign keys can stay on:
    // switching them off and on would make SQLite prepare every statement again.
    Transaction transaction(database);
    for (const std::string& table : std::views::reverse(state->keptTables)) {
        database.run(fmt::format("DELETE FROM main.\"{}\"", table));
    }
    if (!state->keepsNothing) {
        for (const std::string& table : state->keptTables) {
            database.run(fmt::format("INSERT INTO main.\"{0}\" SELECT * FROM kept.\"{0}\"", table));
        }
    }
    transaction.commit();
    // Emptying meta also removed the daily secret. If the kept rows brought it back, this changes
    // nothing.
    keepDailySecret(database, state->options.seed);
    // Read last, so that the writes made here are not taken for later changes.
    state->changesWhenFresh = database.totalChanges();
}

// Names the calls for which prepare hashes a password or checks one against a hash; a new case of
// that kind there needs its path here too.
bool Service::hashesPassword(const ServiceRequest& request) {
    return request.path == "/call/LoginWithEmail" || request.path == "/call/Register" ||
           request.path == "/call/AddEmailAndPassword";
}

ServiceReply Service::handle(const ServiceRequest& request) {
    try {
        return state->answer(request);
    } catch (const Refusal& refusal) {
        return errorReply(refusal.code, refusal.message);
    } catch (const BadArgument& bad) {
        // Together with the handlers around it, this catches what carryOutCall lets through and
        // what is thrown outside it, so each of these still gets a reply.
        return errorReply(BackendErrorCode::InvalidRequest, bad.message);
    } catch (const std::exception& failure) {
        // The cause goes to the log, while the caller gets only a general message.
        engine::log::error("The backend failed on a request to {}: {}", request.path, failure.what());
        return errorReply(BackendErrorCode::ServiceUnavailable, "The service failed on this request");
    }
}

} // namespace server
