#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}
class LocalizedTextContainer;
struct PlayFabLeaderboardEntry;

/// One row of the daily leaderboard: the rank, the name, the score and what the rank wins, as the chest of
/// its band or as the icons of its currencies. The player's own row is marked and says so.
class LeaderboardDisplay : public engine::Component {
public:
    static void describe(engine::Type<LeaderboardDisplay>& type);

    void reset(const PlayFabLeaderboardEntry& entry);

private:
    engine::Ref<LocalizedTextContainer> rank;
    engine::Ref<LocalizedTextContainer> playerName;
    engine::Ref<LocalizedTextContainer> score;
    engine::Ref<engine::Object> starIcon;
    engine::Ref<engine::Object> crystalIcon;
    engine::Ref<engine::Object> ticketIcon;
    engine::Ref<LocalizedTextContainer> starAmount;
    engine::Ref<LocalizedTextContainer> crystalAmount;
    engine::Ref<LocalizedTextContainer> ticketAmount;
    engine::Ref<engine::Image> bigChest;
    engine::Ref<engine::Object> smallChest;
    engine::Ref<engine::Object> currPlayer;
};
