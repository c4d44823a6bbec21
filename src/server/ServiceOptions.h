#pragma once

#include "server/security/LoginThrottle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Clock;
}

namespace server {

struct ServiceContent;

/// How the service checks who a player is.
struct SignInOptions {
    /// Of PBKDF2, for new passwords. Only tests may lower it.
    int passwordRounds = 600'000;

    /// Asks a store whose token this is; nothing for a bad token. Without it, store sign-in is unavailable.
    /// Any thread may call it.
    std::function<std::optional<std::string>(const std::string& store, const std::string& token)> storeUserOf;

    /// How far password logins that keep failing are slowed.
    LoginLimits logins;
};

struct ServiceOptions {
    std::string databaseFile;
    /// Each file under Config/ is read from the last of these that has it.
    std::vector<std::string> contentFolders;
    /// Content read already, in place of reading `contentFolders`; services that are made again and again
    /// share it.
    std::shared_ptr<const ServiceContent> content;
    /// Must outlive the service.
    const platform::Clock* clock = nullptr;
    /// Gives a new database its player ids and daily seeds, in place of the system's entropy. Tickets and
    /// salts never come from it.
    std::optional<std::uint64_t> seed;
    SignInOptions signIn;
};

} // namespace server
