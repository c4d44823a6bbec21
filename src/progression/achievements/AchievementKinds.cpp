/*
 * Connects achievement kinds to the notifications they count. Starting registers an observer for
 * each trigger, every notification heard raises the count, and the kind's upload mode decides when
 * the state goes to the backend.
 */
#include "progression/achievements/AchievementKinds.h"

#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"

namespace achievement_kinds {

namespace {

constexpr std::string_view runEnded = "GameDidEndNotification";

} // namespace

void Listening::startCheckingForProgress() {
    // All triggers feed one count, so a kind with five movement notifications counts any of them
    // as 1.
    for (const std::string_view trigger : triggers()) {
        NotificationServer::addObserver(object(), trigger,
                                        [this](const engine::Value& payload) { heard(payload); });
    }
    if (upload() == Upload::EndOfRun) {
        NotificationServer::addObserver(object(), runEnded, [this] {
            ZDebug::Log("Uploading saved data to cloud {}", behaviourKey());
            updateSavedDataToCloud();
        });
    }
}

void Listening::stopCheckingForProgress() {
    if (upload() == Upload::OnStop) {
        updateSavedDataToCloud();
    }
    for (const std::string_view trigger : triggers()) {
        NotificationServer::removeObserver(object(), trigger);
    }
}

void Listening::heard(const engine::Value& /*payload*/) {
    incrementCounter(1);
    if (upload() == Upload::EachCount) {
        updateSavedDataToCloud();
    }
}

} // namespace achievement_kinds

void AchievementHandlerHighScore::heard(const engine::Value& payload) {
    // The score may arrive as either integer width; a payload with neither reads as 0.
    const std::int64_t score = payload.get<int>() ? *payload.get<int>() : payload.valueOr<std::int64_t>(0);
    if (score <= count()) {
        return;
    }
    // The count is replaced rather than raised: at 120, a score of 90 is ignored and one of 150
    // makes it 150.
    basicCounter = static_cast<int>(score);
    save();
    checkProgress();
}
