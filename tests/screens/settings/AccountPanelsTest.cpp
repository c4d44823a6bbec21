/*
 * Works the sign-in and account deletion panels of a booted game against the platform's backend,
 * and checks what they show and what they leave of the player's progress. A sign-in test opens the
 * panel with openSignIn(), types with fill(), presses a button of the form and lets
 * waitForAnswer() step the game until an outcome is up. Failures are judged by comparing
 * progress() before and after. The panels, the wallet, the preferences and the reachability are
 * shared by the rounds of a test, so the loops close the panel or set these again for each round.
 */
#include "backend/PlayFabController.h"
#include "core/notifications/NotificationServer.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "platform/Platform.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/wallet/WealthController.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "screens/hub/HubPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/settings/CloudLoginPanel.h"
#include "screens/settings/DeleteAccountPanel.h"
#include "services/age_gate/AgeGateController.h"
#include "state/store/GameStateController.h"
#include "support/BootedGameTest.h"

namespace {

using testing::ElementsAre;

// Each test starts two seconds after the boot, with no account panel opened by the fixture itself.
class AccountPanels : public BootedGameTest {
protected:
    void SetUp() override {
        boot();
        stepSeconds(2);
    }

    CloudLoginPanel& openSignIn(bool fromSettings) {
        // Set before the panel is shown, because it decides which buttons the panel comes with. It
        // is static and is cleared when the player continues after a sign-in, so every opening
        // sets it anew.
        CloudLoginPanel::_cloudLoginSettings = fromSettings;
        PanelHelper::show(CloudLoginPanel::resourcePath);
        // Part of the timing that the skip button's test counts on: its first press falls half a
        // second after the panel was asked for.
        stepSeconds(0.5);
        return *engine::scenes().find<CloudLoginPanel>();
    }

    DeleteAccountPanel& openDeletion() {
        PanelHelper::show(DeleteAccountPanel::resourcePath);
        stepSeconds(0.5);
        return *engine::scenes().find<DeleteAccountPanel>();
    }

    // A panel that can't be found counts as closed.
    static bool isOpen(std::string_view path) {
        const PanelMover* mover = PanelHelper::instance()->panelWithResourcePath(path);
        return mover && mover->isOpen();
    }

    // A part that doesn't exist counts as not shown, so a mistyped path passes silently in an
    // EXPECT_FALSE.
    static bool shown(const engine::Component& panel, std::string_view path) {
        const engine::Object* part = panel.object().findChild(path);
        return part && part->isActive();
    }

    // Compares keys instead of texts, which keeps the tests independent of the language. The part
    // must exist and carry the container, as neither is checked.
    static std::string keyOf(const engine::Component& panel, std::string_view path) {
        return panel.object().findChild(path)->get<LocalizedTextContainer>()->locKey;
    }

    static void fill(CloudLoginPanel& panel, std::string_view email, std::string_view password) {
        // Opens the form before its fields are filled. A second call on the same panel replaces
        // both texts.
        panel.signInWithEmailPressed();
        panel.object().findChild("EmailForm/Dialog/Card/Address")->get<engine::TextField>()->setText(email);
        panel.object()
            .findChild("EmailForm/Dialog/Card/Password")
            ->get<engine::TextField>()
            ->setText(password);
    }

    /// Until the backend has answered and the panel shows the outcome.
    void waitForAnswer(const CloudLoginPanel& panel) {
        ASSERT_TRUE(stepUntil(
            [&] {
                // A vanished spinner alone isn't enough: one of the three outcomes must be up too.
                // Input refused by the form itself never needs the backend and ends the wait
                // through the Problem line.
                return !SpinnerPanel::IsSpinnerVisible() &&
                       (shown(panel, "ErrorNotice") || shown(panel, "SuccessNotice") ||
                        shown(panel, "EmailForm/Dialog/Card/Problem"));
            },
            20));
    }

    /// An account that the game is not logged in to.
    void registerElsewhere(std::string_view email, std::string_view password) {
        bool answered = false;
        // Goes straight to the platform's backend and past PlayFabController, so the account comes
        // to exist there while the game's own login stays as it was.
        platform::backend().send({platform::BackendCall::Register,
                                  platform::Json::object({{"email", email}, {"password", password}})},
                                 [&](const platform::BackendReply& reply) {
                                     EXPECT_FALSE(reply.error);
                                     answered = true;
                                 });
        ASSERT_TRUE(stepUntil([&] { return answered; }, 10));
    }

    /// What a failed sign-in must leave as it was.
    struct Progress {
        std::int64_t crystals = 0;
        std::string level;
        std::string player;
        PlayFabController::LogInType login{};
        std::string email;

        // Compares every member, so a field added here is checked by the tests as soon as
        // progress() fills it.
        bool operator==(const Progress&) const = default;
    };

    static Progress progress() {
        return {.crystals = WealthController::instance()->crystalCount(),
                .level = GameStateController::playerStringForKey("level_futurelevel01"),
                .player = PlayFabController::instance()->GetPlayerId(),
                .login = PlayFabController::LastUsedLogInType(),
                .email = platform::preferences().getString("PFC_E")};
    }
};

TEST_F(AccountPanels, BadInputAndRefusalsEachSayWhyAndLeaveTheProgressAlone) {
    // Gives the wrong password and the taken address an account to collide with.
    registerElsewhere("taken@example.org", "right-one");
    // An amount other than zero, so that a wallet reset by a failed sign-in would be noticed.
    WealthController::instance()->awardCrystals(40);
    stepSeconds(2);
    const Progress before = progress();
    // Without a login before the cases, an unchanged player id would prove little.
    ASSERT_NE(before.player, "NOT_LOGGED_IN");

    struct Case {
        const char* name;
        const char* email;
        const char* password;
        bool registers;
        bool offline;
        /// The form's own line shows it, or else the notice over the form.
        bool onTheForm;
        const char* key;
    };
    // The form judges the address and the password by itself, and the backend is behind the other
    // refusals. The password of five accented letters tells letters from bytes: in UTF-8 it takes
    // 10 bytes, so a count of bytes would let it pass the minimum of six.
    const Case cases[] = {
        {"an address with two @", "pat@@example.org", "secret1", false, false, true, "email_invalid"},
        {"an address with a blank", "pat lee@example.org", "secret1", true, false, true, "email_invalid"},
        {"an address without a domain", "pat@", "secret1", false, false, true, "email_invalid"},
        {"a password of five", "pat@example.org", "12345", false, false, true, "password_invalid"},
        {"five letters beyond ASCII", "pat@example.org", "ééééé", true, false, true, "password_invalid"},
        {"a wrong password", "taken@example.org", "not-right", false, false, false, "verify_email_password"},
        {"an address that is taken", "taken@example.org", "another-1", true, false, false, "sign_in_error"},
        {"no backend", "pat@example.org", "secret1", false, true, false, "sign_in_error"},
        {"no backend to register with", "pat@example.org", "secret1", true, true, false, "sign_in_error"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        CloudLoginPanel& panel = openSignIn(true);
        // Set in every round, after the panel has opened, so only the request itself meets the
        // lost connection.
        platform::reachability().setReachable(!each.offline);
        fill(panel, each.email, each.password);
        if (each.registers) {
            panel.emailRegisterPressed();
        } else {
            panel.emailLoginPressed();
        }
        waitForAnswer(panel);

        // A problem with the input stays on the form and brings up no notice. A refusal or a
        // missing backend is told in the notice instead.
        if (each.onTheForm) {
            EXPECT_TRUE(shown(panel, "EmailForm/Dialog/Card/Problem"));
            EXPECT_EQ(keyOf(panel, "EmailForm/Dialog/Card/Problem"), each.key);
            EXPECT_FALSE(shown(panel, "ErrorNotice"));
        } else {
            EXPECT_TRUE(shown(panel, "ErrorNotice"));
            EXPECT_EQ(keyOf(panel, "ErrorNotice/Dialog/Card/Message"), each.key);
        }
        EXPECT_FALSE(shown(panel, "SuccessNotice"));

        // The connection returns and two seconds pass before the comparison, so a change that
        // arrives late is caught as well. The next case also starts from a closed panel.
        platform::reachability().setReachable(true);
        PanelHelper::hide(CloudLoginPanel::resourcePath);
        stepSeconds(2);
        EXPECT_EQ(progress(), before);
    }
    logs.takeErrors();
}

TEST_F(AccountPanels, OnlyPlayersOfThirteenOrOverAreOfferedTheEmailAndNoStoreHere) {
    struct Case {
        int age;
        bool email;
    };
    // 13 and 12 lie on either side of the limit. The -1 stands for a player whose age isn't known,
    // who is treated like one under thirteen.
    for (const Case& each : {Case{30, true}, Case{13, true}, Case{12, false}, Case{-1, false}}) {
        SCOPED_TRACE(each.age);
        if (each.age > 0) {
            AgeGateController::SetPlayerAge(each.age);
        } else {
            // The earlier rounds have stored an age, which must go for the unknown case to be
            // real.
            platform::preferences().remove(GameStateController::AgeGateAgeKey);
        }
        CloudLoginPanel& panel = openSignIn(true);
        EXPECT_EQ(shown(panel, "Account/Card/Ways/Email"), each.email);
        // Exactly one of the two is shown: the email button, or the part that stands in for a lack
        // of ways to sign in.
        EXPECT_EQ(shown(panel, "Account/Card/Ways/None"), !each.email);
        for (const char* store :
             {"Account/Card/Ways/Apple", "Account/Card/Ways/Google", "Account/Card/Ways/Huawei"}) {
            EXPECT_FALSE(shown(panel, store)) << store;
        }
        PanelHelper::hide(CloudLoginPanel::resourcePath);
        stepSeconds(0.5);
    }
    EXPECT_EQ(CloudLoginPanel::lastDateShown(), "2027-01-04");
}

TEST_F(AccountPanels, APasswordOfSixIsTakenWhereFiveIsRefused) {
    CloudLoginPanel& panel = openSignIn(true);
    fill(panel, "pat@example.org", "12345");
    // Asks the check directly, without a login, so the backend plays no part here.
    EXPECT_FALSE(panel.checkEmailAndPasswordAreValid());
    fill(panel, "pat@example.org", "123456");
    EXPECT_TRUE(panel.checkEmailAndPasswordAreValid());
    // The refusal of the first password leaves no problem line behind once the second passes.
    EXPECT_FALSE(shown(panel, "EmailForm/Dialog/Card/Problem"));
}

TEST_F(AccountPanels, TheSkipButtonWaitsASecondAfterThePanelComesAndAfterEachPress) {
    CloudLoginPanel& panel = openSignIn(false);
    EXPECT_TRUE(shown(panel, "Account/Buttons"));
    EXPECT_FALSE(shown(panel, "Back"));
    // Half a second has passed since it began to move in.
    panel.skipLoginWasPressed();
    // Counted from the opening, the presses come at 0.5, 0.9 and 1.6 seconds. The hub is still
    // closed at 1.4, so neither of the first two got through.
    stepSeconds(0.4);
    panel.skipLoginWasPressed();
    stepSeconds(0.5);
    EXPECT_FALSE(isOpen(HubPanel::resourcePath));

    stepSeconds(0.2);
    // Gets through only 0.7 seconds after the second press, so that refused press didn't start a
    // full second of its own.
    panel.skipLoginWasPressed();
    stepSeconds(1);
    EXPECT_TRUE(isOpen(HubPanel::resourcePath));
    EXPECT_FALSE(isOpen(CloudLoginPanel::resourcePath));
}

TEST_F(AccountPanels, ContinuingAfterASignInPostsGameStartTwiceAtTheStartAndOnceFromTheSettings) {
    int starts = 0;
    engine::Object& ear = engine::Object::create("Ear");
    // The observer is tied to an object made for this test, and counts every post of GameStart
    // until the count is reset.
    NotificationServer::addObserver(ear, "GameStart", [&] { ++starts; });
    for (const bool fromSettings : {false, true}) {
        SCOPED_TRACE(fromSettings ? "from the settings" : "at the start");
        CloudLoginPanel& panel = openSignIn(fromSettings);
        // Each round registers an address of its own, since one that is taken would be refused.
        fill(panel, fromSettings ? "second@example.org" : "first@example.org", "secret1");
        panel.emailRegisterPressed();
        waitForAnswer(panel);
        ASSERT_TRUE(shown(panel, "SuccessNotice"));
        // Drops whatever was posted during the sign-in, so that only the continue button's posts
        // are counted.
        starts = 0;

        panel.loginSuccessContinuePressed();
        stepSeconds(1);
        EXPECT_EQ(starts, fromSettings ? 1 : 2);
        // Continuing clears the flag in both rounds, also when it was set by the settings.
        EXPECT_FALSE(CloudLoginPanel::_cloudLoginSettings);
        EXPECT_EQ(PlayFabController::LastUsedLogInType(), PlayFabController::LogInType::Email);
    }
}

TEST_F(AccountPanels, SigningInAgainWithTheAddressInUseStillChecksThePassword) {
    CloudLoginPanel& panel = openSignIn(true);
    fill(panel, "pat@example.org", "secret1");
    panel.emailRegisterPressed();
    waitForAnswer(panel);
    ASSERT_TRUE(shown(panel, "SuccessNotice"));
    const Progress signedIn = progress();

    for (const char* password : {"not-it-1", "secret1"}) {
        SCOPED_TRACE(password);
        CloudLoginPanel& again = openSignIn(true);
        // The same address as before but for its capitals. It must be recognised as the account in
        // use, and that alone must not let a wrong password through.
        fill(again, "Pat@Example.org", password);
        again.emailLoginPressed();
        waitForAnswer(again);
        // The string_view makes this a comparison of text, where two plain char pointers would be
        // compared by address.
        EXPECT_EQ(shown(again, "SuccessNotice"), password == std::string_view("secret1"));
        EXPECT_EQ(shown(again, "ErrorNotice"), password != std::string_view("secret1"));
        PanelHelper::hide(CloudLoginPanel::resourcePath);
        stepSeconds(1);
        // Holds after the refusal and after the success: the stored address, too, is the same as
        // after the registration, despite the capitals typed here.
        EXPECT_EQ(progress(), signedIn);
    }
    logs.takeErrors();
}

TEST_F(AccountPanels, TheBackButtonClosesTheNoticeThenTheFormThenThePanel) {
    // Makes the registration below fail, which puts the notice over the open form and gives the
    // back button three layers to close.
    registerElsewhere("taken@example.org", "right-one");
    CloudLoginPanel& panel = openSignIn(true);
    EXPECT_TRUE(shown(panel, "Back"));
    EXPECT_FALSE(shown(panel, "Account/Buttons"));
    fill(panel, "taken@example.org", "another-1");
    panel.emailRegisterPressed();
    waitForAnswer(panel);
    ASSERT_TRUE(shown(panel, "ErrorNotice"));
    ASSERT_TRUE(shown(panel, "EmailForm"));

    std::vector<std::string> seen;
    // Writes the state after a press as one line, so a mismatch shows all four parts together.
    const auto look = [&] {
        seen.push_back(fmt::format("notice {}, form {}, back {}, panel {}", shown(panel, "ErrorNotice"),
                                   shown(panel, "EmailForm"), shown(panel, "Back"),
                                   panel.object().isActive()));
    };
    for (int press = 0; press < 3; ++press) {
        // Each press closes only the topmost layer: first the notice, then the form, and last the
        // panel.
        panel.backButtonWasPressed();
        stepSeconds(0.5);
        look();
    }
    // From the settings the back button stays, as the only way out.
    EXPECT_THAT(seen, ElementsAre("notice false, form true, back true, panel true",
                                  "notice false, form false, back true, panel true",
                                  "notice false, form false, back false, panel false"));

    // At the start it comes only with the form.
    CloudLoginPanel& atStart = openSignIn(false);
    EXPECT_FALSE(shown(atStart, "Back"));
    atStart.signInWithEmailPressed();
    EXPECT_TRUE(shown(atStart, "Back"));
    atStart.backButtonWasPressed();
    // Checked without stepping the game: the form and the back button go within the press itself.
    EXPECT_FALSE(shown(atStart, "EmailForm"));
    EXPECT_FALSE(shown(atStart, "Back"));
    logs.takeErrors();
}

TEST_F(AccountPanels, TheConfirmButtonWaitsForTheSwitchAndAFailureKeepsEverything) {
    WealthController::instance()->awardCrystals(40);
    DeleteAccountPanel& panel = openDeletion();
    const engine::Object& confirm = *panel.object().findChild("Confirmation/Buttons/Confirm");
    EXPECT_FALSE(confirm.get<engine::Button>()->isInteractable());
    // The button is faded as well as locked, and both change with the switch.
    EXPECT_FLOAT_EQ(confirm.get<engine::CanvasGroup>()->alpha(), 0.1f);

    // Clicks the real switch, which also proves that it is wired to the panel. The countdown test
    // calls the handler directly.
    panel.object().findChild("Confirmation/Card/Understood/Switch")->get<engine::Toggle>()->click();
    EXPECT_TRUE(confirm.get<engine::Button>()->isInteractable());
    EXPECT_FLOAT_EQ(confirm.get<engine::CanvasGroup>()->alpha(), 1);

    // Cut off only now, so that the deletion request is what fails.
    platform::reachability().setReachable(false);
    panel.confirmPressed();
    stepSeconds(1);
    EXPECT_TRUE(shown(panel, "ErrorNotice"));
    EXPECT_TRUE(shown(panel, "Confirmation"));
    // Contains allows for other errors that the lost connection may have logged.
    EXPECT_THAT(logs.takeErrors(),
                testing::Contains("[DeleteAccountPanel] PlayFab failed to delete the player's account"));
    // With the notice up, going back closes only the notice, and the player is still on the panel.
    panel.backButtonWasPressed();
    EXPECT_FALSE(shown(panel, "ErrorNotice"));
    EXPECT_TRUE(panel.object().isActive());
    EXPECT_EQ(WealthController::instance()->crystalCount(), 40);
    // The failed request must not have started a countdown.
    EXPECT_FALSE(panel.secondsLeft());
    logs.takeErrors();
}

TEST_F(AccountPanels, TheCountdownFollowsGameTimeAndStandsStillWhileTimeDoes) {
    WealthController::instance()->awardCrystals(40);
    DeleteAccountPanel& panel = openDeletion();
    panel.confirmationToggleValueChange(true);
    panel.confirmPressed();
    ASSERT_TRUE(stepUntil([&] { return shown(panel, "Countdown"); }, 10));
    // The wallet is already empty when the countdown appears, not first when it ends.
    EXPECT_EQ(WealthController::instance()->crystalCount(), 0);
    EXPECT_EQ(panel.secondsLeft(), 60);

    // With the scale at zero, five stepped seconds take nothing off the 60.
    engine::time::setScale(0);
    stepSeconds(5);
    EXPECT_EQ(panel.secondsLeft(), 60);
    engine::time::setScale(1);
    // Leaves about 29.5 seconds, which still reads as 30. The half second keeps the check away
    // from the moment when the number changes.
    stepSeconds(30.5);
    EXPECT_EQ(panel.secondsLeft(), 30);
    EXPECT_THAT(keyOf(panel, "Countdown/Card/Message"), "delete_account_progress");

    // Together with the 30.5 this makes 60.1 seconds of running time, just past the end. The five
    // seconds at scale zero don't count.
    stepSeconds(29.6);
    EXPECT_EQ(panel.secondsLeft(), 0);
    EXPECT_FALSE(shown(panel, "Countdown"));
    EXPECT_TRUE(shown(panel, "Done"));
    EXPECT_EQ(keyOf(panel, "Done/Card/Message"), "delete_account_complete");

    // Leaving the finished deletion quits the game instead of returning to another panel, so
    // nothing can follow this step.
    panel.exitPressed();
    EXPECT_TRUE(game->engine().isQuitting());
}

} // namespace
