#pragma once

#include "core/config/CommandDispatch.h"
#include "core/config/EnvironmentController.h"
#include "core/notifications/NotificationServer.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/store/GameStateController.h"
#include "state/time/TimeController.h"
#include "support/PanelTest.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHandler.h"

/// The tutorials' service with the overlay's canvas and a fresh game state, but no boot. Define steps as the
/// configuration does, with `define`, and then `start` them.
class TutorialFixture : public PanelTest {
protected:
    TutorialFixture() {
        state = engine::Object::create("State");
        state->add<GameStateController>().bootstrap([] {});
        state->add<ApplicationPauseController>();
        state->add<TimeController>().bootstrapDidComplete([] {});
        EnvironmentController::addEnvironmentValueForKey("railroad", "tutorialIdForRailroadComplete");
        spawnTemplate("Templates/Services/Tutorial");
        controller().bootstrap();
        controller().bootstrapDidComplete();
    }

    static TutorialController& controller() { return *TutorialController::instance(); }

    /// Fields as a row holds them after its name, joined by "|".
    static void define(std::string_view fields) {
        Command row = Command::fromLine(fmt::format("defineTutorialItem|{}", fields), true, "|");
        ASSERT_TRUE(CommandDispatch::dispatcher().executeCommand(row) && row.success()) << fields;
    }

    /// The second phase of the boot after the configuration, which makes the handlers.
    static void start() { controller().bootstrapDidComplete(); }

    static TutorialHandler& handler(std::string_view id) {
        TutorialHandler* found = controller().handlerWithID(id);
        EXPECT_TRUE(found) << id;
        return *found;
    }

    static std::string saved(std::string_view id) { return GameStateController::playerStringForKey(id); }

    /// The definitions that "TutorialNextClicked" has carried, by id.
    std::vector<std::string> closed;
    void hearClosedSteps() {
        NotificationServer::addObserver(*state, "TutorialNextClicked", [this](const engine::Value& payload) {
            closed.push_back(payload.as<TutorialDefinitionPtr>()->tutorialID);
        });
    }

    engine::Ref<engine::Object> state;
};
