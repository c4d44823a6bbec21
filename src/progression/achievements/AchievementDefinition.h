#pragma once

#include <memory>
#include <string>
#include <vector>

class Command;

/// One tier of an achievement chain as the configuration defines it, with the progress its handler has made.
///
/// A "defineAchievement" row reads: id, English title, description key, English description, image, kind,
/// goal, award text, next tier ("none" for the last), tier number, tiers in the chain, the id on the Android
/// games service, the id on Steam, and any further arguments. Rows arrive lower-cased but for the two
/// platform ids, which keep the case written.
struct AchievementDefinition {
    static AchievementDefinition fromCommand(Command& command);

    /// False for "none" or an empty next tier.
    bool hasChainedAchievement() const {
        return !nextAchievementInChain.empty() && nextAchievementInChain != "none";
    }

    /// Also the key of its saved row and of its title.
    std::string achievementID;
    std::string englishLoc;
    /// Has "<1>" for the number.
    std::string flavorLocKey;
    std::string englishFlavor;
    std::string behaviourKey;
    /// Under "AchievementSVGs/".
    std::string iconName;
    /// Award pieces such as "crystals:50", separated by blanks.
    std::string reward;
    int goalCount = 0;
    std::string nextAchievementInChain;
    /// 1 for the first tier of a chain.
    int chainNumber = 0;
    int chainTotal = 0;
    std::string gpgsID;
    std::string steamID;
    /// A fraction of the goal below it, and 100 once it is reached.
    float progress = 0;
    std::vector<std::string> args;
    /// The tier counts on after it is complete and hands its count to the next tier.
    bool hasCarryOverCount = false;
};

/// The handler and the bus's payloads share one record, since the progress lives on it.
using AchievementDefinitionPtr = std::shared_ptr<AchievementDefinition>;
