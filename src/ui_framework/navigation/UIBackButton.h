#pragma once

#include "engine/ui/Button.h"

namespace Corvane::Pulsira {

/// Goes back on Escape, unless a button on the screen took the key.
class UIBackButton : public engine::Component {
public:
    static void describe(engine::Type<UIBackButton>& type);

    /// Null when there is none.
    static engine::Ref<UIBackButton> Instance();
    // These throw when there is none.
    static void EnableBackButton() { Instance()->SetActive(true); }
    static void DisableBackButton() { Instance()->SetActive(false); }

    void SetActive(bool answers) { active = answers; }

private:
    void onCreate() override;
    void onFrame() override;

    bool active = true;
};

/// Runs an event whenever the player goes back.
class UIBackButtonAdapter : public engine::Component {
public:
    static void describe(engine::Type<UIBackButtonAdapter>& type);

    void DoAction();
    void Activate() { active = true; }
    void Deactivate() { active = false; }

private:
    void onEnable() override;
    void onFirstFrame() override { active = startingStatus; }
    void onDisable() override;

    engine::Event actionToPerform;
    /// A button whose click event is run in place of `actionToPerform`.
    engine::Ref<engine::Button> buttonToCopy;
    bool startingStatus = false;
    /// Answers once, and then waits for `Activate`.
    bool autoDisable = false;

    bool active = false;
    engine::ListenerId listener{};
};

/// Lets an event go back.
class UIBackButtonInvoker : public engine::Component {
public:
    static void describe(engine::Type<UIBackButtonInvoker>& type);
};

} // namespace Corvane::Pulsira
