/*
 * Looks up an answer's header by name, ignoring case, and returns a copy of the first match or
 * nothing.
 */
#include "platform/network/HttpRequest.h"

#include <strings.h>

namespace platform {

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace platform
