#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Material;
class ParticleSystem;
} // namespace engine

/// Greets the two waiting team members, numbered 1 and 2, as their portraits land in the run screen's grid.
class VisageAnimationCall : public engine::Component {
public:
    static void describe(engine::Type<VisageAnimationCall>& type);

    /// Hides both portraits and their glows.
    void Init();
    void VisageUIAnim(int member);
    void Flash(int member);
    /// Shows the portraits up to that member's.
    void ShowImages(int member);
    void ResetMaterials();

private:
    using Images = std::vector<engine::Ref<engine::Image>>;

    void onCreate() override;
    void flash(const Images& flashables, const Images& fadables, engine::ParticleSystem* burst,
               engine::Tween& fade);

    engine::Ref<engine::Object> statusGrid;
    engine::Ref<engine::Object> char1;
    engine::Ref<engine::Object> char2;
    Images flashables1;
    Images flashables2;
    std::shared_ptr<engine::Material> flashMat;
    Images visageFadables1;
    Images visageFadables2;
    engine::Ref<engine::ParticleSystem> visage1Particle;
    engine::Ref<engine::ParticleSystem> visage2Particle;

    engine::Tween fading1;
    engine::Tween fading2;
    engine::Tween scalePunch;
};
