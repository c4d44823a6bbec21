#pragma once

#include <array>
#include <string_view>

/// The groups of the screens that the bars and the map lead to, by the panels' paths, for the screens whose
/// classes these callers do not include.
namespace screenGroups {

inline constexpr std::array<std::string_view, 2> characterSelect{"UI/CharSelectPanelTEST",
                                                                 "UI/BottomEdgeNavigation"};
inline constexpr std::array<std::string_view, 3> hub{"UI/HubPanel", "UI/BottomEdgeNavigation",
                                                     "UI/TopEdgeNavigation"};
inline constexpr std::array<std::string_view, 2> events{"UI/EventsPanel", "UI/BottomEdgeNavigation"};
inline constexpr std::array<std::string_view, 1> achievements{"UI/AchievementsPanel"};
inline constexpr std::array<std::string_view, 2> collections{"UI/CollectionsPanel",
                                                             "UI/BottomEdgeNavigation"};
inline constexpr std::array<std::string_view, 1> levelInformation{"UI/ObjectivesPanelDemo"};
inline constexpr std::string_view settings = "UI/SettingsPanel";
inline constexpr std::string_view dailyMissions = "UI/DailyMissionsPanel";
inline constexpr std::string_view prizeWheel = "UI/WheelOfTreasurePanel";

} // namespace screenGroups
