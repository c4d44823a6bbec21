/*
 * Plays one track on one object. The constructor finds the object and notes how it rests, `show`
 * poses it relative to that rest or with the track's own values, and `restore` puts the rest back.
 * Both touch just the properties that the track animates, so other tracks and the game can drive
 * the others.
 */
#include "engine/animation/TrackTarget.h"

#include "engine/render/VectorImage.h"
#include "engine/scene/Rect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// A scale curve without keys counts as 1, since `evaluate` would give 0 and shrink the object to
// nothing.
float factorAt(const Curve& curve, float moment) {
    return curve.empty() ? 1 : curve(moment);
}

} // namespace

TrackTarget::TrackTarget(const AnimationTrack& track, Object& root)
    : track(&track), object(track.findTarget(root)) {
    if (!object) {
        return;
    }
    vectorImage = object->get<VectorImage>();
    graphic = object->get<Graphic>();
    image = object->get<Image>();
    group = object->get<CanvasGroup>();

    // An interface object counts from its anchor, so that it stays put when the window changes size.
    const Vec3 local = object->localPosition();
    restPosition = object->rect() ? Vec3(object->rect()->anchoredPosition(), local.z) : local;
    restRotation = object->localRotation();
    restScale = object->localScale();
    restColor = tint();
    // Must come from the same place that `setAlpha` writes to: the group if there is one, else the
    // tint.
    restAlpha = group ? group->alpha() : restColor.a;
    restArt = vectorImage ? vectorImage->art() : image ? image->art() : Art();
    restActive = object->isActiveSelf();
}

void TrackTarget::show(float moment, float duration) const {
    if (!object) {
        return;
    }
    showPlacement(moment);
    // Colour goes before alpha. Without a group both write to the tint, and the alpha track has
    // the last word.
    if (!track->color.empty()) {
        setTint(track->color.blendedAt(moment));
    }
    if (!track->alpha.empty()) {
        setAlpha(clamp01(track->alpha(moment)));
    }
    if (track->swapsArt()) {
        setArt(artAt(moment, duration));
    }
    // Last, since the game's callbacks may end this track.
    if (!track->active.empty()) {
        // The curve acts as a switch at one half, so 0.5 already means active.
        object->setActive(track->active(moment) >= 0.5f);
    }
}

void TrackTarget::showPlacement(float moment) const {
    if (track->moves()) {
        // Offsets start from the rest position, not the current one, so repeated calls do not add
        // up.
        setPosition(restPosition + Vec3(track->x(moment), track->y(moment), track->z(moment)));
    }
    if (track->turns()) {
        object->setLocalRotation(restRotation + Vec3(0, 0, track->angle(moment)));
    }
    if (track->scales()) {
        const Vec2 stretch(factorAt(track->scaleX, moment), factorAt(track->scaleY, moment));
        object->setLocalScale(restScale * Vec3(stretch * factorAt(track->scale, moment), 1));
    }
}

// Frames, when there are any, win over the `art` timeline and repeat when they run out.
const Art& TrackTarget::artAt(float moment, float duration) const {
    if (track->frames.empty()) {
        return track->art.heldAt(moment);
    }
    // A frame starts a hair early against rounding, but a clip's end still belongs to the frame before it.
    constexpr float hair = 1e-4f;
    // With 3 frames at 10 a second and a duration of 0.3, moment 0.3 becomes 0.2999 and shows
    // frame 2; frame 3 would wrap round to the first. The lower bound of 0 keeps a very short clip
    // from giving a negative index.
    const float seconds = std::max(std::min(moment + hair, duration - hair), 0.0f);
    return track->frames[static_cast<std::size_t>(seconds * track->fps) % track->frames.size()];
}

void TrackTarget::restore() const {
    if (!object) {
        return;
    }
    if (track->moves()) {
        setPosition(restPosition);
    }
    if (track->turns()) {
        object->setLocalRotation(restRotation);
    }
    if (track->scales()) {
        object->setLocalScale(restScale);
    }
    if (!track->color.empty()) {
        setTint(restColor);
    }
    if (!track->alpha.empty()) {
        setAlpha(restAlpha);
    }
    if (track->swapsArt()) {
        setArt(restArt);
    }
    // A clip that hides the animator's own object ends by doing so, and must not undo it.
    if (!track->active.empty() && !track->objectPath.empty()) {
        object->setActive(restActive);
    }
}

// Adds the anchor as it is now: a position of 10 goes to 210 when the anchor is at 200, and
// follows if the anchor moves. Without a rect the position is already local.
void TrackTarget::setPosition(Vec3 position) const {
    const Vec2 anchor = object->rect() ? object->rect()->anchorPoint() : Vec2(0);
    object->setLocalPosition(position + Vec3(anchor, 0));
}

Color TrackTarget::tint() const {
    return vectorImage ? vectorImage->color() : graphic ? graphic->color() : Color();
}

void TrackTarget::setAlpha(float alpha) const {
    if (group) {
        group->setAlpha(alpha);
    } else {
        // Keeps the current red, green and blue, which a colour track may have just set.
        setTint(tint().withAlpha(alpha));
    }
}

void TrackTarget::setTint(Color color) const {
    if (vectorImage) {
        vectorImage->setColor(color);
    } else if (graphic) {
        graphic->setColor(color);
    }
}

void TrackTarget::setArt(const Art& art) const {
    if (vectorImage) {
        vectorImage->setArt(art);
    } else if (image) {
        image->setArt(art);
    }
}

} // namespace engine
