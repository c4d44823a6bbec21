#pragma once

#include "core/objects/SingletonBehaviour.h"

#include <functional>
#include <optional>

/// Sign-in with an Apple account, where the device offers it.
class AppleSignInController : public SingletonBehaviour<AppleSignInController> {
public:
    using TokenCallback = std::function<void(const std::optional<std::string>&)>;

    static bool CanBeUsed();
    /// Answers the identity token, or nothing.
    static void SignUp(const TokenCallback& completion);
    static std::optional<std::string> GetSavedIdentityToken();
};
