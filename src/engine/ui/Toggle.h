#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that each click switches on or off.
class Toggle final : public Button {
public:
    static void describe(Type<Toggle>& type);

    /// Carries the new state as a `bool`.
    Event onChange;

    bool isOn() const { return on; }
    void setOn(bool switchOn);
    void setOnQuietly(bool switchOn);

private:
    void onEnable() override { setOnQuietly(on); }
    void onClicked() override;

    bool on = false;
    Ref<Object> shownWhenOn;
    Ref<Object> shownWhenOff;
};

} // namespace engine
