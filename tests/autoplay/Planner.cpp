#include "autoplay/Planner.h"

#include "terrain/grid/TerrainSlice.h"

#include <cmath>
#include <map>

namespace autoplay {
namespace {

// The plan looks this many moves ahead, one every `secondsBetweenMoves`.
constexpr int movesAhead = 6;
constexpr float moveSeconds = static_cast<float>(secondsBetweenMoves);
/// The hop of Templates/Run/Player, and the frame of the key.
constexpr float hopSeconds = 0.13f + 1.0f / 60;
constexpr float takeOffSeconds = 0.06f;
constexpr float sampleSeconds = 0.04f;

// How wide a berth it gives.
constexpr float moverBerth = 0.35f;
constexpr float raftBerth = 0.45f;
constexpr float sideBerth = 0.8f;
/// How long a railway without a warning is trusted to stay quiet.
constexpr float quietRailSeconds = 0.8f;
constexpr float shotBerth = 1.1f;
/// A raft more than this off the figure's middle pulls it that much in, as `TerrainTile::landOnTile` does.
constexpr float raftPullFrom = 0.7f;
constexpr float raftPull = 0.75f;
/// A middle column, from which most ways lead on.
constexpr int middleColumn = 1;

/// In the order preferred when two are as good.
constexpr std::optional<Move> moves[] = {
    Move{0, 1, engine::Key::Up},    std::nullopt,
    Move{-1, 0, engine::Key::Left}, Move{1, 0, engine::Key::Right},
    Move{0, -1, engine::Key::Down},
};

/// Where the figure is at the start of a move.
struct Spot {
    int row = 0;
    /// Along the row.
    float x = 0;
    bool riding = false;
};

class Planner {
public:
    explicit Planner(const Field& field) : field(field) {}

    /// The best move from where the figure is; none to stay.
    std::optional<Move> choose() {
        const Spot start{field.row, field.x, field.riding};
        double best = -1e18;
        std::optional<Move> chosen;
        for (const std::optional<Move>& move : moves) {
            const double score = valueOf(start, 0, move);
            if (score > best + 1e-9) {
                best = score;
                chosen = move;
            }
        }
        return chosen;
    }

private:
    static constexpr double doomed = -1e6;

    float xAt(const Lane& lane, const Spot& spot, float since, float now) const {
        return spot.riding ? spot.x + lane.drift * (now - since) : spot.x;
    }

    /// Whether the figure lives through `from` to `to` at `spot`, which holds at the time `since`.
    bool isSafe(const Lane& lane, const Spot& spot, float since, float from, float to) const {
        for (float now = from; now <= to + 1e-4f; now += sampleSeconds) {
            const float x = xAt(lane, spot, since, now);
            if (!lane.isWithinSides(x, now, field.scrollDrift, sideBerth)) {
                return false;
            }
            if (static_cast<float>(lane.row - field.stormRow) - field.stormPace * now < 1) {
                return false;
            }
            const int column = lane.columnAt(x);
            const Cell* cell = lane.cell(column);
            switch (lane.kind) {
            case TerrainType::train:
                if (lane.trainWarning || now > quietRailSeconds) {
                    return false;
                }
                [[fallthrough]];
            case TerrainType::road:
                for (const Mover& mover : lane.movers) {
                    if (mover.deadly && std::abs(mover.x + lane.drift * now - x) < mover.reach + moverBerth) {
                        return false;
                    }
                }
                break;
            case TerrainType::water:
            case TerrainType::chasm:
                if (!spot.riding && (!cell || cell->deadly)) {
                    return false;
                }
                break;
            default:
                if (cell && (cell->deadly || cell->trap)) {
                    return false;
                }
            }
            for (const auto& [huntX, huntY] : field.hunters) {
                if (std::abs(huntX - column) + std::abs(huntY - lane.row) <= 1) {
                    return false;
                }
            }
            if (cell && now < 2 * sampleSeconds) {
                const engine::Vec3 place = lane.slice->object().toWorld({cell->x, 0, 0});
                for (const engine::Vec3& shot : field.shots) {
                    if (glm::length(engine::Vec2(shot - place)) < shotBerth) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    /// Where `move` from `spot` at step `step` leads, or nothing if it cannot be made there.
    std::optional<Spot> after(const Spot& spot, int step, const Move& move, float& landing) const {
        const Lane* from = field.lane(spot.row);
        const Lane* to = field.lane(spot.row + move.rows);
        if (!from || !to) {
            return std::nullopt;
        }
        const float now = static_cast<float>(step) * moveSeconds;
        const int column = from->columnAt(xAt(*from, spot, now, now)) + move.columns;
        const Cell* cell = to->cell(column);
        if (!cell || !cell->open) {
            return std::nullopt;
        }
        landing = now + hopSeconds;
        Spot next{to->row, cell->x, false};
        if (isLethal(to->kind) && cell->deadly) {
            const auto raft = std::ranges::find_if(to->movers, [&](const Mover& mover) {
                return !mover.deadly &&
                       std::abs(mover.x + to->drift * landing - cell->x) <= mover.reach - raftBerth;
            });
            if (raft == to->movers.end()) {
                return std::nullopt;
            }
            const float offset = raft->x + to->drift * landing - cell->x;
            if (std::abs(offset) > raftPullFrom) {
                next.x += std::copysign(raftPull, offset);
            }
            next.riding = true;
            // Carried on to the start of the next step.
            next.x += to->drift * (now + moveSeconds - landing);
        }
        return next;
    }

    double leafValue(const Spot& spot) const {
        const Lane* lane = field.lane(spot.row);
        const int column = lane ? lane->columnAt(spot.x) : 0;
        double value = 3.0 * spot.row - 0.2 * std::abs(column - middleColumn);
        if (spot.riding && lane && lane->drift != 0) {
            // How long the raft may still be ridden before it carries the figure off.
            const float end = static_cast<float>(movesAhead) * moveSeconds;
            const float x = spot.x;
            float seconds = 0;
            while (seconds < 1.5f && lane->isWithinSides(x + lane->drift * seconds, end + seconds,
                                                         field.scrollDrift, sideBerth)) {
                seconds += 0.1f;
            }
            value -= 4.0 * (1.5 - seconds);
        }
        return value;
    }

    double valueOf(const Spot& spot, int step, const std::optional<Move>& move) {
        const Lane* lane = field.lane(spot.row);
        if (!lane) {
            return doomed;
        }
        const float now = static_cast<float>(step) * moveSeconds;
        const float then = now + moveSeconds;
        Spot next = spot;
        if (!move) {
            if (!isSafe(*lane, spot, now, now, then)) {
                return doomed + step;
            }
            next.x = xAt(*lane, spot, now, then);
        } else {
            float landing = 0;
            const std::optional<Spot> reached = after(spot, step, *move, landing);
            if (!reached) {
                return doomed * 2;
            }
            next = *reached;
            const Lane& target = *field.lane(next.row);
            if (!isSafe(*lane, spot, now, now, now + takeOffSeconds) ||
                !isSafe(target, next, then, now + takeOffSeconds, then)) {
                return doomed + step;
            }
            if (const Cell* cell = target.cell(target.columnAt(next.x)); cell && cell->finish) {
                // Sooner beats later by more than the rows that a later finish would add on the way.
                return 1e6 - 1000.0 * step;
            }
        }
        return 0.3 * next.row + valueFrom(next, step + 1);
    }

    double valueFrom(const Spot& spot, int step) {
        if (step == movesAhead) {
            return leafValue(spot);
        }
        const auto key = std::make_tuple(spot.row, std::lround(spot.x * 5), spot.riding, step);
        if (const auto known = memo.find(key); known != memo.end()) {
            return known->second;
        }
        double best = doomed * 2;
        for (const std::optional<Move>& move : moves) {
            best = std::max(best, valueOf(spot, step, move));
        }
        memo[key] = best;
        return best;
    }

    const Field& field;
    std::map<std::tuple<int, long, bool, int>, double> memo;
};

} // namespace

std::optional<Move> chooseMove(const Field& field) {
    return Planner(field).choose();
}

std::string causeOfDeath(const Field& field) {
    const Lane* lane = field.lane(field.row);
    if (!lane) {
        return "lost from sight";
    }
    if (field.row <= field.stormRow + 1) {
        return "caught by the storm";
    }
    if (!lane->isWithinSides(field.x, 0, 0, 0.5f)) {
        return "carried off the side";
    }
    switch (lane->kind) {
    case TerrainType::road:
        return "run over";
    case TerrainType::water:
        return "drowned";
    case TerrainType::chasm:
        return "fallen";
    case TerrainType::train:
        return "hit by the train";
    default:
        return "hit";
    }
}

} // namespace autoplay
