/*
 * Spawns particle systems from markup, steps simulated time at 60 frames a second and checks how
 * many particles live, where they are and which state the system reports. Most tests go through
 * make, which puts one system on an object of its own; settings left out keep their defaults.
 * Emission starts on enabling unless the markup says otherwise, so the first step already emits.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Random.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& make(std::string_view attributes) {
        return *spawn(fmt::format("<Object><ParticleSystem {}/></Object>", attributes)).get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsAsManyAsItsSettingsSayHoweverLongTheFrames) {
    // Looping bursts of 2 fire at 0, 0.3 and so on to 1.8, seven times, for 14. The repeated burst
    // fires 16 times 0.125 apart, the last at 1.875. In the final case 3 + 4 have come by two
    // seconds and the 5 at 2.5 have not.
    const struct {
        const char* attributes;
        int afterTwoSeconds;
    } cases[] = {
        {R"(rate="10")", 10},
        {R"(rate="10" loop="true" duration="0.3")", 20},
        {R"(rate="10" loop="true" delay="1.5")", 5},
        {R"(rate="500" loop="true" maxParticles="30")", 30},
        {R"(burst="7")", 7},
        {R"(burst="2" loop="true" duration="0.3")", 14},
        {R"(bursts="0 1 16 0.125")", 16},
        {R"(bursts="0.5 3, 1 4, 2.5 5")", 7},
    };
    for (const auto& [attributes, expected] : cases) {
        for (const int speed : {1, 8, 120}) {
            // A lifetime of 9 outlasts the two simulated seconds, so the count is of all particles
            // emitted. At speed 120 a single frame carries both seconds.
            auto& system = make(fmt::format(R"(lifetime="9" simulationSpeed="{}" {})", speed, attributes));
            stepFrames(120 / speed);
            EXPECT_EQ(system.particleCount(), expected) << attributes << " at speed " << speed;
        }
    }
}

TEST_F(ParticleSystemTest, PlaysUntilItsLastParticleDiesAndItsChildrenFollow) {
    Object& effect = spawn(R"(<Object><ParticleSystem rate="10" loop="true" playOnEnable="false"/>
        <Object name="Smoke"><ParticleSystem rate="10" loop="true" lifetime="2" playOnEnable="false"/></Object>
        </Object>)");
    auto& system = *effect.get<ParticleSystem>();
    EXPECT_TRUE(system.isStopped());
    system.play();
    EXPECT_TRUE(system.isPlaying());
    stepSeconds(0.5);

    system.pause();
    stepSeconds(5);
    // Half a second at 10 a second gives 5, and five paused seconds add none. Smoke does not play
    // on enabling, so its particles show that play and pause reach the children.
    EXPECT_EQ(effect.findChild("Smoke")->get<ParticleSystem>()->particleCount(), 5);
    system.play();
    // Stopping ends emission only; the system counts as playing until its own last particle dies.
    // Smoke's particles live 2 seconds, so they remain after the parent has stopped, and clear
    // removes them too.
    system.stop();
    stepSeconds(0.5);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying());
    stepSeconds(1);
    EXPECT_TRUE(system.isStopped());
    EXPECT_TRUE(system.isAnyAlive());
    system.clear();
    EXPECT_FALSE(system.isAnyAlive());
}

TEST_F(ParticleSystemTest, PlayingABurstAgainAddsToItAndThePoolClearsIt) {
    auto& system = make(R"(burst="3")");
    stepFrames(5);
    system.play();
    stepFrames(1);
    EXPECT_EQ(system.particleCount(), 6);

    // Deactivating drops the six particles, so enabling again shows one fresh burst of 3.
    system.object().setActive(false);
    EXPECT_TRUE(system.isStopped());
    system.object().setActive(true);
    stepFrames(1);
    EXPECT_EQ(system.particleCount(), 3);
}

TEST_F(ParticleSystemTest, WorldParticlesFlyInTheEmittersUnitsAndStayBehind) {
    auto& system = make(R"(space="World" direction="0" spread="0" speed="3" gravity="0 -2" lifetime="5")");
    system.object().setLocalScale(Vec3(2));
    system.object().setLocalPosition({10, 0, 0});
    system.emit(1);
    system.object().setLocalPosition({-50, 0, 0});
    stepSeconds(1);
    // The emitter's scale of 2 applies to speed and gravity: 10 + 3 * 2 = 16 across, and half of 2
    // * 2 = 2 down after a second. Moving the emitter away afterwards changes neither.
    EXPECT_THAT(system.particles()[0].position, IsAt(Vec3(16, -2, 0)));
    EXPECT_THAT(system.bounds().center(), IsAt(Vec2(16, -2)));
}

TEST_F(ParticleSystemTest, PrewarmsWhereItIsPlacedAfterBeingEnabled) {
    auto& system = make(R"(space="World" rate="10" loop="true" prewarm="true" lifetime="3" speed="0")");
    // Placed after enabling but before the first frame, as a spawner would do. The prewarmed 3 *
    // 10 particles have to appear here and not at the origin.
    system.object().setLocalPosition({5, 5, 0});
    stepFrames(1);
    EXPECT_EQ(system.particleCount(), 30);
    EXPECT_THAT(system.bounds().center(), IsAt(Vec2(5, 5)));
}

TEST_F(ParticleSystemTest, OnlyRealTimeSystemsRunWhileTheGameStandsStill) {
    time::setScale(0);
    auto& scaled = make(R"(rate="10")");
    auto& real = make(R"(rate="10" realTime="true")");
    stepSeconds(0.5);
    EXPECT_EQ(scaled.particleCount(), 0);
    EXPECT_EQ(real.particleCount(), 5);
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
    random::seed(7);
    const auto undisturbed = random::bits();
    // Seeding again rewinds the generator, so one number drawn from it by either system would
    // change the next bits.
    random::seed(7);
    auto& first = make(R"(burst="9" shape="Circle")");
    auto& second = make(R"(burst="9" shape="Circle")");
    stepFrames(2);
    EXPECT_EQ(random::bits(), undisturbed);
    EXPECT_NE(first.particles()[0].position, second.particles()[0].position);
}

} // namespace
