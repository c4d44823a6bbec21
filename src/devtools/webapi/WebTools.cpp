#include "devtools/webapi/WebTools.h"

#include "devtools/webapi/DownloadHelper.h"
#include "devtools/webapi/GoogleAPIController.h"
#include "devtools/webapi/WebApiSettings.h"

namespace WebTools {

void useSettingsFile(const std::string& path, const Reply& reply) {
    const std::string source = path.empty() ? WebApiSettings::defaultPath() : path;
    useWebApiSettings(WebApiSettings::load(source));
    const WebApiSettings& settings = webApiSettings();
    if (settings.problem.empty()) {
        reply(true, "Web tools use the settings of " + source);
    } else {
        reply(false, settings.complaintAbout(""));
    }
}

void readSpreadsheet(const std::string& documentId, std::vector<std::string> tabs, Reply reply) {
    if (tabs.empty()) {
        tabs.emplace_back("0");
    }
    GoogleAPIController::requestSpreadsheet(
        documentId, std::move(tabs),
        [reply](const std::string& text, bool success) { reply(success, text); });
}

void listAchievements(const std::string& applicationId, Reply reply) {
    GoogleAPIController::requestAllAchievements(
        applicationId, [reply](const std::string& text, bool success) { reply(success, text); });
}

void downloadFile(const std::string& url, const std::string& path, Reply reply) {
    DownloadHelper::downloadFile(
        *GoogleAPIController::Instance(), url, path,
        [reply](const std::string&, const std::string& saved) { reply(true, "Downloaded " + saved); },
        [reply](const std::string&, const std::string& message) { reply(false, message); }, "console");
}

void checkInternetConnection(Reply reply) {
    DownloadHelper::checkInternetConnection(
        *GoogleAPIController::Instance(), [reply] { reply(true, "The internet is reachable"); },
        [reply] { reply(false, "The internet is not reachable"); });
}

} // namespace WebTools
