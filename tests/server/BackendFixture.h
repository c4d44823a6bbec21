/*
 * Lets a test talk to the backend in straight lines, with a small configuration and a player of
 * its own. A call and its arguments become a request that goes out through `platform::backend()`;
 * the fixture then drives the test platform until the reply is there and returns it as a value.
 * The helpers for login, inventory, currency and tutorial all take this one path and keep no copy
 * of the player's state, so what they return is what the backend says at that moment. The service
 * refuses an inventory call without a login, so a test logs in first. The run report at the end is
 * built apart from the fixture, as arguments to pass to a call.
 */
#pragma once

#include "platform/encoding/Base64.h"
#include "support/TestBackend.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

using platform::BackendCall;
using platform::BackendErrorCode;
using platform::BackendReply;
using platform::BackendRequest;
using platform::Json;

namespace platform {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// `Json`. Elsewhere, a failed comparison would not use it to show the value as JSON text.
inline void PrintTo(const Json& value, std::ostream* out) {
    *out << value.toText();
}
} // namespace platform

/// Content of its own, so that prices and caps are the test's to choose.
inline constexpr std::string_view backendConfiguration = R"({
  "bootstrap": [["run", "characters"], ["run", "levels"], ["run", "economy"]],
  "characters": [
    ["defineCharacterItem", "fox", "0", "", "fox", "desert", "ability_shield", "3",
      "100,200,-1", "50,100,-1", "3,4,5", "10", "600", "0", "5"],
    ["defineCharacterItem", "owl", "20", "level01", "owl", "desert", "ability_magnet", "2",
      "90,-1", "50,-1", "4", "10", "600", "0", "5"],
    ["defineCharacterItem", "ghost", "0", "", "ghost", "desert", "ability_magnet", "1", "-1", "0", "3", "10",
      "600", "0", "5", "hide"]
  ],
  "levels": [
    ["defineLevelItem", "1", "Level01", "desert", "easy", "45", "0", "none", "crystals:50,stars:5", "chest",
      "3", "1", "24", "4", "0,0,100", "", "", "", "ability_shield"],
    ["defineLevelItem", "2", "level02", "desert", "easy", "60", "10", "level01", "crystals:75", "chest",
      "3", "1", "24", "4", "0,0,100"],
    ["defineLevelItem", "0", "daily01", "desert", "easy", "60", "0", "none", "", "chest", "3", "1", "24", "4",
      "0,0,100", "daily"]
  ],
  "economy": [
    ["defineExchangeItem", "crystals_for_stars", "crystals:50", "stars:5"],
    ["defineDailyLevelReward", "1", "first", "1", "stars:50,crystals:10", "chest_gold"],
    ["defineDailyLevelReward", "2", "top ten", "10", "stars:10", "chest_wood"],
    ["defineVisualNovelEvent", "intro"],
    ["defineConsumableItem", "pack_small", "1", "100", "0", "0", "0", "na", "shop_pack_small"]
  ],
  "remote": [["setConfig", "Greeting", "Hello there"]]
})";

/// A platform, a backend and a player, with short ways to call it.
class BackendFixture {
public:
    explicit BackendFixture(TestBackend::Transport transport) : backend(transport, backendConfiguration) {}

    // The braces fill `BackendRequest` by position, so the order of name, arguments and id has to
    // match its fields.
    BackendReply call(BackendCall name, Json arguments = Json::object(), std::string id = {}) {
        return send({name, std::move(arguments), std::move(id)});
    }

    // Turns the callback into a return value. The loop ends only when the callback has run, so
    // each request must end in a reply, be it a result or an error.
    BackendReply send(const BackendRequest& request) {
        std::optional<BackendReply> answer;
        // The callback writes to a local by reference, which holds because this method does not
        // return before the callback has run. A reply that comes during `send` itself skips the
        // loop.
        platform::backend().send(request, [&](const BackendReply& reply) { answer = reply; });
        while (!answer) {
            device.finishRequests();
        }
        return *answer;
    }

    /// The function's result, or an empty object after an error of the library.
    Json function(std::string_view name, Json arguments = Json::object(), std::string id = {}) {
        const BackendReply reply = send(BackendRequest::function(name, std::move(arguments), std::move(id)));
        // EXPECT rather than ASSERT, since ASSERT can only be used where the function returns
        // void. The message is built only on failure, so `reply.error` is read only when it is
        // set.
        EXPECT_FALSE(reply.error) << name << ": " << reply.error->report();
        return reply.result["functionResult"];
    }

    // With `createAccount` set, a device id that the backend does not know gets an account instead
    // of the error AccountNotFound.
    BackendReply logIn(std::string_view deviceId = "device-1") {
        const BackendReply reply = call(BackendCall::LoginWithDevice,
                                        Json::object({{"deviceId", deviceId}, {"createAccount", true}}));
        EXPECT_FALSE(reply.error) << reply.error->report();
        return reply;
    }

    Json balances() { return call(BackendCall::GetInventory).result["virtualCurrency"]; }

    // Keeps the backend's order and its duplicates: two entries with the same id give that id
    // twice.
    std::vector<std::string> itemIds() {
        std::vector<std::string> ids;
        const BackendReply reply = call(BackendCall::GetInventory);
        for (const Json& item : reply.result["inventory"].elements()) {
            ids.push_back(item["itemId"].stringOr());
        }
        return ids;
    }

    // Returns the custom data of the first entry with this id. An id that is not in the inventory
    // gives a default `Json` and no test failure, so a test that cares about presence should look
    // at `itemIds` too.
    Json item(std::string_view id) {
        const BackendReply reply = call(BackendCall::GetInventory);
        for (const Json& each : reply.result["inventory"].elements()) {
            if (each["itemId"].stringOr() == id) {
                return each["customData"];
            }
        }
        return {};
    }

    // A failed ASSERT leaves only this helper; the test that called it is marked as failed but
    // runs on.
    void addCurrency(std::string_view code, int amount) {
        ASSERT_FALSE(
            call(BackendCall::AddCurrency, Json::object({{"currency", code}, {"amount", amount}})).error);
    }

    // The flag is the text "True", not a JSON boolean.
    void finishTutorial() {
        ASSERT_FALSE(call(BackendCall::UpdateUserData,
                          Json::object({{"data", Json::object({{"TutorialRailroadComplete", "True"}})}}))
                         .error);
    }

    // Declared before the backend, so it is built first and destroyed last.
    TestPlatform device;
    TestBackend backend;
};

/// A run report as the game writes it; `checkText` is what its check field encodes.
inline Json runReport(std::string_view level, bool won, int score, int crystals, int stars,
                      std::string_view checkText, bool daily = false) {
    // Only the parameters vary; the rest is fixed, such as a run from 100 to 285, which is 185
    // long. A daily run lists no character deaths. The check text is encoded as given and not
    // compared with the other fields, so a test can pass one that does not match them.
    const Json report = Json::object({
        {"LevelName", level},
        {"CharactersUsed", Json::arrayOf({"character_fox", "character_owl"})},
        {"CharacterDeaths",
         Json::arrayOf(daily ? std::vector<std::string>{} : std::vector<std::string>{"character_fox"})},
        {"Score", score},
        {"Hops", 96},
        {"CrystalsCollected", crystals},
        {"StarsCollected", stars},
        {"Deaths", 1},
        {"IsDailyLevel", daily},
        {"DidWin", won},
        {"LevelStartTimestamp", 100},
        {"LevelEndTimestamp", 285},
        {"DeathsBySpike", 0},
        {"TilesCrumbled", 3},
        {"FirstDailyLevelToday", false},
        {"DeathsByWater", 1},
        {"WaterSlicesCrossed", 4},
        {"EnemiesDestroyed", 2},
        {"AbilitiesActivated", 1},
        {"Checksum", platform::toBase64(checkText)},
    });
    // The report travels as text inside the arguments: "data" holds a string that has to be parsed
    // once more, not a nested object.
    return Json::object({{"data", report.toText()}});
}
