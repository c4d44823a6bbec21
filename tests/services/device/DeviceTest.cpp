/*
 * Checks how device traits steer the game: the graphics chip's name picks a quality tier, a weak
 * model stills decorative motion, the screen's shape sizes the canvas, and a motor is needed for
 * haptics. Each test sets its fake hardware or screen first, then lets the component under test
 * read it, stepping a frame where the result is worked out during the update.
 */
#include "engine/render/Hardware.h"
#include "engine/render/Screen.h"
#include "engine/scene/Rect.h"
#include "services/device/DeviceInfo.h"
#include "services/device/QualityController.h"
#include "services/haptics/HapticsController.h"
#include "support/ComponentTest.h"

namespace {

using engine::Vec2;
using platform::HapticPreset;

class DeviceTest : public ComponentTest {};

TEST_F(DeviceTest, TheGraphicsChipDecidesTheTier) {
    using enum DeviceInfo::QualityLevel;
    engine::hardware().drawsOnOwnThread = true;
    // Within a family the number decides, and not simply by size class: Adreno 616 is Medium while
    // 618 is High. A family name with no number is Low, yet an empty name is High.
    const std::pair<const char*, DeviceInfo::QualityLevel> cases[] = {{"Adreno (TM) 610", Low},
                                                                      {"Adreno 618", High},
                                                                      {"Adreno 616", Medium},
                                                                      {"Adreno 540", Low},
                                                                      {"Adreno", Low},
                                                                      {"Mali-G52", High},
                                                                      {"Mali-G51", Low},
                                                                      {"Mali-T880", Low},
                                                                      {"PowerVR Rogue GE8320", Low},
                                                                      {"PowerVR SGX 544MP2", Medium},
                                                                      {"Tegra 2", Medium},
                                                                      {"Tegra 3", High},
                                                                      {"Vivente GC2000", Low},
                                                                      {"Vivente GC7000", Medium},
                                                                      {"", High}};
    for (const auto& [chip, tier] : cases) {
        EXPECT_EQ(DeviceInfo::sharedDeviceInfo().getQualityLevel(chip), tier) << chip;
    }
}

TEST_F(DeviceTest, AWeakModelDrawsCoarselyAndItsDecorationsStandStill) {
    testPlatform.device.model = "Amazon AFTM";
    testPlatform.restart();
    make<QualityController>().Bootstrap();
    // Both components would move the object if they ran, so after five frames an unchanged scale
    // of 1 and position of 0 show them standing still.
    const engine::Object& object = spawn(R"(<Object><Pulsate scaleMagnitude="2"/><VXFloaty/></Object>)");
    stepFrames(5);
    EXPECT_EQ(engine::hardware().qualityLevel, 0);
    EXPECT_THAT(object.localScale(), IsAt(engine::Vec3(1)));
    EXPECT_THAT(object.localPosition(), IsAt(engine::Vec3(0)));
}

TEST_F(DeviceTest, TheCanvasAndItsSafeRectangleFollowTheScreensShape) {
    engine::screen::setSize({400, 800});
    // The curve maps width over height to a blend. 400x800 is 0.5 and gives 0: the canvas is 2048
    // wide and 4096 high, reaching 1024 and 2048 from its centre. 1500x750 is 2 and gives 1: 3000
    // high and 6000 wide.
    const engine::Object& canvas = spawn(R"(<Object><Rect/><Canvas/>
        <AdjustCanvasScaler myRect="." myScaler="." canvasWidthToHeightVSAspectCurve="0.5:0 2:1"/>
        <Object name="Safe"><Rect/><ScreenSafeController/></Object></Object>)");
    const engine::Rect& safe = *canvas.findChild("Safe")->rect();
    stepFrames(1);
    EXPECT_THAT(safe.worldBounds().max, IsAt(Vec2(1024, 2048)));

    engine::screen::setSize({1500, 750});
    stepFrames(1);
    EXPECT_THAT(safe.worldBounds().min, IsAt(Vec2(-3000, -1500)));
    EXPECT_THAT(safe.size(), IsAt(Vec2(6000, 3000)));
}

TEST_F(DeviceTest, HapticsPlayOnlyWithAMotorAndWhileSwitchedOn) {
    // Notes presets in a list the test owns, because useDevice takes the motor itself away.
    struct Motor : platform::Haptics {
        explicit Motor(std::vector<HapticPreset>& played) : played(played) {}
        bool isSupported() const override { return true; }
        void play(HapticPreset preset) override { played.push_back(preset); }
        std::vector<HapticPreset>& played;
    };
    std::vector<HapticPreset> played;
    auto& haptics = make<HapticsController>();
    EXPECT_FALSE(HapticsController::IsSupported());

    haptics.useDevice(std::make_unique<Motor>(played));
    haptics.TriggerHaptic(HapticType::None);
    haptics.TriggerHaptic(HapticType::NotificationError);
    haptics.ToggleHaptics();
    testPlatform.restart();
    haptics.TriggerHaptic(HapticType::ImpactHeavy);
    haptics.ToggleHaptics();
    // Failure answers NotificationError. None plays nothing, and ImpactHeavy falls between the two
    // toggles, while haptics are off, a state that outlasts the restart. The Warning comes from a
    // toggle.
    EXPECT_THAT(played, testing::ElementsAre(HapticPreset::Failure, HapticPreset::Warning));
}

} // namespace
