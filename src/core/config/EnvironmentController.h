#pragma once

#include "core/collections/OrderedMap.h"
#include "engine/base/Color.h"

#include <optional>
#include <tuple>

enum class EnvironmentMarketplace {
    iOS,
    tvOS,
    GooglePlay,
    Amazon,
    Huawei,
    Steam,
    PS4,
    XboxOne,
    Switch,
    Unknown
};

enum class BuildReleaseStage { unknown, editor, development, release };

/// The game's settings as texts by key, whatever its case: build constants, then the configuration, then
/// remote configuration. A key that is absent or does not parse gives the caller's fallback.
class EnvironmentController {
public:
    static constexpr std::string_view PRODUCTION_STAGE_EDITOR = "editor";
    static constexpr std::string_view PRODUCTION_STAGE_DEV = "dev";
    static constexpr std::string_view PRODUCTION_STAGE_RELEASE = "release";

    static EnvironmentController& instance();

    /// The value comes first. Without a value the key reads as absent.
    static void addEnvironmentValueForKey(std::optional<std::string> value, std::string_view key);
    static void addEnvironmentVariables(const OrderedMap<std::string>& values);
    /// Forgets the remembered numbers and flags, as every write does.
    static void clearCache();

    static std::optional<std::string> objectForKey(std::string_view key);
    static std::string stringForKey(std::string_view key, std::string_view fallback = "");

    // These remember their answer until the next write, also when it is the first caller's fallback.

    static int intForKey(std::string_view key, int fallback = 0);
    static float floatForKey(std::string_view key, float fallback = 0);
    static double doubleForKey(std::string_view key, double fallback = 0);
    static bool boolForKey(std::string_view key, bool fallback = false);

    // The pieces between vertical bars. A list that has been read once never changes.

    static const std::vector<std::string>& stringListForKey(std::string_view key);
    static const std::vector<int>& intListForKey(std::string_view key);
    static const std::vector<float>& floatListForKey(std::string_view key);
    static const std::vector<double>& doubleListForKey(std::string_view key);

    static engine::Color colorForKey(std::string_view key) { return colorWithString(stringForKey(key)); }
    /// Reads "#rrggbb", "r,g,b", "r,g,b,a", a common name or one set as "color name ...". Otherwise white.
    static engine::Color colorWithString(std::string_view source);
    static engine::Color hexColor(std::string_view source);
    static std::string stringWithColor(engine::Color color);

    /// "1.2" for the version "1.23.4".
    static std::string majorVersionString();
    static EnvironmentMarketplace marketplace();
    static bool isInChina();

    static void enableSystem(std::string_view system, std::string_view stage, bool enabled);
    /// Every build goes by the switch of the release stage.
    static bool systemIsEnabled(std::string_view system);

    static BuildReleaseStage buildReleaseStage();
    static std::string_view buildReleaseStageString();
    static bool isReleaseBuild() { return buildReleaseStage() == BuildReleaseStage::release; }

    /// Works out an expression whose names are whole-number settings; see `LogicEvaluator`.
    static int evaluateString(std::string_view expression);

private:
    template <class T>
    using ByKey = std::unordered_map<std::string, T, text::CaseBlindKey, text::CaseBlindKey>;
    template <class T>
    using ListsByKey = ByKey<std::vector<T>>;

    template <class T, class Parse>
    static T readScalar(std::string_view key, T fallback, Parse parse);
    template <class T, class Parse>
    static const std::vector<T>& readList(std::string_view key, Parse parse);

    ByKey<std::optional<std::string>> environment;
    std::tuple<ByKey<bool>, ByKey<int>, ByKey<float>, ByKey<double>> cachedScalars;
    std::tuple<ListsByKey<std::string>, ListsByKey<int>, ListsByKey<float>, ListsByKey<double>> cachedLists;
    EnvironmentMarketplace cachedMarketplace = EnvironmentMarketplace::Unknown;
};
