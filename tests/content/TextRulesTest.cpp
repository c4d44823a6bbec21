/*
 * Plants odd templates and texts among the content, runs a text rule over them and compares the
 * errors it logs with the expected ones. The files have to be written before the rule is called,
 * since it looks at the content as it stands at that moment. Breaches come back as lines of text,
 * so a change to the wording of a rule's message has to be made here too.
 */
#include "content/TextRules.h"

#include "devtools/DevtoolsTypes.h"
#include "support/ComponentTest.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

class TextRules : public ComponentTest {
protected:
    // The rules walk all of the content, the developer tools' own included.
    TextRules() { registerDevtoolsTypes(); }
};

TEST_F(TextRules, NameEachCharacterThatALanguagesFontsLack) {
    // The text stands on the second line of the file, hence the 2 in the expected "Loc/EN.json:2".
    content.write("Loc/EN.json", "{\n\"go\": \"Press <color=gold>←</color> to go\",\n\"fine\": \"Fine\"\n}");
    // Arrow has a fixed text and no locKey, so its one character is reported for three fonts:
    // Default, Arabic and Japanese. Tagged has a locKey, and the lack in its text is reported
    // once, against the JSON file.
    content.write("Widgets/Odd.xml", R"(<Object>
        <Object name="Arrow"><Rect/><Label text="→"/><LocalizedTextContainer/></Object>
        <Object name="Tagged"><Rect/><Label text="?"/><LocalizedTextContainer locKey="go"/></Object>
    </Object>)");
    everyCharacterHasAGlyph();
    // The list is exact, so a character lacking anywhere else in the content that the rule walks
    // fails this test too.
    EXPECT_THAT(
        logs.takeErrors(),
        UnorderedElementsAre("Loc/EN.json:2: 'go' has characters that Fonts/Default lacks: '←' (U+2190)",
                             AllOf(HasSubstr("Widgets/Odd.xml: Odd/Arrow"), HasSubstr("Fonts/Default"),
                                   HasSubstr("'→' (U+2192)")),
                             AllOf(HasSubstr("Widgets/Odd.xml: Odd/Arrow"), HasSubstr("Fonts/Arabic"),
                                   HasSubstr("'→' (U+2192)")),
                             AllOf(HasSubstr("Widgets/Odd.xml: Odd/Arrow"), HasSubstr("Fonts/Japanese"),
                                   HasSubstr("'→' (U+2192)"))));
}

TEST_F(TextRules, NameEachLabelThatOverflowsOrShrinksTooFarInAnyLanguageOrShape) {
    // Tight keeps its size of 48 in a box 40 high and overflows. Tiny may shrink as far as 10,
    // which is under the limit of 13 px, so it breaks the limit on legibility instead. Count lies
    // under an inactive parent, which must not hide it from the rule.
    content.write("UI/Odd.xml", R"(<Object>
        <Rect anchor="Fill"/>
        <Object name="Tight" position="0 600"><Rect size="100 40"/><Label size="48"/><LocalizedTextContainer locKey="nav_awards"/></Object>
        <Object name="Tiny" position="0 200"><Rect size="100 60"/><Label size="48" autoSize="true" minSize="10"/>
          <LocalizedTextContainer locKey="nav_awards"/></Object>
        <Object name="Roomy" position="0 -200"><Rect size="900 200"/><Label size="48"/><LocalizedTextContainer locKey="nav_awards"/></Object>
        <Object name="Hidden" active="false" position="0 -600">
          <Object name="Count"><Rect size="300 60"/><Label size="48"/><LocalizedTextContainer locKey="meters"/></Object>
        </Object>
    </Object>)");

    everyLabelFitsItsBox(content.path());

    std::vector<std::string> odd;
    // Keeps the breaches of the planted panel, so that those of other files cannot affect the
    // checks below.
    std::ranges::copy_if(logs.takeErrors(), std::back_inserter(odd),
                         [](const std::string& breach) { return breach.starts_with("UI/Odd.xml"); });
    EXPECT_THAT(odd, testing::Contains(AllOf(HasSubstr("Odd/Tiny in AR at 540x960: 'nav_awards' shrinks to"),
                                             HasSubstr("px, under 13 px"))));
    // Only at the screen for which the game's sizes are chosen.
    EXPECT_THAT(odd, testing::Not(testing::Contains(HasSubstr("Odd/Tiny in AR at 720x960"))));
    for (const char* place :
         {"Odd/Tight in EN at 540x960", "Odd/Tight in AR at 540x1260", "Odd/Tight in EN at 720x960",
          "Odd/Hidden/Count in EN at 540x960: the text of 'meters'"}) {
        EXPECT_THAT(odd, testing::Contains(HasSubstr(place)));
    }
    EXPECT_THAT(odd, testing::Not(testing::Contains(HasSubstr("Roomy"))));
}

} // namespace
