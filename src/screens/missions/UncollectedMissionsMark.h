#pragma once

#include "engine/scene/Component.h"

/// Shows its `mark` while a finished mission waits to be claimed.
class UncollectedMissionsMark : public engine::Component {
public:
    static void describe(engine::Type<UncollectedMissionsMark>& type);

    void refresh();

private:
    void onEnable() override;
    void onDisable() override;

    engine::Ref<engine::Object> mark;
};
