/*
 * Runs coroutines on a Host component and records the frame number each time mark is called, so
 * that a list of frames shows when each wait ended. At 60 frames a second a wait of 0.1 seconds is
 * 6 frames.
 */
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Host : public Component {
public:
    // Registers the method under its name, which callAfter uses to find it.
    static void describe(Type<Host>& type) { type.method("mark", &Host::mark); }

    void mark() { frames.push_back(time::frame()); }

    Routine markAfter(Wait wait) {
        co_await wait;
        mark();
    }

    std::vector<std::int64_t> frames;
};

class RoutineTest : public EngineTest {
protected:
    Host& host = Object::create("Host").add<Host>();
};

TEST_F(RoutineTest, EachKindOfWaitEndsInItsFrame) {
    host.start([this]() -> Routine {
        host.mark();
        co_await host.markAfter(nextFrame());
        co_await host.markAfter(endOfFrame());
        co_await host.markAfter(seconds(0.1f));
        co_await host.markAfter(until([] { return true; }));
        co_await host.markAfter(until([] { return time::frame() == 10; }));
        time::setScale(0);
        // 30 frames, from 10 to 40, as real time ignores the scale of 0. The scaled wait after it
        // cannot end, so there is no eighth mark.
        co_await host.markAfter(realSeconds(0.5));
        co_await host.markAfter(seconds(0.01));
    });
    stepFrames(100);
    EXPECT_THAT(host.frames, ElementsAre(0, 1, 1, 7, 7, 10, 40));
}

TEST_F(RoutineTest, DeactivatingEndsRoutinesForGoodButNotDelayedCalls) {
    const RoutineHandle routine = host.start(host.markAfter(seconds(0.05f)));
    host.callAfter(0.1f, "mark");
    // Disabling the component leaves its routine running; deactivating the object ends it and
    // refuses new ones. The delayed call survives both and marks at frame 6.
    host.setEnabled(false);
    EXPECT_TRUE(routine.isRunning());
    host.object().setActive(false);
    EXPECT_FALSE(host.start(host.markAfter(nextFrame())));
    host.object().setActive(true);
    stepFrames(10);
    EXPECT_FALSE(routine.isRunning());
    EXPECT_THAT(host.frames, ElementsAre(6));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnHost) {
    std::string trace;
    // Captures live in the closure, not in the coroutine, so both have to outlast the host's
    // destruction. Forty characters exceed the usual in-place string storage, so the word lives on
    // the heap.
    host.start([&, word = std::string(40, 'x')]() -> Routine {
        co_await nextFrame();
        host.object().destroyNow();
        trace = word.substr(0, 1) + host.object().name();
        co_await nextFrame();
        trace = "resumed";
    });
    stepFrames(3);
    EXPECT_EQ(trace, "xHost");
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnRoutine) {
    host.start([]() -> Routine {
        co_await nextFrame();
        throw std::runtime_error("broken");
    });
    // Started after the failing routine and still waiting when that one throws; it has to mark at
    // frame 3 all the same.
    host.start(host.markAfter(seconds(0.05f)));
    stepFrames(5);
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_THAT(host.frames, ElementsAre(3));
}

} // namespace
