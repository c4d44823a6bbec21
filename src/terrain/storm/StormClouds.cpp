#include "terrain/storm/StormClouds.h"

void StormClouds::describe(engine::Type<StormClouds>& type) {
    type.field("mark", &StormClouds::mark);
    type.field("clouds", &StormClouds::clouds);
    type.field("sunkDepth", &StormClouds::sunkDepth);
    type.field("followShare", &StormClouds::followShare);
    type.field("riseSeconds", &StormClouds::riseSeconds);
    type.field("sinkSeconds", &StormClouds::sinkSeconds);
}

void StormClouds::onEnable() {
    risen = 0;
    clouds->setActive(false);
}

void StormClouds::onLateFrame() {
    const bool isShown = mark->isActive();
    if (isShown) {
        followed = risen > 0 ? engine::mix(followed, mark->position(), followShare) : mark->position();
    }
    risen = engine::clamp01(risen + engine::time::delta() / (isShown ? riseSeconds : -sinkSeconds));
    if (risen > 0) {
        const float depth = sunkDepth * (1 - risen) * (1 - risen);
        clouds->setPosition(followed - engine::Vec3(0, depth, 0));
    }
    clouds->setActive(risen > 0);
}
