#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Rect;
} // namespace engine

/// Marks a button that a tutorial may point at, or keeps it hidden until a tutorial is done.
///
/// Row kinds of step add one to a list row's button at run time; see TutorialKinds.h.
class TutorialElement : public engine::Component {
public:
    static void describe(engine::Type<TutorialElement>& type);

    /// Hides the object while `hideUntil` names a step that is not complete.
    void makeDisappear();
    /// Shows the object when the step is the one that it waits for.
    void makeAppear(const engine::Value& definition);
    /// Presses the button on the player's behalf.
    void ElementOnClick();
    /// Registers again, as on being enabled, after `ftueIDList` has changed.
    void ForceOnEnable() { onEnable(); }
    engine::Rect* getElementSize() const;
    engine::Button* button() const { return _uiElement.get(); }

    /// The tutorials that may point here.
    std::vector<std::string> ftueIDList;
    std::string hideUntil;
    /// Appear when that step's overlay opens, rather than when it closes.
    bool reactOnTuteOpen = false;

private:
    void onCreate() override { makeDisappear(); }
    void onEnable() override;

    engine::Ref<engine::Button> _uiElement;
    bool _listenerSetup = false;
};
