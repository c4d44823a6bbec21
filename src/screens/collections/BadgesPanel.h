#pragma once

#include "core/objects/TypedObjectPool.h"
#include "screens/panels/PanelScreen.h"

class LocalizedTextContainer;
class Pulsate;
struct BadgeData;

namespace engine {
class Image;
class ScrollView;
} // namespace engine

/// Shows piece 0 of the badge and one more for each level it has: icon k shows piece k while k ≤ count.
void showBadgePieces(const std::vector<engine::Ref<engine::Image>>& icons, const BadgeData& badge, int count);

/// One badge of the badge list, as far as it has grown, with its name.
class BadgeDisplay : public engine::Component {
public:
    static void describe(engine::Type<BadgeDisplay>& type);

    void reset(const BadgeData& badge);
    void EnableFX();
    const BadgeData* GetBadgeData() const { return badgeData; }

private:
    void onEnable() override;

    std::vector<engine::Ref<engine::Image>> badgeIcons;
    engine::Ref<LocalizedTextContainer> title;
    engine::Ref<LocalizedTextContainer> level;
    engine::Ref<engine::Object> claimedVFX;
    engine::Ref<Pulsate> souvenirPulsate;
    const BadgeData* badgeData = nullptr;
};

/// Every badge in the order of the badge list, on a collection screen.
class BadgesPanel : public PanelScreen {
public:
    static void describe(engine::Type<BadgesPanel>& type);

    void updateBadges();

private:
    engine::Ref<BadgeDisplay> badgesDisplayTemplate;
    TypedObjectPool<BadgeDisplay> badgesDisplayPool;
    engine::Ref<engine::Object> content;
    engine::Ref<engine::ScrollView> scroller;
};
