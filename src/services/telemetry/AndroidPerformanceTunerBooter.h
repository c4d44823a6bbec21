#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "platform/telemetry/PerformanceTuner.h"

#include <optional>
#include <string_view>

/// Runs the performance telemetry: it measures how long the game takes from leaving the age gate to the end
/// of the boot, tags what it measures with the level and what the player is doing, and hands over the data
/// whenever the game goes to the background. It lives as long as the game.
class AndroidPerformanceTunerBooter : public SingletonBehaviour<AndroidPerformanceTunerBooter> {
public:
    /// The telemetry's schema numbers these values, so they keep their order: only add at the end.
    enum class Level {
        Invalid,
        DebugFuture,
        Futurelevel01,
        Futurelevel02,
        Futurelevel03,
        DebugDesert,
        Desertlevel01,
        Desertlevel02,
        Desertlevel03,
        Desertlevel04,
        Desertlevel05,
        DebugSea,
        Sealevel01,
        Sealevel02,
        Sealevel03,
        Sealevel04,
        Sealevel05,
        DebugCave,
        Cavelevel01,
        Cavelevel02,
        Cavelevel03,
        Cavelevel04,
        Cavelevel05,
        DebugSnow,
        Snowlevel01,
        Snowlevel02,
        Snowlevel03,
        Snowlevel04,
        Snowlevel05,
        DebugMountain,
        Mountainlevel01,
        Mountainlevel02,
        Mountainlevel03,
        Mountainlevel04,
        Mountainlevel05,
        Dailydesertlevel01,
        Dailysealevel01,
        Dailycavelevel01,
        Dailysnowlevel01,
        Dailymountainlevel01,
    };
    enum class Gameplay { Invalid, Active, Paused, Menu };

    struct Annotation {
        Level level = Level::Invalid;
        Gameplay gameplayType = Gameplay::Invalid;
    };

    static void describe(engine::Type<AndroidPerformanceTunerBooter>& /*type*/) {}

    /// The value named like the level's id, in any case; `Invalid` for any other id.
    static Level levelFromId(std::string_view levelId);
    static platform::TelemetryAnnotation fieldsOf(Annotation annotation);

    /// Opens the loading group unless one is open, and starts a recording in it.
    void StartRecordingLoadingTime(platform::LoadingTimeMetadata metadata, Annotation annotation);
    /// Ends the recording, if one was started, and closes the group.
    void StopRecordingLoadingTime();

    /// Tags what is measured from now on. Does nothing when the game has no telemetry.
    static void SetCurrentAnnotation(Annotation annotation);

private:
    void onCreate() override;
    void onPause() override;

    std::optional<platform::TuningHandle> recordedTime;
    std::uint64_t groupHandle = 0;
    bool loadingGroupStarted = false;
};
