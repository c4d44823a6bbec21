#pragma once

#include "screens/panels/PanelMover.h"

/// The base of a screen: the panel contract with nothing to do, so that a screen overrides only what it
/// needs.
///
/// Used as it is, it serves a panel that has no behaviour.
class PanelScreen : public engine::Component, public PanelMover::IPanelMethodology {
public:
    void setPanelContext(const engine::Value& /*context*/) override {}
    void panelWillMoveIn() override {}
    void panelDidMoveIn() override {}
    void panelWillMoveOut() override {}
    void panelDidMoveOut() override {}
    void panelDidCompleteMoveIn() override {}
    void panelDidCompleteMoveOut() override {}
};

/// An entry of a context that is a `ValueMap`; `fallback` when it is missing or of another type.
template <class T>
T contextEntry(const engine::Value& context, std::string_view key, T fallback = {}) {
    if (const auto* entries = context.peek<engine::ValueMap>()) {
        if (const auto entry = entries->find(key); entry != entries->end()) {
            return entry->second.valueOr(std::move(fallback));
        }
    }
    return fallback;
}
