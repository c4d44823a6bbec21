/*
 * Reads and checks call arguments, makes player ids and builds the title data with the daily
 * level. The readers throw `BadArgument`, naming the argument, as soon as a value does not fit, so
 * a caller gets either a usable value or none. Ids and the daily seed rest on rows of the `meta`
 * table, a counter and a secret. `titleData` takes one reading of the clock and derives day, cycle
 * and seed from it, so the three agree.
 */
#include "server/calls/Call.h"

#include "platform/time/Clock.h"
#include "server/calls/Account.h"
#include "server/security/Secrets.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace server {

using platform::Json;

std::int64_t Call::unixNow() const {
    return clock.utcNow().wholeUnixSeconds();
}

std::size_t characterCount(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx; counting the others gives one per
    // character. "é" is 0xC3 0xA9 and counts as 1.
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }));
}

const std::string& textArgument(const Json& arguments, std::string_view key, std::size_t longest) {
    const std::string* text = arguments[key].asString();
    if (!text || text->empty() || characterCount(*text) > longest) {
        throw BadArgument{fmt::format("'{}' must be a text of 1 to {} characters", key, longest)};
    }
    return *text;
}

std::string optionalText(const Json& arguments, std::string_view key, std::size_t longest) {
    // An empty text that is present is still refused, so an empty result means that the key was
    // absent.
    return arguments.find(key) ? textArgument(arguments, key, longest) : std::string();
}

bool flagArgument(const Json& arguments, std::string_view key) {
    const Json* value = arguments.find(key);
    // `asBool` is tested for being there, not for its value: a value of another kind is refused
    // rather than read as false.
    if (value && !value->asBool()) {
        throw BadArgument{fmt::format("'{}' must be true or false", key)};
    }
    return value && *value->asBool();
}

int amountArgument(const Json& arguments, std::string_view key) {
    const std::optional<std::int32_t> amount = arguments[key].asInt32();
    if (!amount || *amount < 0) {
        throw BadArgument{fmt::format("'{}' must be a whole number from 0 to {}", key, largestBalance)};
    }
    return *amount;
}

const Json& objectArgument(const Json& arguments, std::string_view key) {
    const Json& value = arguments[key];
    if (!value.asObject()) {
        throw BadArgument{fmt::format("'{}' must be an object", key)};
    }
    return value;
}

std::string emailArgument(const Json& arguments) {
    std::string email = textArgument(arguments, "email", 254);
    const std::size_t at = email.find('@');
    // One '@' with something on either side and no white space: "a@b" passes, while "@b", "a@" and
    // "a@b@c" do not.
    if (at == 0 || at == std::string::npos || at + 1 == email.size() ||
        email.find('@', at + 1) != std::string::npos || email.find_first_of(" \t\r\n") != std::string::npos) {
        throw BadArgument{"'email' must be an e-mail address"};
    }
    // Only ASCII letters have a case that addresses ignore.
    std::ranges::transform(email, email.begin(), [](unsigned char letter) {
        return letter < 0x80 ? static_cast<char>(std::tolower(letter)) : static_cast<char>(letter);
    });
    return email;
}

const std::string& passwordArgument(const Json& arguments) {
    const std::string* password = arguments["password"].asString();
    if (!password || characterCount(*password) < 6 || characterCount(*password) > 100) {
        throw BadArgument{"'password' must be 6 to 100 characters"};
    }
    return *password;
}

bool isStoreName(std::string_view name) {
    // `all_of` holds for an empty text, hence the separate test.
    return !name.empty() && name != "device" && name != "custom" &&
           std::ranges::all_of(name, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

namespace {

/// Spreads the bits of a counter, so that consecutive ids look unrelated.
std::uint64_t mixed(std::uint64_t value) {
    // Each step can be undone modulo 2^64, so different inputs give different results.
    value += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

std::string upperCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

std::int64_t seedOfCycle(Call& call, std::int64_t cycle) {
    const std::string secret =
        call.database.text("SELECT value FROM meta WHERE key = 'daily secret'").value_or("");
    // The same cycle gives the same seed as long as the secret stays. Eight hex digits fill 32
    // bits, and clearing the top one keeps the seed within a signed 32-bit number: "ffffffff"
    // becomes 2147483647.
    const std::string digest = sha256Hex(fmt::format("{}:{}", secret, cycle));
    std::uint32_t seed = 0;
    std::from_chars(digest.data(), digest.data() + 8, seed, 16);
    return seed & 0x7fffffff;
}

} // namespace

std::string PlayerIds::next(Database& database) {
    while (true) {
        std::string id;
        if (seed) {
            // The counter moves on at every try, so an id that is taken leads to another one in
            // the next round.
            const std::int64_t count =
                database.integer("SELECT value FROM meta WHERE key = 'players made'").value_or(0);
            database.run("INSERT INTO meta (key, value) VALUES ('players made', ?) "
                         "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                         count + 1);
            id = fmt::format("{:016X}", mixed(*seed ^ mixed(static_cast<std::uint64_t>(count))));
        } else {
            id = upperCase(randomHex(8));
        }
        if (!database.integer("SELECT 1 FROM players WHERE id = ?", id)) {
            return id;
        }
    }
}

Json titleData(Call& call) {
    const DailyCycle today = DailyCycle::at(call.unixNow());
    const std::int64_t start = DailyCycle::firstDay + today.day * DailyCycle::secondsPerDay;
    const Json daily = Json::object({{"DayNumber", today.day},
                                     {"Seed", seedOfCycle(call, today.cycle())},
                                     {"DayStartTimestampUTC", start},
                                     {"DayEndTimestampUTC", start + DailyCycle::secondsPerDay},
                                     {"CycleLength", DailyCycle::length}});
    // The daily part goes out as JSON text inside the object, so the reader has to parse it a
    // second time.
    return Json::object(
        {{"DailyLevel", daily.toText()}, {"RemoteConfigUpdateTimes", call.content.remoteUpdateTimes}});
}

} // namespace server
