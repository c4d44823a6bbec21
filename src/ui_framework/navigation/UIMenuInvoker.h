#pragma once

#include "engine/scene/Component.h"
#include "ui_framework/definitions/InlineMenu.h"

namespace Corvane::Pulsira {

/// Lets an event show or hide one menu.
class UIMenuInvoker : public engine::Component {
public:
    static void describe(engine::Type<UIMenuInvoker>& type) {
        type.field("target", &UIMenuInvoker::target);
        type.method("Show", &UIMenuInvoker::Show);
        type.method("Hide", &UIMenuInvoker::Hide);
    }

    void Show() const { target.ShowMenu(); }
    void Hide() const { target.HideMenu(); }

private:
    PulsiraClasses::InlineMenu target;
};

/// Lets an event show and hide several menus.
class UIMenusInvoker : public engine::Component {
public:
    static void describe(engine::Type<UIMenusInvoker>& type) {
        type.field("menusControl", &UIMenusInvoker::menusControl);
        type.method("PerformAll", &UIMenusInvoker::PerformAll);
        type.method("Perform", &UIMenusInvoker::Perform);
    }

    void PerformAll() const {
        std::ranges::for_each(menusControl, &PulsiraClasses::MenuViewAction::DoAction);
    }
    /// Throws for an index outside the list.
    void Perform(int index) const { menusControl.at(index).DoAction(); }

private:
    std::vector<PulsiraClasses::MenuViewAction> menusControl;
};

} // namespace Corvane::Pulsira
