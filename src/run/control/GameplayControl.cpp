/*
 * Boots the run's controller, prepares regular and daily runs, and answers questions about the
 * member in play. Booting leaves the figure hidden with input off and subscribes to the
 * notifications that drive deaths, hits and counters. Preparing a run stores a game type, a level
 * and a team whose index starts at 0, and the queries read that state. The figure itself is
 * reached through `character`, so it can be null while a team is already set. Delayed steps and
 * effects go through small helpers that remember them for later cleanup.
 */
#include "run/control/GameplayControl.h"

#include "core/notifications/NotificationServer.h"
#include "engine/base/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "run/abilities/CharacterAbility.h"
#include "run/camera/GameCameraController.h"
#include "run/player/PlayerCharacterControl.h"
#include "run/pools/GameParticlePool.h"
#include "run/powerups/PowerupData.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/hub/HubPanel.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/levels/LevelRand.h"
#include "terrain/pieces/GamePieceController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPanel.h"
#include "ui_framework/PLSR.h"

void GameplayControl::describe(engine::Type<GameplayControl>& type) {
    type.field("terrain", &GameplayControl::terrain);
    type.field("character", &GameplayControl::character);
    type.field("cameraController", &GameplayControl::cameraController);
    type.field("showDebugs", &GameplayControl::showDebugs);
    type.field("defaultInvuln", &GameplayControl::defaultInvuln);
    type.field("godModeInvuln", &GameplayControl::godModeInvuln);
    type.field("shadowMaterial", &GameplayControl::shadowMaterial);

    type.field("victoryParticle", &GameplayControl::victoryParticle);
    type.field("splashParticle", &GameplayControl::splashParticle);
    type.field("hitParticle", &GameplayControl::hitParticle);
    type.field("hitShieldParticle", &GameplayControl::hitShieldParticle);
    type.field("fallParticle", &GameplayControl::fallParticle);
    type.field("visageParticle", &GameplayControl::visageParticle);
    type.field("visageParticleRevive", &GameplayControl::visageParticleRevive);

    type.field("playerFallSoundKey", &GameplayControl::playerFallSoundKey);
    type.field("levelWinSoundKey", &GameplayControl::levelWinSoundKey);
    type.field("futureLevelMusic", &GameplayControl::futureLevelMusic);
    type.field("desertLevelMusic", &GameplayControl::desertLevelMusic);
    type.field("seaLevelMusic", &GameplayControl::seaLevelMusic);
    type.field("caveLevelMusic", &GameplayControl::caveLevelMusic);
    type.field("snowLevelMusic", &GameplayControl::snowLevelMusic);
    type.field("mountainLevelMusic", &GameplayControl::mountainLevelMusic);
    type.field("jungleLevelMusic", &GameplayControl::jungleLevelMusic);
    type.field("hubMusic", &GameplayControl::hubMusic);
    // The target is static, so the lambda accepts the instance that the binding hands over and
    // ignores it.
    type.method("PointerToHubForceClear", [](GameplayControl&) { PointerToHubForceClear(); });
}

// Boot

void GameplayControl::onCreate() {
    registerSelf();
    PLSR::Listener(*this, "RestartLevel", &GameplayControl::RestartLevel);
    // The first level's lesson in hopping, which no step's trigger opens. Once: a respawn or a retry of the
    // level asks again, and the lesson is not given twice.
    PLSR::Listener(
        "ShowTapToMoveTutorial",
        [](const PLSR::Arguments& arguments) {
            const auto tutorials = TutorialController::instance();
            // A send without arguments, or one whose first argument yields no string, leaves the
            // id empty, and the lesson is then skipped without an error.
            const std::optional<std::string> id =
                arguments.empty() ? std::nullopt : arguments.front().get<std::string>();
            if (const TutorialDefinitionPtr definition =
                    tutorials && id ? tutorials->tutorialDefinitionWithID(*id) : nullptr) {
                TutorialPanel::displayTutorial(definition);
            }
        },
        true, this);
    watchWebPrompt();
}

// The order matters: the character receives the terrain's offset and angle as they stand after the
// terrain's own bootstrap. The fields used here are dereferenced unchecked, so they must be
// assigned before this is called.
void GameplayControl::bootstrap() {
    // The run works on its own copy, so a change made to it does not reach the shared
    // `shadowMaterial`.
    shadowInstance = shadowMaterial->copy();
    GamePieceController::instance()->bootstrap();
    cameraController->reset();
    terrain->bootstrap();
    character->bootstrap(terrain->terrainYOffset, terrain->terrainAngle);
    character->hide();
    DisableInput();
    cameraController->ToggleCamera(false);
    observeRun();
}

void GameplayControl::observeRun() {
    // The inner lambda outlives this call. That holds because `counter` refers to a member of this
    // object; passing a local here would leave the observer with a dangling reference.
    const auto count = [this](std::string_view notification, int& counter) {
        NotificationServer::addObserver(*this, notification, [&counter] { ++counter; });
    };
    NotificationServer::addObserver(*this, "CharacterIsBelowDeathThreshold",
                                    &GameplayControl::playerDidFallBehind);
    // A notification that carries no object reaches `playerHit` as a null hitter.
    NotificationServer::addObserver(*this, "CharacterIsHit", [this](const engine::Value& hitter) {
        playerHit(hitter.valueOr(engine::Ref<engine::Object>()));
    });
    NotificationServer::addObserver(*this, "PlayerToggleGodMode", &GameplayControl::toggleGodMode);
    NotificationServer::addObserver(*this, "TutePauseGame", [this](const engine::Value& pause) {
        SetPause(pause.as<bool>(), false, false);
    });
    NotificationServer::addObserver(*this, "GameExited", &GameplayControl::clearLevel);
    count("CrumblingTiles", TilesCrumbled);
    count("PlayerJumpedOffWaterSlice", WaterSlicesCrossed);
    count("PlayerDestroyedEnemy", EnemiesDestroyed);
    count("PlayerActivatedAbility", AbilitiesActivated);
}

// Preparation

void GameplayControl::SetNewPlayerCharacter(Team team) {
    // The index belongs to the list and is reset with it. Otherwise an index of 2 left from a team
    // of three would point past the end of a team of one.
    _playCharList = std::move(team);
    _currPlayerChar = 0;
}

void GameplayControl::SetWorldType(WorldType value) {
    _worldType = value;
    ZDebug::LogLtBlue("SetWorldType() {}", engine::enumName(value));
}

// The level must be set before `levelItem()` is asked, since that looks up the current level. The
// theme is put in upper case to match the enumerator names; a level without a record, or a theme
// that names no world, ends as `WorldType::NONE`.
void GameplayControl::prepareRegularRun(std::string_view level) {
    SetGameType(GameType::REGULAR_GAME);
    SetNewPlayerCharacter(CharacterSaveController::instance()->GetTeamList());
    SetCurrLevel(level);
    const LevelItem* item = levelItem();
    const std::string theme = item ? text::toUpper(item->theme) : "";
    SetWorldType(engine::enumNamed<WorldType>(theme).value_or(WorldType::NONE));
}

// Both random sources start from the same number, so equal seeds start both in the same state. A
// negative seed is legal: the cast wraps it, so -1 becomes 18446744073709551615 for the engine's
// source, while `LevelRand` gets the text "-1". Without level data, the daily item's `levelSrc`
// serves as the level's id.
void GameplayControl::SetDailyLevel(Team team, int seed, const DailyLevelItem& dailyLevel) {
    SetGameType(GameType::DAILY_GAME);
    SetCurrLevel(dailyLevel.levelData ? dailyLevel.levelData->levelId : dailyLevel.levelSrc);
    engine::random::seed(static_cast<std::uint64_t>(seed));
    LevelRand::Init(std::to_string(seed));
    SetNewPlayerCharacter(std::move(team));
}

// Queries

const LevelItem* GameplayControl::levelItem() const {
    // Looked up anew on each call, so the result follows `SetCurrLevel`. It is null for a level
    // that is not in the catalogue, and callers have to check.
    return LevelSaveController::instance()->GetLevelItem(_currLevel);
}

GameplayControl::Member GameplayControl::GetCurrPlayer() const {
    // The index can run past the team, because a respawn raises it before the member is checked.
    // With three members, 0 to 2 give a member and 3 gives null; an empty team gives null at 0 as
    // well.
    const bool exists = _currPlayerChar >= 0 && _currPlayerChar < std::ssize(_playCharList);
    return exists ? _playCharList[_currPlayerChar] : nullptr;
}

engine::Object* GameplayControl::GetPlayerCharacterObject() const {
    // Null both without a character control and while that control has no figure, so callers need
    // just one check.
    return character ? character->characterObject.get() : nullptr;
}

engine::Vec3 GameplayControl::characterWorldPosition() const {
    // Unlike the figure's query, this needs `character` to be assigned, whether or not there is a
    // figure.
    return character->position();
}

engine::Vec2 GameplayControl::characterViewportPosition() const {
    return cameraController->gameCamera->worldToViewport(characterWorldPosition());
}

bool GameplayControl::CanCurrPlayerSeeStars() const {
    const engine::Object* figure = GetPlayerCharacterObject();
    // Without a figure, or without an ability on or below it, the answer is false.
    const auto* ability = figure ? figure->findInChildren<CharacterAbility>() : nullptr;
    return ability && ability->canSeeStars;
}

// Pickups

void GameplayControl::IncCrystals() {
    // The post comes before the count rises, so an observer that runs during it still reads the
    // old number: 4 when the fifth crystal is taken. The stars and tickets below keep the same
    // order.
    NotificationServer::postNotification("CrystalPickup");
    ++_crystals;
}

void GameplayControl::IncStars() {
    NotificationServer::postNotification("StarPickup");
    ++_stars;
}

void GameplayControl::IncTickets() {
    NotificationServer::postNotification("TicketPickup");
    ++_tickets;
}

// Tools of the other sections

void GameplayControl::later(float seconds, engine::Action step) {
    // Steps that have run or been killed are dropped here, so the list does not grow over a long
    // run. Each new step stays listed so that `cancelPendingSteps` can reach it.
    std::erase_if(pendingSteps, [](const engine::Tween& pending) { return !pending.isActive(); });
    pendingSteps.push_back(PLSR::DoIn(seconds, std::move(step)).ownedBy(*this));
}

void GameplayControl::cancelPendingSteps() {
    // The list is emptied before the first kill, so the loop runs over its own copy and a step
    // added meanwhile would go into the fresh list without disturbing it.
    for (const engine::Tween& pending : std::exchange(pendingSteps, {})) {
        pending.kill();
    }
}

void GameplayControl::tellFigure(std::string_view message, const engine::Value& argument) const {
    // Without a figure the message is dropped, so callers may send at any time, even between two
    // members.
    if (engine::Object* figure = GetPlayerCharacterObject()) {
        figure->sendDown(message, argument);
    }
}

engine::Object* GameplayControl::playEffect(const engine::Object* effect) {
    engine::Object* copy = GameParticlePool::NextParticle(effect, GetPlayerCharacterObject(), true);
    // The pool may hand out a copy that is already listed. Each is entered once, so that cleaning
    // up does not meet the same effect twice; a null copy is not entered at all.
    if (copy && std::ranges::find(_playedVFX, copy, &engine::Ref<engine::Object>::get) == _playedVFX.end()) {
        _playedVFX.emplace_back(copy);
    }
    return copy;
}

void GameplayControl::AnimSimulate(engine::Object& target, float fromYPosition, float duration,
                                   engine::Ease ease) {
    // The target must already stand where it is to land, because its current local position
    // becomes the end of the move. At height 1 with `fromYPosition` 4 it jumps to 5 and eases back
    // to 1. A call in the middle of a fall would take the point in the air as the ground.
    const engine::Vec3 place = target.localPosition();
    target.setLocalPosition(place + engine::Vec3(0, fromYPosition, 0));
    target.setRotation(engine::Vec3(0));
    engine::tween::moveLocal(target, place, duration).ease(ease);
}

void GameplayControl::PointerToHubForceClear() {
    // Touches no member, so it works without an instance of this class.
    HubPanel::HardClearToHub();
}
