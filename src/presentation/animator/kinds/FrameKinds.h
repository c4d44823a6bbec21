#pragma once

#include "engine/render/Art.h"
#include "engine/types/Event.h"
#include "presentation/animator/SimpleAnimation.h"

namespace engine {
class VectorImage;
}

/// A flip-book. Each frame has the share of the play that its weight has of the total.
class FrameSequence : public SimpleAnimation {
public:
    struct Frame {
        static void describe(engine::Type<Frame>& type);

        engine::Art frame;
        float weight = 1;
        /// These two apply when a play reaches the frame, not when it is reset to the front or the end.
        engine::Vec3 targetOffset{0};
        engine::Event frameEvent;
    };

    void moveToFront() override;
    void moveToEnd() override;
    void moveToTime(float t) override;

    int GetCurrFrameIndex() const { return currFrameIndex; }

protected:
    virtual void frameReached(const Frame& /*frame*/) {}
    void showArt(const engine::Art& art);

    engine::Ref<engine::VectorImage> renderer;
    std::vector<Frame> frames;

private:
    void measureFrames();
    void showFrame(int index);

    /// Where each frame ends.
    std::vector<float> frameSwapPoints;
    int currFrameIndex = 0;
};

/// A plain flip-book, whose frames may each show through a mask of their own.
class SimpleAnimationSpriteFrames : public FrameSequence {
public:
    using SimpleSpriteFrame = Frame;

    static void describe(engine::Type<SimpleAnimationSpriteFrames>& type);

    void swapSprite(const engine::Art& sprite) { showArt(sprite); }

private:
    void frameReached(const Frame& frame) override;

    /// One for each frame, or none.
    std::vector<engine::Art> maskFrames;
    /// The shading value that takes the mask.
    std::string maskID = "_MaskTex";
};

/// A flip-book whose frames can also place an object and invoke events.
class SimpleAnimationSVGFrames : public FrameSequence {
public:
    using SimpleSVGFrame = Frame;

    static void describe(engine::Type<SimpleAnimationSVGFrames>& type);

    /// For an index that is no frame's, the art shown at present.
    engine::Art GetSVGFrameByIndex(int index) const;

private:
    void frameReached(const Frame& frame) override;

    engine::Ref<engine::Object> targetOffsetControl;
};
