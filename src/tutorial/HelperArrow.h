#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "screens/panels/PanelScreen.h"

/// Points at the player who stands still on the first rows of the first level, until the first-time tutorial
/// is complete on this device: the panel "UI/HelperArrow", an arrow over the player's head that points on up
/// the field.
class HelperArrow : public engine::Component {
public:
    static constexpr std::string_view resourcePath = "UI/HelperArrow";

    static void describe(engine::Type<HelperArrow>& type);

    /// Whether the arrow should be up now.
    static bool shouldShow();

private:
    void onCreate() override;
    void onFrame() override;

    bool arrowVisible = false;
    /// The tutorial is over; the arrow stays as it was then.
    bool killed = false;
    engine::Tween killWhenDone;
};

/// The arrow's panel: it keeps the arrow over the player's head.
class HelperArrowPanel : public PanelScreen {
public:
    static void describe(engine::Type<HelperArrowPanel>& type);

private:
    void onLateFrame() override;

    engine::Ref<engine::Object> arrow;
};
