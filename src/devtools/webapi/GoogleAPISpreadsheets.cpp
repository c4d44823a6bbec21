#include "devtools/webapi/GoogleAPIController.h"

#include "core/logging/ZDebug.h"
#include "devtools/webapi/WebApiSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

using Json = nlohmann::json;

/// The texts of several answers in the order asked. It answers once: when all have come, or at the first
/// failure.
class Gathering {
public:
    Gathering(std::size_t count, GoogleAPIController::Answer callback)
        : parts(count), callback(std::move(callback)) {}

    void add(std::size_t index, std::string text) {
        if (answered) {
            return;
        }
        parts[index] = std::move(text);
        if (std::ranges::all_of(parts, [](const auto& part) { return part.has_value(); })) {
            answered = true;
            std::string joined;
            for (const auto& part : parts) {
                joined += *part;
            }
            callback(joined, true);
        }
    }

    void fail(const std::string& reason) {
        if (!std::exchange(answered, true)) {
            callback(reason, false);
        }
    }

private:
    std::vector<std::optional<std::string>> parts;
    GoogleAPIController::Answer callback;
    bool answered = false;
};

/// Of each entry of "sheets", the text of "properties"."sheetId" and its "title". Throws on another shape.
std::map<std::string, std::string> titlesById(const Json& description) {
    std::map<std::string, std::string> titles;
    for (const Json& sheet : description.at("sheets")) {
        const Json& properties = sheet.at("properties");
        const Json& id = properties.at("sheetId");
        titles.insert_or_assign(id.is_string() ? id.get<std::string>() : id.dump(),
                                properties.at("title").get<std::string>());
    }
    return titles;
}

GoogleAPIRequest::Callback answering(GoogleAPIController::Answer callback) {
    return [callback = std::move(callback)](const std::string& text, bool success,
                                            const std::shared_ptr<GoogleAPIRequest>&) {
        callback(text, success);
    };
}

std::string spreadsheetAddress(const std::string& sheetID) {
    const WebApiSettings& settings = webApiSettings();
    return settings.require("spreadsheetHost", settings.spreadsheetHost) +
           std::string(GoogleAPIController::sheetsURI) + escapeUriData(sheetID);
}

} // namespace

void GoogleAPIController::startOperation(const Answer& callback, std::string_view prefix,
                                         const std::function<void()>& start) {
    try {
        start();
    } catch (const WebApiSettingMissing& missing) {
        ZDebug::LogError("[GoogleAPIController] Error: {}", missing.what());
        callback(missing.what(), false);
    } catch (const std::exception& failure) {
        ZDebug::LogError("{}{}", prefix, failure.what());
        callback(failure.what(), false);
    }
}

void GoogleAPIController::requestSpreadsheet(const std::string& sheetID, std::vector<std::string> tabIDs,
                                             Answer callback) {
    requestSpreadsheet({GoogleDocUri{.googleDocID = sheetID, .sheetIds = std::move(tabIDs)}},
                       std::move(callback));
}

void GoogleAPIController::requestSpreadsheet(std::vector<GoogleDocUri> googleDocList, Answer callback) {
    const WebApiSettings& settings = webApiSettings();
    const std::string prefix = "[GoogleAPIController] Error making request (Did you share the sheet with " +
                               settings.clientEmail + "): ";
    startOperation(callback, prefix, [&] {
        settings.require("spreadsheetHost", settings.spreadsheetHost);
        Instance()->whenReady(
            [documents = std::move(googleDocList), callback](const std::string& reason, bool ready) {
                if (!ready) {
                    return callback(reason, false);
                }
                const auto gathering = std::make_shared<Gathering>(documents.size(), callback);
                for (std::size_t index = 0; index < documents.size(); ++index) {
                    readDocument(documents[index].googleDocID, documents[index].sheetIds,
                                 [gathering, index](const std::string& text, bool success) {
                                     success ? gathering->add(index, text) : gathering->fail(text);
                                 });
                }
                if (documents.empty()) {
                    callback("", true);
                }
            });
    });
}

void GoogleAPIController::readDocument(const std::string& sheetID, const std::vector<std::string>& tabIDs,
                                       Answer callback) {
    Instance()->requestSpreadsheetMapping(sheetID, [sheetID, tabIDs, callback](const std::string& text,
                                                                               bool success) {
        if (!success) {
            return callback(
                fmt::format("the description of spreadsheet {} cannot be read: {}", sheetID, text), false);
        }
        std::vector<std::string> titles;
        try {
            const std::map<std::string, std::string> byId = titlesById(Json::parse(text));
            for (const std::string& tab : tabIDs) {
                const auto found = byId.find(tab);
                titles.push_back(found == byId.end() ? tab : found->second);
            }
        } catch (const Json::exception& malformed) {
            const std::string reason = fmt::format("the description of spreadsheet {} is not as expected: {}",
                                                   sheetID, malformed.what());
            ZDebug::LogError("[GoogleAPIController] Error: {}", reason);
            return callback(reason, false);
        }
        Instance()->requestSpreadsheetByName(sheetID, titles, callback);
    });
}

void GoogleAPIController::requestSpreadsheetByName(const std::string& sheetID,
                                                   std::vector<std::string> tabIDs, Answer callback) {
    if (tabIDs.empty()) {
        return callback("", true);
    }
    const auto gathering = std::make_shared<Gathering>(tabIDs.size(), callback);
    for (std::size_t index = 0; index < tabIDs.size(); ++index) {
        requestSpreadsheetTab(
            sheetID, tabIDs[index],
            [gathering, index, title = tabIDs[index]](const std::string& text, bool success) {
                const std::optional<std::string> flat = success ? sheetJsonToFlatFile(text) : std::nullopt;
                if (flat) {
                    gathering->add(index, *flat);
                } else {
                    gathering->fail(fmt::format("the tab \"{}\" cannot be read: {}", title,
                                                success ? "its values are not as expected" : text));
                }
            });
    }
}

void GoogleAPIController::requestSpreadsheetTab(const std::string& sheetID, const std::string& tabID,
                                                Answer callback) {
    startOperation(callback, "[GoogleAPIController] Error: ", [&] {
        makeRequest(GoogleAPIRequest(spreadsheetAddress(sheetID) + std::string(sheetsCommandAllValues) +
                                         escapeUriData(tabID) + "?majorDimension=ROWS",
                                     answering(callback)));
    });
}

void GoogleAPIController::requestSpreadsheetMapping(const std::string& sheetID, Answer callback) {
    startOperation(callback, "[GoogleAPIController] Error: ", [&] {
        makeRequest(GoogleAPIRequest(spreadsheetAddress(sheetID), answering(callback)));
    });
}

std::optional<std::string> GoogleAPIController::sheetJsonToFlatFile(std::string_view inputSheetJson) {
    try {
        const Json sheet = Json::parse(inputSheetJson);
        // The service leaves out the values of an empty tab.
        if (sheet.is_object() && sheet.contains("range") && !sheet.contains("values")) {
            return "";
        }
        const Json& values = sheet.at("values");
        if (!values.is_array() || !std::ranges::all_of(values, &Json::is_array)) {
            throw std::invalid_argument("\"values\" is not a list of rows");
        }
        std::string flat;
        for (const Json& row : values) {
            for (const Json& cell : row) {
                flat += cell.get<std::string>() + '\t';
            }
            flat += '\n';
        }
        return flat;
    } catch (const std::exception& malformed) {
        ZDebug::LogError("[GoogleAPIController] Error parsing sheet JSON: {}", malformed.what());
        return std::nullopt;
    }
}
