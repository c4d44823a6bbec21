#pragma once

#include "engine/scene/Component.h"
#include "ui_framework/radio/PulsiraRadio.h"

namespace Corvane::Pulsira {

/// Publishes objects and components on the radio, each under its own name, for as long as it exists.
class UIResponderObject : public engine::Component {
public:
    /// One value. A component is written as "Object:Type".
    struct ResponderObject {
        static void describe(engine::Type<ResponderObject>& type);

        std::string responderName;
        engine::Ref<engine::Tracked> referenceableObject;
    };

    static void describe(engine::Type<UIResponderObject>& type);

private:
    void onCreate() override;
    void onDestroy() override;

    std::vector<ResponderObject> responderObjects;
    std::vector<PulsiraRadioSystem::Responder> registrations;
};

/// Publishes lists of objects or components. A list joins an earlier one of the same name and type, and is
/// then withdrawn with that one.
class UIResponderList : public engine::Component {
public:
    /// One list.
    struct ResponderObjects {
        static void describe(engine::Type<ResponderObjects>& type);

        std::string responderName;
        PulsiraRadioSystem::ObjectList responderObjects;
    };

    static void describe(engine::Type<UIResponderList>& type);

private:
    void onCreate() override;
    void onDestroy() override;

    void publish(const ResponderObjects& list);

    std::vector<ResponderObjects> responders;
    std::vector<PulsiraRadioSystem::Responder> registrations;
};

} // namespace Corvane::Pulsira
