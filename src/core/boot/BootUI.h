#pragma once

#include "engine/scene/Component.h"

class BootErrorPanel;

/// The screen shown until the boot ends or "BootComplete" is posted.
class BootUI : public engine::Component {
public:
    static void describe(engine::Type<BootUI>& type);

    /// Removes the boot screen, if there is one.
    static void BootComplete();

    engine::Ref<BootErrorPanel> bootErrorPanel;

private:
    void onCreate() override;
    void hide();

    engine::Ref<engine::Component> bootCam;
    engine::Ref<engine::Object> bootObject;
};
