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
    content.write("Loc/EN.json", "{\n\"go\": \"Press <color=gold>←</color> to go\",\n\"fine\": \"Fine\"\n}");
    content.write("Widgets/Odd.xml", R"(<Object>
        <Object name="Arrow"><Rect/><Label text="→"/><LocalizedTextContainer/></Object>
        <Object name="Tagged"><Rect/><Label text="?"/><LocalizedTextContainer locKey="go"/></Object>
    </Object>)");
    everyCharacterHasAGlyph();
    EXPECT_THAT(
        logs.takeErrors(),
        UnorderedElementsAre("Loc/EN.json:2: 'go' has characters that Fonts/Default lacks: '←' (U+2190)",
                             AllOf(HasSubstr("Widgets/Odd.xml: Odd/Arrow"), HasSubstr("Fonts/Default"),
                                   HasSubstr("'→' (U+2192)")),
                             AllOf(HasSubstr("Widgets/Odd.xml: Odd/Arrow"), HasSubstr("Fonts/Arabic"),
                                   HasSubstr("'→' (U+2192)"))));
}

} // namespace
