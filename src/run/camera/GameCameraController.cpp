#include "run/camera/GameCameraController.h"

#include "core/notifications/NotificationServer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/sound/SoundController.h"
#include "run/camera/DarkenScene.h"
#include "run/control/GameplayControl.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "terrain/grid/TerrainMachine.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/grid/TerrainTile.h"
#include "ui_framework/PLSR.h"

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

/// The row by the finish of the tutorial's first level.
constexpr int openingRow = 43;
/// The flight waits until the scene is at least this clear.
constexpr float openingDarkness = 0.3f;
constexpr float flightSeconds = 4;
constexpr float skipSeconds = 0.1f;
constexpr engine::Key skipKeys[] = {engine::Key::Up,    engine::Key::Down,  engine::Key::Left,
                                    engine::Key::Right, engine::Key::Space, engine::Key::W,
                                    engine::Key::A,     engine::Key::S,     engine::Key::D};

void writeGoalBanner() {
    const Ref<GameplayControl> run = GameplayControl::instance();
    const bool hasGoal = !run->isActiveDailyMission();
    if (const auto heading = PLSR::GetValue<Ref<engine::Object>>("TopText")) {
        heading->setActive(hasGoal);
    }
    const auto label = PLSR::GetValue<Ref<LocalizedTextContainer>>("GoalPreviewText");
    if (!hasGoal || !label) {
        return;
    }
    if (const LevelItem* level = LevelSaveController::instance()->GetLevelItem(run->GetCurrLevel())) {
        label->setLocalizationKey("meters", level->goal);
    }
}

} // namespace

void GameCameraController::describe(engine::Type<GameCameraController>& type) {
    type.field("gameCamera", &GameCameraController::gameCamera);
    type.field("extent", &GameCameraController::extent);
    type.field("verticalSmoothness", &GameCameraController::verticalSmoothness);
    type.field("horizontalSmoothness", &GameCameraController::horizontalSmoothness);
}

void GameCameraController::onCreate() {
    NotificationServer::addObserver(*this, "GameDidStartNotification", &GameCameraController::reset);
    NotificationServer::addObserver(*this, "StartCameraMovement", &GameCameraController::SetCamera);
    NotificationServer::addObserver(*this, "StartCameraTransition", &GameCameraController::StartTransition);
}

void GameCameraController::reset() {
    const Ref<TerrainMachine> terrain = TerrainMachine::instance();
    if (!terrain || !terrain->tileAt(0, 0)) {
        return;
    }
    terrain->stop();
    currentPosition = {0, 0, object().position().z};
    isShaking = false;
}

void GameCameraController::ToggleCamera(bool enable) {
    gameCamera->setEnabled(enable);
}

void GameCameraController::onFrame() {
    if (!gameCamera->isEnabled()) {
        return;
    }
    const Ref<GameplayControl> run = GameplayControl::instance();
    if (!run || !run->IsPlayerCharacterReady()) {
        return;
    }
    if (isStartingScene) {
        waitOverFinish();
        return;
    }
    if (!isTransitioning) {
        CameraFollowPosition(run->characterWorldPosition());
    }
    easeTowardsDestination();
}

void GameCameraController::CameraFollowPosition(Vec3 position) {
    const bool isEndScene = TerrainMachine::instance()->isEndScene();
    if (!destinationReached && isEndScene) {
        return;
    }
    // The whole of the tutorial's first level stands on the slant at once, its lower rows far to the left of
    // the field's middle; kept within the middle, the view would lose the player there.
    destinationPosition.x = isEndScene ? position.x : std::clamp(position.x, -extent, extent);
    destinationPosition.z = object().position().z;
}

void GameCameraController::easeTowardsDestination() {
    // Easing on from a shaken position would add the jolts up and carry the view away.
    const Vec3 from = isShaking ? currentPosition : object().position();
    currentPosition = {engine::mix(from.x, destinationPosition.x, engine::clamp01(horizontalSmoothness)),
                       engine::mix(from.y, destinationPosition.y, engine::clamp01(verticalSmoothness)),
                       destinationPosition.z};
    if (!isShaking) {
        object().setPosition(currentPosition);
    }
}

void GameCameraController::waitOverFinish() {
    const Ref<TerrainMachine> terrain = TerrainMachine::instance();
    if (const TerrainSlice* row = terrain->sliceAtIndex(openingRow)) {
        object().setPosition({Vec2(row->object().position()), object().position().z});
    }
    const TerrainTile* startTile = terrain->tileAt(0, 0);
    if (!startTransition || !startTile || DarkenScene::GetCurrentTintValue() > openingDarkness) {
        return;
    }
    isTransitioning = true;
    start(flyTo(startTile->object().position()));
    ShowGoalVFX(true, 1, 3);
    GameplayControl::instance()->movementPrevented = true;
    isStartingScene = false;
}

engine::Routine GameCameraController::flyTo(Vec3 target) {
    const Vec3 from = object().position();
    // The flight ends on the first tile itself: the whole level is laid out, so the field goes on below it,
    // while the view's usual lower bound lies rows above it and would leave the player out of sight.
    const Vec3 end{target.x, target.y, from.z};
    bool skipped = false;
    for (float elapsed = 0; elapsed < flightSeconds && !skipped;) {
        elapsed += engine::time::delta();
        // A player on the keys skips it with a move key, as one on the screen does with a tap.
        skipped = engine::input().wasPointerPressed() || std::ranges::any_of(skipKeys, [](engine::Key key) {
                      return engine::input().wasPressed(key);
                  });
        if (skipped) {
            HideGoalVFX();
            PLSR::Send("HideTapToSkip");
            destinationPosition = end;
            co_await engine::seconds(skipSeconds);
        } else {
            destinationPosition = engine::mix(from, end, engine::clamp01(elapsed / flightSeconds));
            co_await engine::nextFrame();
        }
    }
    NotificationServer::postNotification("ShowTapToStart");
    destinationReached = true;
    isTransitioning = false;
}

void GameCameraController::ShowGoalVFX(bool showSkip, float delayStartTime, float delayEndTime) {
    writeGoalBanner();
    showFlagDelay.kill();
    hideFlagDelay.kill();
    showFlagDelay = PLSR::DoIn(delayStartTime, [showSkip] {
        SoundController::playSoundEvent("UI_FlagStart");
        PLSR::Send("ShowGameGoal");
        if (showSkip) {
            PLSR::Send("ShowTapToSkip");
        }
    });
    hideFlagDelay = PLSR::DoIn(delayEndTime, [showSkip] {
        SoundController::playSoundEvent("UI_FlagEnd");
        PLSR::Send("HideGameGoal");
        if (showSkip) {
            PLSR::Send("HideTapToSkip");
        }
    });
}

void GameCameraController::HideGoalVFX() {
    showFlagDelay.kill();
    hideFlagDelay.kill();
    PLSR::Send("HideGameGoal");
}
