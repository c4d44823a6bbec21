#include "services/telemetry/AndroidPerformanceTunerBooter.h"

#include "core/text/Text.h"
#include "engine/base/EnumNames.h"
#include "platform/Platform.h"

namespace {

using Booter = AndroidPerformanceTunerBooter;

std::string_view nameOf(platform::TuningError error) {
    return engine::enumName(error);
}

} // namespace

Booter::Level Booter::levelFromId(std::string_view levelId) {
    for (int value = 0; value <= static_cast<int>(Level::Dailymountainlevel01); ++value) {
        if (text::equalsIgnoringCase(engine::enumName(static_cast<Level>(value)), levelId)) {
            return static_cast<Level>(value);
        }
    }
    return Level::Invalid;
}

platform::TelemetryAnnotation Booter::fieldsOf(Annotation annotation) {
    return {{"level", static_cast<int>(annotation.level)},
            {"gameplayType", static_cast<int>(annotation.gameplayType)}};
}

void Booter::onCreate() {
    registerSelf();
    platform::PerformanceTuner& tuner = platform::performanceTuner();
    ZDebug::Log("Android Performance Tuner started with code: {}", nameOf(tuner.start()));
    tuner.addUploadListener([](const std::string& requestName) {
        ZDebug::Log("Telemetry uploaded with request name: {}", requestName);
    });
}

void Booter::onPause() {
    ZDebug::Log("Android Performance Tuner Booter: Flushing Data on Application Pause");
    platform::performanceTuner().flush();
}

void Booter::StartRecordingLoadingTime(platform::LoadingTimeMetadata metadata, Annotation annotation) {
    platform::PerformanceTuner& tuner = platform::performanceTuner();
    if (!loadingGroupStarted) {
        const platform::TuningHandle group =
            tuner.startLoadingGroup({.state = platform::LoadingState::InterLevel}, fieldsOf({}));
        groupHandle = group.handle;
        loadingGroupStarted = true;
        ZDebug::Log("Android Performance Tuner : Start Loading Group: {}, error code: {}", group.handle,
                    nameOf(group.error));
    }
    recordedTime = tuner.startRecordingLoadingTime(metadata, fieldsOf(annotation));
    ZDebug::Log("Android Performance Tuner Booter : Starting Load Time Recording: {}, error code: {}",
                recordedTime->handle, nameOf(recordedTime->error));
}

void Booter::StopRecordingLoadingTime() {
    if (!recordedTime) {
        return;
    }
    platform::PerformanceTuner& tuner = platform::performanceTuner();
    const platform::TuningError stopped = tuner.stopRecordingLoadingTime(recordedTime->handle);
    ZDebug::Log(
        "Android Performance Tuner Booter : Stopping Load Time Recording: {}, error code: {} returnVal: {}",
        recordedTime->handle, nameOf(recordedTime->error), nameOf(stopped));
    recordedTime.reset();
    if (loadingGroupStarted) {
        tuner.stopLoadingGroup(groupHandle);
        loadingGroupStarted = false;
    }
}

void Booter::SetCurrentAnnotation(Annotation annotation) {
    if (instance()) {
        platform::performanceTuner().setCurrentAnnotation(fieldsOf(annotation));
    }
}
