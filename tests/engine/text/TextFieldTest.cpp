/*
 * Drives a text field with simulated taps, keys and typed text, then compares the stored text with
 * what its label displays. The two differ when the field hides a password or scrolls. Input counts
 * just while the field is being edited, so each test first taps or selects it. The box of 420 and
 * characters of 100 make caret places and visible parts predictable.
 */
#include "engine/text/TextField.h"

#include "engine/text/Label.h"
#include "support/InterfaceTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class TextFieldTest : public InterfaceTest {
protected:
    /// Four Japanese characters fit, the first from x = -210 to -110.
    TextField& showField(std::string_view attributes = "") {
        show(fmt::format(R"(
            <Object name="Field">
              <Rect size="420 140"/>
              <TextField label="Field" placeholder="Hint" caret="Caret" {}/>
              <Label font="Fonts/Japanese" size="100" align="Left" hitTarget="true"/>
              <Object name="Hint"/>
              <Object name="Caret"/>
            </Object>)",
                         attributes));
        return the<TextField>("Field");
    }

    void type(std::string text) { send({InputEvent::typed(std::move(text))}); }
    static const std::string& shown() { return the<Label>("Field").text(); }
};

TEST_F(TextFieldTest, TakesTypingOnlyAfterATapAndEditsAtTheCaret) {
    TextField& field = showField();
    type("x");
    EXPECT_TRUE(named("Hint").isActive());
    EXPECT_FALSE(named("Caret").isActive());

    tapAt({0, 0});
    tapKey(Key::Backspace);
    type("あいう");
    EXPECT_FALSE(named("Hint").isActive());

    // The first character ends at x = -110, and that boundary is the nearest to the tap, so the
    // caret goes between the first and second characters.
    tapAt({-100, 0});
    EXPECT_TRUE(named("Caret").isActive());
    EXPECT_THAT(named("Caret").position(), IsAt(Vec3(-110, 0, 0)));
    // From here: Delete takes い, é goes in after あ, Left and Backspace remove あ, and Delete at the
    // end does nothing, which leaves "éう" before the "!".
    tapKey(Key::Delete);
    type("é");
    tapKey(Key::Left);
    tapKey(Key::Backspace);
    tapKey(Key::End);
    tapKey(Key::Delete);
    type("!");
    EXPECT_EQ(field.text(), "éう!");
}

TEST_F(TextFieldTest, APastedPasswordIsOneLineWithinTheLimitAndNeverShown) {
    TextField& field = showField(R"(password="true" characterLimit="3")");
    field.select();
    type("a\r\nあ\tbcd");
    type("e");
    // Line breaks and the tab are dropped before the limit applies, and it counts characters, not
    // bytes. The later "e" finds no room.
    EXPECT_EQ(field.text(), "aあb");
    EXPECT_EQ(shown(), "•••");
}

TEST_F(TextFieldTest, ALongTextScrollsToKeepTheCaretInView) {
    TextField& field = showField(R"(text="あいうえおか")");
    field.select();
    // Selecting puts the caret at the end, so the last four of the six characters show.
    EXPECT_EQ(shown(), "うえおか");
    // Removing the last character scrolls back by one, so the field stays full instead of leaving
    // a gap.
    tapKey(Key::Backspace);
    EXPECT_EQ(shown(), "いうえお");
    tapKey(Key::Home);
    EXPECT_EQ(shown(), "あいうえ");
}

TEST_F(TextFieldTest, OnlyEnterSubmitsButEveryWayOutEndsTheEdit) {
    TextField& field = showField();
    std::vector<std::string> heard;
    const auto note = [&heard](std::string event) {
        // `event` is captured by copy because the listener outlives this call; `heard` lives as
        // long as the test.
        return [&heard, event](const Value& text) { heard.push_back(event + text.as<std::string>()); };
    };
    field.onChange.listen(note("change "));
    field.onSubmit.listen(note("submit "));
    field.onEndEdit.listen(note("end "));

    // Makes no change event, so the first one heard is for "ab".
    field.setTextQuietly("a");
    field.select();
    type("b");
    tapKey(Key::Enter);
    field.select();
    // Far above the field. Ending the edit this way, or by deactivating the object below, must not
    // submit.
    tapAt({0, 800});
    field.select();
    field.object().setActive(false);
    EXPECT_THAT(heard, ElementsAre("change ab", "submit ab", "end ab", "end ab", "end ab"));
}

} // namespace
