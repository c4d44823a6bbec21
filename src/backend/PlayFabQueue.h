#pragma once

#include "backend/PlayFabController.h"

/// The backend work of the whole game: one queue, and the counts that decide when it drains.
struct PlayFabQueue {
    /// Real seconds before the boot's login.
    int connectionDelay = 20000;
    std::deque<PlayFabController::ScheduledAction> actionsAfterConnection;
    /// Something was queued while the backend was not ready; the next drain ends it.
    bool wasDisconnected = false;
    bool scheduledActionsProcessing = false;
    /// Server functions sent and not yet answered.
    int actionsProcessingNow = 0;
    /// Run reports and rewards between their call and their completion.
    int pendingEarnings = 0;
    /// By currency code: prices that the wallet has taken, of purchases still in the queue.
    std::map<std::string, std::int64_t, std::less<>> queuedCharges;
    /// By currency code: prices of purchases sent and not yet answered, which the backend may have charged.
    std::map<std::string, std::int64_t, std::less<>> chargesOnTheirWay;
};
