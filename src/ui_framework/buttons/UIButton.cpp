/*
 * Drives a button's clicks, hovers and selections: checks whether it may react, then plays
 * animation and audio and runs its events. A click goes from the engine button's listener to
 * PerformClick, which also switches the toggle, changes menus and starts the cooldowns. The lock
 * flags, the animations' performing state and the engine button's interactable state together
 * decide whether the next input counts. onCreate must save the pose before onEnable restores it,
 * and onEnable must find the engine button before onFirstFrame binds to it.
 */
#include "ui_framework/buttons/UIButton.h"

#include "engine/ui/CanvasGroup.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/bindings/PulsiraBindables.h"
#include "ui_framework/buttons/UIButtonToggleGroup.h"
#include "ui_framework/runtime/RuntimeValues.h"

#include <utility>

namespace Corvane::Pulsira {

namespace RuntimeValues = PulsiraClasses::RuntimeValues;

namespace {

/// The zero of whichever of the types `value` has; `value` itself when it has none of them.
template <class... Types>
engine::Value zeroed(engine::Value value) {
    ((value = value.is<Types>() ? engine::Value(Types()) : value), ...);
    // Each type is tried in turn on the result so far: an int 7 becomes int 0, while a value of
    // another type passes through.
    return value;
}

} // namespace

void UIButton::describe(engine::Type<UIButton>& type) {
    type.field("clickAnimation", &UIButton::clickAnimation);
    type.field("hoverAnimation", &UIButton::hoverAnimation);
    type.field("selectAnimation", &UIButton::selectAnimation);
    type.field("clickAudio", &UIButton::clickAudio);
    type.field("hoverAudio", &UIButton::hoverAudio);
    type.field("selectAudio", &UIButton::selectAudio);
    type.field("disableWhileAnimating", &UIButton::disableWhileAnimating);
    type.field("disableWhileHovering", &UIButton::disableWhileHovering);
    type.field("disableWhileSelecting", &UIButton::disableWhileSelecting);
    type.field("disableWithTime", &UIButton::disableWithTime);
    type.field("disableTime", &UIButton::disableTime);
    type.field("eventSenders", &UIButton::eventSenders);
    type.field("actionsAfterAnimation", &UIButton::actionsAfterAnimation);
    type.field("kestrumEventOnClick", &UIButton::kestrumEventOnClick);
    type.field("kestrumEventAfterClickAnimation", &UIButton::kestrumEventAfterClickAnimation);
    type.field("menuTarget", &UIButton::menuTarget);
    type.field("hideMenu", &UIButton::hideMenu);
    type.field("menusControl", &UIButton::menusControl);
    type.field("invokeBackButton", &UIButton::invokeBackButton);
    type.field("enableResetState", &UIButton::enableResetState);
    type.field("interactiblityBinding", &UIButton::interactiblityBinding);
    type.field("canvasGroupFade", &UIButton::canvasGroupFade);

    type.field("useToggling", &UIButton::useToggling);
    type.field("isOn", &UIButton::isOn);
    type.field("toggleCheckImage", &UIButton::toggleCheckImage);
    type.field("toggleEvent", &UIButton::toggleEvent);
    type.field("toggleEventOn", &UIButton::toggleEventOn);
    type.field("toggleEventOff", &UIButton::toggleEventOff);
    type.field("toggleOnAudio", &UIButton::toggleOnAudio);
    type.field("toggleOffAudio", &UIButton::toggleOffAudio);

    type.method("PerformClick", &UIButton::PerformClick);
    type.method("PerformHover", &UIButton::PerformHover);
    type.method("PerformSelect", &UIButton::PerformSelect);
    type.method("SetInteractive", &UIButton::SetInteractive);
    type.method("EnableAfterTime", &UIButton::EnableAfterTime);
    type.method("DisableAfterTime", &UIButton::DisableAfterTime);
    type.method("DoEvent", &UIButton::DoEvent);
    type.method("ResetToInitial", &UIButton::ResetToInitial);
    type.method("SetToggleWithoutNotify", &UIButton::SetToggleWithoutNotify);
    type.method("SetEnabled", &UIButton::SetInteractive);
}

void UIButton::onCreate() {
    // `disableWhileAnimating` tests this asset's performing flag; with a shared asset, a click on
    // one button would lock the others that use it.
    makePrivate(clickAnimation);
    if (enableResetState) {
        SaveInitialState();
    }
    if (useToggling) {
        toggleGroup = object().findInParents<UIButtonToggleGroup>();
    }
}

void UIButton::onEnable() {
    if (enableResetState) {
        ResetToInitial();
    }
    // Later enables skip this block, so the click listener is not added twice. Reinitialize clears
    // the flag to run it again.
    if (!std::exchange(inited, true)) {
        kestrumButton = object().findInChildren<engine::Button>();
        if (kestrumButton) {
            kestrumButton->onClick.listen(engine::Action(whileAlive(&UIButton::PerformClick)));
        }
    }
}

void UIButton::onFirstFrame() {
    if (kestrumButton && !interactiblityBinding.empty()) {
        PulsiraBindables::Bind(*kestrumButton, &engine::Button::setInteractable,
                               [name = interactiblityBinding] { return PLSR::GetValue<bool>(name); });
    }
    if (toggleCheckImage) {
        PulsiraBindables::Bind(*toggleCheckImage, &engine::Graphic::setEnabled,
                               whileAlive([this] { return std::optional(isOn); }));
    }
}

void UIButton::onFrame() {
    if (auto* group = object().get<engine::CanvasGroup>()) {
        group->setAlpha(isInteractable() ? 1 : canvasGroupFade);
    }
}

bool UIButton::ButtonCanBeClicked(bool locally) const {
    const bool locked = disabledWithTime || (disableWhileAnimating && isPerforming(clickAnimation)) ||
                        (disableWhileHovering && isPerforming(hoverAnimation)) ||
                        (disableWhileSelecting && isPerforming(selectAnimation));
    // `locally` skips the framework-wide click check but not this button's own locks. Hover and
    // select pass true, so they still respond while a global cooldown blocks clicks.
    return (locally || RuntimeValues::UIConfig::ButtonsCanBeClicked()) && !locked && isInteractable();
}

void UIButton::PerformClick() {
    if (!ButtonCanBeClicked(false)) {
        return;
    }
    // A toggling button, or one with a valid toggle sound, leaves the click sound out;
    // DoToggleSwitch plays the on or off sound for a toggling button.
    if (!useToggling && !toggleOnAudio.IsValid() && !toggleOffAudio.IsValid()) {
        clickAudio.Play();
    }
    actions.emit();
    play(clickAnimation);
    runNowOrAfterAnimation(actionsAfterAnimation, [this] { DoEvent(); });
    runNowOrAfterAnimation(kestrumEventAfterClickAnimation, [this] { kestrumEventOnClick.invoke(); });
    // Runs after the actions above, so those not deferred until after the animation still see the
    // old `isOn`.
    DoToggleSwitch();
    changeMenus();
    if (const auto& config = RuntimeValues::configAsset()) {
        config->uiButtonClicked.SendAll();
    }
    startCooldowns();
}

void UIButton::PerformHover() {
    if (ButtonCanBeClicked(true)) {
        play(hoverAnimation);
        hoverAudio.Play();
    }
}

void UIButton::PerformSelect() {
    // A selection that arrives while the hover animation is performing is dropped, audio included.
    if (ButtonCanBeClicked(true) && !isPerforming(hoverAnimation)) {
        play(selectAnimation);
        selectAudio.Play();
    }
}

void UIButton::play(const UIAnimation& animation) {
    if (animation) {
        // Hover and select animations are shared, and starting over would freeze them on another button.
        animation->ResetPerforming();
        // With the flag just cleared, PerformAnimation skips its CancelAnimations call.
        animation->PerformAnimation({}, object());
    }
}

void UIButton::runNowOrAfterAnimation(bool afterAnimation, const engine::Action& action) {
    // Without a click animation the action runs at once, even when it was asked to wait. With an
    // EndTime of 0.3 and a DelayTime of 0.1 it waits 0.4 seconds.
    if (afterAnimation && clickAnimation) {
        PLSR::DoIn(clickAnimation->FullEndTime(), action).ownedBy(*this);
    } else {
        action();
    }
}

void UIButton::DoToggleSwitch() {
    // In a group that always keeps one selected, clicking the button that is on changes nothing
    // and sends no toggle event. It can still be switched on by a click.
    if (!useToggling || (isOn && toggleGroup && toggleGroup->AlwaysOneSelected())) {
        return;
    }
    isOn = !isOn;
    // `isOn` is read again after each event. If `toggleEvent` switches it back to false, only the
    // off event follows; if `toggleEventOn` does so, both the on and the off event run.
    toggleEvent.invoke(isOn);
    if (isOn) {
        toggleEventOn.invoke();
        toggleOnAudio.Play();
    }
    // Not an `else`: a callback may have switched it back.
    if (!isOn) {
        toggleEventOff.invoke();
        toggleOffAudio.Play();
    }
    if (toggleGroup) {
        // Comes after the button's own events, so the group is told once they have run, whatever
        // state they left.
        toggleGroup->NotifyToggle(*this);
    }
}

void UIButton::changeMenus() const {
    menuTarget.setShown(!hideMenu);
    // The actions run in list order, after the menu target is set and before the back click.
    std::ranges::for_each(menusControl, &PulsiraClasses::MenuViewAction::DoAction);
    if (invokeBackButton) {
        PLSR::Clickback();
    }
}

void UIButton::startCooldowns() {
    RuntimeValues::UIConfig::CoolDownButtons();
    if (disableWithTime) {
        // Set at once, so ButtonCanBeClicked refuses clicks, hovers and selections until the timer
        // clears it, whatever the engine button's interactable state.
        disabledWithTime = true;
        PLSR::DoIn(disableTime, [this] { disabledWithTime = false; }).ownedBy(*this);
    }
}

void UIButton::SetInteractive(bool interactive) {
    // Until it is first enabled, the button has not been looked up.
    if (auto* button = kestrumButton ? kestrumButton.get() : object().findInChildren<engine::Button>()) {
        button->setInteractable(interactive);
    }
}

void UIButton::EnableAfterTime(float seconds) {
    // Does not replace a pending DisableAfterTime. EnableAfterTime(2) and DisableAfterTime(5)
    // called together leave the button interactive from second 2 to second 5.
    PLSR::DoIn(seconds, [this] { SetInteractive(true); }).ownedBy(*this);
}

void UIButton::DisableAfterTime(float seconds) {
    PLSR::DoIn(seconds, [this] { SetInteractive(false); }).ownedBy(*this);
}

void UIButton::Reinitialize() {
    if (kestrumButton) {
        // Drops the button's own click listener too, which onEnable then adds again, since
        // `inited` is false by that time. Whatever was in `actions` is lost and has to be added
        // anew by its owner. With `enableResetState` the pose is restored as well.
        kestrumButton->onClick.removeListeners();
    }
    actions.clear();
    inited = false;
    onEnable();
}

void UIButton::OvertakeDefaultButtonEvent() {
    auto* button = object().findInChildren<engine::Button>();
    if (!button) {
        return;
    }
    for (engine::Event::Call& call : button->onClick.calls()) {
        call.enabled = false;
        engine::Event replacement;
        // The copy is marked enabled explicitly, as the original call has just been disabled.
        // Target and method are kept, but a bool, int, float or string argument is replaced by its
        // zero.
        replacement.calls().push_back(
            {call.target, call.method, zeroed<bool, int, float, std::string>(call.argument), true});
        // Captured by value, because `replacement` ends with this pass of the loop.
        AddNewAction([replacement] { replacement.invoke(); });
    }
}

void UIButton::SaveInitialState() {
    // These are local values, so a later reset undoes the object's own movement but not that of
    // its parent.
    initial = {object().localPosition(), object().localRotation(), object().localScale()};
}

void UIButton::ResetToInitial() {
    object().setLocalPosition(initial.position);
    object().setLocalRotation(initial.rotation);
    object().setLocalScale(initial.scale);
}

void UIButton::UpdateGraphic() {
    if (toggleCheckImage) {
        // Shows the state at once, whereas the binding made in onFirstFrame waits for the next
        // refresh.
        toggleCheckImage->setEnabled(isOn);
    }
}

void UIButton::AssignGroup(UIButtonToggleGroup* group) {
    // Replaces the group that onCreate found among the parents. With null the button toggles
    // freely, since DoToggleSwitch tests for a group before using it.
    toggleGroup = group;
}

} // namespace Corvane::Pulsira
