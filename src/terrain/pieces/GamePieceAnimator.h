#pragma once

#include "engine/scene/Component.h"

namespace engine {
class VectorImage;
}
class SimpleAnimator;

/// Gives a piece or a character a set of named animations, each a copy of some object, and shows one of them
/// at a time. The message "PlayAnim" switches it.
class GamePieceAnimator : public engine::Component {
public:
    struct GamePieceAnimCall {
        static void describe(engine::Type<GamePieceAnimCall>& type);

        /// Another template, or an inactive object of this one.
        engine::Ref<engine::Object> animControl;
        std::string call;
        /// On top of `animScale`, so that one original can also serve mirrored.
        engine::Vec3 scale{1};
    };

    static void describe(engine::Type<GamePieceAnimator>& type);

    /// Makes the copies unless that has been done, and shows the default.
    void InitAnims();
    /// Shows that animation from its start; an empty name means the default.
    void PlayAnim(std::string_view anim = {});
    void HideAllAnims();

    /// The original of that animation, or null.
    engine::Object* GetAnim(std::string_view anim) const;
    engine::VectorImage* GetSVGRenderer();
    SimpleAnimator* GetSimpleAnimator() const;

    void ReturnAnimator();

    std::vector<GamePieceAnimCall> animCalls;
    std::string defaultAnim;
    engine::Vec3 animScale{1};
    engine::Vec3 offsetPos{0};
    /// Holds the copies in place of the animator's own object.
    engine::Ref<engine::Object> customParent;

private:
    void onFirstFrame() override;
    engine::Object& copyOf(const GamePieceAnimCall& animation) const;

    /// One for each of `animCalls`, once built.
    std::vector<engine::Ref<engine::Object>> copies;
    bool built = false;
    engine::Ref<engine::VectorImage> svgRenderer;
};
