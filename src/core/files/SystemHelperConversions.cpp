/*
 * Converts between the game's values and their texts, makes random identifiers, and destroys an
 * object's children. Curves are written and read in one format, so the writer and the reader of
 * keyframes must change together. Reading is lenient: a keyframe text with too few parts gives a
 * default key instead of an error.
 */
#include "core/files/SystemHelper.h"

#include "core/logging/ZDebug.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Numbers.h"
#include "engine/scene/Component.h"

#include <random>

namespace SystemHelper {

void setItemsFromLinesOfText(std::vector<std::string>& items, std::string_view raw) {
    items = text::split(text::toLower(raw), "\n", text::EmptyPieces::Drop);
}

std::string itemsAsText(std::span<const std::string> items) {
    // The closing line break does not come back as an item, since `setItemsFromLinesOfText` drops
    // empty pieces.
    return items.empty() ? "" : text::join(items, "\n") + '\n';
}

bool stringsMatch(std::string_view a, std::string_view b) {
    return text::equalsIgnoringCase(a, b);
}

bool isNone(std::string_view source) {
    return text::isBlank(source) || stringsMatch(source, "none") || stringsMatch(source, "na");
}

std::string guid() {
    std::random_device entropy;
    // The fixed bits mark it as a random GUID (version 4, variant 1).
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", entropy(), entropy() & 0xFFFF,
                       entropy() & 0xFFF, (entropy() & 0x3FFF) | 0x8000, entropy() & 0xFFFF, entropy());
}

std::string guidString() {
    return guid();
}

std::int32_t guidInt() {
    // Uses all 32 bits, so the result can be negative or 0.
    return static_cast<std::int32_t>(std::random_device()());
}

platform::DateTime unixTimeStampToDateTimeUTC(double seconds) {
    return platform::DateTime::fromUnixSeconds(seconds);
}

std::string timeToSimpleString(platform::TimeSpan interval) {
    // A negative interval shows as "00:00:00".
    interval = std::max(interval, platform::TimeSpan::zero());
    return fmt::format("{:02}:{:02}:{:02}", interval.hours(), interval.minutes(), interval.seconds());
}

engine::Box fitRect(const engine::Box& child, const engine::Box& container) {
    // A child of 200 by 100 has the aspect 2 and becomes 50 by 25 in a container of 50 by 40; one
    // of 100 by 200 has 0.5 and becomes 20 by 40.
    const float aspect = child.size().x / child.size().y;
    const engine::Vec2 room = container.size();
    return {.max =
                aspect > 1 ? engine::Vec2(room.x, room.x / aspect) : engine::Vec2(room.y * aspect, room.y)};
}

std::string animationCurveToString(std::span<const engine::Keyframe> keys) {
    std::vector<std::string> pieces;
    std::ranges::transform(keys, std::back_inserter(pieces), keyframeToString);
    return text::join(pieces, ",");
}

std::string keyframeToString(const engine::Keyframe& key) {
    // A curve that is written and read back keeps no more than four decimals.
    constexpr int decimals = 4;
    return fmt::format("{{{},{},{},{}}}", text::fixed(key.time, decimals), text::fixed(key.value, decimals),
                       text::fixed(key.inTangent, decimals), text::fixed(key.outTangent, decimals));
}

std::vector<engine::Keyframe> animationCurveFromString(std::string_view source) {
    ZDebug::LogGreen("animationCurveFromString {}", source);
    std::vector<engine::Keyframe> keys;
    if (source.size() > 2) {
        // Commas stand both inside and between keys, so the ones between are turned into colons
        // before the split. "{0,1,0,0},{1,2,0,0}" gives two pieces; a space after the middle comma
        // would keep them together.
        for (const std::string& piece : text::split(text::replace(source, "},{", "}:{"), ":")) {
            keys.push_back(keyframeFromString(piece));
        }
    }
    return keys;
}

engine::Keyframe keyframeFromString(std::string_view source) {
    ZDebug::LogBlue("keyframeFromString {}", source);
    std::vector<std::string> parts = text::split(source, ",");
    // The empty checks matter because `pop_back` on an empty string is undefined.
    if (parts.size() < 4 || parts[0].empty() || parts[3].empty()) {
        return {};
    }
    // The braces are removed by position, without a look at what stands there: "{0" becomes "0",
    // and "0}" becomes "0".
    parts[0].erase(0, 1);
    parts[3].pop_back();
    const auto number = [&](int index) { return MathfExtensions::parseFloat(parts[index], 0); };
    return {number(0), number(1), number(2), number(3)};
}

void destroyChildren(engine::Object& parent, bool immediate) {
    // Works on a snapshot, because destroying a child can change the parent's own list during the
    // loop.
    for (const engine::Ref<engine::Object>& child : parent.childrenSnapshot()) {
        // Destroying one child at once may take a sibling with it.
        if (child && immediate) {
            child->destroyNow();
        } else if (child) {
            child->destroy();
        }
    }
}

} // namespace SystemHelper
