/*
 * Holds an on/off state and shows the object that belongs to it; `setOn` raises the event on a
 * change, while `setOnQuietly` only updates the objects.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::describe(Type<Toggle>& type) {
    type.base<Button>();
    type.field("on", &Toggle::on);
    type.field("shownWhenOn", &Toggle::shownWhenOn);
    type.field("shownWhenOff", &Toggle::shownWhenOff);
    type.field("onChange", &Toggle::onChange);
    type.method("setOn", &Toggle::setOn);
}

void Toggle::setOn(bool switchOn) {
    if (switchOn != on) {
        setOnQuietly(switchOn);
        onChange.invoke(on);
    }
}

void Toggle::setOnQuietly(bool switchOn) {
    on = switchOn;
    if (shownWhenOn) {
        shownWhenOn->setActive(on);
    }
    if (shownWhenOff) {
        shownWhenOff->setActive(!on);
    }
}

void Toggle::onClicked() {
    // Switches first, so whatever the button's own click handling calls already sees the new
    // state.
    setOn(!on);
    Button::onClicked();
}

} // namespace engine
