#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// Fits a label's size to each new text once, and then holds it there.
class TextAutoSizeOptimizer : public engine::Component {
public:
    static void describe(engine::Type<TextAutoSizeOptimizer>& type);

    void RequestCallAutoSize() { CallAutoSize(); }
    /// Does nothing on an inactive object, or for the text that was fitted last.
    void CallAutoSize();
    void DisableAutoSizing();

private:
    void onEnable() override;
    engine::Routine fit();

    engine::Ref<engine::Label> myTMP;
    std::optional<std::string> prevText;
};
