#pragma once

#include "core/config/CommandDispatch.h"
#include "screens/panels/PanelHelper.h"
#include "screens/settings/CloudLoginPanel.h"
#include "screens/settings/DeleteAccountPanel.h"
#include "services/age_gate/AgeGateController.h"

/// Opens the account panels from a script, as the settings screen and the start of the game do:
///
///     config benchSignIn              the sign-in panel with its back button, as from the settings
///     config benchSignInAtStart       the sign-in panel with its skip button, as at the start of the game
///     config benchDeleteAccount       the account deletion panel
///     config benchAge 12              the player's age, as the age gate stores it
class AccountBench : public engine::Component {
public:
    static void describe(engine::Type<AccountBench>& /*type*/) {}

private:
    void onCreate() override {
        CommandDispatch& commands = CommandDispatch::dispatcher();
        commands.registerFunction("benchSignIn", [](Command&) { showSignIn(true); });
        commands.registerFunction("benchSignInAtStart", [](Command&) { showSignIn(false); });
        commands.registerFunction("benchDeleteAccount",
                                  [](Command&) { PanelHelper::show(DeleteAccountPanel::resourcePath); });
        commands.registerFunction("benchAge",
                                  [](Command& row) { AgeGateController::SetPlayerAge(row.intForArg(1)); });
    }

    static void showSignIn(bool fromSettings) {
        CloudLoginPanel::_cloudLoginSettings = fromSettings;
        PanelHelper::show(CloudLoginPanel::resourcePath);
    }
};
