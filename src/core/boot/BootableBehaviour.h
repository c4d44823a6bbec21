#pragma once

#include "engine/scene/Component.h"

/// One step of the boot. Nothing waits for a step: it may call its completion at once, later or never.
class BootableBehaviour : public engine::Component {
public:
    /// Where a step departs from the usual order; see `BootController`.
    enum class Role { Ordinary, Economy, Backend };

    static void describe(engine::Type<BootableBehaviour>& type) {
        type.field("needsCompletion", &BootableBehaviour::needsCompletion);
    }

    /// The first phase, in which a service registers its configuration commands.
    virtual void bootstrap(engine::Action completion) { completion(); }

    /// The second phase, called once the configuration has run.
    virtual void bootstrapDidComplete(engine::Action completion) { completion(); }

    virtual Role role() const { return Role::Ordinary; }

    /// Asks for a further call of the second phase, as soon as the step completes the first.
    bool needsCompletion = false;
};
