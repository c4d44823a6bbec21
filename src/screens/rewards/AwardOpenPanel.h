#pragma once

#include "engine/render/Art.h"
#include "progression/wallet/ChangeSource.h"
#include "screens/panels/PanelScreen.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
} // namespace engine

/// The one way in which rewards reach the player outside a run's results: a chest over the current screen.
/// The awards are granted as it appears; opening it leads to the claim, which counts them into the totals and
/// then returns to the world map. An award is "name:amount"; an entry may join several with "," or blanks.
///
/// Awards asked for while a chest is up are granted at once and shown, each with its own chest, once the
/// one before has been claimed.
class AwardOpenPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/AwardOpenPanel";
    static constexpr std::array panelGroup{resourcePath};

    /// Grants through the backend's reward function when `useGenericRewardCloudFunction`, else locally.
    /// `completion` runs when the player leaves the claim. The awards are granted before this returns: a
    /// grant through the backend is kept in its outbox. A `requestId` given again pays nothing twice.
    static void showAwards(const std::vector<std::string>& awards, ChangeSource rewardType,
                           std::string_view rewardId, std::string_view source,
                           bool useGenericRewardCloudFunction, engine::Action completion, bool dontClear,
                           std::string_view requestId = {});
    /// With the level catalogue's reward chest of that name.
    static void showAwards(std::string_view specialChest, const std::vector<std::string>& awards,
                           std::string_view source, engine::Action completion, bool dontClear);
    /// Grants locally; the source "display" grants nothing, for awards that the caller settles itself.
    static void showAwards(const std::vector<std::string>& awards, std::string_view source,
                           engine::Action completion, bool dontClear);
    static void hideAwards();

    static void describe(engine::Type<AwardOpenPanel>& type);

    void openButtonWasPressed();

    void setPanelContext(const engine::Value& context) override;
    void panelWillMoveIn() override;
    void panelDidMoveOut() override;

    /// The claim that followed this chest is over: the next chest that waits, if any, comes up.
    static void claimDidEnd();
    /// Entries split into items at "," and blanks.
    static std::vector<std::string> splitEntries(const std::vector<std::string>& entries);

    const std::vector<std::string>& grantedAwards() const { return processedAwards; }

private:
    static void request(engine::ValueMap context, bool dontClear);
    /// The items as granted, loot drawn.
    static std::vector<std::string> grantAwards(const std::vector<std::string>& awards,
                                                std::string_view source, ChangeSource rewardType,
                                                std::string_view rewardId, bool useGenericRewardCloudFunction,
                                                std::string_view requestId = {});
    void showNext();

    engine::Ref<engine::Image> theChestImage;
    engine::Ref<engine::Object> openButton;
    engine::Art defaultChest;

    std::string source;
    engine::Action completion;
    std::optional<std::string> specialChest;
    ChangeSource rewardType = ChangeSource::Unknown;
    std::string rewardId;
    bool useGenericRewardCloudFunction = false;
    std::vector<std::string> awards;
    std::vector<std::string> processedAwards;

    /// From the chest's arrival until its claim is over.
    bool busy = false;
    bool opened = false;
    bool dontClearPanels = false;
    /// Contexts of chests whose awards have been granted and wait to be shown.
    std::deque<std::pair<engine::ValueMap, bool>> waiting;
};
