/*
 * Writes debug lines about events and responders to the engine log when the configuration asks for
 * them. Each logging function fetches the configuration through `configLogging`, which gives null
 * unless that kind of line is switched on, and then puts the name through a filter. Listener
 * creation and disposal use a filter that narrows the log to one event, the other kinds one that
 * mutes what it names. The configuration is looked up at every call, so a changed switch counts
 * from the next line on.
 */
#include "core/text/Text.h"
#include "engine/base/Log.h"
#include "ui_framework/runtime/RuntimeValues.h"

namespace Corvane::Pulsira::PulsiraClasses::RuntimeValues::Debugging {
namespace {

/// The configuration, when it has this kind of line switched on.
const UIConfigAsset* configLogging(bool UIConfigAsset::* kind) {
    // The raw pointer is only borrowed: the shared asset behind `configAsset()` keeps it alive, so
    // use it within the call and do not store it.
    const UIConfigAsset* config = configAsset().get();
    return config && config->debuggingActive && config->*kind ? config : nullptr;
}

// An empty filter lets every name through. With the filter {A}, A is logged and B is not; with two
// different events {A, B} neither is, as each fails against the other entry.
bool namesNoOther(const UIConfigAsset::EventFilter& filter, std::string_view name) {
    return std::ranges::all_of(filter, [name](const InlineEvent& event) { return event.IsSameAs(name); });
}

// The filter {A} stops A and lets B pass; an empty filter stops nothing.
bool lacks(const UIConfigAsset::EventFilter& filter, std::string_view name) {
    return std::ranges::none_of(filter, [name](const InlineEvent& event) { return event.IsSameAs(name); });
}

// Responder names are plain strings here and must match exactly, case included.
bool lacks(const std::vector<std::string>& filter, std::string_view name) {
    return std::ranges::find(filter, name) == filter.end();
}

// Called only after a line has passed its switch and filter, so muted lines cost no formatting.
std::string argumentsText(const engine::ValueList& args) {
    std::vector<std::string> texts;
    std::ranges::transform(args, std::back_inserter(texts), &engine::Value::toString);
    return texts.empty() ? "No additional arguments." : "Args: " + text::join(texts, ", ");
}

} // namespace

void LogEventCreation(std::string_view name) {
    const auto* config = configLogging(&UIConfigAsset::logListenerCreation);
    if (config && namesNoOther(config->creationLogFilter, name)) {
        engine::log::info("Listener Initialization: [{}]", name);
    }
}

void LogEventDisposal(std::string_view name) {
    const auto* config = configLogging(&UIConfigAsset::logListenerDisposal);
    if (config && namesNoOther(config->disposalLogFilter, name)) {
        engine::log::info("Listener Disposal: [{}]", name);
    }
}

void LogEventSend(std::string_view name, const engine::ValueList& args) {
    const auto* config = configLogging(&UIConfigAsset::logEventSend);
    if (config && lacks(config->sendLogFilter, name)) {
        engine::log::info("Event Sent: [{}] | {}", name, argumentsText(args));
    }
}

void LogEventReceive(std::string_view name, const engine::ValueList& args) {
    const auto* config = configLogging(&UIConfigAsset::logEventReceive);
    if (config && lacks(config->eventReceiveFilter, name)) {
        engine::log::info("Event Receive: [{}] | {}", name, argumentsText(args));
    }
}

void LogResponderCreation(std::string_view name) {
    const auto* config = configLogging(&UIConfigAsset::logResponderCreation);
    if (config && lacks(config->responderCreationFilter, name)) {
        engine::log::info("Responder Initialization: [{}]", name);
    }
}

void LogResponderRead(std::string_view name) {
    const auto* config = configLogging(&UIConfigAsset::logResponderRead);
    if (config && lacks(config->responderReadFilter, name)) {
        engine::log::info("Responder Read: [{}]", name);
    }
}

void LogResponderDisposal(std::string_view name) {
    const auto* config = configLogging(&UIConfigAsset::logResponderDisposal);
    if (config && lacks(config->responderDisposalFilter, name)) {
        engine::log::info("Responder Disposal: [{}]", name);
    }
}

} // namespace Corvane::Pulsira::PulsiraClasses::RuntimeValues::Debugging
