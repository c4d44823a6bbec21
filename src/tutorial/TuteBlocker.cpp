#include "tutorial/TuteBlocker.h"

namespace {

constexpr float blockSeconds = 1;

} // namespace

void TuteBlocker::describe(engine::Type<TuteBlocker>& type) {
    type.field("blocker", &TuteBlocker::blocker);
    type.method("hideTuteBlocker", &TuteBlocker::hideTuteBlocker);
}

void TuteBlocker::showTuteBlocker() {
    if (const auto shared = instance()) {
        shared->show();
    }
}

bool TuteBlocker::IsBlockerVisible() {
    const auto shared = instance();
    return shared && shared->isVisible;
}

void TuteBlocker::show() {
    isVisible = true;
    if (blocker) {
        blocker->setActive(true);
    }
    cancelCalls("hideTuteBlocker");
    callAfter(blockSeconds, "hideTuteBlocker");
}

void TuteBlocker::hideTuteBlocker() {
    isVisible = false;
    if (blocker) {
        blocker->setActive(false);
    }
}
