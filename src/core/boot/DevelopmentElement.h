#pragma once

#include "engine/scene/Component.h"

/// Marks an object that only development builds show: elsewhere it switches its object off when created.
class DevelopmentElement : public engine::Component {
public:
    static void describe(engine::Type<DevelopmentElement>&) {}

private:
    void onCreate() override;
};
