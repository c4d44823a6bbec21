/*
 * Shows a row of images in turn, each for the share of the play that its weight earns. The time is
 * looked up among end points that are worked out on first use. A change of frame swaps the art and
 * then tells the subclass, which adds a mask, or an offset and an event.
 */
#include "presentation/animator/kinds/FrameKinds.h"

#include "engine/render/VectorImage.h"

void FrameSequence::Frame::describe(engine::Type<Frame>& type) {
    type.field("frame", &Frame::frame);
    type.field("weight", &Frame::weight);
    type.field("targetOffset", &Frame::targetOffset);
    type.field("frameEvent", &Frame::frameEvent);
}

void FrameSequence::moveToFront() {
    moveToTime(0);
    // Sets the art even when frame 0 is already current, a case that `moveToTime` passes over.
    showFrame(0);
}

void FrameSequence::moveToEnd() {
    moveToTime(1);
    // Time 1 lies past the last frame's end point, so the last frame has to be shown directly.
    // With no frames the index is -1, which `showFrame` ignores.
    showFrame(static_cast<int>(frames.size()) - 1);
}

void FrameSequence::moveToTime(float t) {
    if (frameSwapPoints.empty()) {
        measureFrames();
        showFrame(0);
    }
    // Weights 1, 1 and 2 give the end points 0.25, 0.5 and 1. Time 0.25 already belongs to frame 1
    // and 0.6 to frame 2, while 1 finds no frame and keeps the current one.
    const auto index =
        static_cast<int>(std::ranges::upper_bound(frameSwapPoints, t) - frameSwapPoints.begin());
    if (index < std::ssize(frameSwapPoints) && index != currFrameIndex) {
        // The current index must be up to date before `frameReached`, which may read it to pick a
        // mask.
        showFrame(index);
        frameReached(frames[index]);
    }
}

void FrameSequence::showArt(const engine::Art& art) {
    if (renderer) {
        renderer->setArt(art);
    }
}

void FrameSequence::measureFrames() {
    float total = 0;
    for (const Frame& frame : frames) {
        total += frame.weight;
        frameSwapPoints.push_back(total);
    }
    // The running sums become fractions of the play, which needs a total above 0.
    for (float& point : frameSwapPoints) {
        point /= total;
    }
}

void FrameSequence::showFrame(int index) {
    if (!frames.empty()) {
        currFrameIndex = index;
        showArt(frames[index].frame);
    }
}

void SimpleAnimationSpriteFrames::describe(engine::Type<SimpleAnimationSpriteFrames>& type) {
    type.base<SimpleAnimation>();
    type.field("targetSpriteRenderer", &SimpleAnimationSpriteFrames::renderer);
    type.field("spriteFrames", &SimpleAnimationSpriteFrames::frames);
    type.field("maskFrames", &SimpleAnimationSpriteFrames::maskFrames);
    type.field("maskID", &SimpleAnimationSpriteFrames::maskID);
}

void SimpleAnimationSpriteFrames::frameReached(const Frame& /*frame*/) {
    const int index = GetCurrFrameIndex();
    // A frame without a mask of its own leaves the last mask in place.
    if (renderer && index < std::ssize(maskFrames)) {
        renderer->shading().set(maskID, maskFrames[index]);
    }
}

void SimpleAnimationSVGFrames::describe(engine::Type<SimpleAnimationSVGFrames>& type) {
    type.base<SimpleAnimation>();
    type.field("targetSVGRenderer", &SimpleAnimationSVGFrames::renderer);
    type.field("svgFrames", &SimpleAnimationSVGFrames::frames);
    type.field("targetOffsetControl", &SimpleAnimationSVGFrames::targetOffsetControl);
}

engine::Art SimpleAnimationSVGFrames::GetSVGFrameByIndex(int index) const {
    return index >= 0 && index < std::ssize(frames) ? frames[index].frame : renderer->art();
}

void SimpleAnimationSVGFrames::frameReached(const Frame& frame) {
    // The object is placed before the event is invoked, so that listeners find it in position.
    if (targetOffsetControl) {
        targetOffsetControl->setLocalPosition(frame.targetOffset);
    }
    frame.frameEvent.invoke();
}
