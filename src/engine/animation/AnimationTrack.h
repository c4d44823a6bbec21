#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Timeline.h"
#include "engine/render/Art.h"
#include "engine/types/Type.h"

namespace engine {

class Object;

/// What a clip does to one object. Keys are in seconds; whatever has no keys is left alone.
struct AnimationTrack {
    static void describe(Type<AnimationTrack>& type);

    /// The object that `objectPath` names, seen from `root`; null when there is none.
    Object* findTarget(Object& root) const;
    /// The time of the last key, or the end of the last frame.
    float endTime() const;

    bool moves() const { return !x.empty() || !y.empty() || !z.empty(); }
    bool turns() const { return !angle.empty(); }
    bool scales() const { return !scale.empty() || !scaleX.empty() || !scaleY.empty(); }
    bool swapsArt() const { return !frames.empty() || !art.empty(); }

    /// Child names joined by "/"; empty for the animator's own object.
    std::string objectPath;

    /// Added to the resting position and angle.
    Curve x;
    Curve y;
    Curve z;
    Curve angle;
    /// Factors on the resting scale.
    Curve scale;
    Curve scaleX;
    Curve scaleY;

    Gradient color;
    Curve alpha;
    /// The object is active from one half up.
    Curve active;

    /// Shown in turn, over and over, at `fps`.
    std::vector<Art> frames;
    float fps = 10;
    Timeline<Art> art;
};

} // namespace engine
