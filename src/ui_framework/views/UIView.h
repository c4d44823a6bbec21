#pragma once

#include "engine/ui/Selectable.h"
#include "ui_framework/Forward.h"
#include "ui_framework/definitions/InlineMenu.h"
#include "ui_framework/views/Cascadable.h"

namespace Corvane::Pulsira {

class UIViewGroup;

/// Shows and hides its object with an animation each way, when asked directly or by the name of its menu.
///
/// The status changes when an animation ends. So, unless `playOnlyWhenChangingStatus` is off, a view ignores
/// `Hide` while it is still coming in, and `Show` while it is still going out.
class UIView : public engine::Component {
public:
    enum class UIViewStatus { DoNothing, Shown, Hidden };

    static void describe(engine::Type<UIView>& type);

    // Each does nothing without its animation.
    void Show(bool instant = false);
    void Hide(bool instant = false);
    /// Hides as the back button does, and shows the menu to go back to.
    void HideByBackward();

    bool isShown() const { return currentStatus == UIViewStatus::Shown; }
    bool isHidden() const { return currentStatus == UIViewStatus::Hidden; }
    bool isShowing() const { return isPerforming(showAnimation); }
    bool isHiding() const { return isPerforming(hideAnimation); }

    /// The menu's full name, such as "Menus - Game_End".
    std::string MenuDefinition() const { return menuDefinition.Name(); }
    const PulsiraClasses::InlineMenu& menu() const { return menuDefinition; }
    /// Whether it has both animations, and so can reach either status.
    bool hasAnimationsThatEnd() const;

    void SetStatus(UIViewStatus status) { currentStatus = status; }
    void AssignGroup(UIViewGroup* group);
    /// `action` runs after every `HideByBackward` while `subscriber` lives, and replaces its earlier one.
    void SubscribeToHideByBackward(const engine::Tracked& subscriber, engine::Action action);

    /// Raised at the start and at the end of each animation.
    engine::Event showKestrumEvent, showEndKestrumEvent, hideKestrumEvent, hideEndKestrumEvent;

private:
    struct Subscription {
        engine::Ref<const engine::Tracked> subscriber;
        engine::Action action;
    };

    void onCreate() override;
    void onFirstFrame() override;
    void onDestroy() override;

    void InvokeFromEvent(std::string_view menuName, bool show);
    // An animation that was started over still announces its end, but only its latest play sets the status.
    // The earlier one could otherwise leave a view shown that has faded out since.
    void finishShowing(int play);
    void finishHiding(int play);
    void setPresent(bool present);
    void joinShownViews();
    void leaveShownViews();
    void showCascades(bool atEnd) const;
    void hideCascades(bool atEnd) const;

    PulsiraClasses::InlineMenu menuDefinition;
    UIAnimation showAnimation, hideAnimation;
    UIViewStatus startingStatus = UIViewStatus::Hidden;
    bool playOnlyWhenChangingStatus = true;

    // What is switched off while the view is hidden.
    bool disableGameObject = false;
    bool disableGraphicRaycaster = false;

    bool backButtonHides = false;
    PulsiraClasses::InlineMenu menuToBackTo;
    /// Major menus are the ones that `hideAllOtherMenusOnShow` hides.
    bool majorMenu = false;
    bool hideAllOtherMenusOnShow = false;
    /// Hidden together with this view.
    std::vector<PulsiraClasses::InlineMenu> childrenMenus;
    engine::Ref<UIViewGroup> viewGroup;
    std::vector<PulsiraClasses::Cascadable> cascades;

    engine::Ref<engine::Selectable> firstSelectedOnShow;
    bool deselectAllOnHide = false;

    PulsiraClasses::InlineEvent showDirectEvent, hideDirectEvent;
    PulsiraRadioSystem::Senders showStartEvents, showEndEvents, hideStartEvents, hideEndEvents;
    PulsiraRadioSystem::Senders hideByBackwardEvents;
    PulsiraClasses::InlineAudioList showStartAudio, showEndAudio, hideStartAudio, hideEndAudio;

    UIViewStatus currentStatus = UIViewStatus::DoNothing;
    int latestShow = 0, latestHide = 0;
    engine::ListenerId menuListener{};
    std::vector<Subscription> onHideByBackward;
};

/// Views of which showing one hides the others. Without a list, it takes those of its direct children.
class UIViewGroup : public engine::Component {
public:
    static void describe(engine::Type<UIViewGroup>& type);

    const std::vector<engine::Ref<UIView>>& Views() const { return views; }
    void GetChildren();

private:
    void onCreate() override;

    std::vector<engine::Ref<UIView>> views;
};

} // namespace Corvane::Pulsira
