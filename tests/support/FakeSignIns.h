#pragma once

#include "platform/games/GamesService.h"
#include "platform/push/PushMessaging.h"
#include "platform/signin/AppleSignIn.h"

#include <string>
#include <vector>

/// A store's sign-in that a test switches on. Off, it refuses as a desktop does. Each server code it hands
/// out is new: "code-1", "code-2"…
struct FakeStoreSignIn : platform::GamesService {
    bool isSignedIn() const override { return signedIn; }
    void signIn(const SignInCallback& done) override {
        signedIn = available;
        done(available, available ? "" : "The store is not there");
    }
    std::string userId() const override { return signedIn ? "store-user" : ""; }
    std::string serverAuthCode(bool /*reauthenticate*/) override {
        return signedIn ? "code-" + std::to_string(++codesIssued) : "";
    }

    bool available = false;
    bool signedIn = false;
    int codesIssued = 0;
};

/// Apple's sign-in that a test switches on, answering with `token`.
struct FakeAppleSignIn : platform::AppleSignIn {
    bool canBeUsed() const override { return available; }
    void signUp(const SignUpCallback& done) override {
        if (!available || token.empty()) {
            done(std::nullopt, "The sign-in was cancelled");
        } else {
            done(token, "");
        }
    }

    bool available = false;
    std::string token = "apple-identity";
};

/// Push messages that a test switches on and delivers tokens through.
struct FakePushMessaging : platform::PushMessaging {
    bool isAvailable() const override { return available; }
    void subscribe(TokenCallback received) override { subscribers.push_back(std::move(received)); }

    /// As the device does when it is given a registration token.
    void deliver(const std::string& token) const {
        for (const TokenCallback& subscriber : subscribers) {
            subscriber(token);
        }
    }

    bool available = false;
    std::vector<TokenCallback> subscribers;
};
