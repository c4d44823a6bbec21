#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/types/Event.h"
#include "ui_framework/Forward.h"

namespace engine {
class Image;
}

/// The clock on the run screen that shows how long the character stays unstoppable.
class PP_UnstoppableClock : public engine::Component {
public:
    static void describe(engine::Type<PP_UnstoppableClock>& type);

    /// Null until the run screen has made one.
    static engine::Ref<PP_UnstoppableClock> find();

    void StartOrRestartTimer(float dura);
    void Stop();

private:
    void onCreate() override;
    void killTweens();

    engine::Ref<engine::Image> clockFill;
    engine::Ref<UIView> clockView;
    engine::Ref<engine::Object> clockHand;
    engine::Event extrasStart;
    engine::Event extrasEnd;
    std::vector<engine::Tween> tweeners;
};
