#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// Keeps the label on its object showing the text of another, as that label's shadow.
class MirrorTextForShadows : public engine::Component {
public:
    static void describe(engine::Type<MirrorTextForShadows>& type);

private:
    void onEnable() override { mirror(); }
    void onFixedStep() override { mirror(); }
    void mirror();

    engine::Ref<engine::Label> sourceText;
    /// False once the object has turned out to have no label.
    bool valid = true;
};
