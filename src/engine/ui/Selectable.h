#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Handlers.h"

namespace engine {

/// The base of the controls. Pressing one selects it; pressing anything else clears the selection.
///
/// A control that is not interactable looks disabled and keeps the pointer from the objects above it;
/// the handlers on its own object are still called, so each control asks `acceptsInput` itself. One that is
/// not enabled looks as usual and lets events go on to the objects above it.
class Selectable : public Component, public PressHandler {
public:
    static void describe(Type<Selectable>& type);

    /// The control's own flag.
    bool isInteractable() const { return interactable; }
    void setInteractable(bool allow) { interactable = allow; }
    /// Active, enabled, interactable, and in no group that is locked.
    bool acceptsInput() const;
    bool looksDisabled() const { return !interactable && greyWhenDisabled; }

    void select();
    /// Clears the selection if this control has it.
    void deselect();
    bool isSelected() const;

private:
    bool interactable = true;
    bool greyWhenDisabled = true;
};

/// The selected object, if it is still active.
Object* selectedObject();
/// Whether the selected object has taken the keyboard, as a text field does.
bool isTakingText();
/// Moves the selection, and tells the `SelectHandler`s of both objects. Null clears it.
void setSelectedObject(Object* object);

} // namespace engine
