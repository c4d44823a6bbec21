#pragma once

#include "platform/files/Journal.h"
#include "platform/time/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Clock;

enum class TuningError {
    Ok,
    NotInitialized,
    AlreadyInitialized,
    InvalidParameter,
    NoSuchHandle,
    WriteFailed,
};

enum class LoadingState { Unknown, FirstRun, ColdStart, WarmStart, HotStart, InterLevel };

/// What the tuner is told about one loading time.
struct LoadingTimeMetadata {
    LoadingState state = LoadingState::Unknown;
};

/// The game's own description of what it is doing, as named numbers of its schema.
using TelemetryAnnotation = std::vector<std::pair<std::string, int>>;

/// The start of a loading group or a recording.
struct TuningHandle {
    std::uint64_t handle = 0;
    TuningError error = TuningError::Ok;
};

/// Measures how long the game takes to load, and tags what it measures with the game's annotation.
class PerformanceTuner {
public:
    using Uploaded = std::function<void(const std::string& requestName)>;

    virtual ~PerformanceTuner() = default;

    /// Every other call answers `NotInitialized` until this has succeeded.
    virtual TuningError start() = 0;
    virtual TuningError setCurrentAnnotation(const TelemetryAnnotation& annotation) = 0;
    /// Recordings started while a group is open belong to it.
    virtual TuningHandle startLoadingGroup(const LoadingTimeMetadata& metadata,
                                           const TelemetryAnnotation& annotation) = 0;
    virtual TuningError stopLoadingGroup(std::uint64_t handle) = 0;
    virtual TuningHandle startRecordingLoadingTime(const LoadingTimeMetadata& metadata,
                                                   const TelemetryAnnotation& annotation) = 0;
    virtual TuningError stopRecordingLoadingTime(std::uint64_t handle) = 0;
    /// Hands over what has been collected.
    virtual TuningError flush() = 0;
    /// `uploaded` hears each upload of the collected data.
    virtual void addUploadListener(Uploaded uploaded) = 0;
};

/// Keeps the measurements in a file of this machine, one JSON object a line for each recording and group as
/// it stops, and for each flush. It uploads nothing, so no upload listener is ever called.
class LocalTelemetry : public PerformanceTuner {
public:
    /// `clock` must outlive this.
    LocalTelemetry(const Clock& clock, std::string path) : clock(clock), file(std::move(path)) {}

    TuningError start() override;
    TuningError setCurrentAnnotation(const TelemetryAnnotation& annotation) override;
    TuningHandle startLoadingGroup(const LoadingTimeMetadata& metadata,
                                   const TelemetryAnnotation& annotation) override;
    TuningError stopLoadingGroup(std::uint64_t handle) override;
    TuningHandle startRecordingLoadingTime(const LoadingTimeMetadata& metadata,
                                           const TelemetryAnnotation& annotation) override;
    TuningError stopRecordingLoadingTime(std::uint64_t handle) override;
    TuningError flush() override;
    void addUploadListener(Uploaded /*uploaded*/) override {}

private:
    struct Open {
        std::string kind;
        LoadingTimeMetadata metadata;
        TelemetryAnnotation annotation;
        TimeSpan started;
        /// The group of a recording; 0 for none.
        std::uint64_t group = 0;
    };

    TuningHandle open(std::string kind, const LoadingTimeMetadata& metadata,
                      const TelemetryAnnotation& annotation);
    TuningError close(std::uint64_t handle, std::string_view kind);
    TuningError write(const std::string& line);

    const Clock& clock;
    Journal file;
    bool started = false;
    TelemetryAnnotation current;
    std::map<std::uint64_t, Open> running;
    std::uint64_t openGroup = 0;
    std::uint64_t lastHandle = 0;
};

} // namespace platform
