/*
 * Plays the interface animation for one of two members when its notification arrives. The status
 * grid is punched, and as the punch starts the member's images flash and the characters up to that
 * member appear. The flash swaps a material for a moment, while other images light up, hold and
 * fade out. Both members share the grid's punch, but each has a fade of its own; "visageInit" puts
 * everything back.
 */
#include "terrain/effects/VisageAnimationCall.h"

#include "core/notifications/NotificationServer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "presentation/sound/SoundController.h"
#include "ui_framework/PLSR.h"

namespace tween = engine::tween;

namespace {

constexpr engine::Punch gridPunch{{0.1f, -0.2f, 0}, 3, 0.5f};
constexpr float punchSeconds = 0.2f;
constexpr float settleSeconds = 0.15f;
constexpr float flashSeconds = 0.08f;
constexpr float glowSeconds = 1;
constexpr float fadeSeconds = 1;

void setAlpha(const std::vector<engine::Ref<engine::Image>>& images, float alpha) {
    for (const auto& image : images) {
        image->setAlpha(alpha);
    }
}

void setMaterial(const std::vector<engine::Ref<engine::Image>>& images,
                 const std::shared_ptr<engine::Material>& material) {
    for (const auto& image : images) {
        image->setMaterial(material);
    }
}

} // namespace

void VisageAnimationCall::describe(engine::Type<VisageAnimationCall>& type) {
    type.field("statusGrid", &VisageAnimationCall::statusGrid);
    type.field("char1", &VisageAnimationCall::char1);
    type.field("char2", &VisageAnimationCall::char2);
    type.field("flashables1", &VisageAnimationCall::flashables1);
    type.field("flashables2", &VisageAnimationCall::flashables2);
    type.field("flashMat", &VisageAnimationCall::flashMat);
    type.field("visageFadables1", &VisageAnimationCall::visageFadables1);
    type.field("visageFadables2", &VisageAnimationCall::visageFadables2);
    type.field("visage1Particle", &VisageAnimationCall::visage1Particle);
    type.field("visage2Particle", &VisageAnimationCall::visage2Particle);
}

void VisageAnimationCall::onCreate() {
    NotificationServer::addObserver(*this, "visageUIAnim1", [this] { VisageUIAnim(1); });
    NotificationServer::addObserver(*this, "visageUIAnim2", [this] { VisageUIAnim(2); });
    NotificationServer::addObserver(*this, "visageInit", &VisageAnimationCall::Init);
}

void VisageAnimationCall::Init() {
    ResetMaterials();
    // A fade left running would go on setting the alpha after it is zeroed below.
    fading1.kill();
    fading2.kill();
    ShowImages(0);
    setAlpha(visageFadables1, 0);
    setAlpha(visageFadables2, 0);
}

void VisageAnimationCall::ResetMaterials() {
    setMaterial(flashables1, nullptr);
    setMaterial(flashables2, nullptr);
}

void VisageAnimationCall::ShowImages(int member) {
    // The number is a level to reach: 0 hides both, 1 shows the first, 2 shows both.
    char1->setActive(member >= 1);
    char2->setActive(member >= 2);
}

void VisageAnimationCall::VisageUIAnim(int member) {
    SoundController::playSoundEvent("UI_VisageTing");
    scalePunch.kill();
    // A punch killed halfway leaves the grid at an odd size, from which the next one would start.
    statusGrid->setLocalScale(engine::Vec3(1));
    // The start callback touches this component and so runs only while it is alive. The last one
    // needs just the grid, and settles it at scale 1.
    scalePunch =
        tween::punchScale(*statusGrid, gridPunch, punchSeconds)
            .onStart(whileAlive([this, member] {
                Flash(member);
                ShowImages(member);
            }))
            .onComplete([grid = statusGrid] { tween::scale(*grid, engine::Vec3(1), settleSeconds); });
}

void VisageAnimationCall::Flash(int member) {
    if (member == 1) {
        flash(flashables1, visageFadables1, visage1Particle, fading1);
    } else if (member == 2) {
        flash(flashables2, visageFadables2, visage2Particle, fading2);
    }
}

void VisageAnimationCall::flash(const Images& flashables, const Images& fadables,
                                engine::ParticleSystem* burst, engine::Tween& fade) {
    setMaterial(flashables, flashMat);
    // Owned by this component, because the callback uses its images.
    PLSR::DoIn(flashSeconds, [this] { ResetMaterials(); }).ownedBy(*this);
    // A repeat during the glow or the fade, 1 second each, flashes the material again but restarts
    // neither the fade nor the burst.
    if (fade) {
        return;
    }
    setAlpha(fadables, 1);
    // The callback holds a reference to the list, so `fadables` must be a member that outlives the
    // tween, as in `Flash`. Storing the tween through `fade` lets `Init` stop it.
    fade = tween::value(1.0f, 0.0f, fadeSeconds, [&fadables](float alpha) { setAlpha(fadables, alpha); })
               .delay(glowSeconds)
               .ownedBy(*this);
    if (burst) {
        burst->play();
    }
}
