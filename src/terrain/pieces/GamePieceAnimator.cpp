/*
 * Makes an inactive copy of each animation's original and shows an animation by activating its
 * copy and switching the others off. `copies` runs parallel to `animCalls`, so an index found by
 * name in one is used in the other, and the list must keep its order and size once built. Building
 * happens once, on the first frame or at an earlier PlayAnim.
 */
#include "terrain/pieces/GamePieceAnimator.h"

#include "core/logging/ZDebug.h"
#include "core/objects/InactiveCopy.h"
#include "engine/render/VectorImage.h"
#include "presentation/animator/SimpleAnimator.h"
#include "run/pools/AnimatorPool.h"

#include <algorithm>

void GamePieceAnimator::GamePieceAnimCall::describe(engine::Type<GamePieceAnimCall>& type) {
    type.field("animControl", &GamePieceAnimCall::animControl);
    type.field("call", &GamePieceAnimCall::call);
    type.field("scale", &GamePieceAnimCall::scale);
}

void GamePieceAnimator::describe(engine::Type<GamePieceAnimator>& type) {
    type.field("animCalls", &GamePieceAnimator::animCalls);
    type.field("defaultAnim", &GamePieceAnimator::defaultAnim);
    type.field("animScale", &GamePieceAnimator::animScale);
    type.field("offsetPos", &GamePieceAnimator::offsetPos);
    type.field("customParent", &GamePieceAnimator::customParent);
    type.method("PlayAnim", &GamePieceAnimator::PlayAnim);
    type.method("HideAllAnims", &GamePieceAnimator::HideAllAnims);
    type.method("ReturnAnimator", &GamePieceAnimator::ReturnAnimator);
}

void GamePieceAnimator::onFirstFrame() {
    if (!built) {
        InitAnims();
    }
}

void GamePieceAnimator::InitAnims() {
    // The flag is set before PlayAnim runs below; otherwise PlayAnim would find nothing built and
    // call back here without end.
    if (!std::exchange(built, true)) {
        for (const GamePieceAnimCall& animation : animCalls) {
            // An entry without an original still takes a place, as null, to keep the indices in
            // step.
            copies.emplace_back(animation.animControl ? &copyOf(animation) : nullptr);
        }
    }
    PlayAnim(defaultAnim);
}

engine::Object& GamePieceAnimator::copyOf(const GamePieceAnimCall& animation) const {
    engine::Object& copy = inactiveCopyOf(*animation.animControl, customParent ? *customParent : object());
    copy.setPosition(object().position() + offsetPos);
    copy.setRotation(object().rotation());
    // An `animScale` of 2 with an entry scale of (-1, 1, 1) gives (-2, 2, 2), a mirrored copy at
    // double size.
    copy.setLocalScale(animScale * animation.scale);
    return copy;
}

void GamePieceAnimator::PlayAnim(std::string_view anim) {
    if (anim.empty()) {
        anim = defaultAnim;
    }
    if (!built) {
        InitAnims();
    }
    // An unknown name gives the size of `animCalls`, which is past the end of `copies` and so ends
    // as null. Of two entries with the same name, the first is played.
    const std::size_t index =
        std::ranges::find(animCalls, anim, &GamePieceAnimCall::call) - animCalls.begin();
    engine::Object* shown = index < copies.size() ? copies[index].get() : nullptr;
    // Leaving before HideAllAnims keeps the current animation on show when the name is unknown.
    if (!shown) {
        ZDebug::LogWarning("NO ANIM called: {} - on object: {}", anim, object().name());
        return;
    }

    HideAllAnims();
    shown->setActive(true);
    if (auto* curves = shown->get<SimpleAnimator>()) {
        curves->restartAnimation(true);
    }
}

void GamePieceAnimator::HideAllAnims() {
    for (engine::Object* copy : copies) {
        if (copy) {
            copy->setActive(false);
        }
    }
}

engine::Object* GamePieceAnimator::GetAnim(std::string_view anim) const {
    const auto found = std::ranges::find(animCalls, anim, &GamePieceAnimCall::call);
    return found == animCalls.end() ? nullptr : found->animControl.get();
}

engine::VectorImage* GamePieceAnimator::GetSVGRenderer() {
    if (!svgRenderer) {
        // Copies that are not being shown are inactive, so the search has to include them. The
        // result is kept for later calls.
        svgRenderer = object().findInChildren<engine::VectorImage>(engine::Search::IncludeInactive);
    }
    return svgRenderer;
}

SimpleAnimator* GamePieceAnimator::GetSimpleAnimator() const {
    for (const engine::Object* copy : copies) {
        if (!copy) {
            continue;
        }
        ZDebug::Log("Checking {} for SimpleAnimator...", copy->name());
        if (auto* found = copy->findInChildren<SimpleAnimator>()) {
            ZDebug::Log("Found SimpleAnimator {} {}", &found->object() == copy ? "on" : "in children of",
                        copy->name());
            return found;
        }
    }
    ZDebug::Log("No SimpleAnimator found!");
    return nullptr;
}

void GamePieceAnimator::ReturnAnimator() {
    AnimatorPool::ReturnAnimator(&object());
}
