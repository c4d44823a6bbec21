#pragma once

#include "engine/tween/Tween.h"
#include "engine/types/Event.h"
#include "engine/types/Type.h"
#include "ui_framework/definitions/InlineAudioList.h"
#include "ui_framework/definitions/InlineEvent.h"

// The radio as templates configure it. These are fields of components, and must not move while initialized.
namespace Corvane::Pulsira::PulsiraRadioSystem {

/// One send.
struct SenderInstance {
    /// Where a send with arguments carries each of its four lists.
    enum ArgumentIndex { Strings, Bools, Ints, Floats };

    static void describe(engine::Type<SenderInstance>& type);

    void SendEvent();
    /// The same with another name and other arguments, which count only with `useArgs`.
    void SendEvent(std::string_view name, const Arguments& args);
    /// Stops the latest delayed send.
    void Cancel() const { runningDelay.kill(); }

    bool invalid() const { return eventToSend.Name().empty() || eventToSend.IsSameAs(unassignedName); }

    PulsiraClasses::InlineEvent eventToSend;
    bool useArgs = false;
    std::vector<std::string> stringArgs;
    std::vector<bool> boolArgs;
    std::vector<int> intArgs;
    std::vector<float> floatArgs;
    bool useDelay = false;
    /// Real seconds.
    float delay = 0;
    engine::Tween runningDelay;
};

/// A reaction to one event.
struct ListenerInstance {
    static void describe(engine::Type<ListenerInstance>& type);

    /// `context` is the component that holds this.
    void InitializeEvent(const engine::Tracked& context);
    void RaiseEvent();
    void Dispose() { eventToHear.DeInitialize(); }

    PulsiraClasses::InlineEvent eventToHear;
    std::vector<SenderInstance> senderInstances;
    engine::Event eventToPerform;
    PulsiraClasses::InlineAudioList audioToPlay;
};

/// A named bundle of reactions and sends.
struct RadioInstance {
    enum class InitializationMethod { OnCreate, OnFirstFrame, OnEnable };
    enum class DisposalMethod { OnDisable, OnDestroy };

    static void describe(engine::Type<RadioInstance>& type);

    /// `context` is the component that holds this. Listeners that are initialized already stay as they are.
    void Initialize(const engine::Tracked& context);
    void Dispose();
    void SendAllEvents();

    // The holder reports each point of its life, and the instance acts on those it is set to.
    void initializeAt(InitializationMethod point, const engine::Tracked& context);
    void disposeAt(DisposalMethod point);

    std::string radioName;
    std::vector<ListenerInstance> listeners;
    std::vector<SenderInstance> senders;
    InitializationMethod initializationMethod = InitializationMethod::OnCreate;
    DisposalMethod disposalMethod = DisposalMethod::OnDestroy;
};

} // namespace Corvane::Pulsira::PulsiraRadioSystem
