#include "devtools/webapi/GoogleAPIController.h"

#include "core/logging/ZDebug.h"
#include "devtools/webapi/WebApiSettings.h"

#include <fmt/args.h>

#include <fstream>

using platform::HttpMethod;

namespace {

enum class Api { Publishing, GamesConfiguration };

struct Body {
    std::string contentType;
    std::string bytes;
};

Body json(std::string text) {
    return {"application/json", std::move(text)};
}

/// Read whole when the call is made, so that a missing file fails before anything is sent.
Body fileBody(const std::string& path, std::string contentType) {
    std::ifstream stream(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    if (!stream.is_open() || (!stream.good() && !stream.eof())) {
        throw std::runtime_error("cannot read the file " + path);
    }
    return {std::move(contentType), std::move(bytes)};
}

std::string hostOf(Api api) {
    const WebApiSettings& settings = webApiSettings();
    return api == Api::Publishing
               ? settings.require("publishingHost", settings.publishingHost)
               : settings.require("gamesConfigurationHost", settings.gamesConfigurationHost);
}

std::string pathOf(std::string_view pathTemplate, const std::vector<std::string>& arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> escaped;
    for (const std::string& argument : arguments) {
        escaped.push_back(escapeUriData(argument));
    }
    return fmt::vformat(pathTemplate, escaped);
}

/// Sends one operation once a token is ready. `makeBody` runs at once, so that its failure is a set-up error.
void callApi(Api api, HttpMethod method, std::string_view pathTemplate,
             const std::vector<std::string>& arguments, const std::function<std::optional<Body>()>& makeBody,
             const GoogleAPIController::Answer& callback) {
    GoogleAPIController::startOperation(callback, "[GoogleAPIController] Error: ", [&] {
        const std::string url = hostOf(api) + pathOf(pathTemplate, arguments);
        std::optional<Body> body = makeBody();
        GoogleAPIController::Instance()->whenReady(
            [url, method, body = std::move(body), callback](const std::string& reason, bool ready) {
                if (!ready) {
                    return callback(reason, false);
                }
                GoogleAPIRequest request(
                    url, [callback](const std::string& text, bool success,
                                    const std::shared_ptr<GoogleAPIRequest>&) { callback(text, success); });
                request.method = method;
                if (body) {
                    request.headers.emplace("Content-Type", body->contentType);
                    request.bodyData = body->bytes;
                }
                GoogleAPIController::Instance()->makeRequest(std::move(request));
            });
    });
}

std::optional<Body> none() {
    return std::nullopt;
}

} // namespace

void GoogleAPIController::createGooglePlayEdit(const std::string& packageName, Answer callback) {
    callApi(
        Api::Publishing, HttpMethod::Post, gpEditInsert, {packageName}, [] { return json("{}"); }, callback);
}

void GoogleAPIController::commitGooglePlayEdit(const std::string& packageName, const std::string& editId,
                                               Answer callback) {
    callApi(
        Api::Publishing, HttpMethod::Post, gpEditCommit, {packageName, editId}, [] { return json("{}"); },
        callback);
}

void GoogleAPIController::updateGooglePlayListing(const std::string& packageName, const std::string& editId,
                                                  const std::string& language, std::string listingData,
                                                  Answer callback) {
    callApi(
        Api::Publishing, HttpMethod::Put, gpListingUpdate, {packageName, editId, language},
        [&] { return json(std::move(listingData)); }, callback);
}

void GoogleAPIController::deleteGooglePlayImages(const std::string& packageName, const std::string& editId,
                                                 const std::string& language, const std::string& imageType,
                                                 Answer callback) {
    callApi(
        Api::Publishing, HttpMethod::Delete, gpImageDeleteAll, {packageName, editId, language, imageType},
        [] { return json("{}"); }, callback);
}

void GoogleAPIController::uploadGooglePlayImage(const std::string& packageName, const std::string& editId,
                                                const std::string& language, const std::string& imageType,
                                                const std::string& imagePath, Answer callback) {
    callApi(
        Api::Publishing, HttpMethod::Post, gpImageUpload, {packageName, editId, language, imageType},
        [&] { return fileBody(imagePath, "image/png"); }, callback);
}

void GoogleAPIController::uploadGooglePlayAPK(const std::string& packageName, const std::string& editId,
                                              const std::string& apkPath, Answer callback) {
    callApi(
        Api::Publishing, HttpMethod::Post, gpAPKUpload, {packageName, editId},
        [&] { return fileBody(apkPath, "application/octet-stream"); }, callback);
}

void GoogleAPIController::updateGooglePlayAPKListing(const std::string& packageName,
                                                     const std::string& editId, std::int32_t versionCode,
                                                     const std::string& language, std::string listingData,
                                                     Answer callback) {
    callApi(
        Api::Publishing, HttpMethod::Put, gpAPKListingUpdate,
        {packageName, editId, std::to_string(versionCode), language},
        [&] { return json(std::move(listingData)); }, callback);
}

void GoogleAPIController::updateGooglePlayTrack(const std::string& packageName, const std::string& editId,
                                                const std::string& track, std::string trackData,
                                                Answer callback) {
    callApi(
        Api::Publishing, HttpMethod::Put, gpTrackUpdate, {packageName, editId, track},
        [&] { return json(std::move(trackData)); }, callback);
}

void GoogleAPIController::requestAllAchievements(const std::string& applicationID, Answer callback) {
    callApi(Api::GamesConfiguration, HttpMethod::Get, gpgsAchievementsList, {applicationID}, none, callback);
}

void GoogleAPIController::updateAchievement(const std::string& achievementID, std::string achievementData,
                                            Answer callback) {
    callApi(
        Api::GamesConfiguration, HttpMethod::Put, gpgsAchievementsUpdate, {achievementID},
        [&] { return json(std::move(achievementData)); }, callback);
}

void GoogleAPIController::insertAchievement(const std::string& applicationID, std::string achievementData,
                                            Answer callback) {
    callApi(
        Api::GamesConfiguration, HttpMethod::Post, gpgsAchievementsList, {applicationID},
        [&] { return json(std::move(achievementData)); }, callback);
}

void GoogleAPIController::uploadAchievementIcon(const std::string& achievementId,
                                                const std::string& imagePath, Answer callback) {
    callApi(
        Api::GamesConfiguration, HttpMethod::Post, gpgsImageUpload, {achievementId, "ACHIEVEMENT_ICON"},
        [&] { return fileBody(imagePath, "image/png"); }, callback);
}
