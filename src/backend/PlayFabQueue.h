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
    /// Earnings outside the outbox between their call and their completion.
    int pendingEarnings = 0;
};
