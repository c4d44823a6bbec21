#pragma once

#include "engine/base/EnumNames.h"
#include "platform/crash/CrashReporting.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/review/StoreReview.h"
#include "platform/telemetry/PerformanceTuner.h"
#include "platform/update/AppUpdates.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

/// A phone's notifications, as far as the game can tell: it keeps what it is given until it is cancelled.
struct FakeLocalNotifications : platform::LocalNotifications {
    void registerChannel(const platform::NotificationChannel& channel) override {
        channels.push_back(channel);
    }
    int schedule(const platform::LocalNotification& notification) override {
        // Ids count up from 1, and `cancelAll` does not reset them: after two notifications and a
        // cancel the next one gets 3, so an old id never names a newer notification.
        scheduled.emplace_back(++lastId, notification);
        return lastId;
    }
    void cancelAll() override {
        scheduled.clear();
        // Goes up even when nothing was scheduled, so it counts the calls and not the
        // notifications dropped.
        ++cancellations;
    }
    Pending pending() const override { return scheduled; }
    std::optional<int> openedFrom() const override { return opening; }
    void addReceivedListener(Received received) override { listeners.push_back(std::move(received)); }

    /// As the phone does when it shows a notification while the game runs.
    void receive(int id) const {
        // The id is neither looked up in `scheduled` nor removed from it: a test may pass any
        // number, and a pending notification stays pending.
        for (const Received& listener : listeners) {
            listener(id);
        }
    }

    std::vector<platform::NotificationChannel> channels;
    Pending scheduled;
    int cancellations = 0;
    std::optional<int> opening;
    std::vector<Received> listeners;
    int lastId = 0;
};

/// Remembers what it popped up.
struct RecordingNotifier : platform::DesktopNotifier {
    bool show(const Popup& popup) override {
        shown.push_back(popup);
        return true;
    }

    std::vector<Popup> shown;
};

/// A store whose review flow answers as the test says. Unavailable until a test switches it on.
struct FakeStoreReview : platform::StoreReview {
    void requestReviewFlow(Requested done) override {
        // Counted ahead of the refusals, so they use up a number too: after one refused request,
        // the next that succeeds hands out "review-2".
        ++requests;
        if (!available) {
            done(std::nullopt, platform::ReviewError::StoreUnavailable);
        } else if (requestError != platform::ReviewError::None) {
            done(std::nullopt, requestError);
        } else {
            done(platform::ReviewInfo{"review-" + std::to_string(requests)}, platform::ReviewError::None);
        }
    }
    void launchReviewFlow(const platform::ReviewInfo& info, Launched done) override {
        // The token is noted even when `launchError` makes the launch fail.
        launched.push_back(info.token);
        done(launchError);
    }

    bool available = false;
    platform::ReviewError requestError = platform::ReviewError::None;
    platform::ReviewError launchError = platform::ReviewError::None;
    int requests = 0;
    std::vector<std::string> launched;
};

/// A store's updates that answer as the test says. Unavailable until a test switches them on.
struct FakeAppUpdates : platform::AppUpdates {
    void requestUpdateInfo(Informed done) override {
        ++requests;
        // This test comes first, so `infoError` shows only once `available` is set.
        if (!available) {
            done(std::nullopt, platform::AppUpdateError::ServiceUnavailable);
        } else if (infoError != platform::AppUpdateError::None) {
            done(std::nullopt, infoError);
        } else {
            done(info, platform::AppUpdateError::None);
        }
    }
    void startUpdate(const platform::AppUpdateInfo& asked, const platform::AppUpdateOptions& options,
                     Started done) override {
        started.push_back({asked, options});
        // Neither outcome is `None`: an update that `asked` calls available ends in `Failed`, and
        // anything else in `NotAllowed`. The answer depends on `asked` alone, not on `available`
        // or `infoError`.
        done(asked.availability == platform::UpdateAvailability::UpdateAvailable
                 ? platform::AppUpdateError::Failed
                 : platform::AppUpdateError::NotAllowed);
    }

    bool available = false;
    platform::AppUpdateInfo info;
    platform::AppUpdateError infoError = platform::AppUpdateError::None;
    int requests = 0;
    std::vector<std::pair<platform::AppUpdateInfo, platform::AppUpdateOptions>> started;
};

/// A crash reporter whose check answers only when the test says, from a thread of the test's choosing.
struct FakeCrashReporting : platform::CrashReporting {
    void checkAndFixDependencies(Checked done) override { pending.push_back(std::move(done)); }
    std::shared_ptr<platform::CrashReportingApp> defaultApp() override {
        // Counts the calls that get null as well.
        ++appsAsked;
        return available ? app : nullptr;
    }

    /// Answers every check so far.
    void answer(platform::DependencyStatus status) {
        // Set before the callbacks run, because one of them may call `defaultApp` straight away
        // and must get an answer that agrees with `status`.
        available = status == platform::DependencyStatus::Available;
        // The list is emptied before the first callback, so a callback that asks for another check
        // adds to a fresh list instead of the one being walked. That new check waits for the next
        // `answer`.
        for (const Checked& done : std::exchange(pending, {})) {
            done(status);
        }
    }

    std::vector<Checked> pending;
    std::shared_ptr<platform::CrashReportingApp> app = std::make_shared<platform::CrashReportingApp>();
    bool available = false;
    int appsAsked = 0;
};

/// Writes down each call as a line, such as "group 1 InterLevel level=0 gameplayType=0".
struct FakePerformanceTuner : platform::PerformanceTuner {
    platform::TuningError start() override {
        calls.push_back("start");
        return platform::TuningError::Ok;
    }
    platform::TuningError setCurrentAnnotation(const platform::TelemetryAnnotation& annotation) override {
        calls.push_back("annotate " + text(annotation));
        current = annotation;
        return platform::TuningError::Ok;
    }
    platform::TuningHandle startLoadingGroup(const platform::LoadingTimeMetadata& metadata,
                                             const platform::TelemetryAnnotation& annotation) override {
        return opened("group", metadata, annotation);
    }
    platform::TuningError stopLoadingGroup(std::uint64_t handle) override {
        // The handle is written down unchecked, so stopping twice, or stopping one that was never
        // opened, shows up only in `calls`.
        calls.push_back(fmt::format("stop group {}", handle));
        return platform::TuningError::Ok;
    }
    platform::TuningHandle
    startRecordingLoadingTime(const platform::LoadingTimeMetadata& metadata,
                              const platform::TelemetryAnnotation& annotation) override {
        return opened("recording", metadata, annotation);
    }
    platform::TuningError stopRecordingLoadingTime(std::uint64_t handle) override {
        calls.push_back(fmt::format("stop recording {}", handle));
        return platform::TuningError::Ok;
    }
    platform::TuningError flush() override {
        calls.push_back("flush");
        return platform::TuningError::Ok;
    }
    void addUploadListener(Uploaded uploaded) override { uploadListeners.push_back(std::move(uploaded)); }

    static std::string text(const platform::TelemetryAnnotation& annotation) {
        std::string line;
        for (const auto& [name, value] : annotation) {
            // The space goes before every pair but the first, so the line has none at either end.
            // An empty annotation gives an empty text.
            line += fmt::format("{}{}={}", line.empty() ? "" : " ", name, value);
        }
        return line;
    }

    std::vector<std::string> calls;
    platform::TelemetryAnnotation current;
    std::vector<Uploaded> uploadListeners;
    // Groups and recordings share this count: a group opened first is 1, and a recording opened
    // next is 2.
    std::uint64_t lastHandle = 0;

private:
    platform::TuningHandle opened(std::string_view kind, const platform::LoadingTimeMetadata& metadata,
                                  const platform::TelemetryAnnotation& annotation) {
        // The number is raised while the line is built, so the line and the returned handle agree.
        // With an empty annotation the line keeps the space before it, as in "group 1 InterLevel
        // ".
        calls.push_back(fmt::format("{} {} {} {}", kind, ++lastHandle, engine::enumName(metadata.state),
                                    text(annotation)));
        return {.handle = lastHandle};
    }
};
