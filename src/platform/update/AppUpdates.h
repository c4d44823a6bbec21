#pragma once

#include <functional>
#include <optional>

namespace platform {

enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable, UpdateInProgress };

enum class AppUpdateError {
    None,
    /// There is no update service on this device, which is no fault of the game's.
    ServiceUnavailable,
    /// The store refused to start an update, as it does when there is none.
    NotAllowed,
    Failed,
};

/// What the store says about a newer build.
struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
    bool immediateAllowed = false;
};

/// How an update is to run: an immediate one takes over the screen until it is installed.
struct AppUpdateOptions {
    bool immediate = true;
    bool allowAssetPackDeletion = false;
};

/// The store's in-app updates.
///
/// A desktop is updated by its package manager, not by the game, so this base answers every request with
/// `ServiceUnavailable`. Answers come on the main thread, possibly before the call returns.
class AppUpdates {
public:
    using Informed = std::function<void(std::optional<AppUpdateInfo>, AppUpdateError)>;
    using Started = std::function<void(AppUpdateError)>;

    virtual ~AppUpdates() = default;

    virtual void requestUpdateInfo(Informed done) { done(std::nullopt, AppUpdateError::ServiceUnavailable); }
    virtual void startUpdate(const AppUpdateInfo& /*info*/, const AppUpdateOptions& /*options*/,
                             Started done) {
        done(AppUpdateError::ServiceUnavailable);
    }
};

} // namespace platform
