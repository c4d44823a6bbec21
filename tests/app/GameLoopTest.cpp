#include "app/GameLoop.h"

#include "engine/scene/Scenes.h"
#include "platform/time/ManualClock.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

/// Writes down what the engine tells it.
class Witness : public engine::Component {
public:
    std::string* diary = nullptr;

private:
    void onFrame() override { *diary += fmt::format("step({:.2f}) ", engine::time::realDelta()); }
    void onPause() override { *diary += "pause "; }
    void onResume() override { *diary += "resume "; }
    void onQuitRequest() override { *diary += "quit"; }
};

/// Goes through `states`, one for each time it is asked for events: open (o), minimised (m) or closing (c).
struct ScriptedWindow {
    void pollEvents() { state = states.at(next++); }
    void waitForEvents(double seconds) {
        diary += "sleep ";
        clock.advanceSeconds(seconds);
        pollEvents();
    }
    bool isMinimised() const { return state == 'm'; }
    bool isClosing() const { return state == 'c'; }
    void setTextInput(bool) {}
    void draw() { diary += "draw "; }

    std::string states;
    std::string& diary;
    platform::ManualClock& clock;
    std::size_t next = 0;
    char state = 'o';
};

/// What happens in a window with these states. A signal comes with the last of them.
std::string diaryOf(const std::string& states, bool signal) {
    const LogCapture logs;
    const TemporaryFolder folder;
    folder.write("Scenes/Empty.xml", "<Scene/>");
    std::string diary;
    Game game(
        {.platform = {.dataFolder = folder.path()}, .extraContent = {folder.path()}, .firstScene = "Empty"});
    game.step();
    engine::Object::create("Witness").add<Witness>().diary = &diary;

    platform::ManualClock clock;
    ScriptedWindow window{states, diary, clock};
    FramePacer pacer(clock, [&clock](platform::TimeSpan span) { clock.advance(span); });
    runGameLoop(game, window, pacer, [&] { return signal && window.next == states.size(); });
    return diary;
}

TEST(GameLoop, OnlySleepsWhileMinimisedAndCountsThatAsRealTime) {
    EXPECT_EQ(diaryOf("mmoc", false), "step(0.02) draw pause sleep sleep resume step(0.50) draw quit");
}

TEST(GameLoop, TakesASignalAsTheQuitRequestEvenWhileMinimised) {
    EXPECT_EQ(diaryOf("o", true), "step(0.02) draw quit");
    EXPECT_EQ(diaryOf("mm", true), "step(0.02) draw pause sleep quit");
}

} // namespace
