#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "ui_framework/animation/UIAnimationAsset.h"
#include "ui_framework/definitions/InlineMenu.h"

namespace Corvane::Pulsira {

class UIButtonToggleGroup;

/// Turns a click of the `Button` on or below its object into animations, events, a toggle and menu changes,
/// unless the cooldown that all these buttons share, or one of its own locks, refuses it.
class UIButton : public engine::Component, public engine::HoverHandler, public engine::SelectHandler {
public:
    static void describe(engine::Type<UIButton>& type);

    void PerformClick();
    void PerformHover();
    void PerformSelect();
    /// `locally` leaves out the locks that all buttons share.
    bool ButtonCanBeClicked(bool locally) const;

    void SetInteractive(bool interactive);
    // After real seconds.
    void EnableAfterTime(float seconds);
    void DisableAfterTime(float seconds);

    /// Runs on every accepted click, before the other effects.
    void AddNewAction(engine::Action action) { actions.listen(std::move(action)); }
    /// Forgets the actions, and all that code has added to the button's click.
    void Reinitialize();
    /// Turns the calls that a template bound to the button into actions, without their arguments.
    void OvertakeDefaultButtonEvent();
    /// Sends the `eventSenders` now.
    void DoEvent() { eventSenders.SendAll(); }

    void SaveInitialState();
    void ResetToInitial();

    bool toggle_IsOn() const { return isOn; }
    void SetToggleWithoutNotify(bool on) { isOn = on; }
    void UpdateGraphic();
    void AssignGroup(UIButtonToggleGroup* group);

private:
    struct Placement {
        engine::Vec3 position{0};
        engine::Vec3 rotation{0};
        engine::Vec3 scale{1};
    };

    void onCreate() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override { stop(clickAnimation); }
    void onPointerEnter(const engine::PointerEvent&) override { PerformHover(); }
    void onSelect() override { PerformSelect(); }

    bool isInteractable() const { return !kestrumButton || kestrumButton->isInteractable(); }
    void play(const UIAnimation& animation);
    void runNowOrAfterAnimation(bool afterAnimation, const engine::Action& action);
    void DoToggleSwitch();
    void changeMenus() const;
    void startCooldowns();

    UIAnimation clickAnimation, hoverAnimation, selectAnimation;
    PulsiraClasses::InlineAudioList clickAudio, hoverAudio, selectAudio;
    /// Each refuses clicks while its animation runs.
    bool disableWhileAnimating = false, disableWhileHovering = false, disableWhileSelecting = false;
    /// Refuses clicks for `disableTime` real seconds after each one.
    bool disableWithTime = false;
    float disableTime = 0.5f;

    PulsiraRadioSystem::Senders eventSenders;
    /// Holds the `eventSenders` back until the click animation is over.
    bool actionsAfterAnimation = false;
    engine::Event kestrumEventOnClick;
    bool kestrumEventAfterClickAnimation = false;
    PulsiraClasses::InlineMenu menuTarget;
    bool hideMenu = false;
    std::vector<PulsiraClasses::MenuViewAction> menusControl;
    bool invokeBackButton = false;

    /// Puts the object back where it began whenever it is enabled.
    bool enableResetState = false;
    /// The name of a flag on the radio that says whether the button is interactable.
    std::string interactiblityBinding;
    /// The alpha of the object's canvas group while the button is not interactable.
    float canvasGroupFade = 0.5f;

    bool useToggling = false;
    bool isOn = false;
    engine::Ref<engine::Graphic> toggleCheckImage;
    /// The first carries the new state.
    engine::Event toggleEvent, toggleEventOn, toggleEventOff;
    PulsiraClasses::InlineAudioList toggleOnAudio, toggleOffAudio;

    engine::Ref<engine::Button> kestrumButton;
    engine::Ref<UIButtonToggleGroup> toggleGroup;
    engine::Signal<> actions;
    Placement initial;
    bool inited = false;
    bool disabledWithTime = false;
};

} // namespace Corvane::Pulsira
