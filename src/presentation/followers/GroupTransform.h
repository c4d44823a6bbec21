#pragma once

#include "engine/scene/Component.h"

/// Moves groups of objects as one: each member keeps its offsets from the first, whose own must be zero.
class GroupTransform : public engine::Component {
public:
    /// A member that follows in world space.
    struct TransformObject {
        static void describe(engine::Type<TransformObject>& type);
        void follow(const engine::Object& leader) const;

        engine::Ref<engine::Object> Transform;
        engine::Vec3 offsetPosition{0};
        engine::Vec3 offsetRotation{0};
        engine::Vec3 offsetScale{0};
    };

    /// A member that follows by its rectangle.
    struct RectTransformObject {
        static void describe(engine::Type<RectTransformObject>& type);
        void follow(const engine::Rect& leader) const;

        engine::Ref<engine::Rect> RectTransform;
        engine::Vec2 offsetPosition{0};
        engine::Vec2 offsetSize{0};
        engine::Vec3 offsetRotation{0};
        engine::Vec2 offsetScale{0};
    };

    struct Group {
        static void describe(engine::Type<Group>& type);

        /// For the template's reader.
        std::string label;
        /// Which of the two lists counts.
        bool rectTransform = false;
        std::vector<TransformObject> transforms;
        std::vector<RectTransformObject> rectTransforms;
    };

    static void describe(engine::Type<GroupTransform>& type);

private:
    void onFrame() override;

    std::vector<Group> groups;
};
