/*
 * Describes the current run as lines of text for scripts. runReport reads the field once and hands
 * that same reading to the helpers, so the place, the storm and the lanes agree with one another.
 * The helpers append to one list, in the order in which the lines appear. What depends on the
 * field is left out when it cannot be read, while the lines on level, team and takings remain.
 */
#include "driver/player/RunReport.h"

#include "autoplay/RunSight.h"
#include "engine/base/EnumNames.h"
#include "engine/render/Renderer.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/powerups/PowerupController.h"
#include "run/roster/CharacterSaveController.h"
#include "run/roster/PlayerCharacter.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainSlice.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

namespace play {
namespace {

using autoplay::Cell;
using autoplay::Field;
using autoplay::Lane;

GameplayControl* run() {
    return GameplayControl::instance();
}

std::string yesNo(bool value) {
    return value ? "yes" : "no";
}

std::string_view kindName(TerrainType kind) {
    return engine::enumName(kind);
}

// The first match wins, so the order ranks what matters most to the figure: the finish, an enemy,
// a trap, then a closed tile. A pickup shows only on an open tile; on a closed one the token is
// '#'.
char landToken(const Cell& cell) {
    if (cell.finish) {
        return 'F';
    }
    if (cell.enemy) {
        return 'E';
    }
    if (cell.trap) {
        return cell.deadly ? 'X' : 'x';
    }
    if (!cell.open) {
        return '#';
    }
    return cell.pickup ? '$' : '.';
}

/// Tokens for the columns -5 to 5: what the figure would meet on each tile.
std::string tokensOf(const Lane& lane, const Field& field) {
    std::string tokens;
    for (int column = -5; column <= 5; ++column) {
        const Cell* cell = lane.cell(column);
        // Stays '?' where the lane has no cell for the column.
        char token = '?';
        if (cell) {
            const bool covered = lane.isCovered(*cell);
            // What "covered" means for the figure depends on the lane: on road and rails it is
            // marked 'M' or 'T', while over water and chasm it is marked 'R', in place of the bare
            // '~' or '_'.
            switch (lane.kind) {
            case TerrainType::road:
                token = covered ? 'M' : '=';
                break;
            case TerrainType::train:
                token = covered ? 'T' : '-';
                break;
            case TerrainType::water:
            case TerrainType::chasm:
                // An open tile that is not deadly is tested first, so it shows 'o' even when
                // something covers it.
                token = !cell->deadly && cell->open       ? 'o'
                        : covered                         ? 'R'
                        : lane.kind == TerrainType::water ? '~'
                                                          : '_';
                break;
            default:
                token = landToken(*cell);
            }
        }
        // Replaces whatever was found on the figure's own tile. In column 0 the figure is the
        // sixth of the eleven tokens.
        if (lane.row == field.row && column == field.column) {
            token = '@';
        }
        tokens += fmt::format("{}{}", tokens.empty() ? "" : " ", token);
    }
    return tokens;
}

using Items = std::vector<std::string>;

/// Where the figure stands on the field.
void reportPlace(Items& items, const Field& field) {
    items.push_back(fmt::format("row {}", field.row));
    items.push_back(fmt::format("column {}", field.column));
    items.push_back(fmt::format("riding {}", yesNo(field.riding)));
    // Null when the reading holds no lane for the figure's row. The ground and train-warning lines
    // are then left out, and past-side says "no".
    const Lane* own = field.lane(field.row);
    if (own) {
        items.push_back(fmt::format("ground {}", kindName(own->kind)));
        items.push_back(fmt::format("train-warning {}", yesNo(own->trainWarning)));
    }
    items.push_back(fmt::format("past-side {}", yesNo(own && !own->isWithinSides(field.x, 0, 0, 0))));
    // The storm's own row counts as behind it: with the storm and the figure both on row 7 the
    // answer is "yes".
    items.push_back(fmt::format("behind-storm {}", yesNo(field.stormRow >= field.row)));
}

/// The names of what is drawn over the defeat pose to show the cause of a death, each once.
std::string shownOverFigure(const GameplayControl& game) {
    std::vector<std::string> names;
    for (const engine::Renderer* part : game.partsShownOverFigure()) {
        // Several parts may share a name; the first keeps its place and later ones are skipped.
        if (std::ranges::find(names, part->object().name()) == names.end()) {
            names.push_back(part->object().name());
        }
    }
    return names.empty() ? "nothing" : fmt::format("{}", fmt::join(names, " "));
}

/// Who is playing, who is left, and the lives of each member.
void reportTeam(Items& items, const GameplayControl& game) {
    const GameplayControl::Team& team = game.GetPlayerCharacterList();
    const int member = game.GetCurrPlayerIndex();
    // The index counts from 0 and the report from 1: index 0 in a team of 3 gives "member 1 of 3"
    // and two members left.
    items.push_back(fmt::format("member {} of {}", member + 1, team.size()));
    items.push_back(
        fmt::format("members-left {}", std::max<int>(0, static_cast<int>(team.size()) - member - 1)));
    std::string lives;
    for (const GameplayControl::Member& each : team) {
        // An empty place in the team has no lives to show, though it still counts in the team's
        // size above.
        if (each) {
            lives += fmt::format("{}{}:{}", lives.empty() ? "" : " ", each->id,
                                 CharacterSaveController::instance()->GetCharacterLives(each));
        }
    }
    items.push_back("lives " + lives);
}

/// What the run has counted and gathered, and what is in force now.
void reportTakings(Items& items, const GameplayControl& game) {
    items.push_back(fmt::format("deaths {}", game.DeathCount));
    items.push_back(fmt::format("hops {}", game.character->Hops));
    items.push_back(fmt::format("crystals {}", game.GetCurrCrystals()));
    items.push_back(fmt::format("stars {}", game.GetCurrStars()));
    items.push_back(fmt::format("tickets {}", game.GetCurrTickets()));
    items.push_back(fmt::format("shield {}", engine::enumName(game.GetShieldState())));
    std::string powerups;
    // Items read "NAME:SECONDS" with one decimal. An entry without a powerup keeps its time under
    // the name "?".
    for (const PowerupController::Active& active : PowerupController::instance()->active()) {
        powerups += fmt::format("{}{}:{:.1f}", powerups.empty() ? "" : " ",
                                active.powerup ? active.powerup->name : "?", active.secondsLeft);
    }
    items.push_back("powerups " + (powerups.empty() ? std::string("none") : powerups));
    items.push_back(fmt::format("paused {}", yesNo(game.isPaused())));
    items.push_back(fmt::format("frozen {}", yesNo(game.isTimeFreeze())));
}

/// The storm, the scrolling, the figure within its row's sides and in the view, and the lanes from the
/// farthest ahead.
void reportSurroundings(Items& items, const GameplayControl& game, const Field& field) {
    const TerrainMachine& terrain = *TerrainMachine::instance();
    items.push_back(fmt::format("storm-row {}", field.stormRow));
    items.push_back(fmt::format("scrolling {}", yesNo(terrain.IsMoving())));
    items.push_back(fmt::format("speed {:.2f}", terrain.speed));
    if (const Lane* own = field.lane(field.row)) {
        // Limits that follow the row are measured from the row's slice, so the figure's position
        // is too: at world x 3.5 with the slice at 2, the side is 1.50. Otherwise both are in
        // world terms.
        const float origin = own->limitsFollowRow ? own->slice->object().position().x : 0;
        items.push_back(fmt::format("side {:.2f} within {:.2f} to {:.2f}{}", field.worldX - origin,
                                    own->leftLimit, own->rightLimit,
                                    own->limitsFollowRow ? " of its row" : ""));
    }
    const engine::Vec2 view = game.characterViewportPosition();
    items.push_back(fmt::format("view-point {:.2f} {:.2f}", view.x, view.y));
    items.push_back(fmt::format("view-height {:.2f}", view.y));
    // The view runs from 0 to 1 on both axes, whatever the size of the screen.
    const bool inView = engine::Box{{0, 0}, {1, 1}}.contains(view);
    items.push_back(fmt::format("in-view {}", yesNo(inView)));
    // Runs backwards through the lanes, so that the report reads like the screen, with the way
    // ahead at the top.
    for (auto lane = field.lanes.rbegin(); lane != field.lanes.rend(); ++lane) {
        // The sign of the drift gives the arrow: '>' for positive, '<' for negative, '|' for a
        // lane that stands still.
        const char* way = lane->drift > 0 ? ">" : lane->drift < 0 ? "<" : "|";
        items.push_back(fmt::format("lane {} {} {} {}{}", lane->row, kindName(lane->kind), way,
                                    tokensOf(*lane, field), lane->trainWarning ? " warning" : ""));
    }
}

} // namespace

std::vector<std::string> runReport() {
    const GameplayControl* game = run();
    // Without a run this line is the whole report. A run whose level has no name starts with the
    // same line, but the others follow it.
    if (!game) {
        return {"level none"};
    }
    Items items{
        "level " + (game->GetCurrLevel().empty() ? std::string("none") : game->GetCurrLevel()),
        fmt::format("outcome {}", autoplay::outcomeName(autoplay::runOutcome())),
        fmt::format("score {}", game->character->Score),
        fmt::format("alive {}", yesNo(game->playerIsAlive)),
        "struck-shown " + shownOverFigure(*game),
    };
    // Read before the team and the takings are reported, and used again after them; a second
    // reading could differ from the first.
    const std::optional<Field> field = autoplay::readField(6);
    if (field) {
        reportPlace(items, *field);
    }
    reportTeam(items, *game);
    reportTakings(items, *game);
    if (field) {
        reportSurroundings(items, *game, *field);
    }
    return items;
}

} // namespace play
