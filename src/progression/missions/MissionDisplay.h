#pragma once

#include "engine/render/Art.h"
#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"

namespace engine {
class Button;
class Image;
} // namespace engine
class LocalizedTextContainer;
class MissionHandler;

/// One row of the daily missions screen: what the mission asks, how far it has got and what it pays, with
/// its claim button once it is complete and its reroll button, once a day, while it is not.
class MissionDisplay : public engine::Component {
public:
    static void describe(engine::Type<MissionDisplay>& type);

    void reset(MissionHandler& handler);
    void claimItemWasPressed();
    void refreshMission();

    MissionHandler* mission() const;

private:
    void showReadyToClaim();
    void showClaimed();
    void showActive();
    void showRewards();
    void orderForLanguage();
    void mirrorLayouts(bool rightToLeft);

    /// May be absent.
    engine::Ref<LocalizedTextContainer> title;
    engine::Ref<LocalizedTextContainer> description;
    engine::Ref<LocalizedTextContainer> progress;
    /// What the mission pays; shown until it is claimed.
    engine::Ref<engine::Object> claimIcon;
    engine::Ref<engine::Object> claimedIcon;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> reselectButton;
    /// May be absent. Its fill follows the count.
    engine::Ref<engine::Image> progressBar;
    /// Pills with an "Icon" and an "Amount", one for each piece of the award; the rest are hidden.
    std::vector<engine::Ref<engine::Object>> rewardPills;
    /// The pictures of the award's names, "crystals" and the like, in the order of `rewardNames`.
    std::vector<std::string> rewardNames;
    std::vector<engine::Art> rewardArt;
    /// Rows and columns inside the row that keep to the near side of the reading: in Arabic they align to
    /// the right, and a row of them runs from the right.
    std::vector<engine::Ref<engine::Object>> mirroredInArabic;
    /// Their alignments as the template has them, for reading from the left.
    std::vector<engine::Anchor> leftToRightAlignments;
    engine::Ref<MissionHandler> myMission;
};
