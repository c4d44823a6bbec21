/*
 * Keeps a label in step with a slider. onCreate writes the first text, and later values arrive
 * through UpdateText. Adjust and the radio message change only the slider; the label follows when
 * the slider's change event calls UpdateText.
 */
#include "presentation/text/SliderToTextMesh.h"

#include "core/text/Numbers.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "presentation/sound/SoundController.h"

namespace {

constexpr engine::Punch textPunch{.push = engine::Vec3(0.3f), .vibrato = 10, .elasticity = 1};
constexpr double punchSeconds = 0.3;

} // namespace

void SliderToTextMesh::describe(engine::Type<SliderToTextMesh>& type) {
    type.field("textField", &SliderToTextMesh::textField);
    type.field("slider", &SliderToTextMesh::slider);
    type.field("prefix", &SliderToTextMesh::prefix);
    type.field("suffix", &SliderToTextMesh::suffix);
    type.field("defaultValue", &SliderToTextMesh::defaultValue);
    type.field("defaultText", &SliderToTextMesh::defaultText);
    type.field("prefixWhenFull", &SliderToTextMesh::prefixWhenFull);
    type.field("suffixWhenFull", &SliderToTextMesh::suffixWhenFull);
    type.field("punchText", &SliderToTextMesh::punchText);
    type.field("changeEvent", &SliderToTextMesh::changeEvent);
    type.field("tickSounds", &SliderToTextMesh::tickSounds);
    type.method("UpdateText", &SliderToTextMesh::UpdateText);
    type.method("Adjust", &SliderToTextMesh::Adjust);
}

void SliderToTextMesh::onCreate() {
    const auto increment = [this](const auto& arguments) {
        // The third argument is a list of whole numbers, and its first is the step: a list
        // starting with 5 asks the slider for 5 more.
        Adjust(static_cast<float>(arguments.at(2).template as<std::vector<int>>().at(0)));
    };
    incrementionListener = {"IncrementAgeSlider", increment, false, *this};
    if (slider) {
        const float value = slider->value();
        // Written directly and not through UpdateText, so the first text comes without punch,
        // event or tick.
        textField->setText(showsDefaultAt(value) ? defaultText : prefix + text::general(value) + suffix);
    }
}

bool SliderToTextMesh::showsDefaultAt(float value) const {
    // The comparison is exact, so a value just above the minimum shows as a number. Without a
    // slider there is no minimum and no default text.
    return defaultValue && slider && value == slider->minValue();
}

void SliderToTextMesh::UpdateText(float value) {
    // Returning here means that the default text comes without a punch.
    if (showsDefaultAt(value)) {
        textField->setText(defaultText);
        return;
    }
    const std::string number = text::general(value);
    const bool isFull = slider && value == slider->maxValue();
    textField->setText(isFull ? prefixWhenFull + number + suffixWhenFull : prefix + number + suffix);
    if (punchText) {
        punch();
    }
}

void SliderToTextMesh::punch() {
    // A punch cut off midway can leave the label at an odd scale. Without the reset the next one
    // would start from there and the size could drift.
    textField->object().setLocalScale(engine::Vec3(1));
    punching.kill();
    punching =
        engine::tween::punchScale(textField->object(), textPunch, punchSeconds).ease(engine::Ease::InCirc);
    changeEvent.invoke();
    if (tickSounds && !tickSounds->isPlaying() && SoundController::isSoundOn()) {
        tickSounds->play();
    }
}

void SliderToTextMesh::Adjust(float delta) {
    if (slider) {
        slider->setValue(slider->value() + delta);
    }
}
