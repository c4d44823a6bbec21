#pragma once

#include "core/collections/OrderedMap.h"
#include "engine/types/Value.h"

/// What the analytics controller and its providers say to each other.
namespace analytics {

/// One field of an event: a text, a number or a flag. An enumeration value is given by its name.
struct CustomEventValue {
    engine::Value Value;
    /// The hosted provider folds such fields into the event's id, in their order.
    bool IsImportantValue = false;
    int ImportantValueOrder = 0;
};

using Fields = OrderedMap<CustomEventValue>;

inline CustomEventValue important(engine::Value value, int order = 0) {
    return {std::move(value), true, order};
}

enum class ProgressionStatus { Undefined, Start, Complete, Fail };
enum class ResourceFlowType { Undefined, Source, Sink };
enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
enum class AdError { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };

/// A step through the game.
struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::Undefined;
    /// From the general to the particular: world, level and so on.
    std::vector<std::string> progressions;
    /// Negative for none.
    int score = -1;
};

/// Currency gained or spent.
struct ResourceEvent {
    ResourceFlowType flowType = ResourceFlowType::Undefined;
    std::string currency;
    float amount = 0;
    std::string itemType;
    std::string itemId;
};

/// Something that happened to an ad.
struct AdEvent {
    AdAction adAction = AdAction::Undefined;
    AdType adType = AdType::Undefined;
    std::string adSdkName;
    std::string adPlacement;
    /// -1 for none.
    int duration = -1;
    AdError noAdReason = AdError::Undefined;
};

} // namespace analytics

/// The base of the analytics back ends, which by itself supports and does nothing. A failure is thrown.
///
/// The fields are shared: a later provider sees what an earlier one has changed.
class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;

    virtual void bootstrap() {}
    virtual void setUserID(std::string_view /*userID*/) {}
    virtual void setUserProperty(std::string_view /*name*/, std::string_view /*value*/) {}

    virtual bool supportsAdEvents() const { return false; }
    virtual void logAdEvent(const analytics::AdEvent&, analytics::Fields&) {}
    virtual bool supportsProgressionEvents() const { return false; }
    virtual void logProgressionEvent(const analytics::ProgressionEvent&, analytics::Fields&) {}
    virtual bool supportsResourceEvents() const { return false; }
    virtual void logResourceEvent(const analytics::ResourceEvent&, analytics::Fields&) {}

    virtual void logCustomEvent(std::string_view /*name*/, analytics::Fields&) {}
    virtual void logCustomEvent(std::string_view /*name*/, float /*value*/, analytics::Fields&) {}
    virtual void flushEvents() {}
};
