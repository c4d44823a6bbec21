#pragma once

#include <functional>
#include <string>
#include <vector>

/// Plain entry points into the web tools, for the development console. Each answers once through `reply`, on
/// the main thread, with whether it worked and a text for the developer: the result, or why there is none.
namespace WebTools {

using Reply = std::function<void(bool success, const std::string& text)>;

/// Reads the settings from `path`, or from the default file when it is empty, and says whether they can be
/// used. At once.
void useSettingsFile(const std::string& path, const Reply& reply);

/// The tab-separated command text of the tabs, by id or title; the first tab when none is given.
void readSpreadsheet(const std::string& documentId, std::vector<std::string> tabs, Reply reply);

/// The games-configuration service's answer, as JSON text.
void listAchievements(const std::string& applicationId, Reply reply);

/// Replaces the file only once the whole download has arrived.
void downloadFile(const std::string& url, const std::string& path, Reply reply);

void checkInternetConnection(Reply reply);

} // namespace WebTools
