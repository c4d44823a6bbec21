#pragma once

#include "engine/scene/Component.h"

/// Keeps a panel's place in the scene until the panel is first shown.
class PanelStub : public engine::Component {
public:
    static void describe(engine::Type<PanelStub>& type) {
        type.field("panelResourcePath", &PanelStub::panelResourcePath);
    }

    std::string panelResourcePath;
};
