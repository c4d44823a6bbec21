/*
 * Boots the whole game and checks what a player would hear and read: music from the start, a
 * listener that stands where the character does, and a language and sound switches that outlast a
 * restart.
 */
#include "presentation/localization/SimplifiedLocControl.h"
#include "presentation/sound/PersistentListener.h"
#include "presentation/sound/SoundController.h"
#include "run/control/GameplayControl.h"
#include "screens/run/YorvGameplayPanel.h"
#include "support/BootedGameTest.h"
#include "support/Ear.h"

namespace {

class PresentationBoot : public BootedGameTest {};

TEST_F(PresentationBoot, PlaysMusicFromTheStart) {
    boot();
    Ear ear;
    EXPECT_GT(ear.listen(2).loudness(), 0.01f);
    EXPECT_EQ(SoundController::instance()->getCurrentMusicEventKey(), "music_hub");
}

TEST_F(PresentationBoot, HearsTheFieldFromWhereThePlayerStands) {
    boot();
    GameplayControl::instance()->prepareRegularRun("desertlevel01");
    YorvGameplayPanel::showGameplayPanel();
    ASSERT_TRUE(stepUntil([] { return GameplayControl::instance()->IsPlayerCharacterReady(); }));
    // Gives the listener a frame to take up the position of the character, who has only just
    // become ready.
    stepFrames(1);
    const engine::Vec3 ears = engine::scenes().find<PersistentListener>()->object().position();
    const engine::Vec3 player = GameplayControl::instance()->characterWorldPosition();
    EXPECT_FLOAT_EQ(ears.x, player.x);
    EXPECT_FLOAT_EQ(ears.y, player.y);
}

TEST_F(PresentationBoot, RemembersTheLanguageAndTheSwitches) {
    boot();
    // Shows that the first boot was in English, so the Arabic text below can only come from the
    // remembered choice.
    EXPECT_EQ(SimplifiedLocControl::localString("timespan_now"), "Now");
    SimplifiedLocControl::loadLanguage(SystemLanguage::Arabic, true);
    SoundController::toggleSound();

    restart();
    EXPECT_EQ(SimplifiedLocControl::localString("timespan_now"), "الآن");
    EXPECT_FALSE(SoundController::isSoundOn());
    // Switching the sound off must not take the music with it, even after a restart.
    EXPECT_TRUE(SoundController::isMusicOn());
}

} // namespace
