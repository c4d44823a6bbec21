#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui_framework/Forward.h"
#include "ui_framework/radio/Listener.h"

#include <deque>

namespace engine {
class Label;
} // namespace engine

/// Short toasts, one at a time, for the event "SystemNotification": each shows for as long as its text is
/// long, and "KillNow" cuts the current one short.
class SystemNotificationsUI : public engine::Component {
public:
    static void describe(engine::Type<SystemNotificationsUI>& type);

    void PlayQueue();
    void ResetMessage();

    bool isShowing() const { return inQueue; }
    std::size_t waiting() const { return notifications.size(); }

private:
    void onCreate() override;

    void receive(const Corvane::Pulsira::PulsiraRadioSystem::Arguments& arguments);
    void endCurrent();

    std::deque<std::string> notifications;
    engine::Ref<Corvane::Pulsira::UIView> notificationDisplay;
    /// Real seconds for each character of the text.
    float displayTimePerChar = 0.1f;
    engine::Ref<engine::Label> notificationText;
    Corvane::Pulsira::PulsiraRadioSystem::Listener notificationListener;
    Corvane::Pulsira::PulsiraRadioSystem::Listener killListener;
    engine::Tween awaiter;
    bool inQueue = false;
};
