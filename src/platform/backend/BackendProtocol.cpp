/*
 * Translates backend calls and error codes to and from their names on the wire, and builds the
 * requests and replies that carry them. Each enum has a table of names in its own order, so a
 * value is an index into the table, and a name is found by searching it.
 */
#include "platform/backend/BackendProtocol.h"

#include <array>
#include <utility>

namespace platform {
namespace {

/// In the order of `BackendCall`.
constexpr std::array<std::string_view, 22> callNames{
    "LoginWithDevice",     "LoginWithCustomId", "LoginWithEmail", "LoginWithStore",  "Register",
    "AddEmailAndPassword", "LinkDevice",        "LinkCustomId",   "LinkStore",       "Unlink",
    "GetAccountInfo",      "SetDisplayName",    "SetLanguage",    "RegisterForPush", "GetUserData",
    "UpdateUserData",      "GetTitleData",      "GetCatalog",     "GetInventory",    "AddCurrency",
    "SubtractCurrency",    "ExecuteFunction",
};
// Compares the table's declared size with the last enumerator, so a call added before
// `ExecuteFunction` stops the build until the table grows. The order of the names is not checked.
static_assert(callNames.size() == static_cast<std::size_t>(BackendCall::ExecuteFunction) + 1);

/// In the order of `BackendErrorCode`.
constexpr std::array<std::string_view, 16> errorNames{
    "ConnectionFailed",  "MalformedReply",         "ServiceUnavailable",
    "InvalidRequest",    "RequestTooLarge",        "NotAuthenticated",
    "NotAuthorized",     "AccountNotFound",        "InvalidEmailOrPassword",
    "EmailAlreadyTaken", "AccountAlreadyHasEmail", "LinkAlreadyClaimed",
    "NotLinked",         "InvalidStoreToken",      "StoreUnavailable",
    "UnknownFunction",
};
static_assert(errorNames.size() == static_cast<std::size_t>(BackendErrorCode::UnknownFunction) + 1);

// The match is exact, case included. "NotAuthenticated" stands at index 5 of the error names and
// so becomes the enumerator of value 5.
template <class Enum, std::size_t count>
std::optional<Enum> named(const std::array<std::string_view, count>& names, std::string_view name) {
    for (std::size_t index = 0; index < count; ++index) {
        if (names[index] == name) {
            return static_cast<Enum>(index);
        }
    }
    return std::nullopt;
}

} // namespace

std::string_view nameOf(BackendCall call) {
    // `at` throws `std::out_of_range` for a number cast to the enum that has no name.
    return callNames.at(static_cast<std::size_t>(call));
}

std::optional<BackendCall> backendCallNamed(std::string_view name) {
    return named<BackendCall>(callNames, name);
}

// The client takes a new ticket and player id only from replies to these calls.
bool isLogin(BackendCall call) {
    switch (call) {
    case BackendCall::LoginWithDevice:
    case BackendCall::LoginWithCustomId:
    case BackendCall::LoginWithEmail:
    case BackendCall::LoginWithStore:
        return true;
    default:
        return false;
    }
}

std::string_view nameOf(BackendErrorCode code) {
    return errorNames.at(static_cast<std::size_t>(code));
}

std::optional<BackendErrorCode> backendErrorNamed(std::string_view name) {
    return named<BackendErrorCode>(errorNames, name);
}

BackendRequest BackendRequest::function(std::string_view name, Json arguments, std::string id) {
    // The function's own arguments sit one level down, beside its name, because the request's
    // arguments belong to `ExecuteFunction`.
    return {.call = BackendCall::ExecuteFunction,
            .arguments = Json::object({{"name", name}, {"arguments", std::move(arguments)}}),
            .id = std::move(id)};
}

std::string BackendRequest::functionName() const {
    return call == BackendCall::ExecuteFunction ? arguments["name"].stringOr() : std::string();
}

std::string BackendError::report() const {
    // Gives "NotLinked: no device" with a message and plain "NotLinked" without one.
    return message.empty() ? std::string(nameOf(code)) : std::string(nameOf(code)) + ": " + message;
}

BackendReply BackendReply::failure(BackendErrorCode code, std::string message) {
    // The null result can still be searched: every member of it reads as null.
    return {.result = Json(), .error = BackendError{code, std::move(message)}};
}

} // namespace platform
