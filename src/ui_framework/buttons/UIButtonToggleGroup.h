#pragma once

#include "ui_framework/buttons/UIButton.h"

namespace Corvane::Pulsira {

/// Limits how many of the toggling buttons below it are on. What it switches runs no callbacks.
class UIButtonToggleGroup : public engine::Component {
public:
    static void describe(engine::Type<UIButtonToggleGroup>& type);

    /// For a button that has switched. Over a limit above 1, the first in the list go off, not the oldest.
    void NotifyToggle(const UIButton& button);
    void ManualSelect(int index);
    /// Gathers the buttons anew.
    void RefreshGroup();
    void SetMaxLimit(int limit) { maxSelected = limit; }

    const std::vector<engine::Ref<UIButton>>& Buttons() const { return buttons; }
    std::vector<UIButton*> CurrentSelections() const;
    bool AlwaysOneSelected() const { return maxSelected == 1 && alwaysOneSelected; }

    engine::Signal<> OnToggleInGroup;

private:
    void onCreate() override;
    void onFirstFrame() override;

    void GetChildren();
    void adoptButtons();

    /// Gathered at the start, unless a template lists them.
    std::vector<engine::Ref<UIButton>> buttons;
    int maxSelected = 1;
    /// Gathers from all active descendants, and not from the direct children.
    bool allChildren = false;
    bool alwaysOneSelected = false;
    /// Switches on the buttons at `indexes` on the first frame.
    bool initialSelection = false;
    std::vector<int> indexes{0};
};

} // namespace Corvane::Pulsira
