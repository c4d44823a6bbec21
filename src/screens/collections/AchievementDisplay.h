#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class AchievementHandler;
class LocalizedTextContainer;
class Pulsate;
struct BadgeData;

namespace engine {
class Image;
}

/// One row of the achievements screen: the tier's title and description, its badge as far as it has grown,
/// its progress, and a claim button once it is complete.
class AchievementDisplay : public engine::Component {
public:
    static void describe(engine::Type<AchievementDisplay>& type);

    void reset(AchievementHandler& handler);
    bool isReadyToCollect() const;
    /// The first badge whose achievement id the given id contains; none without one.
    static const BadgeData* FindBadgeDataForAchievement(std::string_view achievementId);
    void resetBadges(const BadgeData* badge);
    const BadgeData* GetBadgeData() const { return badgeData; }
    AchievementHandler* handler() const { return myAchievement.get(); }

    void claimItemWasPressed();

private:
    engine::Routine WaitAndRefreshDescription(engine::Ref<LocalizedTextContainer> label);
    void showDescription();

    engine::Ref<LocalizedTextContainer> title;
    engine::Ref<LocalizedTextContainer> description;
    engine::Ref<engine::Object> claimButton;
    engine::Ref<engine::Object> alertIcon;
    std::vector<engine::Ref<engine::Object>> starIcons;
    std::vector<engine::Ref<engine::Image>> badgeIcons;
    engine::Ref<engine::Object> claimedVFX;
    engine::Ref<Pulsate> souvenirPulsate;
    engine::Ref<LocalizedTextContainer> progress;
    engine::Ref<engine::Object> progressGroup;
    engine::Ref<engine::Image> progressBar;

    const BadgeData* badgeData = nullptr;
    engine::Ref<AchievementHandler> myAchievement;
};
