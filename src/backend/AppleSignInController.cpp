/*
 * Wraps the platform's Apple sign-in and remembers its result. SignUp puts the identity token into
 * secure storage before it passes the token on, and GetSavedIdentityToken later reads the same
 * entry back. Both check CanBeUsed first and answer with nothing where it is false.
 */
#include "backend/AppleSignInController.h"

#include "platform/Platform.h"

namespace {

/// A sign-in credential, kept in secure storage and never logged.
constexpr std::string_view identityTokenKey = "AAC_AIT";

} // namespace

bool AppleSignInController::CanBeUsed() {
    return platform::appleSignIn().canBeUsed();
}

void AppleSignInController::SignUp(const TokenCallback& completion) {
    if (!CanBeUsed()) {
        ZDebug::LogError(
            "[AppleSignInController] SignUp was called in a build where Apple sign-in cannot be used");
        // On this path the callback runs before SignUp returns.
        completion(std::nullopt);
        return;
    }
    platform::appleSignIn().signUp(
        [completion](const std::optional<std::string>& token, const std::string& error) {
            // An empty token counts as a failure, so it does not replace one stored earlier.
            if (!token || token->empty()) {
                ZDebug::LogError("[AppleSignInController] Apple login error : {}", error);
                completion(std::nullopt);
                return;
            }
            platform::secureStorage().set(identityTokenKey, *token);
            completion(token);
        });
}

std::optional<std::string> AppleSignInController::GetSavedIdentityToken() {
    if (!CanBeUsed()) {
        ZDebug::LogError(
            "[AppleSignInController] GetSavedIdentityToken was called in a build where Apple sign-in "
            "cannot be used");
        return std::nullopt;
    }
    std::optional<std::string> token = platform::secureStorage().get(identityTokenKey);
    if (!token) {
        ZDebug::LogError("[AppleSignInController] Apple login error : no identity token is stored");
    }
    return token;
}
