#pragma once

#include "engine/types/Event.h"
#include "engine/ui/Selectable.h"

#include <functional>

namespace engine {

/// A control that raises `onClick` when it is tapped, or when one of its keys goes down.
class Button : public Selectable, public ClickHandler, public HoverHandler {
public:
    static void describe(Type<Button>& type);

    Event onClick;

    /// Does what a tap does, if the button accepts input; it may be covered.
    void click();

    /// Something that may take a click before the button does, as a guide that points at the button does:
    /// when it answers true, the button does nothing more with that click.
    void setClickGate(std::function<bool()> gate) { clickGate = std::move(gate); }

    bool answersTo(Key key) const { return std::ranges::find(keys, key) != keys.end(); }

    /// The part that sinks under a press. It is only drawn lower, so it never slips from under the pointer.
    Object* face() const { return faceObject; }
    /// How much lower the face is drawn now, in the button's own units.
    float depth() const;

protected:
    virtual void onClicked() { onClick.invoke(); }
    void onDisable() override;

private:
    void onPointerDown(const PointerEvent&) override { held = true; }
    void onPointerUp(const PointerEvent&) override { held = false; }
    void onPointerEnter(const PointerEvent&) override { hovered = true; }
    void onPointerExit(const PointerEvent&) override { hovered = false; }
    void onPointerClick(const PointerEvent&) override { click(); }

    std::function<bool()> clickGate;
    Ref<Object> faceObject;
    float sink = 14;
    std::vector<Key> keys;

    bool held = false;
    bool hovered = false;
    double sunkUntil = 0;
};

} // namespace engine
