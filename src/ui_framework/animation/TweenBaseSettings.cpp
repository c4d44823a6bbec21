/*
 * Turns one entry of an animation asset from its written form into a running tween. `describe`
 * ties each kind of animation to an attribute and to the member that holds its values. `Perform`
 * then looks up the component that the kind needs, settles the times, sends the start events,
 * schedules the end and lets `begin` build the tween. `componentFor` and `begin` both switch on
 * the kind and have to agree, because `begin` casts to what `componentFor` is expected to have
 * found. The tween is kept in the entry, where `CancelAnimation` reaches it.
 */
#include "ui_framework/animation/TweenBaseSettings.h"

#include "engine/base/Strings.h"
#include "engine/scene/Rect.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui_framework/sequencer/PulsiraSequencer.h"

#include <stdexcept>

using engine::CanvasGroup;
using engine::Component;
using engine::Graphic;
using engine::Image;
using engine::Label;
using engine::Object;
using engine::Rect;
using engine::Tween;
using engine::Vec3;

namespace Corvane::Pulsira {
namespace {

using Entry = TweenBaseSettings;
using enum Entry::TweenTarget;

// Replaces an entry's own duration, and also its own delay, in an instant play.
constexpr float instantSeconds = 0.001f;

/// Describes an attribute that both chooses the kind of the entry and sets its values.
template <Entry::TweenTarget kind, auto member>
void describeKind(engine::Type<Entry>& type, std::string_view name) {
    using Values = std::remove_reference_t<decltype(Entry().*member)>;
    // The attribute fade="0 to 1" sets the kind to `Fade` and `amountChange` to 0 and 1. If an
    // entry has two such attributes, the one applied last decides the kind.
    type.shorthand(name, [](Entry& entry, const Values& values) {
        entry.animationType = kind;
        entry.*member = values;
    });
}

/// The object's component of the first of these types that it has.
template <class... Types>
Component* firstOf(const Object& object) {
    // The fold runs from left to right and stops looking things up once something is found, so the
    // order of the types is their precedence. The result is null when the object has none of them.
    Component* found = nullptr;
    ((found = found ? found : object.get<Types>()), ...);
    return found;
}

// Hands the component on unchanged; a null is logged and still returned, so the caller has to test
// for it.
Component* orReport(Component* found, fmt::format_string<const std::string&> complaint,
                    const Object& target) {
    if (!found) {
        engine::log::error(complaint, target.name());
    }
    return found;
}

Component* componentFor(Entry::TweenTarget kind, const Object& target) {
    switch (kind) {
    case Fade:
        // The canvas group comes first: on an object that has both a group and an image, the group
        // is faded.
        return orReport(firstOf<CanvasGroup, Image, Label>(target),
                        "Cannot perform fade tween when no fadable compnent exists on the {}. Please add "
                        "either a canvas group or an image component.",
                        target);
    case Color:
        return orReport(firstOf<Label, Image>(target),
                        "Cannot perform color tween when no color compnents exist on the {}. Please add "
                        "either a text or an image component.",
                        target);
    case FillImage:
    case ImageSequence:
        return orReport(target.get<Image>(),
                        "Cannot perform image tween when no image compnents exist on the {}. Please add an "
                        "image component with a fill type.",
                        target);
    // The moves, turns, scalings, punches, anchors, pivot and size all need a `Rect`, even where
    // the tween then works on the object itself. A new kind that needs another component must get
    // its own case here and in `begin`.
    default:
        return orReport(target.rect(), "Cannot perform rect animation on the target {}, as it has no Rect.",
                        target);
    }
}

// The values are converted to the type that the getter returns, which lets the one `vectorChange`
// serve properties of different vector types. A given start value is set at once, so it already
// shows during the delay.
template <class Target, class Get, class Set, class T>
Tween change(Target& target, Get get, Set set, const Entry::Change<T>& values, float seconds) {
    using Value = std::decay_t<std::invoke_result_t<Get, Target&>>;
    if (values.source) {
        std::invoke(set, target, Value(*values.source));
    }
    return engine::tween::property(target, get, set, Value(values.to), seconds);
}

template <class Target>
Tween fade(Target& target, const Entry& entry, float seconds) {
    return change(target, &Target::alpha, &Target::setAlpha, entry.amountChange, seconds);
}

// Like `change`, but rotation has a tween of its own in the engine instead of the general property
// tween.
Tween turn(Object& object, const Entry& entry, float seconds) {
    if (entry.vectorChange.source) {
        object.setLocalRotation(*entry.vectorChange.source);
    }
    return engine::tween::rotateLocal(object, entry.vectorChange.to, seconds);
}

Tween punch(Rect& rect, const Entry& entry, float seconds) {
    Object& object = rect.object();
    const engine::Punch push{entry.vectorPunch, entry.vibrato, entry.elasticity};
    switch (entry.animationType) {
    case PositionPunch:
        // Without a `resetTo` the current value is written back, which leaves it as it was. With
        // one, each play begins from the same value.
        rect.setAnchoredPosition(entry.resetTo ? engine::Vec2(*entry.resetTo) : rect.anchoredPosition());
        return engine::tween::punchPosition(object, push, seconds);
    case RotationPunch:
        object.setLocalRotation(entry.resetTo.value_or(object.localRotation()));
        return engine::tween::punchRotation(object, push, seconds);
    // Only `ScalePunch` is left here, as `beginOnRect` handles the other kinds of a `Rect` before
    // it calls this.
    default:
        object.setLocalScale(entry.resetTo.value_or(object.localScale()));
        return engine::tween::punchScale(object, push, seconds);
    }
}

// Takes its pace from `frequency` and not from a duration: each image is set and then held that
// long, the last one included. The calls copy the art, so they do not depend on the entry's list,
// but they reach the image by reference, hence the owner.
Tween flipThrough(Image& image, const Entry& entry) {
    const engine::Sequence frames = engine::tween::sequence();
    for (const engine::Art& art : entry.sequencedImages) {
        frames.call([&image, art] { image.setArt(art); }).interval(entry.frequency);
    }
    return frames.ownedBy(image);
}

Tween beginOnRect(Rect& rect, const Entry& entry, float seconds) {
    const auto& values = entry.vectorChange;
    switch (entry.animationType) {
    case Position:
        return change(rect, &Rect::anchoredPosition, &Rect::setAnchoredPosition, values, seconds);
    case Rotation:
        return turn(rect.object(), entry, seconds);
    case Scale:
        return change(rect.object(), &Object::localScale, &Object::setLocalScale, values, seconds);
    case AnchorMax:
        return change(rect, &Rect::anchorMax, &Rect::setAnchorMax, values, seconds);
    case AnchorMin:
        return change(rect, &Rect::anchorMin, &Rect::setAnchorMin, values, seconds);
    case Pivot:
        return change(rect, &Rect::pivot, &Rect::setPivot, values, seconds);
    case SizeDelta:
        return change(rect, &Rect::sizeDelta, &Rect::setSizeDelta, values, seconds);
    default:
        return punch(rect, entry, seconds);
    }
}

/// `component` is what `componentFor` found.
Tween begin(Component& component, const Entry& entry, float seconds) {
    switch (entry.animationType) {
    case Fade:
        if (auto* group = dynamic_cast<CanvasGroup*>(&component)) {
            return fade(*group, entry, seconds);
        }
        // `componentFor` offers an image or a label when there is no group, and both are a
        // `Graphic`. The casts to a reference throw if the component does not fit the kind.
        return fade(dynamic_cast<Graphic&>(component), entry, seconds);
    case Color:
        return change(dynamic_cast<Graphic&>(component), &Graphic::color, &Graphic::setColor,
                      entry.colorChange, seconds);
    case FillImage:
        return change(dynamic_cast<Image&>(component), &Image::fillAmount, &Image::setFillAmount,
                      entry.amountChange, seconds);
    case ImageSequence:
        return flipThrough(dynamic_cast<Image&>(component), entry);
    default:
        return beginOnRect(dynamic_cast<Rect&>(component), entry, seconds);
    }
}

template <class T>
void reverse(Entry::Change<T>& values) {
    // "0 to 1" becomes "1 to 0", and a second call restores it. Without a start there is nothing
    // to swap with.
    if (values.source) {
        std::swap(*values.source, values.to);
    }
}

} // namespace

template <class T>
void TweenBaseSettings::Change<T>::read(const engine::FieldSource& text) {
    // Has no blank in front, so that "to 5" matches as well as "0 to 5"; the blank left after the
    // 0 is trimmed away.
    constexpr std::string_view separator = "to ";
    const std::string_view whole = text.text();
    const std::size_t middle = whole.find(separator);
    if (middle == whole.npos) {
        throw std::invalid_argument(fmt::format("'{}' is neither 'A to B' nor 'to B'", whole));
    }
    const auto readPart = [&text](auto& value, std::string_view part) {
        text.withText(engine::trimmed(part),
                      [&value](const engine::FieldSource& given) { engine::readField(value, given); });
    };
    // For "0 to 1" the separator is found at 2, which gives "0" and "1". For "to 1" it is found at
    // 0, and `source` is not touched.
    if (middle > 0) {
        readPart(source, whole.substr(0, middle));
    }
    readPart(to, whole.substr(middle + separator.size()));
}

void TweenBaseSettings::describe(engine::Type<TweenBaseSettings>& type) {
    // Entries that share a member share its way of writing: "A to B" or "to B" for the changes, a
    // single vector for the punches and a list of images for `imageSequence`.
    describeKind<Position, &Entry::vectorChange>(type, "position");
    describeKind<Rotation, &Entry::vectorChange>(type, "rotation");
    describeKind<Scale, &Entry::vectorChange>(type, "scale");
    describeKind<PositionPunch, &Entry::vectorPunch>(type, "positionPunch");
    describeKind<RotationPunch, &Entry::vectorPunch>(type, "rotationPunch");
    describeKind<ScalePunch, &Entry::vectorPunch>(type, "scalePunch");
    describeKind<Fade, &Entry::amountChange>(type, "fade");
    describeKind<Color, &Entry::colorChange>(type, "color");
    describeKind<FillImage, &Entry::amountChange>(type, "fillImage");
    describeKind<AnchorMax, &Entry::vectorChange>(type, "anchorMax");
    describeKind<AnchorMin, &Entry::vectorChange>(type, "anchorMin");
    describeKind<Pivot, &Entry::vectorChange>(type, "pivot");
    describeKind<SizeDelta, &Entry::vectorChange>(type, "sizeDelta");
    describeKind<ImageSequence, &Entry::sequencedImages>(type, "imageSequence");

    // These leave the kind alone. `resetTo`, `vibrato` and `elasticity` matter only to punches,
    // and `frequency` only to an image sequence.
    type.field("disabled", &Entry::disabled);
    type.field("easing", &Entry::easing);
    type.field("unscaledTime", &Entry::unscaledTime);
    type.field("duration", &Entry::duration);
    type.field("delay", &Entry::delay);
    type.field("loops", &Entry::loops);
    type.field("loopType", &Entry::loopType);
    type.field("startEvents", &Entry::startEvents);
    type.field("endEvents", &Entry::endEvents);
    type.field("startAudio", &Entry::startAudio);
    type.field("endAudio", &Entry::endAudio);
    type.field("resetTo", &Entry::resetTo);
    type.field("vibrato", &Entry::vibrato);
    type.field("elasticity", &Entry::elasticity);
    type.field("frequency", &Entry::frequency);
}

void TweenBaseSettings::Perform(Object& target, const PlayTiming& timing) {
    // Looked up before `disabled` is tested, so a disabled entry still reports a missing
    // component. The `Ref` is what lets the test further down notice a component destroyed in
    // between.
    const engine::Ref<Component> component = componentFor(animationType, target);
    if (!component || disabled) {
        return;
    }
    // A forced time other than 0 wins even over an instant play. With an own time of 0.1, a forced
    // 0.5 gives 0.5; a forced 0 gives 0.001 when instant and 0.1 otherwise.
    const auto effective = [&timing](float forced, float own) {
        const float unforced = timing.instant ? instantSeconds : own;
        return forced != 0 ? forced : unforced;
    };
    const float seconds = effective(timing.forcedDuration, duration);
    const float wait = effective(timing.forcedDelay, delay);

    // Sent right away, as is the start audio below; the delay holds back only the tween and the
    // end.
    startEvents.SendAll();
    // Holds copies of the events and the audio, and runs on a timer apart from the tween. That is
    // why the end is still announced after the tween was killed or the target destroyed.
    const auto announceEnd = [events = endEvents, audio = endAudio]() mutable {
        events.SendAll();
        audio.Play();
    };
    PulsiraSequencer::DoIn(seconds, announceEnd, wait);
    startAudio.Play();

    // Whoever heard the start events may have destroyed the target.
    if (component) {
        runningTween = begin(*component, *this, seconds)
                           .delay(wait)
                           .ease(easing)
                           .realTime(unscaledTime)
                           .loops(loops, loopType);
    }
}

// Reverses all three without asking for the kind, since an unused change has no start unless one
// was given. Punches and image sequences are not affected.
void TweenBaseSettings::Negativefy() {
    reverse(vectorChange);
    reverse(amountChange);
    reverse(colorChange);
}

// Neither delay nor loops are included. Eight images at 0.05 seconds each give 0.4.
float TweenBaseSettings::endTime() const {
    return animationType == ImageSequence ? frequency * static_cast<float>(sequencedImages.size()) : duration;
}

} // namespace Corvane::Pulsira
