#include "screens/rewards/AwardOpenPanel.h"

#include "core/logging/ZDebug.h"

// TODO: the chest itself.

void AwardOpenPanel::showAwards(const std::vector<std::string>& awards, ChangeSource /*rewardType*/,
                                std::string_view /*rewardId*/, std::string_view source,
                                bool /*useGenericRewardCloudFunction*/, engine::Action completion,
                                bool dontClear) {
    showAwards(awards, source, std::move(completion), dontClear);
}

void AwardOpenPanel::showAwards(std::string_view /*specialChest*/, const std::vector<std::string>& awards,
                                std::string_view source, engine::Action completion, bool dontClear) {
    showAwards(awards, source, std::move(completion), dontClear);
}

void AwardOpenPanel::showAwards(const std::vector<std::string>& awards, std::string_view source,
                                engine::Action completion, bool /*dontClear*/) {
    ZDebug::LogWarning("[AwardOpenPanel] The award chest is not built yet: {} awards from '{}' are not shown",
                       awards.size(), source);
    if (completion) {
        completion();
    }
}

void AwardOpenPanel::hideAwards() {}
