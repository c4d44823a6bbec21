#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Sign-in with an Apple account. A desktop has none, so this base refuses.
///
/// Answers come on the main thread, possibly before the call returns.
class AppleSignIn {
public:
    /// The identity token, or nothing and the reason.
    using SignUpCallback =
        std::function<void(const std::optional<std::string>& identityToken, const std::string& errorText)>;

    virtual ~AppleSignIn() = default;

    virtual bool canBeUsed() const { return false; }
    virtual void signUp(const SignUpCallback& done) {
        done(std::nullopt, "This device has no Apple sign-in");
    }
};

} // namespace platform
