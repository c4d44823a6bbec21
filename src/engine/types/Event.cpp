/*
 * Turns the text of an event binding into resolved calls and later runs them. Reading splits the
 * text at semicolons, finds the receiver of each piece and converts a fixed argument to the type
 * that the method takes, so an unknown method throws while the template is read. Invoking looks
 * the method up again by name on the target's type, which is why a call keeps only a handle, a
 * name and a value.
 */
#include "engine/types/Event.h"

#include "engine/base/Strings.h"
#include "engine/scene/Component.h"

#include <stdexcept>

namespace engine {
namespace {

const TypeInfo& typeOfTarget(const Tracked& target) {
    const auto* component = dynamic_cast<const Component*>(&target);
    return component ? component->type() : typeOf<Object>();
}

bool hasMethod(const Tracked& target, std::string_view method) {
    return typeOfTarget(target).findMethod(method, false) != nullptr;
}

/// `named` itself when it has the method; otherwise its one component that has it, if any.
Tracked* receiverIn(Tracked& named, std::string_view method) {
    auto* object = dynamic_cast<Object*>(&named);
    if (hasMethod(named, method) || !object) {
        return hasMethod(named, method) ? &named : nullptr;
    }
    Tracked* receiver = nullptr;
    for (const auto& component : object->components()) {
        // The exchange stores this match and yields the previous one: null for the first match, so
        // nothing is thrown, and non-null for the second, which makes the choice ambiguous.
        if (hasMethod(*component, method) && std::exchange(receiver, component.get())) {
            throw std::invalid_argument(
                fmt::format("several components of '{0}' have a method {1}; choose one as '{0}:Type.{1}'",
                            object->name(), method));
        }
    }
    return receiver;
}

Tracked& findReceiver(const FieldSource& source, std::string_view target, std::string_view method) {
    Tracked* receiver = nullptr;
    if (target.empty()) {
        // The nearest object that answers wins. An ambiguity there throws instead of moving on to
        // the parent, and without an owner the loop never runs, so the search ends in the throw
        // below.
        for (Object* object = source.owner(); object && !receiver; object = object->parent()) {
            receiver = receiverIn(*object, method);
        }
    } else {
        source.withText(target, [&](const FieldSource& name) {
            receiver =
                receiverIn(*name.reference([](const Tracked&) { return true; }, typeid(Object)), method);
        });
    }
    if (!receiver) {
        throw std::invalid_argument(fmt::format("no method answers '{}'", source.text()));
    }
    return *receiver;
}

/// Reads "[off ][target.]method[(argument)]".
Event::Call readCall(const FieldSource& source) {
    Event::Call call;
    std::string_view text = source.text();
    if (text.starts_with("off ")) {
        call.enabled = false;
        text = trimmed(text.substr(4));
    }

    std::optional<std::string_view> argument;
    // The argument is cut off before the target is split, so that a dot in it, as in
    // "Badge.fade(0.5)", is not taken for the one before the method.
    if (const std::size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }

    const std::size_t dot = text.rfind('.');
    // For "Shop.close" the dot is at 4 and the method starts at 5. Without a dot, npos + 1 wraps
    // to 0 and the whole text is the method.
    call.method = text.substr(dot + 1);
    call.target = findReceiver(source, dot == text.npos ? "" : text.substr(0, dot), call.method);
    if (argument) {
        // Never null, since findReceiver has matched the name on this same type; `true` prefers
        // the overload that takes an argument.
        const TypeInfo::Method* method = typeOfTarget(*call.target).findMethod(call.method, true);
        source.withText(*argument,
                        [&](const FieldSource& given) { call.argument = method->readArgument(given); });
    }
    return call;
}

} // namespace

void Event::invoke(const Value& payload) const {
    // By index and by copy, since a call may rebind the event.
    for (std::size_t index = 0; index < boundCalls.size(); ++index) {
        const Call call = boundCalls[index];
        if (call.enabled && call.target) {
            // The cast to void* gives the start of the most derived object, which TypeInfo expects
            // as `self`; the Tracked part may lie elsewhere in it.
            typeOfTarget(*call.target)
                .call(dynamic_cast<void*>(call.target.get()), call.method,
                      call.argument.empty() ? payload : call.argument);
        }
    }
    listeners.emit(payload);
}

ListenerId Event::listen(Action listener) {
    return listeners.listen([listener = std::move(listener)](const Value&) { listener(); });
}

void Event::read(const FieldSource& source) {
    // Reading again replaces the bound calls but keeps the listeners. If an item throws, the calls
    // read before it stay.
    boundCalls.clear();
    source.forEachItem([this](const FieldSource& item) { boundCalls.push_back(readCall(item)); }, ";");
}

void Event::redirect(const CopyMap& copies) {
    listeners.clear();
    for (Call& call : boundCalls) {
        copies.redirect(call.target);
        call.argument.redirect(copies);
    }
}

} // namespace engine
