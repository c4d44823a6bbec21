#pragma once

#include "engine/scene/Component.h"
#include "presentation/ContentKey.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

/// A flip-book whose frames are whole objects, of which one is active at a time.
class ModelSwapAnimation : public engine::Component {
public:
    using Material = std::shared_ptr<engine::Material>;

    static void describe(engine::Type<ModelSwapAnimation>& type);

    /// Activates the object and plays from the first frame.
    void startFromInactive();
    /// Hides every frame; only the first call counts.
    void prepModels();
    /// Plays on from the frame that it stands at.
    void startAnimation();
    void stopAnimation();

    /// Past the end, a loop starts over and anything else shows nothing.
    void moveToNextFrame();
    void stepFrame() { moveToNextFrame(); }
    /// Past the end, a loop starts over and anything else stops on the frame that it shows.
    void moveToFrame(int index);
    /// Shows a frame without moving the animation's place.
    void setFrame(int index);

    /// Does nothing while an earlier flash lasts.
    void flashMaterials(const Material& flashMat, float seconds);
    void changeMaterialOnAllFrames(const Material& material);
    /// Changes the frames' materials, and so all else that shares them.
    void setAlphaOnAllFrames(float alpha);
    void loadRenderers();
    Material getFirstMaterial() const;

private:
    void onCreate() override;
    void onDisable() override;

    int frameCount() const { return static_cast<int>(modelsToSwap.size()); }
    void playFromStart();
    engine::Routine flip();
    void hideCurrentFrame();
    void endFlash();

    std::vector<engine::Ref<engine::Object>> modelsToSwap;
    std::vector<engine::Ref<engine::Renderer>> renderersToSwap;
    float fps = 0;
    bool loops = true;
    bool playOnAwake = false;
    SoundKey frameChangeSoundEvent;

    int frameIndex = 0;
    engine::Ref<engine::Object> currentFrame;
    /// Null for the plain look.
    Material normalMat;
    bool modelsArePrepped = false;
    bool isFlashing = false;
    engine::RoutineHandle flipping;
};
