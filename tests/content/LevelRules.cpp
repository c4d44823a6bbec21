#include "content/LevelRules.h"

#include "core/config/ConfigurationController.h"
#include "core/logging/ZDebug.h"
#include "engine/base/Log.h"
#include "engine/scene/Rect.h"
#include "engine/templates/Templates.h"
#include "screens/map/Bezier.h"
#include "screens/map/LevelItemDisplay.h"
#include "screens/map/YorvWorldPanel.h"
#include "terrain/catalogue/LevelItem.h"
#include "terrain/levels/LevelData.h"
#include "terrain/movers/TileMoverMeta.h"

#include <algorithm>

namespace {

/// The field of a level begins this many rows before the first row of its file, and the goal counts from
/// there to the finish.
constexpr int rowsBeforeTheFile = 6;

/// A rail row comes into view about sixteen rows ahead of the player, some eight seconds of steady play at
/// two hops a second. Waiting longer than this for a train leaves a player who keeps going a rail with none.
constexpr float longestWaitForATrain = 10;

/// The levels of the campaign, in the order of the catalogue: those that the map shows.
std::vector<LevelItem> campaignLevels() {
    std::vector<LevelItem> levels;
    for (const Command& row : ConfigurationController::hackParse("defineLevelItem")) {
        LevelItem level(row);
        if (!level.levelHasArg("hide") && !level.levelHasArg("daily")) {
            levels.push_back(std::move(level));
        }
    }
    return levels;
}

/// The rows of a level that are played from the start to the finish, in order; none for a level that is
/// drawn at random or never ends.
std::vector<std::shared_ptr<SliceMeta>> playedRows(const LevelData& level) {
    std::vector<std::shared_ptr<SliceMeta>> rows;
    if (level.IsInfinite() || level.IsRandom()) {
        return rows;
    }
    for (const std::string& chunk : level.chunkList) {
        if (const LevelData::Chunk* found = level.chunkMeta.find(chunk)) {
            rows.insert(rows.end(), found->begin(), found->end());
        }
    }
    return rows;
}

/// A box in the map's units, from its lower left corner to its upper right.
struct Box {
    engine::Vec2 low;
    engine::Vec2 high;

    bool overlaps(const Box& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

Box boxOf(const engine::Rect& rect, engine::Vec2 anchorPoint) {
    const engine::Vec2 corner = anchorPoint + rect.anchoredPosition() - rect.pivot() * rect.size();
    return {corner, corner + rect.size()};
}

/// What a level button covers around its place: its own box and those of its children that stand at a
/// point of it, such as the marks of its difficulty and its best score. What fills it, or stands deeper
/// down, such as the current level's glow, is left out.
std::vector<Box> footprintOf(const engine::Object& button) {
    const engine::Rect* own = button.get<engine::Rect>();
    if (!own) {
        return {};
    }
    std::vector<Box> boxes{boxOf(*own, {0, 0})};
    for (const auto& child : button.children()) {
        const engine::Rect* rect = child->get<engine::Rect>();
        if (rect && rect->anchorMin() == rect->anchorMax()) {
            boxes.push_back(
                boxOf(*rect, (rect->anchorMin() - own->pivot()) * own->size() + own->anchoredPosition()));
        }
    }
    return boxes;
}

/// The spline whose control points the level buttons stand on: the one beside the buttons' template.
const engine::Object* levelsOnTheMap(const engine::Object& object) {
    const bool holdsButtons = std::ranges::any_of(object.children(), [](const auto& child) {
        return child->template get<LevelItemDisplay>() != nullptr;
    });
    if (holdsButtons && object.get<BezierSpline>()) {
        return &object;
    }
    for (const auto& child : object.children()) {
        if (const engine::Object* found = levelsOnTheMap(*child)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void everyGoalMatchesItsRows() {
    ZDebug::SetLogLevel(ZDebug::LogLevel::ErrorOnly);
    for (const LevelItem& item : campaignLevels()) {
        const std::shared_ptr<const LevelData> level = LevelData::load("LevelData/" + item.levelId);
        const std::size_t rows = playedRows(*level).size();
        if (rows == 0) {
            continue;
        }
        const int goal = static_cast<int>(rows) - rowsBeforeTheFile;
        if (item.goal != goal) {
            engine::log::error("Config/config.json: the goal of {} is {}, but LevelData/{}.json has {} rows, "
                               "so it is {} (its rows less {})",
                               item.levelId, item.goal, item.levelId, rows, goal, rowsBeforeTheFile);
        }
    }
}

void noTwoMapButtonsOverlap() {
    const std::string map(YorvWorldPanel::resourcePath);
    const engine::Object* panel = engine::templates().exists(map) ? engine::loadTemplate(map) : nullptr;
    const engine::Object* levels = panel ? levelsOnTheMap(*panel) : nullptr;
    if (!levels) {
        return;
    }
    const BezierSpline& spline = *levels->get<BezierSpline>();
    const auto button = std::ranges::find_if(levels->children(), [](const auto& child) {
        return child->template get<LevelItemDisplay>() != nullptr;
    });
    const std::vector<Box> footprint = footprintOf(**button);
    const std::vector<LevelItem> catalogue = campaignLevels();
    const auto nameOf = [&catalogue](int index) {
        return index < static_cast<int>(catalogue.size()) ? catalogue[index].levelId
                                                          : fmt::format("control point {}", index);
    };

    const int count = spline.GetControlPointCount();
    for (int one = 0; one < count; ++one) {
        for (int other = one + 1; other < count; ++other) {
            const engine::Vec3 from = spline.GetControlPoint(one).point;
            const engine::Vec3 to = spline.GetControlPoint(other).point;
            const engine::Vec2 offset{to.x - from.x, to.y - from.y};
            const bool overlap = std::ranges::any_of(footprint, [&](const Box& mine) {
                return std::ranges::any_of(footprint, [&](const Box& theirs) {
                    return mine.overlaps({theirs.low + offset, theirs.high + offset});
                });
            });
            if (overlap) {
                engine::log::error(
                    "{}.xml: the buttons of {} at {} {} and {} at {} {} cover one another, with "
                    "their marks and best scores",
                    map, nameOf(one), from.x, from.y, nameOf(other), to.x, to.y);
            }
        }
    }
}

void everyRailHasItsTrains() {
    ZDebug::SetLogLevel(ZDebug::LogLevel::ErrorOnly);
    for (const LevelItem& item : campaignLevels()) {
        const std::shared_ptr<const LevelData> level = LevelData::load("LevelData/" + item.levelId);
        for (const std::shared_ptr<SliceMeta>& row : playedRows(*level)) {
            if (row->terrainType != TerrainType::train) {
                continue;
            }
            const std::string where = fmt::format("LevelData/{}.json: a rail row of the chunk \"{}\"",
                                                  item.levelId, row->chunkOwner);
            if (!row->overrideMover) {
                engine::log::error(
                    "{} has no train: name one with \"overrideMover\", or give the level a mover "
                    "whose name holds \"train\"",
                    where);
                continue;
            }
            const float longestWait = *std::ranges::max_element(row->spawnTiming);
            if (std::abs(row->speed) <= 0) {
                engine::log::error("{} has trains of speed 0, which never come", where);
            } else if (longestWait > longestWaitForATrain) {
                engine::log::error("{} waits up to {} s for a train, and a player who keeps going passes it "
                                   "within {} s",
                                   where, longestWait, longestWaitForATrain);
            }
        }
    }
}
