/*
 * Finds or makes panels by resource path, hands them to their PanelMover to move, and lends out
 * pooled animators and fades for those moves. Showing looks for an existing panel first, and
 * otherwise copies a template into the place of its stub or under the foreground parent. Movers
 * register while they move, and that shared list decides when the input blocker comes down. The
 * static functions go through the singleton, so it must be registered before they are used.
 */
#include "screens/panels/PanelHelper.h"

#include "core/animation/AnimationHelper.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "presentation/animator/SimpleAnimator.h"
#include "presentation/animator/kinds/MoveKinds.h"
#include "screens/panels/CameraLayerSwapper.h"
#include "screens/panels/PanelStub.h"

using engine::Object;
using engine::Ref;
using engine::Search;

namespace {

constexpr int slidesMadeAhead = 3;

// "UI/HubPanel" gives "HubPanel". Without a slash, rfind answers npos, which wraps to 0 when 1 is
// added, so the whole path comes back.
std::string_view fileNameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

// Zero is a real value and is kept: with a fallback of 0.65, -1 gives 0.65 but 0 gives 0.
float orDefault(float value, float fallback) {
    return value < 0 ? fallback : value;
}

template <class T>
T* findByPath(const Object& root, std::string T::* path, std::string_view key) {
    for (T* candidate : root.findAllInChildren<T>(Search::IncludeInactive)) {
        if (text::equalsIgnoringCase(candidate->*path, key)) {
            return candidate;
        }
    }
    return nullptr;
}

// The start alpha is set at once, so the old one does not linger until the first step. From 0 to
// 0.65, a progress of 0.5 gives 0.325, and the last callback sets the final alpha exactly. Both
// callbacks hold the target by reference, hence whileAlive.
template <class Faded>
engine::RoutineHandle fadeEach(Faded& faded, float time, float startAlpha, float finalAlpha) {
    faded.setAlpha(startAlpha);
    const auto step = [=, &faded](float progress) {
        faded.setAlpha(engine::mix(startAlpha, finalAlpha, engine::clamp01(progress)));
    };
    return AnimationHelper::lerpMe(time, faded.whileAlive(step),
                                   faded.whileAlive([=, &faded] { faded.setAlpha(finalAlpha); }));
}

/// A background that holds a whole picture, such as a backdrop with confetti, fades by its group; a plain dim
/// fades by its image.
engine::RoutineHandle fade(const Object* holder, float time, float startAlpha, float finalAlpha) {
    if (!holder) {
        return {};
    }
    if (engine::CanvasGroup* group = holder->get<engine::CanvasGroup>()) {
        return fadeEach(*group, time, startAlpha, finalAlpha);
    }
    if (engine::Image* image = holder->findInChildren<engine::Image>()) {
        return fadeEach(*image, time, startAlpha, finalAlpha);
    }
    return {};
}

} // namespace

void PanelHelper::describe(engine::Type<PanelHelper>& type) {
    type.field("backgroundPanelParent", &PanelHelper::backgroundPanelParent);
    type.field("foregroundPanelParent", &PanelHelper::foregroundPanelParent);
    type.field("defaultBackgroundAlpha", &PanelHelper::defaultBackgroundAlpha);
    type.field("defaultBackgroundFadeInTime", &PanelHelper::defaultBackgroundFadeInTime);
    type.field("defaultBackgroundFadeOutTime", &PanelHelper::defaultBackgroundFadeOutTime);
    type.field("defaultInAnimation", &PanelHelper::defaultInAnimation);
    type.field("defaultOutAnimation", &PanelHelper::defaultOutAnimation);
    type.field("offscreenAbove", &PanelHelper::offscreenAbove);
    type.field("offscreenBelow", &PanelHelper::offscreenBelow);
    type.field("noInput", &PanelHelper::noInput);
}

void PanelHelper::onCreate() {
    registerSelf();
    bootstrap();
}

// The pools come before the panels are moved out, since slides draw their animators from them.
// Panels that start out open are closed immediately, without regard to any group.
void PanelHelper::bootstrap() {
    inAnims = AnimatorPool(defaultInAnimation, slidesMadeAhead, true);
    outAnims = AnimatorPool(defaultOutAnimation, slidesMadeAhead, true);
    backgroundParentLayerSwapper = backgroundPanelParent->get<CameraLayerSwapper>();
    moveOutAllBut({}, true);
    loadTemplates();
}

// Showing and hiding

PanelMover* PanelHelper::show(std::string_view path, engine::Value context, bool doNotRegister) {
    return instance()->showPanel(path, std::move(context), doNotRegister);
}

void PanelHelper::hide(std::string_view path, engine::Action completion) {
    instance()->hidePanel(path, std::move(completion));
}

// The others leave first, then the group is shown in its order, from back to front. Each panel
// gets its own copy of the context. `immediate` applies to the panels that leave, not to those
// that come in.
void PanelHelper::clearToPanels(Group paths, const engine::Value& context, bool immediate) {
    instance()->moveOutAllBut(paths, immediate);
    for (const std::string_view path : paths) {
        show(path, context);
    }
}

void PanelHelper::clearAll(bool immediate) {
    instance()->moveOutAllBut({}, immediate);
}

PanelMover* PanelHelper::showPanel(std::string_view path, engine::Value context, bool doNotRegister) {
    PanelMover* mover = panelWithResourcePath(path);
    if (!mover) {
        mover = createPanelInItsPlace(path);
    }
    if (!mover) {
        ZDebug::LogError("Failed to load panel prefab at path: {}", path);
        return nullptr;
    }
    // Set before the move, so that the context is in place when the panel starts to come in.
    mover->panelContext = std::move(context);
    mover->movePanelIn({}, doNotRegister);
    return mover;
}

void PanelHelper::hidePanel(std::string_view path, engine::Action completion) {
    if (PanelMover* mover = panelWithResourcePath(path); mover && !mover->isClosed()) {
        mover->movePanelOut(false, std::move(completion));
    }
}

// Unlike hidePanel, this does not look at whether the panel is closed, and it takes no completion.
void PanelHelper::parkPanel(std::string_view path) {
    if (PanelMover* mover = panelWithResourcePath(path)) {
        mover->park();
    }
}

void PanelHelper::moveOutAllBut(Group kept, bool immediate) {
    for (const Ref<Object>& parent : {backgroundPanelParent, foregroundPanelParent}) {
        for (PanelMover* mover : parent->findAllInChildren<PanelMover>(Search::IncludeInactive)) {
            // This comparison is exact, while panelWithResourcePath ignores case. A group must
            // spell a path just as the mover does for an open panel to be kept. An empty group
            // keeps none.
            if (mover->isOpen() && std::ranges::find(kept, mover->resourcePath) == kept.end()) {
                mover->movePanelOut(immediate);
            }
        }
    }
}

void PanelHelper::HideBackgroundUI(bool hide) {
    backgroundParentLayerSwapper->SwapToTargetLayer(hide);
}

// Finding and making panels

PanelMover* PanelHelper::panelWithResourcePath(std::string_view key) const {
    // The search covers what lies below the helper's own object, inactive panels included. A panel
    // placed elsewhere would not be found, and showing it again would make another copy.
    return findByPath(object(), &PanelMover::resourcePath, key);
}

PanelStub* PanelHelper::stubWithResourcePath(std::string_view key) const {
    return findByPath(object(), &PanelStub::panelResourcePath, key);
}

bool PanelHelper::panelIsUnderParent(const Object& parent, const PanelMover& panel) {
    return panel.object().isInside(parent);
}

void PanelHelper::loadTemplates() {
    loadedPanels.clear();
    for (const std::string& path : engine::resources::list("UI", ".xml")) {
        if (Object* panel = engine::loadTemplate(path)) {
            loadedPanels.emplace_back(panel);
        }
    }
}

// Loaded templates are matched by file name, so the folder plays no part and the first of two
// equal names wins. A path that matches none of them is tried directly, and null means that there
// is no such template.
const Object* PanelHelper::templateFor(std::string_view path) {
    if (loadedPanels.empty()) {
        ZDebug::LogWarning("loadedPanels was not initialized. Will initialize now...");
        loadTemplates();
    }
    for (const Object* panel : loadedPanels) {
        if (panel->name() == fileNameOf(path)) {
            return panel;
        }
    }
    return engine::templates().exists(path) ? engine::loadTemplate(path) : nullptr;
}

Object* PanelHelper::createPanelFromResources(std::string_view path, Object* parent) {
    ZDebug::LogSeaFoam("{}", path);
    const Object* original = templateFor(path);
    // Checked before anything is copied, so a template without a PanelMover leaves no stray object
    // behind.
    if (!original || !original->get<PanelMover>()) {
        ZDebug::LogError("Panel could not load: {}", path);
        return nullptr;
    }
    parent = parent ? parent : object().parent();
    if (!parent) {
        ZDebug::LogError("Parent transform is null");
        return nullptr;
    }
    Object& panel = engine::instantiate(*original, parent);
    panel.setActive(true);
    panel.setName(fileNameOf(path));
    return &panel;
}

// A stub marks where its panel belongs among its siblings. With the stub at index 2, the panel
// takes index 2 and pushes the stub to 3, and destroying the stub leaves the panel at 2. If the
// panel cannot be made, the stub stays for a later attempt.
PanelMover* PanelHelper::createPanelInItsPlace(std::string_view path) {
    const Ref<PanelStub> stub = stubWithResourcePath(path);
    Object* panel =
        createPanelFromResources(path, stub ? stub->object().parent() : foregroundPanelParent.get());
    if (!panel) {
        return nullptr;
    }
    if (stub) {
        panel->setSiblingIndex(stub->object().siblingIndex());
        stub->object().destroyNow();
    }
    auto* mover = panel->get<PanelMover>();
    // Later lookups compare this field, so a template that left it empty takes the path it was
    // asked for by. Otherwise the next show would not find the panel.
    if (mover->resourcePath.empty()) {
        mover->resourcePath = path;
    }
    return mover;
}

// The input blocker

void PanelHelper::registerMovingPanel(PanelMover& mover) {
    PanelHelper& helper = *instance();
    // Erasing first keeps a mover in the list once, however often it registers, so a single
    // deregistration is enough.
    std::erase(helper.movingPanels, &mover);
    helper.movingPanels.emplace_back(mover);
    helper.noInput->setActive(true);
}

void PanelHelper::deregisterMovingPanel(const PanelMover& mover) {
    std::erase(instance()->movingPanels, &mover);
    instance()->releaseInputIfDue();
}

// The blocker comes down when the remaining movers are all offscreen or all on their way there.
// Two panels moving out release it; one moving out beside one coming in does not, nor does a mix
// of the two states. An empty list passes as well, because all_of holds for an empty range.
void PanelHelper::releaseInputIfDue() {
    std::erase(movingPanels, nullptr);
    const auto allAre = [this](PanelMoverState state) {
        return std::ranges::all_of(movingPanels,
                                   [state](const PanelMover* mover) { return mover->panelState() == state; });
    };
    if (allAre(PanelMoverState::offscreen) || allAre(PanelMoverState::movingOffscreen)) {
        noInput->setActive(false);
    }
}

// A panel's own animators stop with its object, so a move that loses its object would block input for good.
void PanelHelper::onFrame() {
    // Walks a copy, because releaseInputIfDue erases from the list during the loop. A null entry
    // is a panel destroyed in mid-move, which can no longer deregister itself.
    for (PanelMover* mover : std::vector(movingPanels)) {
        if (!mover) {
            releaseInputIfDue();
        } else if (!mover->object().isActive()) {
            mover->finishMove();
        }
    }
}

// Fades and slides

engine::RoutineHandle PanelHelper::fadeIn(Object* holder, float time, float finalAlpha) {
    const PanelHelper& helper = *instance();
    return fade(holder, orDefault(time, helper.defaultBackgroundFadeInTime), 0,
                orDefault(finalAlpha, helper.defaultBackgroundAlpha));
}

// The fade starts from startAlpha, not from the alpha now on screen. After a fade in to another
// value than the default, pass that value here, or the background jumps first.
engine::RoutineHandle PanelHelper::fadeOut(Object* holder, float time, float startAlpha) {
    const PanelHelper& helper = *instance();
    return fade(holder, orDefault(time, helper.defaultBackgroundFadeOutTime),
                orDefault(startAlpha, helper.defaultBackgroundAlpha), 0);
}

SimpleAnimator* PanelHelper::animateIn(Object* container, engine::Action completion) {
    return instance()->slide(container, Way::In, instance()->offscreenAbove, std::move(completion));
}

SimpleAnimator* PanelHelper::animateInFromBelow(Object* container, engine::Action completion) {
    return instance()->slide(container, Way::In, instance()->offscreenBelow, std::move(completion));
}

SimpleAnimator* PanelHelper::animateOut(Object* container, engine::Action completion) {
    return instance()->slide(container, Way::Out, instance()->offscreenAbove, std::move(completion));
}

SimpleAnimator* PanelHelper::animateOutToBelow(Object* container, engine::Action completion) {
    return instance()->slide(container, Way::Out, instance()->offscreenBelow, std::move(completion));
}

// Coming in, the offscreen point is where the move starts; going out, it is where it ends. The
// opposite end is not set here and stays as the animator has it.
SimpleAnimator* PanelHelper::slide(Object* container, Way way, Object* offscreenPoint,
                                   engine::Action completion) {
    if (!container) {
        if (completion) {
            completion();
        }
        return nullptr;
    }
    AnimatorPool& pool = way == Way::In ? inAnims : outAnims;
    const Ref<SimpleAnimator> animator = pool.nextItem();
    const Ref<SimpleAnimationMoveToPosition> move = animator->object().get<SimpleAnimationMoveToPosition>();
    move->targetTransform = container;
    (way == Way::In ? move->startPoint : move->endPoint) = offscreenPoint;
    // The animator goes back before the completion runs, so a slide begun there can already use
    // it. The callback refers to a pool that is a member of this helper, so it is tied to the
    // helper's life.
    animator->goForward(whileAlive([&pool, animator, completion = std::move(completion)] {
        pool.returnToPool(animator);
        if (completion) {
            completion();
        }
    }));
    return animator;
}

// An animator goes back only if a pool counts it as active, so one already returned is not
// returned twice.
void PanelHelper::releaseSlide(SimpleAnimator& animator) {
    for (AnimatorPool* pool : {&instance()->inAnims, &instance()->outAnims}) {
        if (std::ranges::count(pool->activeObjects(), &animator, &Ref<SimpleAnimator>::get) > 0) {
            pool->returnToPool(animator);
        }
    }
}
