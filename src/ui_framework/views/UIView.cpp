/*
 * Shows and hides a menu by playing its two animations, with events, sounds and cascades at the
 * start and the end of each. Show and Hide are reached directly, by the view's own events or by a
 * broadcast that names its menu; both do their start work at once and leave the rest to
 * finishShowing or finishHiding, which the animation calls back. Views share the tracked lists of
 * visible and travelled menus, which a show joins and a hide leaves. A group makes its views hide
 * before one of them shows.
 */
#include "ui_framework/views/UIView.h"

#include "core/collections/RemoveFirst.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui_framework/navigation/UINavigationHandler.h"
#include "ui_framework/runtime/RuntimeValues.h"

namespace Corvane::Pulsira {

using PulsiraClasses::RuntimeValues::configAsset;
namespace TrackedValues = PulsiraClasses::RuntimeValues::TrackedValues;

namespace {

/// The animations "PATHIn" and "PATHOut", written as "PATH".
struct Transition {
    void read(const engine::FieldSource& path) {
        path.withText(fmt::format("{}In", path.text()), [this](auto& name) { engine::readField(in, name); });
        path.withText(fmt::format("{}Out", path.text()),
                      [this](auto& name) { engine::readField(out, name); });
    }

    UIAnimation in, out;
};

/// Takes a copy, since hiding changes the lists of shown views.
void hideAll(TrackedValues::ViewList views) {
    for (UIView* view : views) {
        if (view) {
            view->Hide();
        }
    }
}

void setTakesHits(const engine::Object& object, bool take) {
    // A canvas takes precedence; the group is used when there is no canvas, and with neither
    // nothing changes.
    if (auto* canvas = object.get<engine::Canvas>()) {
        canvas->setTakesHits(take);
    } else if (auto* group = object.get<engine::CanvasGroup>()) {
        group->setBlocksHits(take);
    }
}

} // namespace

void UIView::describe(engine::Type<UIView>& type) {
    type.shorthand("transition", [](UIView& view, const Transition& transition) {
        view.showAnimation = transition.in;
        view.hideAnimation = transition.out;
    });
    type.field("menuDefinition", &UIView::menuDefinition);
    type.field("showAnimation", &UIView::showAnimation);
    type.field("hideAnimation", &UIView::hideAnimation);
    type.field("startingStatus", &UIView::startingStatus);
    type.field("playOnlyWhenChangingStatus", &UIView::playOnlyWhenChangingStatus);
    type.field("disableGameObject", &UIView::disableGameObject);
    type.field("disableGraphicRaycaster", &UIView::disableGraphicRaycaster);
    type.field("backButtonHides", &UIView::backButtonHides);
    type.field("menuToBackTo", &UIView::menuToBackTo);
    type.field("majorMenu", &UIView::majorMenu);
    type.field("hideAllOtherMenusOnShow", &UIView::hideAllOtherMenusOnShow);
    type.field("childrenMenus", &UIView::childrenMenus);
    type.field("cascades", &UIView::cascades);
    type.field("firstSelectedOnShow", &UIView::firstSelectedOnShow);
    type.field("deselectAllOnHide", &UIView::deselectAllOnHide);

    type.field("showDirectEvent", &UIView::showDirectEvent);
    type.field("hideDirectEvent", &UIView::hideDirectEvent);
    type.field("showStartEvents", &UIView::showStartEvents);
    type.field("showEndEvents", &UIView::showEndEvents);
    type.field("hideStartEvents", &UIView::hideStartEvents);
    type.field("hideEndEvents", &UIView::hideEndEvents);
    type.field("hideByBackwardEvents", &UIView::hideByBackwardEvents);
    type.field("showKestrumEvent", &UIView::showKestrumEvent);
    type.field("showEndKestrumEvent", &UIView::showEndKestrumEvent);
    type.field("hideKestrumEvent", &UIView::hideKestrumEvent);
    type.field("hideEndKestrumEvent", &UIView::hideEndKestrumEvent);
    type.field("showStartAudio", &UIView::showStartAudio);
    type.field("showEndAudio", &UIView::showEndAudio);
    type.field("hideStartAudio", &UIView::hideStartAudio);
    type.field("hideEndAudio", &UIView::hideEndAudio);

    type.method("Show", &UIView::Show);
    type.method("Hide", &UIView::Hide);
    type.method("HideByBackward", &UIView::HideByBackward);
    // A pointer to a member function loses its default argument, so a second entry under the same
    // name serves calls without one.
    type.method("Show", [](UIView& view) { view.Show(); });
    type.method("Hide", [](UIView& view) { view.Hide(); });
}

void UIView::onCreate() {
    // The handle is kept so that onDestroy can remove this listener from the broadcast.
    menuListener = PulsiraRadioSystem::broadcasts().UIViewEvent.listen(whileAlive(&UIView::InvokeFromEvent));
    showDirectEvent.Initialize([this] { Show(); }, *this);
    hideDirectEvent.Initialize([this] { Hide(); }, *this);
    makePrivate(showAnimation);
    makePrivate(hideAnimation);
    if (backButtonHides) {
        // Controls found below the object at this moment are tied to the view; one added later
        // gets no handler from here.
        for (engine::Selectable* control : object().findAllInChildren<engine::Selectable>()) {
            control->object().getOrAdd<UINavigationHandler>().AssignView(this);
        }
    }
}

void UIView::onFirstFrame() {
    // In currentStatus the same value means that no show or hide has finished yet.
    if (startingStatus == UIViewStatus::DoNothing) {
        return;
    }
    // A view that was asked for in the very frame it was made keeps to that request.
    if (!isShowing() && !isHiding() && currentStatus == UIViewStatus::DoNothing) {
        if (startingStatus == UIViewStatus::Shown) {
            Show(true);
        } else {
            Hide(true);
        }
    }
    // The override comes after the starting show or hide, which therefore still goes by the view's
    // own setting.
    if (const auto& config = configAsset(); config && config->overrideUiViewAnimateOnce) {
        playOnlyWhenChangingStatus = config->uIViewsAnimateOnce;
    }
}

void UIView::onDestroy() {
    stop(showAnimation);
    stop(hideAnimation);
    PulsiraRadioSystem::broadcasts().UIViewEvent.remove(menuListener);
    showDirectEvent.DeInitialize();
    hideDirectEvent.DeInitialize();
    // Clears every entry, where leaveShownViews takes out one: a view shown twice without a hide
    // is listed twice, and no entry may outlast it.
    std::erase(TrackedValues::TravelHistory(), this);
    std::erase(TrackedValues::CurrentVisibleHideables(), this);
}

void UIView::InvokeFromEvent(std::string_view menuName, bool show) {
    // The broadcast carries a menu name, so each listening view has to sort out what is meant for
    // it. A view without a valid definition answers to none.
    if (!menuDefinition.IsSameAs(menuName) || !menuDefinition.IsValid()) {
        return;
    }
    if (show) {
        Show();
    } else {
        Hide();
    }
}

void UIView::Show(bool instant) {
    // Without a show animation the call does nothing, and not even the start events go out. With
    // playOnlyWhenChangingStatus off, a view already shown plays and sends everything again.
    if (!showAnimation || (playOnlyWhenChangingStatus && (isShown() || isShowing()))) {
        return;
    }
    // An earlier hide may have left the object inactive or deaf to hits, so it is switched on
    // before anything plays on it.
    setPresent(true);
    showAnimation->CancelAnimations();
    // The group's list holds this view too, so its own Hide can run here just before the show;
    // finishShowing allows for that overlap.
    if (viewGroup) {
        hideAll(viewGroup->Views());
    }
    showStartEvents.SendAll();
    showKestrumEvent.invoke();
    showStartAudio.Play();

    // Each show takes the next number. If a second begins before the first has ended, the first
    // comes back with 1 against a latestShow of 2 and leaves the status alone, but still sends its
    // end events.
    const auto finish = whileAlive([this, play = ++latestShow] { finishShowing(play); });
    showAnimation->PerformAnimation(finish, object(), {.instant = instant});
    TrackedValues::LogMovingViewLength(*this, *showAnimation);
    if (const auto& config = configAsset()) {
        config->uiViewAnimatingIn.SendAll();
    }
    showCascades(false);
    joinShownViews();
    // Selecting comes last because the hides above may clear the selection through
    // deselectAllOnHide.
    if (firstSelectedOnShow) {
        firstSelectedOnShow->select();
    }
}

void UIView::finishShowing(int play) {
    if (play == latestShow) {
        // A hide that overlapped this show, and ended first, has switched the view off.
        setPresent(true);
        currentStatus = UIViewStatus::Shown;
    }
    showEndEvents.SendAll();
    showEndKestrumEvent.invoke();
    showEndAudio.Play();
    showCascades(true);
}

void UIView::Hide(bool instant) {
    if (!hideAnimation || (playOnlyWhenChangingStatus && (isHidden() || isHiding()))) {
        return;
    }
    hideAnimation->CancelAnimations();
    if (deselectAllOnHide) {
        engine::setSelectedObject(nullptr);
    }
    std::ranges::for_each(childrenMenus, &PulsiraClasses::InlineMenu::HideMenu);
    hideStartEvents.SendAll();
    hideKestrumEvent.invoke();
    hideStartAudio.Play();

    const auto finish = whileAlive([this, play = ++latestHide] { finishHiding(play); });
    hideAnimation->PerformAnimation(finish, object(), {.instant = instant});
    // The view leaves the lists when the hide starts, not when it ends, and before the focused
    // view is looked up below.
    leaveShownViews();
    TrackedValues::LogMovingViewLength(*this, *hideAnimation);
    if (const auto& config = configAsset()) {
        config->uiViewAnimatingOut.SendAll();
    }
    hideCascades(false);
    // The selection passes to the view now in focus, provided that it counts as shown and names a
    // control to select.
    const UIView* uncovered = TrackedValues::CurrentFocusedView();
    if (uncovered && uncovered->isShown() && uncovered->firstSelectedOnShow) {
        uncovered->firstSelectedOnShow->select();
    }
}

void UIView::finishHiding(int play) {
    // The end of an older hide must not switch the object off while a newer one still plays.
    if (play == latestHide) {
        currentStatus = UIViewStatus::Hidden;
        setPresent(false);
    }
    hideEndAudio.Play();
    hideEndEvents.SendAll();
    hideEndKestrumEvent.invoke();
    hideCascades(true);
}

void UIView::HideByBackward() {
    // Hide may return early, for instance when the view is already hiding; the menu to go back to
    // is shown and the subscribers are called all the same.
    Hide();
    menuToBackTo.ShowMenu();
    hideByBackwardEvents.SendAll();
    // Walks a copy, since an action may subscribe and so change the list. Subscribers that are
    // gone are skipped.
    for (const auto& [subscriber, action] : std::vector(onHideByBackward)) {
        if (subscriber) {
            action();
        }
    }
}

void UIView::SubscribeToHideByBackward(const engine::Tracked& subscriber, engine::Action action) {
    // A new subscription replaces the subscriber's earlier one, and entries whose subscriber is
    // gone are dropped on the way.
    std::erase_if(onHideByBackward, [&](const Subscription& earlier) {
        return !earlier.subscriber || earlier.subscriber == &subscriber;
    });
    onHideByBackward.push_back({subscriber, std::move(action)});
}

bool UIView::hasAnimationsThatEnd() const {
    return showAnimation && showAnimation->ends() && hideAnimation && hideAnimation->ends();
}

void UIView::AssignGroup(UIViewGroup* group) {
    viewGroup = group;
}

void UIView::setPresent(bool present) {
    // The two switches are independent. With neither set, a hidden view stays active and its
    // animation alone decides what is left to see.
    if (disableGameObject) {
        object().setActive(present);
    }
    if (disableGraphicRaycaster) {
        setTakesHits(object(), present);
    }
}

void UIView::joinShownViews() {
    // Hiding comes before adding; the other way round the view would find itself in the list and
    // hide itself.
    if (hideAllOtherMenusOnShow) {
        hideAll(TrackedValues::CurrentVisibleHideables());
    }
    if (majorMenu) {
        TrackedValues::CurrentVisibleHideables().emplace_back(this);
    }
    if (backButtonHides) {
        TrackedValues::TravelHistory().emplace_back(this);
    }
}

void UIView::leaveShownViews() {
    // One entry goes per hide, to match the one that a show adds.
    removeFirst(TrackedValues::TravelHistory(), this);
    removeFirst(TrackedValues::CurrentVisibleHideables(), this);
}

void UIView::showCascades(bool atEnd) const {
    for (const auto& cascade : cascades) {
        // A show calls this with false at its start and with true at its end, so a cascade runs in
        // just one of the two.
        if (cascade.showOnEnd == atEnd) {
            cascade.Show();
        }
    }
}

void UIView::hideCascades(bool atEnd) const {
    for (const auto& cascade : cascades) {
        if (cascade.hideOnEnd == atEnd) {
            cascade.Hide();
        }
    }
}

void UIViewGroup::describe(engine::Type<UIViewGroup>& type) {
    type.field("views", &UIViewGroup::views);
}

void UIViewGroup::GetChildren() {
    // The list is rebuilt from the direct children alone; views deeper in the tree stay out of the
    // group.
    views.clear();
    for (const auto& child : object().children()) {
        if (auto* view = child->get<UIView>()) {
            views.emplace_back(view);
        }
    }
}

void UIViewGroup::onCreate() {
    // A list that was filled in beforehand is kept as it is, even if children are missing from it.
    if (views.empty()) {
        GetChildren();
    }
    for (UIView* view : views) {
        if (view) {
            view->AssignGroup(this);
        }
    }
}

} // namespace Corvane::Pulsira
