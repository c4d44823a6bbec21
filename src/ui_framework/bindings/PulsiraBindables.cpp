/*
 * Keeps a list of update actions in one service-held signal and runs them at each refresh. A
 * binding whose target has gone removes itself at the next refresh, without running its update.
 */
#include "ui_framework/bindings/PulsiraBindables.h"

#include "engine/base/Services.h"

namespace Corvane::Pulsira::PulsiraBindables {
namespace {

struct Bindings {
    engine::Signal<> refresh;
};

engine::Signal<>& refresh() {
    return engine::service<Bindings>().refresh;
}

} // namespace

void keepUpdating(const engine::Tracked& target, engine::Action update) {
    update();
    // Shared, since the signal copies its listeners and `update` remembers the value it wrote last.
    struct Binding {
        engine::Ref<const engine::Tracked> target;
        engine::Action update;
        engine::ListenerId id;
    };
    const auto binding = std::make_shared<Binding>(Binding{target, std::move(update), {}});
    // The id is known only after listen returns; the listener reads it through the shared binding
    // when it has to remove itself.
    binding->id = refresh().listen([binding] {
        if (binding->target) {
            binding->update();
        } else {
            refresh().remove(binding->id);
        }
    });
}

void UpdateBindings() {
    refresh().emit();
}

void ResetAll() {
    refresh().clear();
}

} // namespace Corvane::Pulsira::PulsiraBindables
