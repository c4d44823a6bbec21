#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "engine/routine/Routine.h"
#include "platform/time/DateTime.h"

#include <functional>
#include <string>
#include <string_view>

/// Decides whether to ask the player to rate the game in the store, and runs the store's review flow when it
/// may: at most once a version of the game, never on the first day, and not again within a day of a failure.
class StoreReviewController : public SingletonBehaviour<StoreReviewController> {
public:
    /// Hears whether the review flow was shown.
    using Callback = std::function<void(bool shown)>;

    /// The UTC clock reading, and an offset that plays no part in reading.
    static constexpr std::string_view dateTimeFormat = "yyyy/MM/dd hh:mm:ss tt zzz";
    static constexpr std::string_view lastSuccessfulTryVersionKey = "SRC_LSTV";
    static constexpr std::string_view firstTryDateKey = "SRC_FTD";
    static constexpr std::string_view lastFailedTryDateKey = "SRC_LFTD";

    static void describe(engine::Type<StoreReviewController>& /*type*/) {}

    /// The game's version for which the flow last completed; empty when it never has.
    static std::string LastSuccessfulTryVersion();
    static void setLastSuccessfulTryVersion(std::string_view version);
    /// When the rule was first asked, which this stores when it is the first time. A stored text that does
    /// not read as a date is the earliest date.
    static platform::DateTime FirstTryDate();
    static void setFirstTryDate(platform::DateTime utc);
    /// The earliest date when there is none, or it does not read as one.
    static platform::DateTime LastFailedTryDate();
    static void setLastFailedTryDate(platform::DateTime utc);

    /// The entry for the result screens. A refusal answers false before returning and stores nothing.
    static void TryShowStoreReviewDialog(Callback callback = {});
    static bool ShouldTryToShowStoreReviewDialog();

    /// Reports true when the store's flow ran to its end, which says nothing of whether the player rated.
    engine::Routine TryShowStoreReviewDialogGooglePlay(Callback callback);
};
