#pragma once

#include "core/config/CommandDispatch.h"
#include "core/notifications/NotificationServer.h"
#include "screens/rewards/AwardOpenPanel.h"

/// Lets a script hand out awards as the game's features do, through a configuration command:
///
///     config benchAward mission crystals:40 stars:10    as a daily mission does: granted through the backend
///     config benchAward shop crystals:100               as the shop does: only shown, the shop pays
///     config benchAward local example_loot:5            granted here, as the prize wheel does
///
/// Once the player has claimed it, "AwardBenchClaimed" is posted.
class AwardBench : public engine::Component {
public:
    static void describe(engine::Type<AwardBench>& /*type*/) {}

private:
    void onCreate() override {
        CommandDispatch::dispatcher().registerFunction("benchAward", [](Command& row) {
            std::vector<std::string> awards;
            for (int index = 2; row.hasArg(index); ++index) {
                awards.emplace_back(row[index]);
            }
            const auto claimed = [] { NotificationServer::postNotification("AwardBenchClaimed"); };
            if (row[1] == "mission") {
                AwardOpenPanel::showAwards(awards, ChangeSource::DailyMissionReward, "bench_mission",
                                           "earned", true, claimed, false);
            } else if (row[1] == "shop") {
                AwardOpenPanel::showAwards(awards, "display", claimed, false);
            } else if (row[1] == "local") {
                AwardOpenPanel::showAwards(awards, "wheel_of_treasure", claimed, false);
            } else {
                row.setError("mission, shop or local");
            }
        });
    }
};
