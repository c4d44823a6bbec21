#pragma once

#include "engine/animation/AnimationTrack.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class VectorImage;

/// The object that a track is playing on, and how it rested before.
class TrackTarget {
public:
    /// `track` must outlive this. Nothing happens to an object that is missing or gets destroyed.
    TrackTarget(const AnimationTrack& track, Object& root);

    /// Poses the object as it is `moment` seconds into a clip of that `duration`.
    void show(float moment, float duration) const;
    /// Puts back what the track changes.
    void restore() const;

private:
    void showPlacement(float moment) const;
    const Art& artAt(float moment, float duration) const;

    void setPosition(Vec3 position) const;
    Color tint() const;
    void setTint(Color color) const;
    void setAlpha(float alpha) const;
    void setArt(const Art& art) const;

    const AnimationTrack* track;
    Ref<Object> object;
    Ref<VectorImage> vectorImage;
    Ref<Graphic> graphic;
    Ref<Image> image;
    /// Takes the alpha track, in place of an image on the same object.
    Ref<CanvasGroup> group;

    Vec3 restPosition{0};
    Vec3 restRotation{0};
    Vec3 restScale{1};
    Color restColor;
    float restAlpha = 1;
    Art restArt;
    bool restActive = true;
};

} // namespace engine
