#include "backend/PlayFabController.h"

#include "platform/Platform.h"

bool PlayFabController::FTUECompletedLocally() {
    return platform::preferences().getInt("FTUEComplete") == 1;
}
