#pragma once

#include "ui_framework/runtime/RuntimeValues.h"
#include "ui_framework/views/UIView.h"

namespace Corvane::Pulsira {

/// Ties a control to the view that it lies in. Views that the back button hides give one to each control.
class UINavigationHandler : public engine::Component {
public:
    static void describe(engine::Type<UINavigationHandler>& type) {
        type.field("thisView", &UINavigationHandler::thisView);
    }

    /// Whether the back button would now hide a view of the same menu as `ours`.
    static bool CurrentlyFocusedView(const UIView& ours) {
        const UIView* focused = PulsiraClasses::RuntimeValues::TrackedValues::CurrentFocusedView();
        return focused && focused->MenuDefinition() == ours.MenuDefinition();
    }

    UIView* view() const { return thisView; }
    void AssignView(UIView* view) { thisView = view; }

private:
    engine::Ref<UIView> thisView;
};

} // namespace Corvane::Pulsira
