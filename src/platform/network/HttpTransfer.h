#pragma once

#include "platform/network/HttpRequest.h"

#include <stop_token>
#include <string>

namespace platform {

/// The HTTP library, which is loaded at the first transfer rather than linked, so that a game that makes
/// none, as it does by default, never maps it and the two dozen libraries that it brings.
inline const std::string httpLibraryFile = "libcurl.so.4";

/// Sends `request` over a socket and blocks until it has an answer, has failed, or `stop` is requested.
/// Each thread keeps its connections open for its later requests. When the library in `libraryFile`
/// cannot be loaded, every transfer fails as unreachable, and the first failure is logged.
HttpResponse transferOverNetwork(const HttpRequest& request, const std::stop_token& stop,
                                 const std::string& libraryFile = httpLibraryFile);

} // namespace platform
