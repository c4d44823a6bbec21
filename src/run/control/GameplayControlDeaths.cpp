/*
 * Carries a member's death through to the next member's return or to the end of the run.
 * `playerDied` is the gate: it lets one death through per life, has the cause classified, shows
 * what struck and halts play. Then `followDeath` either ends the run or starts the chain of
 * `SpawnNewCharacter`, `dropIn` and `finishRespawn`. The waits between these steps go through
 * `later`, so cancelling the pending steps breaks the chain wherever it stands. `playerIsAlive`
 * stays false and `visagingIn` marks the newcomer's arrival until the last step hands control
 * back.
 */
#include "core/notifications/NotificationServer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "presentation/sound/SoundController.h"
#include "run/camera/DarkenScene.h"
#include "run/control/GameplayControl.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/pools/GameParticlePool.h"
#include "run/roster/CharacterSaveController.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "services/haptics/HapticsController.h"
#include "terrain/enemies/EnemyControl.h"
#include "terrain/enemies/EnemyProjectile.h"
#include "terrain/grid/Scenery.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/grid/TerrainTile.h"
#include "terrain/movers/EnemyMoverCollision.h"
#include "ui_framework/PLSR.h"

namespace {

// More than log text: `findRespawnTile` compares the stored reason with it to recognise this kind
// of death.
constexpr std::string_view fellBehind = "player fell behind";

// Real seconds, each counted from the step before.
constexpr float untilRespawn = 0.5f;
// With the wait before it and the one after it, a member is back in play 0.5 + 0.5 + 1 = 2 seconds
// after the death.
constexpr float untilDrop = 0.5f;
// Counted from the start of the drop, so it has to be longer than `dropSeconds`: the figure lands
// after 0.5 and stands for another 0.5 before it can be moved.
constexpr float untilBackInPlay = 1;
constexpr float untilRunEnd = 0.95f;

constexpr float dropHeight = 4;
constexpr float dropSeconds = 0.5f;

// Climbs from the object through its parents. The root counts as being within itself.
bool isWithin(const engine::Object& object, const engine::Object& root) {
    for (const engine::Object* step = &object; step; step = step->parent()) {
        if (step == &root) {
            return true;
        }
    }
    return false;
}

/// The figure's picture is the first part that stands; its shadow lies on the ground.
const engine::Renderer* pictureOf(const engine::Object& figure) {
    // Parts on the "Ground" layer or below are passed over. A figure that has nothing above that
    // layer gives null, and callers then raise nothing.
    for (const engine::Renderer* part : figure.findAllInChildren<engine::Renderer>()) {
        if (part->sortingLayer() > engine::SortingLayer::parse("Ground")) {
            return part;
        }
    }
    return nullptr;
}

} // namespace

/// How a member died.
struct GameplayControl::Death {
    /// For analytics, which do not hear of a death without one.
    std::string_view cause;
    /// The trigger with which the figure acts it out.
    std::string_view look = "Struck";
};

// Deaths

void GameplayControl::playerDidFallBehind() {
    // Set before the death is handled, because the respawn later reads it to choose a tile.
    debugDeathReason = fellBehind;
    playerDied(nullptr);
}

void GameplayControl::playerDied(engine::Object* whatKilledThem) {
    // Total invulnerability also covers falling behind, since that comes through here too. The
    // second test stops a repeated hit: the flag is cleared right below, so two hazards in one
    // frame cost one member.
    if (_shieldState == ShieldState::TOTAL_INVULN || !playerIsAlive) {
        return;
    }
    playerIsAlive = false;
    PLSR::Send("KillRunningPowerups");
    hideWebPrompt(true);
    fellIntoSpiderTrap = false;

    // Call this once per death: besides naming the cause, it plays effects, posts notifications
    // and raises the death counters.
    const Death death = classifyDeath(whatKilledThem);
    if (!death.cause.empty()) {
        MirelayAnalyticsController::logPlayerDied(death.cause, _currLevel);
    }
    ZDebug::LogCornflowerBlue("player was hit by {}",
                              whatKilledThem ? std::string_view(whatKilledThem->name()) : "");
    NotificationServer::postNotification("PlayerDied", character->AliveTime);
    NotificationServer::postNotification("PlayerCharacterNoLongerInLevel", character->AliveTime);

    tellFigure("PlayAnim", "death");
    tellFigure("setTrigger", death.look);
    showWhatStruck(whatKilledThem);
    haltPlay();
    if (const auto haptics = HapticsController::instance()) {
        haptics->TriggerHaptic(HapticType::ImpactHeavy);
    }
    ++DeathCount;
    character->characterObject->setLocalScale(engine::Vec3(1));
    followDeath();
}

// `_currPlayerChar` still points at the member who died. In a team of three, index 1 gives 2 >= 3,
// so a respawn follows; index 2 gives 3 >= 3, and the run ends.
void GameplayControl::followDeath() {
    if (_currPlayerChar + 1 >= std::ssize(_playCharList)) {
        DarkenScene::DarkenSceneLerp(2, 0.85f);
        later(untilRunEnd, [this] { endGameNotif(); });
        return;
    }
    // Daily runs cost no lives. In other runs the payer is also remembered in
    // `previouslyDeductedLives`. The team's last member has returned above, so no life is taken
    // for them here.
    if (!isActiveDailyMission()) {
        CharacterSaveController::instance()->AdjustCharacterLives(GetCurrPlayer(), -1);
        previouslyDeductedLives.push_back(GetCurrPlayer());
    }
    later(untilRespawn, [this] { SpawnNewCharacter(); });
}

void GameplayControl::showWhatStruck(engine::Object* killer) {
    // Earlier parts go back first. Otherwise a part struck with twice would have its raised order
    // saved as its normal one.
    lowerWhatStruck();
    const engine::Object* figure = GetPlayerCharacterObject();
    // A row that drowns or swallows a member lies under them anyway, and its art is shared with its
    // neighbours.
    if (!killer || !figure || killer->get<TerrainSlice>()) {
        return;
    }
    const engine::Renderer* picture = pictureOf(*figure);
    if (!picture) {
        return;
    }
    for (engine::Renderer* part : killer->findAllInChildren<engine::Renderer>()) {
        // The member stands on the tile that kills them, and hangs from it.
        if (isWithin(part->object(), *figure) || isWithin(part->object(), character->object())) {
            continue;
        }
        // Parts on another layer, or already in front, keep their place. With the picture at order
        // 5, a part at 3 or 5 moves to 6 and a part at 8 stays.
        if (part->sortingLayer() == picture->sortingLayer() &&
            part->sortingOrder() <= picture->sortingOrder()) {
            raiseOverFigure(*part, picture->sortingLayer(), picture->sortingOrder() + 1);
        }
    }
}

void GameplayControl::showLimitPassed(const TerrainSlice& row) {
    lowerWhatStruck();
    const engine::Object* figure = GetPlayerCharacterObject();
    const engine::Renderer* picture = figure ? pictureOf(*figure) : nullptr;
    if (!picture) {
        return;
    }
    // The side is judged from the row's own origin, not from world zero. With an origin of 2, a
    // member at x 6.5 went past the right limit, and one at -3 past the left.
    const bool pastTheRight = characterWorldPosition().x > sideLimitsOf(row).origin;
    for (const SideLimitMark* mark : row.object().findAllInChildren<SideLimitMark>()) {
        if (mark->marksRightLimit() != pastTheRight) {
            continue;
        }
        // Raised without comparing layers, unlike what struck a member, because a mark lies on the
        // ground layer and would fail that comparison.
        for (engine::Renderer* part : mark->object().findAllInChildren<engine::Renderer>()) {
            raiseOverFigure(*part, picture->sortingLayer(), picture->sortingOrder() + 1);
        }
    }
}

void GameplayControl::raiseOverFigure(engine::Renderer& part, engine::SortingLayer layer, int order) {
    // The old layer and order must be saved before the two setters overwrite them;
    // `lowerWhatStruck` restores from this entry.
    raisedHazard.push_back({&part, part.sortingLayer(), part.sortingOrder()});
    part.setSortingLayer(layer);
    part.setSortingOrder(order);
}

std::vector<const engine::Renderer*> GameplayControl::partsShownOverFigure() const {
    std::vector<const engine::Renderer*> parts;
    for (const RaisedPart& raised : raisedHazard) {
        // A raised part can be gone before the figure leaves, so its reference is tested here and
        // again when it is lowered.
        if (raised.part) {
            parts.push_back(raised.part.get());
        }
    }
    return parts;
}

void GameplayControl::lowerWhatStruck() {
    // Taking the list out leaves it empty, so a second call does nothing.
    for (const auto& [part, layer, order] : std::exchange(raisedHazard, {})) {
        if (part) {
            part->setSortingLayer(layer);
            part->setSortingOrder(order);
        }
    }
}

// The first match decides. A row counts when it is lethal, and a tile when it is a spike trap;
// otherwise the later checks go on, down to the unknown cause. Results that give one value or none
// keep the look "Struck".
GameplayControl::Death GameplayControl::classifyDeath(engine::Object* killer) {
    if (!killer) {
        ZDebug::LogCornflowerBlue("{}", fellBehind);
        return {"Fell Behind", "BlownAway"};
    }
    const auto* row = killer->get<TerrainSlice>();
    if (row && row->IsSliceLethal()) {
        // Any lethal row that is not water is treated as a chasm.
        return row->terrainType() == TerrainType::water ? drown() : fallIntoChasm();
    }
    if (killer->get<EnemyMoverCollision>() || killer->get<EnemyControl>()) {
        ZDebug::Log("player was hit by enemy {}", killer->name());
        playEffect(hitParticle);
        return {"PlayerDiedFromEnemy"};
    }
    if (const auto* tile = killer->get<TerrainTile>(); tile && tile->IsTileASpikeTrap()) {
        ZDebug::Log("player was hit by spiketrap {}", killer->name());
        NotificationServer::postNotification("PlayerDiedToSpike");
        playEffect(hitParticle);
        ++DeathBySpikeCount;
        return {"PlayerDiedFromSpike"};
    }
    if (killer->get<EnemyProjectile>()) {
        ZDebug::Log("player was hit by arrow {}", killer->name());
        playEffect(hitParticle);
        // The empty cause keeps this death out of the analytics, while the figure still acts out
        // "Struck".
        return {};
    }
    return {"PlayerDiedFromUnknownCauses"};
}

GameplayControl::Death GameplayControl::drown() {
    NotificationServer::postNotification("PlayerDiedFromWater");
    ++DeathByWaterCount;
    const Scenery* scenery = terrain ? terrain->object().get<Scenery>() : nullptr;
    const engine::Ref<engine::Object> worldSplash = scenery ? scenery->splash() : nullptr;
    // The world's own splash is preferred, with the common one as fallback. The effect bypasses
    // `playEffect`, so it is not listed with those that go back as the figure leaves. Its
    // condition turns true when the next member arrives, when the player lives again or when the
    // run is no longer active.
    GameParticlePool::NextParticle(
        worldSplash ? worldSplash : splashParticle, GetPlayerCharacterObject(), false,
        whileAlive([this] { return playerIsAlive || !gameIsActive || visagingIn; }));
    return {"PlayerDiedFromWater", "Drowned"};
}

GameplayControl::Death GameplayControl::fallIntoChasm() {
    playEffect(fallParticle);
    tellFigure("StartFalling");
    SoundController::playSoundEvent(playerFallSoundKey);
    return {"PlayerDiedFromChasm", "Fallen"};
}

// Respawns

void GameplayControl::SpawnNewCharacter() {
    // Raised before the check, so that `checkMember` tests the newcomer. If that fails, it has
    // already failed the run, and nothing more may be set up here.
    ++_currPlayerChar;
    ZDebug::Log("spawnCount: {}/{}", _currPlayerChar, _playCharList.size());
    disableFigure();
    if (!checkMember(_currPlayerChar)) {
        return;
    }
    // A revive has just switched input on, and a member must not hop before they have landed.
    DisableInput();
    // From here on `tellFigure` and `playEffect` address the newcomer, so the old figure has to be
    // disabled before this line.
    character->characterObject = _characterPrefabsList[_currPlayerChar];
    TerrainTile& tile = findRespawnTile();
    character->teleportTo(&tile);

    visagingIn = true;
    if (engine::Object* beacon = GameParticlePool::NextParticle(visageParticleRevive, &tile.object())) {
        beacon->setParent(&tile.object());
    }
    SoundController::playSoundEvent("CHR_VisageBegin");
    hideWebPrompt(true);
    later(untilDrop, [this] { dropIn(); });
    // At index 0 nobody came before, and reading index -1 would be out of bounds.
    if (_currPlayerChar > 0) {
        NotificationServer::postNotification("CharacterDied", _playCharList[_currPlayerChar - 1]);
    }
}

TerrainTile& GameplayControl::findRespawnTile() const {
    // Must be read before the teleport, while the control still holds the tile of the death. That
    // tile also serves when the terrain finds no other.
    TerrainTile& deathTile = *character->currentTile;
    TerrainTile* found = terrain->FindNextRespawnTile(deathTile.yIndex, debugDeathReason == fellBehind);
    return found ? *found : deathTile;
}

void GameplayControl::dropIn() {
    engine::Object& figure = *character->characterObject;
    character->show();
    SoundController::playSoundEvent("CHR_VisageExplode");
    tellFigure("PlayAnim", "victory");
    ChangeShadowMaterial();
    FixDepth();

    // The shadow is kept by reference because `activeShadow` finds one that is showing and would
    // miss it once hidden. It is hidden during the drop and comes back in the step below, where it
    // is tested again since it may be gone by then.
    const engine::Ref<engine::Object> shadow = activeShadow() ? activeShadow()->shadow : nullptr;
    if (shadow) {
        shadow->setActive(false);
    }
    AnimSimulate(figure, dropHeight, dropSeconds, engine::Ease::InSine);
    later(untilBackInPlay, [this, shadow] {
        if (shadow) {
            shadow->setActive(true);
        }
        finishRespawn();
    });
}

// The protection is set before `playerIsAlive`, so `playerDied` does not accept a new death until
// the newcomer has it. `visagingIn` is cleared last, after control has been handed back.
void GameplayControl::finishRespawn() {
    terrain->startMoving();
    tellFigure("TurnAbilityOn");
    SoundController::playSoundEventWithHaptic("CHR_Respawn", GetPlayerCharacterObject());
    playerTempInvuln();
    showAbility();
    playerIsAlive = true;
    listenForInput();
    EnableInput();
    NotificationServer::postNotification("CharacterSpawnFinished", GetCurrPlayer());
    visagingIn = false;
}
