#include "services/review/StoreReviewController.h"

#include "core/config/BuildTimeConfigs.h"
#include "core/text/Dates.h"
#include "engine/base/EnumNames.h"
#include "platform/Platform.h"

#include <memory>

namespace {

using platform::DateTime;
using platform::ReviewError;
using platform::TimeSpan;

constexpr std::string_view className = "StoreReviewController";
constexpr std::string_view routineName = "TryShowStoreReviewDialogGooglePlay";
constexpr TimeSpan oneDay = TimeSpan::fromDays(1);

std::string appVersion() {
    return Gen::Vantry::BuildTimeConfigs::configForKey("bundleVersion");
}

DateTime utcNow() {
    return platform::clock().utcNow();
}

/// The clock reading as written, taken as UTC; the earliest date when the text is no date.
DateTime readDate(std::string_view stored) {
    return text::parseDateExact(stored, StoreReviewController::dateTimeFormat).value_or(DateTime::min());
}

void storeDate(std::string_view key, DateTime utc) {
    platform::preferences().setString(key, text::formatDate(utc, StoreReviewController::dateTimeFormat));
}

/// Whether the store answered at all, and how. A device without a store has nothing to report as an error.
bool failed(ReviewError error, std::string_view attempt) {
    if (error == ReviewError::None) {
        return false;
    }
    if (error == ReviewError::StoreUnavailable) {
        ZDebug::Log("[{}] This device has no store in which to rate the game", className);
    } else {
        ZDebug::LogError("[{}] {} encountered the following error trying to {} a review flow: {}", className,
                         routineName, attempt, engine::enumName(error));
    }
    return true;
}

} // namespace

std::string StoreReviewController::LastSuccessfulTryVersion() {
    return platform::preferences().getString(lastSuccessfulTryVersionKey);
}

void StoreReviewController::setLastSuccessfulTryVersion(std::string_view version) {
    platform::preferences().setString(lastSuccessfulTryVersionKey, version);
}

DateTime StoreReviewController::FirstTryDate() {
    const std::string stored = platform::preferences().getString(firstTryDateKey);
    if (stored.empty()) {
        const DateTime now = utcNow();
        setFirstTryDate(now);
        return now;
    }
    return readDate(stored);
}

void StoreReviewController::setFirstTryDate(DateTime utc) {
    storeDate(firstTryDateKey, utc);
}

DateTime StoreReviewController::LastFailedTryDate() {
    return readDate(platform::preferences().getString(lastFailedTryDateKey));
}

void StoreReviewController::setLastFailedTryDate(DateTime utc) {
    storeDate(lastFailedTryDateKey, utc);
}

// In this order, stopping at the first refusal: a refusal for the version does not yet start the first day.
bool StoreReviewController::ShouldTryToShowStoreReviewDialog() {
    const std::string shownFor = LastSuccessfulTryVersion();
    if (!shownFor.empty() && shownFor == appVersion()) {
        ZDebug::Log(
            "Not Showing App Store Review becuase it's already been shown for this version of the game - "
            "Previous Version: {} - Current Version: {}",
            shownFor, appVersion());
        return false;
    }
    const DateTime now = utcNow();
    if (now - FirstTryDate() < oneDay) {
        ZDebug::Log("Not Showing App Store Review becuase it is still the user's first day using the app.");
        return false;
    }
    if (now - LastFailedTryDate() < oneDay) {
        ZDebug::Log(
            "Not Showing App Store Review becuase we've tried to show it and failed less than 1 day ago.");
        return false;
    }
    return true;
}

void StoreReviewController::TryShowStoreReviewDialog(Callback callback) {
    const engine::Ref<StoreReviewController> controller = instance();
    if (!ShouldTryToShowStoreReviewDialog() || !controller) {
        if (callback) {
            callback(false);
        }
        return;
    }
    controller->start(controller->TryShowStoreReviewDialogGooglePlay([callback](bool shown) {
        if (shown) {
            ZDebug::Log("!!!Rate App Callback shown as true!");
            setLastSuccessfulTryVersion(appVersion());
        } else {
            ZDebug::Log("!!!Rate App Calback shown as false!");
            setLastFailedTryDate(utcNow());
        }
        if (callback) {
            callback(shown);
        }
    }));
}

engine::Routine StoreReviewController::TryShowStoreReviewDialogGooglePlay(Callback callback) {
    struct Answer {
        bool arrived = false;
        std::optional<platform::ReviewInfo> info;
        ReviewError error = ReviewError::None;
    };
    platform::StoreReview& store = platform::storeReview();

    const auto requested = std::make_shared<Answer>();
    store.requestReviewFlow([requested](std::optional<platform::ReviewInfo> info, ReviewError error) {
        *requested = {.arrived = true, .info = std::move(info), .error = error};
    });
    co_await engine::until([requested] { return requested->arrived; });
    // A store that answers neither information nor an error has failed all the same.
    const bool empty = !requested->info && requested->error == ReviewError::None;
    if (failed(empty ? ReviewError::InternalError : requested->error, "request")) {
        callback(false);
        co_return;
    }

    const auto launched = std::make_shared<Answer>();
    store.launchReviewFlow(*requested->info,
                           [launched](ReviewError error) { *launched = {.arrived = true, .error = error}; });
    co_await engine::until([launched] { return launched->arrived; });
    callback(!failed(launched->error, "launch"));
}
