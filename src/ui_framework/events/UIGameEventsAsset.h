#pragma once

#include "ui_framework/definitions/Catalogue.h"
#include "ui_framework/radio/Senders.h"

namespace Corvane::Pulsira {

/// A catalogue of events, and of relays between them.
class UIGameEventsAsset : public Catalogue<PulsiraDefinitions::EventDefinition> {
public:
    /// Sends further events whenever one is heard.
    struct EventTree {
        static void describe(engine::Type<EventTree>& type);

        /// Relays until the UI manager ends. A tree that would trigger itself is reported and left out.
        void Initialize() const;
        bool IncorrectAssignment() const;

        PulsiraClasses::InlineEvent eventTreeName;
        PulsiraRadioSystem::Senders triggerableEvents;
    };

    static void describe(engine::Type<UIGameEventsAsset>& type);

    std::vector<EventTree> eventTrees;
};

} // namespace Corvane::Pulsira
