#pragma once

#include "presentation/localization/LocalizedTextContainer.h"

/// Shapes whatever its label holds for Arabic, one frame after it is created.
class ForcePresetARText : public engine::Component {
public:
    static void describe(engine::Type<ForcePresetARText>& type) {
        type.field("arText", &ForcePresetARText::arText);
    }

    void refreshText() { arText->showText(arText->plainText()); }

private:
    void onCreate() override { start(refreshNextFrame()); }

    engine::Routine refreshNextFrame() {
        co_await engine::nextFrame();
        refreshText();
    }

    engine::Ref<LocalizedTextContainer> arText;
};
