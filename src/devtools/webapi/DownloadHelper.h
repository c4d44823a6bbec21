#pragma once

#include "devtools/webapi/ResourceBundle.h"
#include "engine/render/Bitmap.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Component;
}

/// Downloads, each a routine of a component the caller names, which ends with it. Each answers once, through
/// its completion or its error action, with the caller's download id.
///
/// A download succeeds only with the status 200: any other, even a success such as 204, is an error.
class DownloadHelper {
public:
    static constexpr double defaultDownloadTimeout = 30.0;

    enum class DownloadType {
        Standard,
        /// A PNG image, decoded.
        Texture,
        /// A `ResourceBundle`.
        AssetBundle,
    };

    /// A finished download.
    struct Download {
        std::string url;
        int status = 0;
        std::string data;
        /// For `Texture`; nothing when the data is no PNG image.
        std::optional<engine::Bitmap> texture;
        /// For `AssetBundle`; nothing when the data is no bundle.
        std::optional<ResourceBundle> bundle;
    };

    using Completion = std::function<void(const std::string& downloadID, const Download& request)>;
    using FileCompletion = std::function<void(const std::string& downloadID, const std::string& path)>;
    using Failure = std::function<void(const std::string& downloadID, const std::string& message)>;

    static engine::RoutineHandle download(engine::Component& script, std::string url,
                                          Completion completionAction, Failure errorAction,
                                          std::string downloadID,
                                          DownloadType downloadType = DownloadType::Standard);
    /// `timeout` is in seconds.
    static engine::RoutineHandle download(engine::Component& script, std::string url,
                                          Completion completionAction, Failure errorAction,
                                          std::string downloadID, double timeout, DownloadType downloadType);

    /// Downloads beside `path` and then puts the file in its place, so that a failure leaves what was there.
    static engine::RoutineHandle downloadFile(engine::Component& script, std::string url, std::string path,
                                              FileCompletion completionAction, Failure errorAction,
                                              std::string downloadID);

    /// Asks the two addresses of the setting `connectionTestUrls` in turn; `successAction` when one answers.
    static engine::RoutineHandle checkInternetConnection(engine::Component& script,
                                                         std::function<void()> successAction,
                                                         std::function<void()> failureAction);

    /// Whole seconds, halves to even. Below 1 is an error, and gives the default.
    static int timeoutSeconds(double timeout);

    /// The largest file `downloadFile` takes.
    static constexpr std::size_t fileLimit = std::size_t{512} << 20;
};
