#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>

class LocalizedTextContainer;

/// Tells the boot screen, with "BootComplete", once the game has booted. `GetVersionFromSheet` compares the
/// game's version with a published sheet of versions and offers the store's page when the sheet names a newer
/// one; the start does not ask it, and without the sheet's address and document, the default, it asks nobody.
class InAppUpdateManageriOS : public engine::Component {
public:
    static void describe(engine::Type<InAppUpdateManageriOS>& type);

    /// The second cell of the last line whose first cell, trimmed, is `platform` in any case; lines are
    /// separated by "\n" and cells by tabs. Nothing when no line names it.
    static std::optional<std::string> GetLatestVersionFromResponse(std::string_view responseText,
                                                                   std::string_view platform);
    /// Compares dot-separated whole numbers, a missing part counting as 0: "1.10" is newer than "1.9". A
    /// version that is not such numbers is never newer, nor is anything newer than it.
    static bool IsNewerVersion(std::string_view candidate, std::string_view current);

    /// Downloads the sheet and prompts when it names a newer version; otherwise the boot goes on.
    engine::Routine GetVersionFromSheet();
    void ShowUpdatePrompt(std::string_view version, std::string_view appUrl);
    /// The panel's update button.
    void OpenURL();
    /// The panel's dismiss button: the boot goes on.
    void CancelUpdate();

    /// Set once the boot is being resumed.
    bool ResumeBooting = false;

private:
    void onCreate() override;

    engine::Routine CheckVersion();
    /// Hides the panel, and posts "BootComplete" once the boot has finished.
    engine::Routine ResumeBoot();
    void decideFromSheet(std::string_view responseText);

    std::string appStoreURL;
    /// Where the sheet is published, as "https://host"; with the document, the check asks for
    /// "/spreadsheets/d/<document>/export" there.
    std::string versionSheetAddress;
    std::string buildVersionsDocID;
    std::string currentVersion;
    engine::Ref<engine::Object> iOSUpdatePanel;
    engine::Ref<LocalizedTextContainer> updateText;
    bool bootCompletePosted = false;
};
