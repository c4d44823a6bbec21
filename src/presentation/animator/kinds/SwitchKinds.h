#pragma once

#include "engine/render/Art.h"
#include "presentation/animator/SimpleAnimation.h"

namespace engine {
class Image;
class VectorImage;
} // namespace engine

/// A kind that switches something as its curve passes one half.
class SwitchAnimation : public SimpleAnimation {
public:
    static void describe(engine::Type<SwitchAnimation>& type);

protected:
    bool isAboveHalf(float t) const { return activationCurve(t) > 0.5f; }
    bool isBelowHalf(float t) const { return activationCurve(t) < 0.5f; }

private:
    engine::Curve activationCurve;
};

/// Swaps the art of an image in the world, and optionally its sorting order.
class SimpleAnimationSVGSwap : public SwitchAnimation {
public:
    static void describe(engine::Type<SimpleAnimationSVGSwap>& type);

    void moveToFront() override;
    void moveToTime(float t) override;

private:
    engine::Ref<engine::VectorImage> targetSVGRenderer;
    engine::Art defaultSVGImage;
    engine::Art swapSVGImage;
    bool doSwapSortingOrder = false;
    int defaultSortingOrder = 0;
    int swapSortingOrder = 0;
    bool hasSwapped = false;
};

/// Swaps the art of an image in the interface.
class SimpleAnimationSVGUISwap : public SwitchAnimation {
public:
    static void describe(engine::Type<SimpleAnimationSVGUISwap>& type);

    void moveToTime(float t) override;

private:
    engine::Ref<engine::Image> targetSVGImage;
    engine::Art defaultSVGImage;
    engine::Art swapSVGImage;
};

/// Shows an object.
class SimpleAnimationActivator : public SwitchAnimation {
public:
    static void describe(engine::Type<SimpleAnimationActivator>& type);

    void moveToTime(float t) override;

private:
    engine::Ref<engine::Object> targetObject;
};

/// Shows several objects.
class SimpleAnimationActivateMultiple : public SwitchAnimation {
public:
    static void describe(engine::Type<SimpleAnimationActivateMultiple>& type);

    void moveToTime(float t) override;

private:
    std::vector<engine::Ref<engine::Object>> targetObjects;
};

/// Shows the first object in place of the second.
class SimpleAnimationActivatorSwap : public SwitchAnimation {
public:
    static void describe(engine::Type<SimpleAnimationActivatorSwap>& type);

    void moveToTime(float t) override;

private:
    engine::Ref<engine::Object> targetObject01;
    engine::Ref<engine::Object> targetObject02;
};

/// Holds an object on or off for as long as the play lasts.
class SimpleAnimationOnOff : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationOnOff>& type);

    void moveToTime(float t) override;

private:
    bool state = false;
    engine::Ref<engine::Object> targetObject;
};

/// Keeps another animator playing while its curve is above one half, and at its front otherwise.
class SimpleAnimationPauseAnotherAnimator : public SimpleAnimation {
public:
    static void describe(engine::Type<SimpleAnimationPauseAnotherAnimator>& type);

    void moveToTime(float t) override;

private:
    engine::Ref<SimpleAnimator> targetAnimator;
    engine::Curve pauseCurve;
};
