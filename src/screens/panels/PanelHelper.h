#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "core/objects/TypedObjectPool.h"
#include "screens/panels/PanelMover.h"

#include <span>

class CameraLayerSwapper;
class PanelStub;

/// Owns every panel: makes it from its template under "UI" when first shown, moves it in and out by its
/// resource path, and blocks input while panels move.
class PanelHelper : public SingletonBehaviour<PanelHelper> {
public:
    /// Resource paths, from the back to the front.
    using Group = std::span<const std::string_view>;

    static void describe(engine::Type<PanelHelper>& type);

    /// Null, with an error logged, when the panel cannot be made. An open panel ignores the context.
    static PanelMover* show(std::string_view path, engine::Value context = {}, bool doNotRegister = false);
    /// The completion never runs if there is no such panel, or it is closed already.
    static void hide(std::string_view path, engine::Action completion = {});
    /// Moves every other panel out, and shows those of the group.
    static void clearToPanels(Group paths, const engine::Value& context = {}, bool immediate = false);
    static void clearAll(bool immediate = false);

    static void registerMovingPanel(PanelMover& mover);
    static void deregisterMovingPanel(const PanelMover& mover);

    // These fade the first image on or under `holder`. A negative number stands for the default.
    static engine::RoutineHandle fadeIn(engine::Object* holder, float time = -1, float finalAlpha = -1);
    static engine::RoutineHandle fadeOut(engine::Object* holder, float time = -1, float startAlpha = -1);

    // Each answers the pooled animator that slides the container. Without a container it completes at once.
    static SimpleAnimator* animateIn(engine::Object* container, engine::Action completion);
    static SimpleAnimator* animateInFromBelow(engine::Object* container, engine::Action completion);
    static SimpleAnimator* animateOut(engine::Object* container, engine::Action completion);
    static SimpleAnimator* animateOutToBelow(engine::Object* container, engine::Action completion);
    /// Takes back the animator of a slide that is not to complete. Any other animator is left alone.
    static void releaseSlide(SimpleAnimator& animator);

    void bootstrap();

    PanelMover* showPanel(std::string_view path, engine::Value context, bool doNotRegister);
    void hidePanel(std::string_view path, engine::Action completion);
    void parkPanel(std::string_view path);
    /// Stops drawing the background panels, for as long as an overlay covers the whole screen.
    void HideBackgroundUI(bool hide);

    // These two ignore case.
    PanelMover* panelWithResourcePath(std::string_view key) const;
    PanelStub* stubWithResourcePath(std::string_view key) const;
    static bool panelIsUnderParent(const engine::Object& parent, const PanelMover& panel);

    /// What catches the pointer while panels move, or null.
    engine::Object* inputBlocker() const { return noInput.get(); }

private:
    using AnimatorPool = TypedObjectPool<SimpleAnimator>;
    enum class Way { In, Out };

    void onCreate() override;
    void onFrame() override;

    void loadTemplates();
    const engine::Object* templateFor(std::string_view path);
    engine::Object* createPanelFromResources(std::string_view path, engine::Object* parent);
    PanelMover* createPanelInItsPlace(std::string_view path);
    void moveOutAllBut(Group kept, bool immediate);
    void releaseInputIfDue();
    SimpleAnimator* slide(engine::Object* container, Way way, engine::Object* offscreenPoint,
                          engine::Action completion);

    /// Holds the panels that an overlay can hide.
    engine::Ref<engine::Object> backgroundPanelParent;
    /// Takes every panel that has no stub.
    engine::Ref<engine::Object> foregroundPanelParent;
    float defaultBackgroundAlpha = 0.65f;
    float defaultBackgroundFadeInTime = 0.95f;
    float defaultBackgroundFadeOutTime = 0.35f;
    engine::Ref<SimpleAnimator> defaultInAnimation;
    engine::Ref<SimpleAnimator> defaultOutAnimation;
    engine::Ref<engine::Object> offscreenAbove;
    engine::Ref<engine::Object> offscreenBelow;
    engine::Ref<engine::Object> noInput;

    AnimatorPool inAnims;
    AnimatorPool outAnims;
    engine::Ref<CameraLayerSwapper> backgroundParentLayerSwapper;
    std::vector<engine::Ref<engine::Object>> loadedPanels;
    std::vector<engine::Ref<PanelMover>> movingPanels;
};
