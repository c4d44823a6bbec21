#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Object;

/// A moment of a clip at which a described method is called.
struct ClipEvent {
    /// Reads "time:method" or "time:method(argument)"; the time may be `end`.
    static ClipEvent parse(std::string_view text);

    /// Calls the method on the components of `object` or, if none has it, of the nearest parent that does.
    /// Logs an error when nobody answers.
    void sendTo(Object& object) const;

    /// Seconds; infinite for the clip's end.
    float time = 0;
    std::string method;
    /// As written: only the receiver knows which type it should have.
    std::optional<std::string> argument;
};

} // namespace engine
