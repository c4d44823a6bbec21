#include "ui_framework/definitions/InlineEvent.h"

#include "ui_framework/manager/UIManager.h"
#include "ui_framework/runtime/RuntimeValues.h"
#include "ui_framework/sequencer/PulsiraSequencer.h"

namespace Corvane::Pulsira::PulsiraClasses {

using namespace PulsiraRadioSystem;
namespace Debugging = RuntimeValues::Debugging;

InlineEvent InlineEvent::parse(std::string_view id) {
    InlineEvent event;
    event.eventDefinition = {id, id};
    return event;
}

bool InlineEvent::EventOrManagerMissing() const {
    if (eventDefinition.id.empty()) {
        return false;
    }
    const UIManager* manager = UIManager::MainUIManager();
    return !manager || !manager->GetEventAssetContainingID(eventDefinition.id);
}

bool InlineEvent::Initialize(engine::Action callback, Context context) {
    return subscribeOnceManaged(
        [this, callback, context] { plainListener = {Name(), callback, nullptr, false, context}; }, context);
}

bool InlineEvent::Initialize(Listener::ArgumentsAction callback, const engine::Tracked& context) {
    const auto hear =
        engine::whileAlive(context, [this, callback](std::string_view sent, const Arguments& args) {
            if (IsSameAs(sent)) {
                Debugging::LogEventReceive(sent, args);
                callback(args);
            }
        });
    return subscribeOnceManaged(
        [this, hear] {
            argumentsListener = broadcasts().ParameterEvent.listen(hear);
            Debugging::LogEventCreation(Name());
        },
        context);
}

bool InlineEvent::subscribeOnceManaged(engine::Action subscribe, Context context) {
    if (eventDefinition.id.empty()) {
        return false;
    }
    const auto managerExists = [] { return PulsiraRadio::DoesResponderEventExist(managerValueName); };
    if (!managerExists()) {
        const engine::Tween waiting = PulsiraSequencer::DoWhen(
            managerExists, [this, subscribe, context] { subscribeOnceManaged(subscribe, context); });
        if (context) {
            waiting.ownedBy(*context);
        }
        return true;
    }
    if (!IsValid() || plainListener.IsInitialized() || argumentsListener) {
        return false;
    }
    subscribe();
    return true;
}

void InlineEvent::DeInitialize() {
    plainListener.Dispose();
    if (argumentsListener) {
        broadcasts().ParameterEvent.remove(*argumentsListener);
        argumentsListener.reset();
        Debugging::LogEventDisposal(Name());
    }
}

void InlineEvent::redirect(const engine::CopyMap&) {
    plainListener = {};
    argumentsListener.reset();
}

} // namespace Corvane::Pulsira::PulsiraClasses
