#include "services/update/InAppUpdateManageriOS.h"

#include "core/boot/GameOverseer.h"
#include "core/config/BuildTimeConfigs.h"
#include "core/logging/ZDebug.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Text.h"
#include "platform/Platform.h"
#include "presentation/localization/LocalizedTextContainer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr std::string_view sheetPlatform = "iOS";
constexpr double resumeCheckSeconds = 0.1;

/// The parts of "1.10.2", or nothing when any part is not a whole number.
std::optional<std::vector<std::uint64_t>> versionParts(std::string_view version) {
    std::vector<std::uint64_t> parts;
    for (const std::string& piece : text::split(version, ".")) {
        std::uint64_t number = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
            return std::nullopt;
        }
        parts.push_back(number);
    }
    return parts;
}

} // namespace

void InAppUpdateManageriOS::describe(engine::Type<InAppUpdateManageriOS>& type) {
    type.field("appStoreURL", &InAppUpdateManageriOS::appStoreURL);
    type.field("versionSheetAddress", &InAppUpdateManageriOS::versionSheetAddress);
    type.field("buildVersionsDocID", &InAppUpdateManageriOS::buildVersionsDocID);
    type.field("iOSUpdatePanel", &InAppUpdateManageriOS::iOSUpdatePanel);
    type.field("updateText", &InAppUpdateManageriOS::updateText);
    type.method("OpenURL", &InAppUpdateManageriOS::OpenURL);
    type.method("CancelUpdate", &InAppUpdateManageriOS::CancelUpdate);
}

std::optional<std::string> InAppUpdateManageriOS::GetLatestVersionFromResponse(std::string_view responseText,
                                                                               std::string_view platform) {
    std::optional<std::string> latest;
    for (const std::string& line : text::split(responseText, "\n")) {
        const std::vector<std::string> cells = text::split(line, "\t");
        if (cells.size() >= 2 && text::equalsIgnoringCase(text::trim(cells[0]), platform)) {
            latest = std::string(text::trim(cells[1]));
        }
    }
    return latest;
}

bool InAppUpdateManageriOS::IsNewerVersion(std::string_view candidate, std::string_view current) {
    const auto newer = versionParts(candidate);
    const auto older = versionParts(current);
    if (!newer || !older) {
        return false;
    }
    for (std::size_t index = 0; index < std::max(newer->size(), older->size()); ++index) {
        const std::uint64_t a = index < newer->size() ? (*newer)[index] : 0;
        const std::uint64_t b = index < older->size() ? (*older)[index] : 0;
        if (a != b) {
            return a > b;
        }
    }
    return false;
}

void InAppUpdateManageriOS::onCreate() {
    currentVersion = Gen::Vantry::BuildTimeConfigs::configForKey("bundleVersion");
    if (currentVersion.empty()) {
        ZDebug::LogError("Error retrieving app current version");
        start(ResumeBoot());
        return;
    }
    start(CheckVersion());
}

// The version sheet is not asked at the start: `GetVersionFromSheet` is there for a build that wants it.
engine::Routine InAppUpdateManageriOS::CheckVersion() {
    co_await ResumeBoot();
}

engine::Routine InAppUpdateManageriOS::ResumeBoot() {
    ResumeBooting = true;
    iOSUpdatePanel->setActive(false);
    while (!GameOverseer::bootDidFinish()) {
        co_await engine::realSeconds(resumeCheckSeconds);
    }
    // A prompt dismissed twice resumes only once.
    if (!std::exchange(bootCompletePosted, true)) {
        NotificationServer::postNotification("BootComplete");
    }
}

engine::Routine InAppUpdateManageriOS::GetVersionFromSheet() {
    const std::string address = fmt::format("{}/spreadsheets/d/{}/export?format=tsv&gid=0&single=true&id={}",
                                            versionSheetAddress, buildVersionsDocID, buildVersionsDocID);
    const auto answer = std::make_shared<std::optional<platform::HttpResponse>>();
    platform::http().send({.url = address},
                          [answer](const platform::HttpResponse& response) { *answer = response; });
    co_await engine::until([answer] { return answer->has_value(); });

    const platform::HttpResponse& response = **answer;
    if (!response.succeeded()) {
        ZDebug::LogError("Error getting version from Google Sheets: {}",
                         response.error != platform::HttpError::None
                             ? response.errorText
                             : fmt::format("HTTP {}", response.status));
        start(ResumeBoot());
        co_return;
    }
    try {
        decideFromSheet(response.body);
    } catch (const std::exception& failure) {
        ZDebug::LogError("Error parsing Google Sheets response: {}", failure.what());
        start(ResumeBoot());
    }
}

void InAppUpdateManageriOS::decideFromSheet(std::string_view responseText) {
    const std::optional<std::string> latest = GetLatestVersionFromResponse(responseText, sheetPlatform);
    if (!latest) {
        ZDebug::Log("No version info for iOS found in Google Sheet");
        start(ResumeBoot());
        return;
    }
    if (!IsNewerVersion(*latest, currentVersion)) {
        ZDebug::Log("Already on the latest app version: {}", currentVersion);
        start(ResumeBoot());
        return;
    }
    ZDebug::Log("Needs update: Sheet Version: {} > Current Version: {}", *latest, currentVersion);
    // The boot resumes once the player has dismissed the prompt.
    ShowUpdatePrompt(*latest, appStoreURL);
}

void InAppUpdateManageriOS::ShowUpdatePrompt(std::string_view /*version*/, std::string_view /*appUrl*/) {
    ZDebug::Log("A new version of the app is available. Update now!");
    updateText->setLocalizationKey("generic_update_text");
    iOSUpdatePanel->setActive(true);
}

void InAppUpdateManageriOS::OpenURL() {
    if (appStoreURL.empty()) {
        ZDebug::LogWarning("[InAppUpdateManageriOS] The game has no store page to open");
        return;
    }
    try {
        platform::addressOpener().open(appStoreURL);
    } catch (const std::runtime_error& failure) {
        ZDebug::LogError("[InAppUpdateManageriOS] Cannot open the store page: {}", failure.what());
    }
}

void InAppUpdateManageriOS::CancelUpdate() {
    iOSUpdatePanel->setActive(false);
    start(ResumeBoot());
}
