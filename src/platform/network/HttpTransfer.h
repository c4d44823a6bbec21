#pragma once

#include "platform/network/HttpRequest.h"

#include <stop_token>

namespace platform {

/// Sends `request` over a socket and blocks until it has an answer, has failed, or `stop` is requested.
/// Each thread keeps its connections open for its later requests.
HttpResponse transferOverNetwork(const HttpRequest& request, const std::stop_token& stop);

} // namespace platform
