#include "ui_framework/buttons/UIButtonToggleGroup.h"

namespace Corvane::Pulsira {

void UIButtonToggleGroup::describe(engine::Type<UIButtonToggleGroup>& type) {
    type.field("buttons", &UIButtonToggleGroup::buttons);
    type.field("maxSelected", &UIButtonToggleGroup::maxSelected);
    type.field("allChildren", &UIButtonToggleGroup::allChildren);
    type.field("alwaysOneSelected", &UIButtonToggleGroup::alwaysOneSelected);
    type.field("initialSelection", &UIButtonToggleGroup::initialSelection);
    type.field("indexes", &UIButtonToggleGroup::indexes);
    type.method("ManualSelect", &UIButtonToggleGroup::ManualSelect);
    type.method("RefreshGroup", &UIButtonToggleGroup::RefreshGroup);
    type.method("SetMaxLimit", &UIButtonToggleGroup::SetMaxLimit);
}

void UIButtonToggleGroup::onCreate() {
    if (buttons.empty()) {
        GetChildren();
    }
    adoptButtons();
}

void UIButtonToggleGroup::onFirstFrame() {
    if (initialSelection) {
        for (const int index : indexes) {
            ManualSelect(index);
        }
    }
}

void UIButtonToggleGroup::NotifyToggle(const UIButton& button) {
    RefreshGroup();
    const std::vector<UIButton*> selections = CurrentSelections();
    auto surplus = std::ssize(selections) - maxSelected;
    for (UIButton* selected : selections) {
        if (maxSelected == 1 ? selected != &button : surplus-- > 0) {
            selected->SetToggleWithoutNotify(false);
        }
    }
    OnToggleInGroup.emit();
}

void UIButtonToggleGroup::ManualSelect(int index) {
    if (index < 0 || index >= std::ssize(buttons)) {
        engine::log::error("Index out of range.");
        return;
    }
    buttons[index]->SetToggleWithoutNotify(true);
}

void UIButtonToggleGroup::RefreshGroup() {
    GetChildren();
    adoptButtons();
}

std::vector<UIButton*> UIButtonToggleGroup::CurrentSelections() const {
    std::vector<UIButton*> selections(buttons.begin(), buttons.end());
    std::erase_if(selections, [](const UIButton* button) { return !button || !button->toggle_IsOn(); });
    return selections;
}

void UIButtonToggleGroup::GetChildren() {
    if (allChildren) {
        const std::vector<UIButton*> found = object().findAllInChildren<UIButton>();
        buttons.assign(found.begin(), found.end());
        return;
    }
    buttons.clear();
    for (const auto& child : object().children()) {
        if (auto* button = child->get<UIButton>()) {
            buttons.emplace_back(button);
        }
    }
}

void UIButtonToggleGroup::adoptButtons() {
    for (UIButton* button : buttons) {
        if (button) {
            button->AssignGroup(this);
        }
    }
}

} // namespace Corvane::Pulsira
