#pragma once

#include "presentation/ContentKey.h"
#include "screens/panels/PanelScreen.h"

class LocalizedTextContainer;
class SimpleAnimator;

/// The boot screen's error dialog, with a retry. It moves itself, since the panel system may not be up yet.
class BootErrorPanel : public PanelScreen {
public:
    static void describe(engine::Type<BootErrorPanel>& type);

    /// `actionOnRetry` runs once the panel has gone again.
    static void showPanel(const TextKey& errorTextLocKey, engine::Action actionOnRetry);
    static void hidePanel(bool immediate, engine::Action completion = {});
    /// The boot screen is there to show it.
    static bool canShow();

    void hide(bool immediate, engine::Action completion = {});
    void retryButtonWasPressed();

private:
    void show(const TextKey& errorTextLocKey, engine::Action retry);

    engine::Ref<LocalizedTextContainer> errorText;
    engine::Ref<SimpleAnimator> animateIn;

    engine::Action actionOnRetry;
};
