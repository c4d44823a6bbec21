#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/types/Event.h"
#include "ui_framework/radio/Listener.h"

namespace engine {
class AudioSource;
class Label;
class Slider;
} // namespace engine

/// Shows a slider's value in a label. Bind `UpdateText` to the slider's `onChange`.
class SliderToTextMesh : public engine::Component {
public:
    static void describe(engine::Type<SliderToTextMesh>& type);

    void UpdateText(float value);
    void Adjust(float delta);
    bool SliderIsNotNull() const { return slider != nullptr; }

private:
    void onCreate() override;
    void onDestroy() override { incrementionListener.Dispose(); }

    bool showsDefaultAt(float value) const;
    void punch();

    engine::Ref<engine::Label> textField;
    engine::Ref<engine::Slider> slider;
    std::string prefix;
    std::string suffix;
    /// Shows `defaultText` in place of the slider's minimum.
    bool defaultValue = false;
    std::string defaultText;
    std::string prefixWhenFull;
    std::string suffixWhenFull;
    /// The event and the tick come only with the punch.
    bool punchText = false;
    engine::Event changeEvent;
    engine::Ref<engine::AudioSource> tickSounds;

    engine::Tween punching;
    Corvane::Pulsira::PulsiraRadioSystem::Listener incrementionListener;
};
