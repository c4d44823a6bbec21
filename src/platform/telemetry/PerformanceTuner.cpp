/*
 * Times loads between a start and a stop call and appends one JSON line to a journal as each ends.
 * Both kinds of measurement, groups and single recordings, go through `open`, which files them in
 * `running` under a fresh handle, and `close`, which takes them out and writes the line.
 * `openGroup` ties the two together: whatever starts while it is set carries its handle. Until
 * `start` has succeeded, the calls that set, measure or flush answer `NotInitialized`.
 */
#include "platform/telemetry/PerformanceTuner.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "platform/backend/Json.h"
#include "platform/files/Files.h"
#include "platform/time/Clock.h"

namespace platform {
namespace {

Json jsonOf(const TelemetryAnnotation& annotation) {
    Json::Object fields;
    for (const auto& [name, value] : annotation) {
        fields.emplace_back(name, value);
    }
    return Json::object(std::move(fields));
}

} // namespace

TuningError LocalTelemetry::start() {
    if (started) {
        return TuningError::AlreadyInitialized;
    }
    started = true;
    return TuningError::Ok;
}

TuningError LocalTelemetry::setCurrentAnnotation(const TelemetryAnnotation& annotation) {
    if (!started) {
        return TuningError::NotInitialized;
    }
    // This annotation goes only into flush records; groups and recordings carry the one passed
    // when they started.
    current = annotation;
    return TuningError::Ok;
}

TuningHandle LocalTelemetry::startLoadingGroup(const LoadingTimeMetadata& metadata,
                                               const TelemetryAnnotation& annotation) {
    // `open` reads `openGroup` before it is replaced below, so a group started inside another
    // records the earlier one as its own group.
    TuningHandle group = open("loading group", metadata, annotation);
    if (group.error == TuningError::Ok) {
        openGroup = group.handle;
    }
    return group;
}

TuningError LocalTelemetry::stopLoadingGroup(std::uint64_t handle) {
    const TuningError error = close(handle, "loading group");
    // Only the latest group is tracked. If group 1 is stopped after group 2 has started,
    // `openGroup` stays 2 and new recordings still belong to 2.
    if (error == TuningError::Ok && handle == openGroup) {
        openGroup = 0;
    }
    return error;
}

TuningHandle LocalTelemetry::startRecordingLoadingTime(const LoadingTimeMetadata& metadata,
                                                       const TelemetryAnnotation& annotation) {
    return open("loading time", metadata, annotation);
}

TuningError LocalTelemetry::stopRecordingLoadingTime(std::uint64_t handle) {
    return close(handle, "loading time");
}

TuningError LocalTelemetry::flush() {
    if (!started) {
        return TuningError::NotInitialized;
    }
    const TuningError error = write(
        Json::object(
            {{"record", "flush"}, {"time", clock.utcNow().toIso8601()}, {"annotation", jsonOf(current)}})
            .toText());
    if (error != TuningError::Ok) {
        return error;
    }
    // The sync comes after the flush record is added, so that it covers that line as well as the
    // earlier ones.
    try {
        file.sync();
        return TuningError::Ok;
    } catch (const FileError& failure) {
        engine::log::warning("Telemetry is not kept: {}", failure.what());
        return TuningError::WriteFailed;
    }
}

TuningHandle LocalTelemetry::open(std::string kind, const LoadingTimeMetadata& metadata,
                                  const TelemetryAnnotation& annotation) {
    if (!started) {
        return {.error = TuningError::NotInitialized};
    }
    // Incrementing first makes 1 the first handle, which leaves 0 free to mean "no group".
    const std::uint64_t handle = ++lastHandle;
    running.emplace(handle, Open{.kind = std::move(kind),
                                 .metadata = metadata,
                                 .annotation = annotation,
                                 .started = clock.monotonic(),
                                 .group = openGroup});
    return {.handle = handle};
}

TuningError LocalTelemetry::close(std::uint64_t handle, std::string_view kind) {
    if (!started) {
        return TuningError::NotInitialized;
    }
    const auto found = running.find(handle);
    // The kind must match too, so a recording's handle cannot stop a group, nor the other way
    // round.
    if (found == running.end() || found->second.kind != kind) {
        return TuningError::NoSuchHandle;
    }
    // Moved out first, because erasing destroys the entry. As it is gone before the write, a
    // second stop with the same handle answers `NoSuchHandle`, even if the write failed.
    const Open ended = std::move(found->second);
    running.erase(found);
    Json::Object record{{"record", ended.kind}, {"handle", handle}};
    if (ended.group != 0) {
        record.emplace_back("group", ended.group);
    }
    record.emplace_back("loadingState", engine::enumName(ended.metadata.state));
    record.emplace_back("annotation", jsonOf(ended.annotation));
    record.emplace_back("milliseconds", (clock.monotonic() - ended.started).totalMilliseconds());
    return write(Json::object(std::move(record)).toText());
}

TuningError LocalTelemetry::write(const std::string& line) {
    try {
        file.addLine(line);
        return TuningError::Ok;
    } catch (const FileError& failure) {
        engine::log::warning("Telemetry is not kept: {}", failure.what());
        return TuningError::WriteFailed;
    }
}

} // namespace platform
