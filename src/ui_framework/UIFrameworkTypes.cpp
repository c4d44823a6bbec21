/*
 * Registers the framework's components and data assets with the engine in one flat run of calls,
 * one for each type, and does nothing else.
 */
#include "ui_framework/UIFrameworkTypes.h"

#include "ui_framework/animation/UIElementFirstState.h"
#include "ui_framework/audio/UIAudioPlayer.h"
#include "ui_framework/audio/UIEffector.h"
#include "ui_framework/bindings/UIResponderObject.h"
#include "ui_framework/buttons/UIButtonToggleGroup.h"
#include "ui_framework/events/UIEventionBox.h"
#include "ui_framework/events/UIGameEventListener.h"
#include "ui_framework/events/UIGameEventSender.h"
#include "ui_framework/events/UIRadioBox.h"
#include "ui_framework/manager/UIManager.h"
#include "ui_framework/navigation/UIBackButton.h"
#include "ui_framework/navigation/UIMenuInvoker.h"
#include "ui_framework/navigation/UINavigationHandler.h"
#include "ui_framework/sequencer/UIGridAnimation.h"
#include "ui_framework/sequencer/UISequencedEvents.h"
#include "ui_framework/sequencer/UITextValueTweener.h"
#include "ui_framework/sequencer/UITimedSequencer.h"
#include "ui_framework/views/UIChildrenRenderSorter.h"
#include "ui_framework/views/UIView.h"

// A new component or asset of the framework needs a line here besides its own `describe`, or
// templates will not know it. Structs that are only described as parts of another type, such as
// `TweenBaseSettings` and `UIAnimatableArrayable`, have a `describe` too but no line in this list.
void registerUIFrameworkTypes() {
    using namespace Corvane::Pulsira;

    // Sorted by name as far as `UIViewGroup`, with upper case before lower case, which puts
    // `UIGameEventSender` ahead of `UIGameEventsAsset`.
    engine::registerType<UIAnimatable>();
    engine::registerType<UIAnimationAsset>();
    engine::registerType<UIAudioAsset>();
    engine::registerType<UIAudioMixerAsset>();
    engine::registerType<UIAudioPlayer>();
    engine::registerType<UIBackButton>();
    engine::registerType<UIBackButtonAdapter>();
    engine::registerType<UIBackButtonInvoker>();
    engine::registerType<UIButton>();
    engine::registerType<UIButtonToggleGroup>();
    engine::registerType<UIChildrenRenderSorter>();
    engine::registerType<UIConfigAsset>();
    engine::registerType<UIEffector>();
    engine::registerType<UIElementFirstState>();
    engine::registerType<UIEventionBox>();
    engine::registerType<UIGameEventListener>();
    engine::registerType<UIGameEventSender>();
    engine::registerType<UIGameEventsAsset>();
    engine::registerType<UIManager>();
    engine::registerType<UIManagerDataAsset>();
    engine::registerType<UIMenuInvoker>();
    engine::registerType<UIMenusAsset>();
    engine::registerType<UIMenusInvoker>();
    engine::registerType<UINavigationHandler>();
    engine::registerType<UIRadioBox>();
    engine::registerType<UIResponderList>();
    engine::registerType<UIResponderObject>();
    engine::registerType<UIView>();
    engine::registerType<UIViewGroup>();
    // The types from the sequencer's headers follow as a group of their own, again sorted by name.
    engine::registerType<UIGridAnimation>();
    engine::registerType<UISequencedEvents>();
    engine::registerType<UITextValueTweener>();
    engine::registerType<UITimedSequencer>();
}
