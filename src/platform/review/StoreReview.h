#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class ReviewError {
    None,
    /// There is no store on this device, which is no fault of the game's.
    StoreUnavailable,
    InvalidRequest,
    RequestNotFound,
    InternalError,
    NetworkError,
};

/// What the store hands over for one review flow.
struct ReviewInfo {
    std::string token;
};

/// The store's in-app review: the game asks for a flow, then launches it. The store decides whether the
/// player sees anything, and never tells whether they rated.
///
/// A desktop has no store, so this base answers every request with `StoreUnavailable`. Answers come on the
/// main thread, possibly before the call returns.
class StoreReview {
public:
    using Requested = std::function<void(std::optional<ReviewInfo>, ReviewError)>;
    using Launched = std::function<void(ReviewError)>;

    virtual ~StoreReview() = default;

    virtual void requestReviewFlow(Requested done) { done(std::nullopt, ReviewError::StoreUnavailable); }
    virtual void launchReviewFlow(const ReviewInfo& /*info*/, Launched done) {
        done(ReviewError::StoreUnavailable);
    }
};

} // namespace platform
