/*
 * Stores settings as texts in one shared instance and turns them into numbers, flags, lists,
 * colours and a few facts about the build and device. Typed reads go through readScalar or
 * readList, which parse a text once and remember the result by key and type. Writes forget the
 * remembered scalars, but lists and a recognised marketplace stay as first read. Values that
 * decide those must therefore be set before the first read.
 */
#include "core/config/EnvironmentController.h"

#include "core/boot/BuildKind.h"
#include "core/bridges/AndroidUtils.h"
#include "core/config/LogicEvaluator.h"
#include "core/logging/ZDebug.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Numbers.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Services.h"
#include "platform/Platform.h"

using engine::Color;

namespace {

// Names match only in lower case as written here. They are tried before the settings, so a setting
// cannot redefine one of them.
constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"clear", Color::clear()},
    {"black", Color::black()},
    {"white", Color::white()},
    {"purple", {1, 0, 1, 1}},
    {"orange", {1, 0.5f, 0, 1}},
    {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"yellow", {1, 0.92156863f, 0.015686275f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
};

/// In the order of `EnvironmentMarketplace`, so that any other name comes out as `Unknown`.
constexpr std::array<std::string_view, 9> marketplaceNames{"ios",   "tvos", "google",  "amazon", "huawei",
                                                           "steam", "ps4",  "xboxone", "switch"};

// Parts are used as they are, without scaling: "1,0.5,0" gives red 1, green 0.5, blue 0 and alpha
// 1. Fewer than three parts give white, an unreadable part counts as 0, and parts after the fourth
// are ignored.
Color colorFromParts(std::string_view source) {
    const std::vector<std::string> parts = text::split(source, ",");
    if (parts.size() < 3) {
        return Color::white();
    }
    const auto part = [&parts](std::size_t index) { return MathfExtensions::parseFloat(parts[index], 0); };
    return {part(0), part(1), part(2), parts.size() > 3 ? part(3) : 1};
}

bool speaksSimplifiedChinese(const platform::DeviceFacts& device) {
    return device.language == "zh" && device.country != "TW" && device.country != "HK" &&
           device.country != "MO";
}

// For example "enable shop in release". The writer and the reader of a switch both build the key
// here, so they cannot drift apart.
std::string systemKey(std::string_view system, std::string_view stage) {
    return fmt::format("enable {} in {}", system, stage);
}

} // namespace

EnvironmentController& EnvironmentController::instance() {
    return engine::service<EnvironmentController>();
}

// Without a value the key stays in the map with an empty optional, which objectForKey reports just
// like a missing key.
void EnvironmentController::addEnvironmentValueForKey(std::optional<std::string> value,
                                                      std::string_view key) {
    instance().environment[std::string(key)] = std::move(value);
    clearCache();
}

// Merges into what is there: keys not in `values` keep their value. The cache is cleared once,
// after the last write.
void EnvironmentController::addEnvironmentVariables(const OrderedMap<std::string>& values) {
    for (const auto& [key, value] : values) {
        instance().environment[key] = value;
    }
    clearCache();
}

// Lists are left out because readList hands out references to them, which clearing would leave
// dangling.
void EnvironmentController::clearCache() {
    instance().cachedScalars = {};
}

std::optional<std::string> EnvironmentController::objectForKey(std::string_view key) {
    const auto& environment = instance().environment;
    const auto found = environment.find(key);
    return found == environment.end() ? std::nullopt : found->second;
}

// A key set to empty text counts as present, so it gives that empty text and not the fallback.
std::string EnvironmentController::stringForKey(std::string_view key, std::string_view fallback) {
    return objectForKey(key).value_or(std::string(fallback));
}

// The cache is looked up by key alone, not by fallback. If "lives" is absent, intForKey("lives",
// 3) stores 3, and a later call with fallback 5 still gets 3 until something is written. The same
// key read as a float has its own entry.
template <class T, class Parse>
T EnvironmentController::readScalar(std::string_view key, T fallback, Parse parse) {
    auto& cache = std::get<ByKey<T>>(instance().cachedScalars);
    if (const auto known = cache.find(key); known != cache.end()) {
        return known->second;
    }
    return cache[std::string(key)] = parse(stringForKey(key), fallback);
}

int EnvironmentController::intForKey(std::string_view key, int fallback) {
    return readScalar(key, fallback, MathfExtensions::parseInt);
}

float EnvironmentController::floatForKey(std::string_view key, float fallback) {
    return readScalar(key, fallback, MathfExtensions::parseFloat);
}

double EnvironmentController::doubleForKey(std::string_view key, double fallback) {
    return readScalar(key, fallback, MathfExtensions::parseDouble);
}

bool EnvironmentController::boolForKey(std::string_view key, bool fallback) {
    return readScalar(key, fallback, MathfExtensions::parseBool);
}

// The returned reference stays good while other lists are added, because an unordered_map does not
// move its elements when it grows.
template <class T, class Parse>
const std::vector<T>& EnvironmentController::readList(std::string_view key, Parse parse) {
    auto& cache = std::get<ListsByKey<T>>(instance().cachedLists);
    if (const auto known = cache.find(key); known != cache.end()) {
        return known->second;
    }
    // The entry is made before the text is read, so an absent key is remembered as an empty list,
    // and setting it later has no effect on the list.
    std::vector<T>& list = cache[std::string(key)];
    if (const std::string value = stringForKey(key); !value.empty()) {
        for (const std::string& piece : text::split(value, "|")) {
            // An unreadable piece becomes the type's zero value and keeps its place: "1|x|3" read
            // as whole numbers gives 1, 0, 3.
            list.emplace_back(parse(text::trim(piece), T()));
        }
    }
    return list;
}

const std::vector<std::string>& EnvironmentController::stringListForKey(std::string_view key) {
    // The view points into the piece being read; the list copies it into a string of its own
    // before that piece is gone.
    return readList<std::string>(key, [](std::string_view piece, const std::string&) { return piece; });
}

const std::vector<int>& EnvironmentController::intListForKey(std::string_view key) {
    return readList<int>(key, MathfExtensions::parseInt);
}

const std::vector<float>& EnvironmentController::floatListForKey(std::string_view key) {
    return readList<float>(key, MathfExtensions::parseFloat);
}

const std::vector<double>& EnvironmentController::doubleListForKey(std::string_view key) {
    return readList<double>(key, MathfExtensions::parseDouble);
}

// Tries hex, then the common names, then a "color name ..." setting, and last the source itself as
// numbers. The setting's text goes straight to colorFromParts, so it must hold numbers with
// commas; a hex code or another name there gives white.
Color EnvironmentController::colorWithString(std::string_view source) {
    if (source.empty() || source.starts_with('#')) {
        return hexColor(source);
    }
    for (const auto& [name, color] : namedColors) {
        if (name == source) {
            return color;
        }
    }
    return colorFromParts(stringForKey(fmt::format("color name {}", source), source));
}

Color EnvironmentController::hexColor(std::string_view source) {
    // Exactly six digits must follow the "#", so "#ff8000" is read while "#fff" and forms with
    // alpha give white.
    const bool isValid = source.size() == 7 && source.starts_with('#') &&
                         source.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    return isValid ? Color::parse(source) : Color::white();
}

std::string EnvironmentController::stringWithColor(Color color) {
    return fmt::format("{},{},{},{}", text::general(color.r), text::general(color.g), text::general(color.b),
                       text::general(color.a));
}

std::string EnvironmentController::majorVersionString() {
    const std::string version = stringForKey("bundleversion");
    const std::size_t dot = version.find('.');
    // Keeps one character after the first dot: in "1.23.4" the dot is at 1, so the first 3
    // characters remain.
    return dot == std::string::npos ? version : version.substr(0, dot + 2);
}

// `Unknown` also means "not worked out yet", so an unrecognised name is looked up again at each
// call, while a recognised one stays even if the setting changes.
EnvironmentMarketplace EnvironmentController::marketplace() {
    EnvironmentMarketplace& cached = instance().cachedMarketplace;
    if (cached != EnvironmentMarketplace::Unknown) {
        ZDebug::Log("[EnvironmentController] Returning previously cached marketplace: {}",
                    engine::enumName(cached));
        return cached;
    }
    const std::string name = text::toLower(stringForKey("marketplaceForLinking", "unknown"));
    // The position in the table is the enum value: "amazon" is at 3, which is `Amazon`. A name not
    // found gives the end, 9, which is `Unknown`.
    cached = static_cast<EnvironmentMarketplace>(std::ranges::find(marketplaceNames, name) -
                                                 marketplaceNames.begin());
    ZDebug::Log("[EnvironmentController] Returning marketplace: {}", engine::enumName(cached));
    return cached;
}

// Either sign is enough: the network's country, or a device set to Chinese outside the three
// regions excluded above. Without a network country only the device decides.
bool EnvironmentController::isInChina() {
    const std::string country = text::toLower(AndroidUtils::GetNetworkCountryIso().value_or(""));
    return country == "cn" || country == "chn" || speaksSimplifiedChinese(platform::device());
}

void EnvironmentController::enableSystem(std::string_view system, std::string_view stage, bool enabled) {
    addEnvironmentValueForKey(std::string(text::flag(enabled)), systemKey(system, stage));
}

// Switches written for another stage are not read here, and a system without a switch is off.
bool EnvironmentController::systemIsEnabled(std::string_view system) {
    return boolForKey(systemKey(system, PRODUCTION_STAGE_RELEASE));
}

BuildReleaseStage EnvironmentController::buildReleaseStage() {
    return engine::service<BuildKind>().development ? BuildReleaseStage::development
                                                    : BuildReleaseStage::release;
}

std::string_view EnvironmentController::buildReleaseStageString() {
    return engine::enumName(buildReleaseStage());
}

int EnvironmentController::evaluateString(std::string_view expression) {
    // Negative and absent settings count as 0. Reading an absent name also remembers 0 for it,
    // which later intForKey calls get in place of their own fallback until the next write.
    return LogicEvaluator{[](std::string_view name) { return std::max(intForKey(name), 0); }}.evaluate(
        expression);
}
