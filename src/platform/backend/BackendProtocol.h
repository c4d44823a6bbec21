#pragma once

#include "platform/backend/Json.h"

namespace platform {

/// Everything the backend can be asked. docs/backend.md gives the arguments and the result of each.
enum class BackendCall {
    LoginWithDevice,
    LoginWithCustomId,
    LoginWithEmail,
    LoginWithStore,
    Register,
    AddEmailAndPassword,
    LinkDevice,
    LinkCustomId,
    LinkStore,
    Unlink,
    GetAccountInfo,
    SetDisplayName,
    SetLanguage,
    RegisterForPush,
    GetUserData,
    UpdateUserData,
    GetTitleData,
    GetCatalog,
    GetInventory,
    AddCurrency,
    SubtractCurrency,
    ExecuteFunction,
};

enum class BackendErrorCode {
    /// No answer came. The request may have been carried out all the same.
    ConnectionFailed,
    /// An answer came that cannot be read. The request may have been carried out all the same.
    MalformedReply,
    /// The service could not use its database. Nothing has changed.
    ServiceUnavailable,
    InvalidRequest,
    RequestTooLarge,
    /// There is no login, or the service no longer knows its ticket.
    NotAuthenticated,
    /// The request names another player.
    NotAuthorized,
    AccountNotFound,
    InvalidEmailOrPassword,
    EmailAlreadyTaken,
    AccountAlreadyHasEmail,
    /// The device, custom id or store account belongs to another player.
    LinkAlreadyClaimed,
    NotLinked,
    InvalidStoreToken,
    /// The service has no way to check the tokens of that store.
    StoreUnavailable,
    UnknownFunction,
};

std::string_view nameOf(BackendCall call);
std::optional<BackendCall> backendCallNamed(std::string_view name);
bool isLogin(BackendCall call);

std::string_view nameOf(BackendErrorCode code);
std::optional<BackendErrorCode> backendErrorNamed(std::string_view name);

/// The class of the catalogue items whose custom data is a shop item.
inline constexpr std::string_view shopBundleItemClass = "shop_bundle";

struct BackendRequest {
    BackendCall call = BackendCall::GetAccountInfo;
    Json arguments = Json::object();
    /// The service carries out each id once, so a retry must send the same id with the same arguments.
    /// Left empty, the request gets a new one.
    std::string id;

    /// The request that runs a server function.
    static BackendRequest function(std::string_view name, Json arguments, std::string id = {});

    /// Empty for any call but `ExecuteFunction`.
    std::string functionName() const;
};

struct BackendError {
    BackendErrorCode code = BackendErrorCode::ConnectionFailed;
    /// Never holds a credential.
    std::string message;

    /// The code's name and the message, for the log.
    std::string report() const;
};

struct BackendReply {
    /// An object, or null after an error.
    Json result;
    std::optional<BackendError> error;

    static BackendReply failure(BackendErrorCode code, std::string message);

    /// A server function that refuses still succeeds here: its result says "ErrorOccurred".
    bool succeeded() const { return !error; }
};

} // namespace platform
