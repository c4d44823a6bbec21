#include "content/ContentRules.h"

#include "content/FileRules.h"
#include "content/InterfaceRules.h"
#include "content/KeyRules.h"
#include "content/LevelRules.h"
#include "content/TextRules.h"
#include "content/ViewRules.h"
#include "core/config/ConfigurationController.h"
#include "core/json/GenericsJSONParser.h"
#include "core/logging/ZDebug.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/render/Art.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "screens/map/Bezier.h"
#include "screens/map/YorvWorldPanel.h"
#include "terrain/catalogue/LevelItem.h"
#include "terrain/levels/LevelData.h"
#include "terrain/levels/ValueString.h"
#include "terrain/movers/TileMoverMeta.h"
#include "terrain/pieces/GamePiece.h"
#include "terrain/pieces/GamePieceAnimator.h"

namespace {

using engine::resources::list;

void everyXmlFileLoads() {
    for (const std::string& path : list("", ".xml")) {
        engine::templates().check(path);
    }
}

void everyPictureParses() {
    for (const std::string& path : list("", ".svg")) {
        if (engine::Art(path).box().isEmpty()) {
            engine::log::error("{}.svg has no extent", path);
        }
    }
}

void everySoundOpens() {
    for (const std::string& path : list("", ".ogg")) {
        if (engine::AudioClip(path).length() <= 0) {
            engine::log::error("{}.ogg holds no sound", path);
        }
    }
}

// A broken level logs its own error as it loads, whatever the game would log otherwise.
void everyLevelParses() {
    ZDebug::SetLogLevel(ZDebug::LogLevel::ErrorOnly);
    for (const std::string& path : list("LevelData", ".json")) {
        LevelData::load(path);
    }
}

/// The pieces that level files may name: the templates in a folder of a kind of row, by their file names.
CaseBlindMap<bool> namedPieces() {
    CaseBlindMap<bool> pieces;
    for (const std::string& path : list("Templates/Pieces", ".xml")) {
        for (std::string_view kind : {"/Land/", "/Water/", "/Road/", "/Train/"}) {
            if (text::contains(path, kind)) {
                pieces.set(path.substr(path.rfind('/') + 1), true);
            }
        }
    }
    return pieces;
}

/// A tile alias that names no piece is an empty tile, and a mover that names none never comes, so a slip of
/// the pen shows only in play.
void everyPieceALevelNamesExists() {
    ZDebug::SetLogLevel(ZDebug::LogLevel::ErrorOnly);
    const CaseBlindMap<bool> pieces = namedPieces();
    for (const std::string& path : list("LevelData", ".json")) {
        const std::shared_ptr<const LevelData> level = LevelData::load(path);
        const OrderedMap<std::string>& aliases = level->GetTileAliases();
        const auto missing = [&](std::string_view item, std::string_view name, std::string_view what) {
            engine::log::error("{}: {} names \"{}\", which is no {}", path, item, name, what);
        };

        for (const auto& [alias, value] : aliases) {
            const std::string item = fmt::format("the tile alias \"{}\"", alias);
            if (!text::contains(value, ",")) {
                const std::string_view token = std::string_view(value).substr(0, value.find(':'));
                if (!pieces.contains(value) && !aliases.contains(token)) {
                    missing(item, value, "piece");
                }
                continue;
            }
            // What a weighted list draws is another alias, or a blank token that leaves the tile empty.
            for (const WeightedName& entry : readWeightedNames(value)) {
                if (!aliases.contains(entry.name) && !text::contains(".=~-_", entry.name)) {
                    missing(item, entry.name, "tile alias of the level");
                }
            }
        }

        for (const auto& [name, mover] : level->GetTileMovers()) {
            const std::string item = fmt::format("the mover \"{}\"", name);
            if (!text::contains(mover->prefabExp, ",")) {
                if (!pieces.contains(mover->prefabExp) && !aliases.contains(mover->prefabExp)) {
                    missing(item, mover->prefabExp, "piece");
                }
            } else {
                for (const WeightedName& entry : readWeightedNames(mover->prefabExp)) {
                    if (!pieces.contains(entry.name)) {
                        missing(item, entry.name, "piece");
                    }
                }
            }
            if (!mover->warningPrefab.empty() && !pieces.contains(mover->warningPrefab)) {
                missing(item, mover->warningPrefab, "piece");
            }
        }

        // A row that names a mover of its own is read from the file, since the level keeps only those found.
        const JsonValue file =
            GenericsJSONParser::JsonDecode(engine::resources::read(path + ".json").value_or(""));
        const JsonValue* chunks = file.asObject() ? file.asObject()->find("chunkData") : nullptr;
        for (const auto& [chunk, rows] : chunks && chunks->asObject() ? *chunks->asObject() : JsonObject()) {
            for (std::size_t index = 0; rows.asArray() && index < rows.asArray()->size(); ++index) {
                const JsonObject* row = (*rows.asArray())[index].asObject();
                const JsonValue* mover = row ? row->find("overrideMover") : nullptr;
                const JsonValue* wall = row ? row->find("defaultWall") : nullptr;
                const std::string item = fmt::format("the row chunkData.{}[{}]", chunk, index);
                if (mover && !level->GetTileMovers().contains(mover->toText())) {
                    missing(item, mover->toText(), "mover of the level");
                }
                if (wall && !pieces.contains(wall->toText()) && !aliases.contains(wall->toText())) {
                    missing(item, wall->toText(), "piece");
                }
            }
        }
    }
}

/// The content folder that a file comes from.
std::string rootOf(std::string_view path) {
    const std::string found = engine::resources::locate(path).value_or("");
    return found.ends_with(path) ? found.substr(0, found.size() - path.size()) : found;
}

/// The map puts level i of the catalogue on control point i of its spline, and leaves a level without a point
/// off the map. A folder that brings levels of its own without a map of its own is not held to it.
void everyLevelHasItsPlaceOnTheMap() {
    if (rootOf(ConfigurationController::configResourceLocation()) != rootOf("UI/WorldSelectPanel.xml")) {
        return;
    }
    int levels = 0;
    for (const Command& row : ConfigurationController::hackParse("defineLevelItem")) {
        const LevelItem level(row);
        levels += level.levelHasArg("hide") || level.levelHasArg("daily") ? 0 : 1;
    }
    const std::string map(YorvWorldPanel::resourcePath);
    const engine::Object* panel = engine::templates().exists(map) ? engine::loadTemplate(map) : nullptr;
    const YorvWorldPanel* screen = panel ? panel->get<YorvWorldPanel>() : nullptr;
    if (!screen) {
        engine::log::error("{}.xml has no YorvWorldPanel", map);
        return;
    }
    const int points = screen->splineControlPointCount();
    if (points != levels) {
        engine::log::error(
            "{}.xml has {} control points on the spline of its levels, and the catalogue {} levels", map,
            points, levels);
    }
}

/// A member's head reaches this far into the tile ahead of them, in the art's units: 107 from their feet,
/// less the 78.6 between rows, with room for the top of a blocker to show over it.
constexpr float blockerHeight = 40;

/// What blocks a tile must stand out of the ground's scatter, and show over a member who waits in front of
/// it.
void everyBlockerStandsTall() {
    for (const std::string& path : list("Templates/Pieces", ".xml")) {
        const engine::Object* piece = engine::loadTemplate(path);
        const auto* kind = piece ? piece->get<GamePiece>() : nullptr;
        if (!kind || kind->isPassable || kind->isFatal || piece->get<GamePieceAnimator>() || !kind->sprite) {
            continue;
        }
        std::vector<engine::Art> looks = kind->variants;
        looks.push_back(kind->sprite);
        for (const engine::Art& look : looks) {
            const float height = look.box().max.y * kind->scale;
            if (height < blockerHeight) {
                engine::log::error(
                    "{}.xml blocks its tile with {}, which stands {:.0f} units high: a blocker must "
                    "stand {:.0f}, to show over a member in the row in front",
                    path, look.path(), height, blockerHeight);
            }
        }
    }
}

constexpr ContentRule rules[] = {
    {"EveryXmlFileLoads", everyXmlFileLoads},
    {"EveryPictureParses", everyPictureParses},
    {"EverySoundOpens", everySoundOpens},
    {"EveryLevelParses", everyLevelParses},
    {"EveryPieceALevelNamesExists", everyPieceALevelNamesExists},
    {"EveryBlockerStandsTall", everyBlockerStandsTall},
    {"EveryFileIsReached", everyFileIsReached},
    {"EveryViewIsComplete", everyViewIsComplete},
    {"EveryCatalogueIsWellFormed", everyCatalogueIsWellFormed},
    {"EverySoundIsInTheLibrary", everySoundIsInTheLibrary},
    {"EverySoundKeyExists", everySoundKeyExists},
    {"EveryTextKeyExists", everyTextKeyExists},
    {"EveryTextKeyIsUsed", everyTextKeyIsUsed},
    {"EveryLanguageIsComplete", everyLanguageIsComplete},
    {"EveryCharacterHasAGlyph", everyCharacterHasAGlyph},
    {"EveryStoryRowIsComplete", everyStoryRowIsComplete},
    {"EveryMissionRowIsComplete", everyMissionRowIsComplete},
    {"EveryPanelCanBeShown", everyPanelCanBeShown},
    // Every panel in every language takes a while, and no folder laid over the game changes the game's
    // panels.
    {"EveryLabelFitsItsBox", everyLabelFitsItsBox, everyLabelFitsItsBox},
    {"EveryButtonSounds", everyButtonSounds},
    {"EveryNumberLabelIsLocked", everyNumberLabelIsLocked},
    {"EveryLevelHasItsPlaceOnTheMap", everyLevelHasItsPlaceOnTheMap},
    // The fixtures set their levels' goals to what their tests need.
    {"EveryGoalMatchesItsRows", everyGoalMatchesItsRows, [](const std::filesystem::path&) {}},
    {"NoTwoMapButtonsOverlap", noTwoMapButtonsOverlap},
    {"EveryRailHasItsTrains", everyRailHasItsTrains},
};

} // namespace

std::span<const ContentRule> contentRules() {
    return rules;
}
