/*
 * Drives the dialogs through their show calls, messages and buttons, then looks at which panels
 * are open and which actions have run. Actions made by note append their word to done, so its
 * content proves both the order and the number of runs. Several dialogs run their action only
 * after they have closed, which is why the tests let time pass with settle or stepSeconds before
 * they expect it.
 */
#include "core/boot/BootUI.h"
#include "core/notifications/NotificationServer.h"
#include "engine/ui/Button.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "screens/dialogs/BootErrorPanel.h"
#include "screens/dialogs/GenericConfirmPanel.h"
#include "screens/dialogs/GenericErrorPanel.h"
#include "screens/dialogs/ShopPromptPanel.h"
#include "screens/dialogs/SpinnerPanel.h"
#include "support/PanelTest.h"
#include "ui_framework/PLSR.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Dialogs : public PanelTest {
protected:
    /// The key that a label of a dialog's card shows.
    template <class Screen>
    static std::string keyOf(const std::string& label) {
        // Comparing the key rather than the text keeps the tests independent of wording and
        // language.
        const engine::Object* found = screen<Screen>().object().findChild("Container/Dialog/Card/" + label);
        return found->get<LocalizedTextContainer>()->locKey;
    }

    engine::Action note(std::string what) {
        return [this, what = std::move(what)] { done.push_back(what); };
    }

    std::vector<std::string> done;
};

TEST_F(Dialogs, AnErrorWithACloseActionWaitsItsTurnAndOneWithoutIsDropped) {
    // The first error opens at once. The second carries no action and is lost because a panel is
    // already up; the third carries one and is kept until the first has closed.
    GenericErrorPanel::showPanel("generic_server_error", note("first"));
    GenericErrorPanel::showPanel("generic_ad_incomplete");
    GenericErrorPanel::showPanel("no_ads_error", note("second"));
    settle();
    EXPECT_EQ(keyOf<GenericErrorPanel>("Message"), "generic_server_error");

    screen<GenericErrorPanel>().backButtonWasPressed();
    // The second press hits a panel that is already leaving. It must neither run the action again
    // nor close the error that waits.
    screen<GenericErrorPanel>().backButtonWasPressed();
    EXPECT_THAT(done, IsEmpty());
    stepSeconds(1);
    EXPECT_THAT(done, ElementsAre("first"));
    EXPECT_EQ(keyOf<GenericErrorPanel>("Message"), "no_ads_error");
    EXPECT_FALSE(inputIsBlocked());

    screen<GenericErrorPanel>().backButtonWasPressed();
    stepSeconds(1);
    EXPECT_THAT(done, ElementsAre("first", "second"));
    EXPECT_THAT(PanelMover::GetOpenPanels(), IsEmpty());
}

TEST_F(Dialogs, AQuestionCompletesOnceAndOnlyOnAYes) {
    // Cancelling drops the action: "refused" never shows up in done, which the last line of the
    // test confirms.
    GenericConfirmPanel::showPanel("generic_return_to_hub", "not_enough_heading", note("refused"));
    EXPECT_EQ(keyOf<GenericConfirmPanel>("Ribbon/Title"), "not_enough_heading");
    screen<GenericConfirmPanel>().cancelButtonWasPressed();
    settle();

    GenericConfirmPanel::showPanel("generic_return_to_hub", note("agreed"));
    // Asked while the same question is still open, so this call and its action are ignored.
    GenericConfirmPanel::showPanel("generic_return_to_hub", note("repeated"));
    EXPECT_EQ(keyOf<GenericConfirmPanel>("Ribbon/Title"), "generic_alert_heading");
    screen<GenericConfirmPanel>().okayButtonWasPressed();
    screen<GenericConfirmPanel>().okayButtonWasPressed();
    EXPECT_THAT(done, ElementsAre("agreed"));
}

TEST_F(Dialogs, TheSpinnerGivesUpAfterFiveSecondsWithoutABackendEachTime) {
    // The second round shows that the timer starts from zero again: still visible at 4.9 seconds,
    // gone at 5.2.
    for (int round = 0; round < 2; ++round) {
        SpinnerPanel::showSpinner();
        stepSeconds(4.9);
        EXPECT_TRUE(SpinnerPanel::IsSpinnerVisible());
        stepSeconds(0.3);
        EXPECT_FALSE(SpinnerPanel::IsSpinnerVisible());
        EXPECT_THAT(PanelMover::GetOpenPanels(), IsEmpty());
    }
}

TEST_F(Dialogs, TheShopPromptNamesItsCurrencyAndLeadsToTheShop) {
    NotificationServer::addObserver(*canvas, "QuickAccessShop", note("tab marked"));
    ShopPromptPanel::displayShopPrompt(ShopPromptPanel::ResourceType::NONE);
    EXPECT_THAT(PanelMover::GetOpenPanels(), IsEmpty());

    ShopPromptPanel::displayShopPrompt(ShopPromptPanel::ResourceType::STARS);
    EXPECT_EQ(keyOf<ShopPromptPanel>("Message"), "not_enough_prompt_ws");
    screen<ShopPromptPanel>().gotoShopPrompt();
    settle();
    // The prompt announces the visit as it leaves, and the shop again once it is in.
    EXPECT_THAT(done, ElementsAre("tab marked", "tab marked"));
    EXPECT_THAT(PanelMover::GetOpenPanels(), ElementsAre("ShopPanel", "BottomEdgeNavigation"));
}

TEST_F(Dialogs, TheRetryPromptOpensEvenWithoutTextsAndAnnouncesARetry) {
    const engine::Object& prompt = *canvas->findChild("Prompts/ErrorPromptRetry");
    PLSR::Listener("ErrorPromptRetry", note("retried"));
    settle();
    // Sent without texts, the message costs an error in the log but still opens the prompt with
    // the retry, and leaves the plain ErrorPrompt closed.
    PLSR::Send("OpenErrorPromptWithRetry");
    EXPECT_THAT(logs.takeErrors(), ElementsAre("Error prompt was called without arguments"));
    settle();
    EXPECT_FALSE(canvas->findChild("Prompts/ErrorPrompt")->isActive());

    prompt.findChild("Container/Dialog/Buttons/Confirm")->get<engine::Button>()->click();
    settle();
    EXPECT_THAT(done, ElementsAre("retried"));
    EXPECT_FALSE(prompt.isActive());
}

TEST_F(Dialogs, TheBootErrorRetriesOnceItHasGone) {
    // With no BootUI in the scene the call only logs; its action is dropped and must not surface
    // later beside "retried".
    BootErrorPanel::showPanel("boot_error_generic", note("lost"));
    EXPECT_THAT(logs.takeErrors(), ElementsAre("[BootErrorPanel] showPanel failed to find BootUI"));

    engine::Object& boot = spawn(R"(<Object>
        <BootUI bootCam=".:Camera" bootObject="Artwork" bootErrorPanel="Artwork/BootError"/>
        <Camera/>
        <Object template="Templates/Boot/Artwork"/>
    </Object>)");
    BootErrorPanel& panel = *boot.get<BootUI>()->bootErrorPanel;
    BootErrorPanel::showPanel("boot_error_generic", note("retried"));
    settle();
    panel.retryButtonWasPressed();
    // The press alone runs nothing; the action follows once the panel is gone, as the check after
    // the next settle shows.
    EXPECT_THAT(done, IsEmpty());
    settle();
    EXPECT_THAT(done, ElementsAre("retried"));
    EXPECT_FALSE(panel.object().isActive());
}

} // namespace
