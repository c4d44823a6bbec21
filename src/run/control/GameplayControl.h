#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "engine/render/SortingLayer.h"
#include "engine/tween/Tween.h"
#include "platform/time/DateTime.h"
#include "presentation/ContentKey.h"
#include "terrain/GameType.h"
#include "terrain/ShieldState.h"
#include "terrain/WorldType.h"
#include "ui_framework/radio/Listener.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

struct DailyLevelItem;
class GameCameraController;
struct LevelItem;
class PlayerCharacter;
class PlayerCharacterControl;
class PowerupData;
class TerrainMachine;
class TerrainSlice;
class TerrainTile;

/// Owns the one run that can be under way, from its preparation by the screens to its results.
///
/// Each section below has a source file of its own.
class GameplayControl : public SingletonBehaviour<GameplayControl> {
public:
    using Member = std::shared_ptr<const PlayerCharacter>;
    /// In the order of play.
    using Team = std::vector<Member>;

    /// One shadow sprite of the figure in play.
    struct ShadowUnderPlayer {
        bool IsValid() const { return shadow.get() != nullptr; }
        /// Shrinks and grows back; `loops` of -1 is for ever.
        void PunchScaleInAndOut(float durationIn, float durationOut, int loops);
        void KillAndReset();

        engine::Ref<engine::Object> shadow;
        engine::Vec3 scale{1};
        engine::Tween runningTween;
    };

    static void describe(engine::Type<GameplayControl>& type);

    // Boot, preparation and queries: GameplayControl.cpp

    void bootstrap();

    void SetCurrLevel(std::string_view level) { _currLevel = level; }
    void SetNewPlayerCharacter(Team team);
    void SetWorldType(WorldType value);
    void SetGameType(GameType value) { _gameType = value; }
    /// Sets everything for a regular run of `level` with the saved team.
    void prepareRegularRun(std::string_view level);
    void SetDailyLevel(Team team, int seed, const DailyLevelItem& dailyLevel);

    /// Empty until a level has been chosen.
    const std::string& GetCurrLevel() const { return _currLevel; }
    GameType GetCurrGameType() const { return _gameType; }
    WorldType GetCurrWorldType() const { return _worldType; }
    bool isActiveDailyMission() const { return _gameType == GameType::DAILY_GAME; }

    const Team& GetPlayerCharacterList() const { return _playCharList; }
    int GetCurrPlayerIndex() const { return _currPlayerChar; }
    /// Null when the team has no member at the current index.
    Member GetCurrPlayer() const;
    engine::Object* GetPlayerCharacterObject() const;
    bool IsPlayerCharacterReady() const { return GetPlayerCharacterObject() != nullptr; }
    engine::Vec3 characterWorldPosition() const;

    /// How far sideways a figure on a row may be carried before it dies: between `left` and `right`, as world
    /// x less `origin`.
    struct SideLimits {
        float origin = 0;
        float left = 0;
        float right = 0;
    };
    SideLimits sideLimitsOf(const TerrainSlice& row) const;
    engine::Vec2 characterViewportPosition() const;
    /// What is drawn over the defeat pose to show what struck the member, while they lie there.
    std::vector<const engine::Renderer*> partsShownOverFigure() const;
    bool CanCurrPlayerSeeStars() const;

    int GetCurrCrystals() const { return _crystals; }
    int GetCurrStars() const { return _stars; }
    int GetCurrTickets() const { return _tickets; }
    void IncCrystals();
    void IncStars();
    void IncTickets();

    /// Abandons the run without results and goes home.
    static void PointerToHubForceClear();
    /// Drops `target` into its place from `fromYPosition` above.
    static void AnimSimulate(engine::Object& target, float fromYPosition, float duration, engine::Ease ease);

    // Resets and the start: GameplayControlStart.cpp

    /// Builds the field afresh from the level's file.
    void resetLevel();
    /// Empties the field.
    void HardResetLevel();
    void clearLevel();
    void startGame();
    void RestartLevel();

    // Input, pauses and the checks of each frame: GameplayControlPlay.cpp

    void EnableInput() { enableInput(true); }
    void DisableInput() { enableInput(false); }
    void enableTouchInput(bool enabled);
    void enableKeyboardInput(bool enabled);

    void SetPause(bool pause, bool showMenu, bool ignoreDeath);
    void SetTimeFreeze(bool freeze);
    void SetCutscene(bool value) { InCutscene = value; }
    bool isPaused() const { return _isPaused; }
    bool isTimeFreeze() const { return _isTimeFreeze; }
    bool IsGamePaused() const { return _isPaused || _isTimeFreeze; }

    bool checkForPlayerSlice(const TerrainSlice* slice) const;
    /// Kills a player who is on the storm's row or behind it.
    void checkForPlayerDeath(const TerrainSlice* deathSlice);

    // Shields, hits and webs: GameplayControlHits.cpp

    /// `count` is how many hits it takes; -1 is any number.
    void SetShieldState(ShieldState state, int count = -1);
    ShieldState GetShieldState() const { return _shieldState; }
    void playerTempInvuln();
    void playerHit(engine::Object* whatHitThem);
    bool isPlayerSafeFrom(const engine::Object* target) const;
    bool willPlayerDestroy(const engine::Object* target) const;
    void ShieldHit();

    // Deaths and respawns: GameplayControlDeaths.cpp

    /// Without a killer, the player has fallen behind or left the field.
    void playerDied(engine::Object* whatKilledThem);
    void playerDidFallBehind();
    void SpawnNewCharacter();

    // The ends of a run: GameplayControlEnd.cpp

    void endGameNotif(bool forceFail = false);
    /// True as the revive offer opens, false as the player takes it.
    void SetContinuePause(bool pause);
    /// The revive offer has closed untaken.
    void EndAfterContinue();
    void ForceWinGame();
    /// Loses the run, with no revive offer.
    void ForceFailGame();
    /// Abandons the run, with no results.
    void SilentKillGame(bool callEndEvent);
    void CleanResetAfterSkipPrompt();
    /// Tells the backend how the run went: it pays the pickups of a won or daily run, keeps the level's
    /// record or the daily leaderboard, and gives the team experience. `completion` takes its success.
    void SendRunReport(std::string levelName, const Team& deaths, bool win, bool firstDailyLevelToday = false,
                       std::function<void(bool)> completion = {}) const;

    // The waiting members and the shadows: GameplayControlVisages.cpp

    void CreateVisage();
    void PlayVisageCutscene();
    void ChangeShadowMaterial();
    void FixDepth();
    /// The first shadow that is showing, or null.
    ShadowUnderPlayer* activeShadow();
    const std::shared_ptr<engine::Material>& playerShadow() const { return shadowInstance; }

    engine::Signal<> OnGameStarted;
    /// The record is null for a level that is not in the catalogue.
    engine::Signal<const LevelItem*> OnGameStartedWithLevel;
    /// Not raised by a win.
    engine::Signal<> OnGameEnded;

    engine::Ref<TerrainMachine> terrain;
    engine::Ref<PlayerCharacterControl> character;
    engine::Ref<GameCameraController> cameraController;
    /// The short protection after a respawn.
    std::shared_ptr<PowerupData> defaultInvuln;
    bool showDebugs = false;

    bool playerIsAlive = false;
    bool gameIsActive = false;
    bool gameHasEnded = true;
    bool isEnteringAfterSkip = false;
    bool movementPrevented = false;
    /// No input, hits or checks.
    bool InCutscene = false;

    int DeathCount = 0;
    int DeathBySpikeCount = 0;
    int DeathByWaterCount = 0;
    int TilesCrumbled = 0;
    int WaterSlicesCrossed = 0;
    int EnemiesDestroyed = 0;
    int AbilitiesActivated = 0;
    platform::DateTime LevelStartTimeUTC;
    /// Each member's experience as the run began.
    std::vector<int> previousCharactersXPs;

private:
    void onCreate() override;
    void onFrame() override;

    /// Calls `step` after `seconds` of real time, unless the run is reset or abandoned first.
    void later(float seconds, engine::Action step);
    void cancelPendingSteps();
    void observeRun();
    const LevelItem* levelItem() const;
    /// Messages the figure in play and all below it, if there is one.
    void tellFigure(std::string_view message, const engine::Value& argument = {}) const;
    /// Shows `effect` on the figure; it goes back to its pool when the figure leaves, if not before.
    engine::Object* playEffect(const engine::Object* effect);

    void resetRun(bool rebuildField);
    void disableFigure();
    /// Draws `killer` over the figure's defeat pose until the figure leaves, so that the death shows its
    /// cause.
    void showWhatStruck(engine::Object* killer);
    /// Draws the mark of the deadly side limit that the member went past over their defeat pose, for a limit
    /// has nothing that strikes. The mark lies on the ground, where what carried them there covers it.
    void showLimitPassed(const TerrainSlice& row);
    void raiseOverFigure(engine::Renderer& part, engine::SortingLayer layer, int order);
    void lowerWhatStruck();
    void returnEffects();
    void destroyFigures();
    void openScene();
    void CrossFadeLevelMusic() const;
    void resetCounters();
    void makeFigures();
    /// Logs and fails the run unless the member at `index` can be put on the field.
    bool checkMember(int index);
    bool checkTeam();
    void placeFirstMember();
    void showAbility() const;
    void logRunStart() const;
    void rememberExperience();

    void enableInput(bool enabled);
    void listenForInput();
    void stopListening();
    void playerDidInput();
    void beginTapToMoveLesson();
    bool isBeyondSideLimit(const TerrainSlice& row) const;
    void playerWentPastSideLimit(const TerrainSlice& row);
    /// The player is out of play, the field stands still and input is off.
    void haltPlay();

    void toggleGodMode();
    void watchWebPrompt();
    static void hideWebPrompt(bool instant);
    void catchInWeb();
    void releaseFromWeb();

    struct Death;
    Death classifyDeath(engine::Object* killer);
    Death drown();
    Death fallIntoChasm();
    void followDeath();
    TerrainTile& findRespawnTile() const;
    void dropIn();
    void finishRespawn();

    void endDailyRun();
    void endWithReward();
    void endAsLoss();
    void closeRun();
    void celebrate();
    void DoFinishLineEvent() const;
    void VictoryEnding();
    /// Marks the level completed; answers its award, if this is the first time.
    std::optional<std::string> claimFirstReward() const;
    void showResults(bool win, std::optional<std::string> rewards = {}) const;
    void stopAmbience() const;

    engine::Ref<engine::Object> victoryParticle;
    engine::Ref<engine::Object> splashParticle;
    engine::Ref<engine::Object> hitParticle;
    engine::Ref<engine::Object> hitShieldParticle;
    engine::Ref<engine::Object> fallParticle;
    engine::Ref<engine::Object> visageParticle;
    engine::Ref<engine::Object> visageParticleRevive;
    std::shared_ptr<PowerupData> godModeInvuln;
    std::shared_ptr<engine::Material> shadowMaterial;
    SoundKey playerFallSoundKey;
    SoundKey levelWinSoundKey;
    SoundKey futureLevelMusic;
    SoundKey desertLevelMusic;
    SoundKey seaLevelMusic;
    SoundKey caveLevelMusic;
    SoundKey snowLevelMusic;
    SoundKey mountainLevelMusic;
    SoundKey jungleLevelMusic;
    SoundKey hubMusic;

    std::string _currLevel;
    GameType _gameType = GameType::NONE;
    WorldType _worldType = WorldType::NONE;
    Team _playCharList;
    int _currPlayerChar = 0;
    /// One figure for each member.
    std::vector<engine::Ref<engine::Object>> _characterPrefabsList;
    std::vector<engine::Ref<engine::Object>> _playedVFX;
    /// What struck the member last, each part with where it is drawn when nothing has struck.
    struct RaisedPart {
        engine::Ref<engine::Renderer> part;
        engine::SortingLayer layer;
        int order = 0;
    };
    std::vector<RaisedPart> raisedHazard;

    std::shared_ptr<engine::Material> shadowInstance;
    std::vector<ShadowUnderPlayer> shadowObjects;
    engine::Ref<engine::Object> visage1;
    engine::Ref<engine::Object> visage2;
    bool visageReadyToFly = false;
    /// A member is dropping in.
    bool visagingIn = false;

    int _crystals = 0;
    int _stars = 0;
    int _tickets = 0;
    ShieldState _shieldState = ShieldState::NONE;
    int _shieldHitCount = -1;
    bool _isPaused = false;
    bool _isTimeFreeze = false;
    /// The field waits for a member's first move.
    bool iAmListening = false;

    bool fellIntoSpiderTrap = false;
    int spiderWebTapTarget = 3;
    int spiderWebTapElapsed = 0;
    Corvane::Pulsira::PulsiraRadioSystem::Listener webTapListener;
    engine::Tween webRelease;

    std::string debugDeathReason;
    Team previouslyDeductedLives;
    std::vector<engine::Tween> pendingSteps;
    /// Apart from the pending steps, since it has to outlast the resets that it makes.
    engine::Tween restartSteps;
};
