#include "services/crash/CrashlyticsBooter.h"

#include "core/animation/AnimationHelper.h"
#include "core/boot/BuildKind.h"
#include "engine/base/EnumNames.h"
#include "platform/Platform.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace {

/// Shared with the service's answer, which may come on another thread and after the game has ended.
struct Reporting {
    std::mutex appLock;
    std::shared_ptr<platform::CrashReportingApp> app;
    std::atomic<bool> completionHasBeenCalled = false;
    /// Main thread only.
    engine::Action completion;
};

/// One for the whole process: the boot step completes once, however often the boot runs.
std::shared_ptr<Reporting>& reporting() {
    return engine::service<std::shared_ptr<Reporting>>();
}

void complete(Reporting& shared) {
    if (const engine::Action completion = std::exchange(shared.completion, {})) {
        completion();
    }
}

} // namespace

void CrashlyticsBooter::describe(engine::Type<CrashlyticsBooter>& type) {
    type.field("answerSeconds", &CrashlyticsBooter::answerSeconds);
    type.method("forceAppCrash", [](CrashlyticsBooter&) { forceAppCrash(); });
}

void CrashlyticsBooter::bootstrap(engine::Action completion) {
    needsCompletion = false;
    ZDebug::LogBlue("[CrashlyticsBooter] Running Crashlytics bootstrap now...");
    if (!reporting()) {
        reporting() = std::make_shared<Reporting>();
    }
    const std::shared_ptr<Reporting> shared = reporting();
    shared->completion = std::move(completion);
    platform::CrashReporting* service = &platform::crashReporting();

    // On the service's thread only the answer is looked at and the app kept; the completion runs on the main
    // thread.
    service->checkAndFixDependencies([shared, service](platform::DependencyStatus status) {
        if (status != platform::DependencyStatus::Available) {
            ZDebug::LogError("[CrashlyticsBooter] Could not resolve all Firebase dependencies: {}",
                             engine::enumName(status));
        } else {
            const std::scoped_lock lock(shared->appLock);
            shared->app = service->defaultApp();
        }
        if (!shared->completionHasBeenCalled.exchange(true)) {
            AnimationHelper::executeOnMainThread([shared] { complete(*shared); });
        }
    });
    AnimationHelper::playAfterDelay(this, answerSeconds, [shared] {
        if (!shared->completionHasBeenCalled.exchange(true)) {
            ZDebug::LogWarning("[CrashlyticsBooter] Firebase hasn't finished booting after 1 second so we're "
                               "going to force completion");
            complete(*shared);
        }
    });
}

bool CrashlyticsBooter::isReporting() {
    const std::shared_ptr<Reporting>& shared = reporting();
    if (!shared) {
        return false;
    }
    const std::scoped_lock lock(shared->appLock);
    return shared->app != nullptr;
}

void CrashlyticsBooter::forceAppCrash() {
    if (!isDevelopmentBuild()) {
        ZDebug::LogError("[CrashlyticsBooter] forceAppCrash is for development builds only");
        return;
    }
    ZDebug::LogWarning("[CrashlyticsBooter] Crashing the game on purpose");
    platform::crashLikeABadAccess();
}
