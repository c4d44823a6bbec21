#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

/// Activates and deactivates another object along with itself.
class ActiveStateLink : public engine::Component {
public:
    static void describe(engine::Type<ActiveStateLink>& type);

    void SetGameObject(engine::Object* linked) { linkedGameObject = linked; }

private:
    void onEnable() override { setLinkedActive(true); }
    void onDisable() override { setLinkedActive(false); }
    void setLinkedActive(bool active);

    engine::Ref<engine::Object> linkedGameObject;
};

/// Raises the click event of a button elsewhere.
class CopyCatButton : public engine::Component {
public:
    static void describe(engine::Type<CopyCatButton>& type);

    void PerformAction();

private:
    engine::Ref<engine::Button> buttonToCopy;
};

/// Makes its object outlive every scene load.
class DoNotDestroyThis : public engine::Component {
    void onCreate() override;
};
