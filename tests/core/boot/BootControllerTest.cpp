/*
 * Boots a small tree of fake steps and compares the order in which their two phases run with the
 * expected one. A step posts a notification in each phase, the fixture joins these into one
 * string, and the end of the boot adds "done". Two tests drive the boot controller and the last
 * drives a chain directly, which waits where the controller does not.
 */
#include "core/boot/BootController.h"

#include "core/boot/BootChainController.h"
#include "core/boot/BuildKind.h"
#include "core/notifications/NotificationServer.h"
#include "support/ComponentTest.h"
#include "ui_framework/PLSR.h"

using testing::ElementsAre;

namespace {

/// Reports its first phase as its object's name and "1", and its second with "2".
struct Step : BootableBehaviour {
    // Makes the role and the slowness settable as attributes, so that the tree in the fixture can
    // describe its steps in XML.
    static void describe(engine::Type<Step>& type) {
        type.base<BootableBehaviour>();
        type.field("role", &Step::givenRole);
        type.field("slow", &Step::slow);
    }

    // A slow step reports its phase at once but calls its completion a second later, which shows
    // who waits for it.
    void bootstrap(engine::Action completion) override {
        NotificationServer::postNotification("Phase", object().name() + "1 ");
        if (slow) {
            PLSR::DoIn(1, completion);
        } else {
            completion();
        }
    }

    void bootstrapDidComplete(engine::Action completion) override {
        NotificationServer::postNotification("Phase", object().name() + "2 ");
        completion();
    }

    Role role() const override { return givenRole; }

    Role givenRole = Role::Ordinary;
    bool slow = false;
};

struct BootControllerTest : ComponentTest {
    BootControllerTest() {
        // Has to come before spawn, whose XML uses Step as an element.
        engine::registerType<Step>();
        root = spawn(R"(<Object>
          <BootController preConfigChain="eager, slow, economy, misplaced" configBooter="config"
                          postConfigChain="backend, plain"/>
          <Object name="eager"><Step needsCompletion="true"/></Object>
          <Object name="slow"><Step needsCompletion="true" slow="true"/></Object>
          <Object name="economy"><Step needsCompletion="true" role="Economy"/></Object>
          <Object name="misplaced"><Step role="Backend"/></Object>
          <Object name="config"><Step needsCompletion="true"/></Object>
          <Object name="backend"><Step role="Backend" slow="true"/></Object>
          <Object name="plain"><Step/></Object>
        </Object>)");
        NotificationServer::addObserver(root, "Phase",
                                        [this](const engine::Value& phase) { phases += phase.toString(); });
        NotificationServer::addObserver(root, "BootstrapDidCompleteNotification",
                                        [this] { phases += "done "; });
    }

    // Empties the record as it reads it, so that the next check sees just the phases since this
    // one.
    std::string takePhases() { return std::exchange(phases, {}); }
    Step* step(std::string_view name) const { return root->findChild(name)->get<Step>(); }

    engine::Ref<engine::Object> root;
    std::string phases;
};

TEST_F(BootControllerTest, EveryStepGetsItsPhasesInOrderWithoutWaiting) {
    root->get<BootController>()->BootUp();
    EXPECT_EQ(takePhases(), "");
    stepFrames(1);
    // The misplaced step is a backend in the chain before the configuration and gets no phase. The
    // backend starts after plain although it is listed first. The second phase of eager runs
    // twice: right after its own completion, and again in the pass that leads to "done", which
    // does not wait for slow.
    EXPECT_EQ(takePhases(),
              "eager1 eager2 slow1 economy1 config1 plain1 backend1 eager2 slow2 config2 plain2 done ");
    // Game time stands still from here, yet the delayed phases still arrive, so they must not
    // depend on the time scale.
    engine::time::setScale(0);
    stepSeconds(1.9);
    EXPECT_EQ(takePhases(), "slow2 backend2 ");
    // Together with the first frame this passes two seconds, and economy gets its second phase
    // between 1.9 and 2.1 seconds after it started.
    stepSeconds(0.2);
    EXPECT_EQ(takePhases(), "economy2 ");
}

TEST_F(BootControllerTest, ADevelopmentBuildBootsOnceOnTheFirstChoiceItHears) {
    engine::service<BuildKind>().development = true;
    root->get<BootController>()->BootUp();
    stepFrames(5);
    EXPECT_EQ(phases, "");

    // The first message starts the boot without a delay. The second, which asks for 9, comes too
    // late: config1 occurs at one place in the record and the delay stays 0.
    PLSR::Send("Don't Delay");
    PLSR::Send("Delay", {nullptr, nullptr, std::vector{9}, nullptr});
    stepFrames(5);
    EXPECT_EQ(phases.find("config1"), phases.rfind("config1"));
    EXPECT_TRUE(phases.ends_with("done "));
    EXPECT_EQ(root->get<BootController>()->connectionDelay(), 0);
}

TEST_F(BootControllerTest, AChainWaitsForEachStepAndReportsItsProgress) {
    std::vector<float> progress;
    NotificationServer::addObserver(
        root, "BootstrapProgressUpdateNotification",
        [&](const engine::Value& value) { progress.push_back(value.as<float>()); });
    BootChainController chain;
    const BootChainController::Chain steps{step("slow"), step("plain")};
    chain.startBootChain(*steps[0], steps, {}, [&] { chain.completeBootChain(*steps[0], steps, {}, {}); });
    stepSeconds(0.9);
    EXPECT_EQ(takePhases(), "slow1 ");
    stepSeconds(1);
    EXPECT_EQ(takePhases(), "plain1 slow2 ");
    // Progress is not monotonic: it touches 1 when the first chain ends, falls back to 0.5 for the
    // second and climbs again, so a listener cannot take the first 1 as the end of the boot.
    EXPECT_THAT(progress, ElementsAre(0, 0.25, 1, 0.5, 0.75, 1));
}

} // namespace
