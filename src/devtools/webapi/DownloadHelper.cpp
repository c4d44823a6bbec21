#include "devtools/webapi/DownloadHelper.h"

#include "core/logging/ZDebug.h"
#include "devtools/webapi/WebApiSettings.h"
#include "engine/scene/Component.h"
#include "platform/Platform.h"

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <memory>

using platform::HttpRequest;
using platform::HttpResponse;
using platform::TimeSpan;

namespace {

constexpr double connectionTestTimeout = 50;

/// The answer, once the client has it.
using Pending = std::shared_ptr<std::optional<HttpResponse>>;

Pending sendRequest(HttpRequest request) {
    request.trustedAuthorities = webApiSettings().trustedAuthoritiesFile;
    auto pending = std::make_shared<std::optional<HttpResponse>>();
    platform::http().send(std::move(request),
                          [pending](const HttpResponse& response) { *pending = response; });
    return pending;
}

engine::Wait answered(const Pending& pending) {
    return engine::until([pending] { return pending->has_value(); });
}

bool succeeded(const HttpResponse& response) {
    return response.status == 200 && response.error == platform::HttpError::None &&
           response.errorText.empty();
}

std::string failureMessage(const std::string& url, const HttpResponse& response) {
    const std::string error =
        !response.errorText.empty() ? response.errorText : fmt::format("HTTP {}", response.status);
    return fmt::format("[DownloadHelper] Got error loading URL: {} - responseCode: {} - error: {}", url,
                       response.status, error);
}

/// Cairo reads a PNG through a callback; this is the bytes it has yet to read.
struct Unread {
    std::string_view bytes;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto& unread = *static_cast<Unread*>(closure);
    if (unread.bytes.size() < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, unread.bytes.data(), length);
    unread.bytes.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

std::optional<engine::Bitmap> decodePng(std::string_view bytes) {
    Unread unread{bytes};
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_from_png_stream(readPng, &unread), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return std::nullopt;
    }
    cairo_surface_flush(surface.get());
    engine::Bitmap bitmap(
        {cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get())});
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* rows = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < bitmap.size.y; ++y) {
        std::memcpy(&bitmap.at(0, y), rows + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<std::size_t>(bitmap.size.x) * sizeof(std::uint32_t));
    }
    return bitmap;
}

DownloadHelper::Download downloadOf(const std::string& url, const HttpResponse& response,
                                    DownloadHelper::DownloadType type) {
    DownloadHelper::Download download{.url = url, .status = response.status, .data = response.body};
    if (type == DownloadHelper::DownloadType::Texture) {
        download.texture = decodePng(response.body);
    } else if (type == DownloadHelper::DownloadType::AssetBundle) {
        download.bundle = ResourceBundle::read(response.body);
    }
    return download;
}

} // namespace

engine::RoutineHandle DownloadHelper::download(engine::Component& script, std::string url,
                                               Completion completionAction, Failure errorAction,
                                               std::string downloadID, DownloadType downloadType) {
    return download(script, std::move(url), std::move(completionAction), std::move(errorAction),
                    std::move(downloadID), defaultDownloadTimeout, downloadType);
}

engine::RoutineHandle DownloadHelper::download(engine::Component& script, std::string url,
                                               Completion completionAction, Failure errorAction,
                                               std::string downloadID, double timeout,
                                               DownloadType downloadType) {
    const int seconds = timeoutSeconds(timeout);
    return script.start([=]() -> engine::Routine {
        ZDebug::Log("[DownloadHelper] Loading URL: {}", url);
        const Pending pending = sendRequest({.url = url, .timeout = TimeSpan::fromSeconds(seconds)});
        co_await answered(pending);
        const HttpResponse& response = **pending;
        if (succeeded(response)) {
            ZDebug::Log("[DownloadHelper] Loaded bytes: {}", response.body.size());
            completionAction(downloadID, downloadOf(url, response, downloadType));
        } else {
            const std::string message = failureMessage(url, response);
            ZDebug::LogError("{}", message);
            errorAction(downloadID, message);
        }
    });
}

engine::RoutineHandle DownloadHelper::downloadFile(engine::Component& script, std::string url,
                                                   std::string path, FileCompletion completionAction,
                                                   Failure errorAction, std::string downloadID) {
    const int seconds = timeoutSeconds(defaultDownloadTimeout);
    return script.start([=]() -> engine::Routine {
        ZDebug::Log("[DownloadHelper] Loading URL: {}", url);
        const Pending pending = sendRequest(
            {.url = url, .timeout = TimeSpan::fromSeconds(seconds), .maxResponseBytes = fileLimit});
        co_await answered(pending);
        const HttpResponse& response = **pending;
        std::string message;
        if (!succeeded(response)) {
            message = failureMessage(url, response);
        } else {
            try {
                // Written beside the file and then renamed over it.
                platform::files().writeAtomically(path, response.body);
            } catch (const platform::FileError& refused) {
                message =
                    fmt::format("[DownloadHelper] Could not save URL: {} - error: {}", url, refused.what());
            }
        }
        if (message.empty()) {
            ZDebug::Log("[DownloadHelper] Loaded file to path: {}", path);
            completionAction(downloadID, path);
        } else {
            ZDebug::LogError("{}", message);
            errorAction(downloadID, message);
        }
    });
}

engine::RoutineHandle DownloadHelper::checkInternetConnection(engine::Component& script,
                                                              std::function<void()> successAction,
                                                              std::function<void()> failureAction) {
    const WebApiSettings& settings = webApiSettings();
    std::vector<std::string> addresses =
        settings.problem.empty() ? settings.connectionTestUrls : std::vector<std::string>();
    std::erase(addresses, "");
    if (addresses.empty()) {
        ZDebug::LogError("[DownloadHelper] {}", settings.complaintAbout("connectionTestUrls"));
    }
    addresses.resize(std::min<std::size_t>(addresses.size(), 2));
    return script.start([=]() -> engine::Routine {
        for (const std::string& address : addresses) {
            const Pending pending =
                sendRequest({.url = address, .timeout = TimeSpan::fromSeconds(connectionTestTimeout)});
            co_await answered(pending);
            if (succeeded(**pending)) {
                successAction();
                co_return;
            }
        }
        failureAction();
    });
}

int DownloadHelper::timeoutSeconds(double timeout) {
    // The default rounding mode sends halves to the even neighbour.
    const double rounded = std::nearbyint(timeout);
    if (!(rounded >= 1)) {
        ZDebug::LogError(
            "[DownloadHelper] timeout variable needs to be >= 1 but was passed '{}'. Setting to the "
            "default timeout value of '{}'.",
            timeout, defaultDownloadTimeout);
        return static_cast<int>(defaultDownloadTimeout);
    }
    return static_cast<int>(std::min(rounded, 1e6));
}
