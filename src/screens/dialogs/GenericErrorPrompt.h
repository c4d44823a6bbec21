#pragma once

#include "engine/scene/Component.h"
#include "ui_framework/radio/Listener.h"

class LocalizedTextContainer;

/// Opens an error view when "OpenErrorPrompt" is sent with a title key and a message key. With `retry` it
/// answers "OpenErrorPromptWithRetry" instead.
class GenericErrorPrompt : public engine::Component {
public:
    static void describe(engine::Type<GenericErrorPrompt>& type);

private:
    void onCreate() override;
    void onDestroy() override { showListener.Dispose(); }

    void open();

    engine::Ref<LocalizedTextContainer> titleField;
    engine::Ref<LocalizedTextContainer> messageField;
    bool retry = false;

    Corvane::Pulsira::PulsiraRadioSystem::Listener showListener;
};
