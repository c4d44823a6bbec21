/*
 * Describes a track to templates, expands its written frames into art, and finds the object and
 * the length that clips and animators ask for. Both frames and fps go through functions rather
 * than plain fields, so that bad values throw while the template is read.
 */
#include "engine/animation/AnimationTrack.h"

#include "engine/scene/Object.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr float highestFrameNumber = 999;

/// Takes one path, or a numbered run such as "Art/walk_1..4". A frame that cannot be drawn is the template's
/// fault, which the loader reports with its place.
void appendFrames(std::string_view text, std::vector<Art>& frames) {
    const std::size_t dots = text.find("..");
    if (dots == text.npos) {
        frames.push_back(Art::checked(text));
        return;
    }
    // In "Art/walk_1..4" the dots are at 10 and the last character before them that is no digit is
    // at 8, so the stem is "Art/walk_", first is 1 and last is 4. Numbers are written back without
    // padding, so leading zeros are lost.
    const std::string_view stem = text.substr(0, text.substr(0, dots).find_last_not_of("0123456789") + 1);
    const float first = keyText::number(text.substr(stem.size(), dots - stem.size()));
    const float last = keyText::number(text.substr(dots + 2));
    // The limit also keeps a mistyped run from asking for a huge number of frames.
    if (last < first || last > highestFrameNumber) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a run of frames", text));
    }
    for (auto number = static_cast<int>(first); number <= static_cast<int>(last); ++number) {
        frames.push_back(Art::checked(fmt::format("{}{}", stem, number)));
    }
}

void readFrames(AnimationTrack& track, std::string_view text) {
    // A second reading replaces the frames instead of adding to them.
    track.frames.clear();
    for (const std::string_view piece : pieces(text, ",")) {
        appendFrames(piece, track.frames);
    }
}

void setFps(AnimationTrack& track, float fps) {
    // endTime divides by this rate.
    if (fps <= 0) {
        throw std::invalid_argument("frames need a rate above 0");
    }
    track.fps = fps;
}

/// A constant says nothing about how long the clip should be.
float lengthOf(const Curve& curve) {
    // A curve without keys counts as constant too, since all_of holds for an empty range and never
    // calls front there.
    const bool constant = std::ranges::all_of(curve.keys(), [&curve](const Keyframe& key) {
        return key.value == curve.keys().front().value && key.inTangent == 0 && key.outTangent == 0;
    });
    return constant ? 0 : curve.endTime();
}

} // namespace

void AnimationTrack::describe(Type<AnimationTrack>& type) {
    type.field("object", &AnimationTrack::objectPath);
    type.field("x", &AnimationTrack::x);
    type.field("y", &AnimationTrack::y);
    type.field("z", &AnimationTrack::z);
    type.field("angle", &AnimationTrack::angle);
    type.field("scale", &AnimationTrack::scale);
    type.field("scaleX", &AnimationTrack::scaleX);
    type.field("scaleY", &AnimationTrack::scaleY);
    type.field("color", &AnimationTrack::color);
    type.field("alpha", &AnimationTrack::alpha);
    type.field("active", &AnimationTrack::active);
    type.field("art", &AnimationTrack::art);
    type.shorthand("frames", &readFrames);
    type.shorthand("fps", &setFps);
}

Object* AnimationTrack::findTarget(Object& root) const {
    return objectPath.empty() ? &root : root.findChild(objectPath);
}

float AnimationTrack::endTime() const {
    // Eight frames at 10 fps last 0.8 s. Colour and art keys count as they are, without the test
    // for constants that lengthOf makes for curves.
    float seconds = std::max({color.endTime(), art.endTime(), static_cast<float>(frames.size()) / fps});
    for (const Curve* curve : {&x, &y, &z, &angle, &scale, &scaleX, &scaleY, &alpha, &active}) {
        seconds = std::max(seconds, lengthOf(*curve));
    }
    return seconds;
}

} // namespace engine
