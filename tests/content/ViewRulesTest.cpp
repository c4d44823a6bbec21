/*
 * Plants scenes and menu catalogues with known mistakes and checks which errors the view rules
 * log, and in which order. The catalogues have to be written before a rule runs, because the rule
 * starts the UI manager on first use and then keeps using the one that runs.
 */
#include "content/ViewRules.h"

#include "devtools/DevtoolsTypes.h"
#include "support/ComponentTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ViewRules : public ComponentTest {
protected:
    // The rules walk all of the content, the developer tools' own included.
    ViewRules() { registerDevtoolsTypes(); }
};

TEST_F(ViewRules, NameEachViewThatCouldGetStuckOrIsInNoCatalogue) {
    // Sound is the correct one and must give no error. OneWay has no hide animation, Endless
    // replaces the hide half of its transition with a tween that loops without end, and Stray is
    // inactive, which shows that the search includes inactive objects.
    content.write("Scenes/Odd.xml", R"(<Scene>
      <Object name="Sound"><UIView menuDefinition="Blocker" transition="Transitions/Pop"/></Object>
      <Object name="OneWay"><UIView menuDefinition="Blocker" showAnimation="Transitions/PopIn"/></Object>
      <Object name="Endless"><UIView menuDefinition="Blocker" transition="Transitions/Pop">
        <hideAnimation><animations><Tween fade="to 0" loops="-1"/></animations></hideAnimation>
      </UIView></Object>
      <Object name="Stray" active="false"><UIView menuDefinition="Nowhere" transition="Transitions/Pop"/></Object>
    </Scene>)");
    everyViewIsComplete();
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("Scenes/Odd.xml: the view 'OneWay'"),
                                               HasSubstr("'Endless'"), HasSubstr("'Nowhere'")));
}

TEST_F(ViewRules, FindAnIdThatTwoCataloguesShare) {
    content.write("Config/Interface/Prompts.xml",
                  R"(<UIMenusAsset><menus><Menu name="Wall" id="Blocker"/></menus></UIMenusAsset>)");
    everyCatalogueIsWellFormed();
    // Both definitions with the id are found in two catalogues, so the clash is reported once for
    // the definition that was there and once for Wall.
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("Blocker has a duplicate"), HasSubstr("Wall has")));
}

TEST_F(ViewRules, NameEachEntryOfAnIdThatStandsTwiceInACatalogue) {
    content.write("Config/Interface/Prompts.xml", R"(<UIMenusAsset categoryPrefix="Prompts"><menus>
        <Menu name="Wall" id="twice"/><Menu name="Door" id="once"/><Menu name="Gate" id="twice"/>
      </menus></UIMenusAsset>)");
    everyCatalogueIsWellFormed();
    // Both entries lie in one catalogue, so the count of catalogues that hold the id stays at 1
    // and no error about a shared id follows. Door, whose id is unique, is not named.
    EXPECT_THAT(logs.takeErrors(),
                ElementsAre("Menu Wall has a duplicate id of twice", "Menu Gate has a duplicate id of twice",
                            HasSubstr("Config/Interface/Prompts.xml has an id that stands twice")));
}

} // namespace
