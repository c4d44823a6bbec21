#include "core/notifications/NotificationServer.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/economy/EconomyController.h"
#include "screens/panels/PanelHelper.h"
#include "screens/shop/ShopPanel.h"
#include "support/BootedGameTest.h"
#include "ui_framework/views/UIView.h"

namespace {

/// The character reward view, as a scene would give it: it publishes itself and its name header.
constexpr std::string_view revealView = R"(<Object>
  <Rect anchor="Fill"/>
  <CanvasGroup alpha="0"/>
  <UIView menuDefinition="Character_Reward_Claim" transition="Transitions/Fade" disableGameObject="true"/>
  <UIResponderObject>
    <responderObjects>
      <ResponderObject responderName="awardCharPanel" referenceableObject=".:UIView"/>
      <ResponderObject responderName="awardCharNameHeader" referenceableObject="Name:LocalizedTextContainer"/>
    </responderObjects>
  </UIResponderObject>
  <Object template="Widgets/Text/Body" name="Name"/>
</Object>)";

class CharacterGrant : public BootedGameTest {
protected:
    void bootWithReveal() {
        content.write("Templates/Reveal.xml", std::string(revealView));
        boot();
        stepSeconds(2);
        engine::Object* menus = engine::scenes().find<PanelHelper>()->object().findChild("Menus");
        reveal = engine::instantiate(*engine::loadTemplate("Templates/Reveal"), menus).get<UIView>();
        NotificationServer::addObserver(*reveal, "CharacterPurchased", [this] { ++granted; });
        stepSeconds(1);
    }

    std::string revealedName() const {
        return std::string(reveal->object().findChild("Name")->get<LocalizedTextContainer>()->locKey);
    }

    void closeReveal() {
        stepSeconds(1);
        reveal->Hide();
        stepSeconds(1);
    }

    static EconomyItem itemOf(std::string_view characters) {
        EconomyItem item;
        item.itemID = "pack";
        item.characterUnlock = std::string(characters);
        if (characters.find(';') != std::string_view::npos) {
            item.charactersUnlock = text::split(characters, ";");
        }
        return item;
    }

    UIView* reveal = nullptr;
    int granted = 0;
};

TEST_F(CharacterGrant, ACharacterListIsRevealedOneCharacterForEachClosingOfTheReveal) {
    bootWithReveal();
    ShopPanel::CharacterUnlockLogic(itemOf("tamo;brisa"));
    stepSeconds(0.5);
    EXPECT_EQ(revealedName(), "tamo_name");
    EXPECT_EQ(granted, 1);
    closeReveal();
    EXPECT_EQ(revealedName(), "brisa_name");
    EXPECT_EQ(granted, 2);
    closeReveal();
    EXPECT_EQ(granted, 2) << "the list is done";

    // A second list still reveals one character a closing, and a single character waits for nothing.
    ShopPanel::CharacterUnlockLogic(itemOf("ivon;delvi"));
    stepSeconds(0.5);
    EXPECT_EQ(revealedName(), "ivon_name");
    closeReveal();
    EXPECT_EQ(revealedName(), "delvi_name");
    EXPECT_EQ(granted, 4);
    closeReveal();
    ShopPanel::CharacterUnlockLogic(itemOf("tamo"));
    stepSeconds(0.5);
    EXPECT_EQ(revealedName(), "tamo_name");
    closeReveal();
    EXPECT_EQ(granted, 5);
    ShopPanel::CharacterUnlockLogic(itemOf("nobody"));
    EXPECT_EQ(granted, 5);
}

} // namespace
