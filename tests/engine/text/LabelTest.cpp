/*
 * Lays out text in boxes of known size and checks which character lands on which line, how large
 * the text measures and whether it overflows. The Japanese font serves as a ruler: at size 100
 * each character is 100 wide and a line is 120 high, so most expectations can be worked out by
 * hand. Labels are changed through their setters and read back through layout(), whose glyphs
 * linesOf sorts into lines.
 */
#include "engine/text/Label.h"

#include "engine/scene/Rect.h"
#include "engine/text/ArabicShaper.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::vector<int>>;

class LabelTest : public EngineTest {
protected:
    Label& labelIn(std::string_view box, std::string_view attributes) {
        // Every call spawns another object, so labels from earlier calls remain.
        return *spawn(fmt::format(R"(<Object><Rect size="{}"/><Label {}/></Object>)", box, attributes))
                    .get<Label>();
    }

    /// For each line from its left, which character each glyph stands for.
    static Lines linesOf(const Label& label) {
        // Sized by the line count and not by the glyphs, so a line without glyphs still appears as
        // an empty list.
        Lines lines(label.layout().lineWidths.size());
        for (const TextLayout::Glyph& glyph : label.layout().glyphs) {
            lines[glyph.line].push_back(glyph.character);
        }
        return lines;
    }
};

TEST_F(LabelTest, OnlyWellFormedColourTagsAreHidden) {
    Label& label = labelIn("900 100", "");
    // A tag that is malformed or closes nothing counts as plain text, so "</color>" gives 8
    // characters. The last text needs its explicit length because it contains a zero byte; each of
    // its five bytes counts as one character, the broken ones included.
    const std::pair<std::string, int> cases[] = {
        {"<color=#FFD447>a<color=red>b</color></color>c", 3},
        {"<color=#FFD44780>open", 4},
        {"<1> <b>", 7},
        {"</color>", 8},
        {"<color=#GGGGGG>", 15},
        {"<color=#FFD", 11},
        {std::string("a\xFF\0\xE3\x81", 5), 5},
    };
    for (const auto& [text, count] : cases) {
        label.setText(text);
        EXPECT_EQ(label.characterCount(), count) << text;
        EXPECT_EQ(label.layout().lineWidths.size(), 1) << text;
    }
    // tagOf gives the innermost open tag of each visible character: c falls back to tag 0 after
    // the inner one closes, and d lies outside both, hence -1.
    EXPECT_THAT(StyledText::from("<color=red>a<color=blue>b</color>c</color>d", true).tagOf,
                ElementsAre(0, 1, 0, -1));
}

TEST_F(LabelTest, JapaneseLinesNeverBeginWithAFullStop) {
    Label& label = labelIn("310 400", R"(font="Fonts/Japanese" size="100" text="あいう。えお")");
    // Three characters fit in 310, but the full stop would then open the second line, so the
    // character before it moves down too.
    EXPECT_EQ(linesOf(label), (Lines{{0, 1}, {2, 3, 4}, {5}}));
    // The widest of the three lines holds three characters, 300. Each line after the first adds
    // 135 to the height: 120 + 2 * 135 = 390.
    EXPECT_THAT(label.measure(310), IsAt(Vec2(300, 390)));
    EXPECT_THAT(label.measure(), IsAt(Vec2(600, 120)));
    EXPECT_FALSE(label.overflows());
}

TEST_F(LabelTest, AlignmentPlacesTheLinesInTheBox) {
    Label& label = labelIn("400 200", R"(font="Fonts/Japanese" size="100" text="あ")");
    // The text is 100 by 120 in a box of 400 by 200, so at the top left its centre is at -200 + 50
    // = -150 and 100 - 60 = 40.
    const std::pair<Align, Vec2> centres[] = {{Align::TopLeft, {-150, 40}},
                                              {Align::Center, {0, 0}},
                                              {Align::Right, {150, 0}},
                                              {Align::Bottom, {0, -40}}};
    for (const auto& [align, centre] : centres) {
        label.setAlignment(align);
        EXPECT_THAT(label.textBounds().center(), IsAt(centre));
    }
}

TEST_F(LabelTest, RightToLeftKeepsStringOrderOnEveryLineAndMirrorsNothing) {
    Label& label = labelIn("300 600", R"(size="100" text="(")");
    const GlyphId bracket = label.layout().glyphs.at(0).id;
    label.setRightToLeft(true);
    // The same glyph as before: right to left does not swap a bracket for its mirror image.
    EXPECT_EQ(label.layout().glyphs.at(0).id, bracket);

    label.setText("12\u0648 abc\n34");
    // The text wraps at the space, character 3. Whether that space has a glyph is left open, so
    // the first line is matched as a superset; the newline, character 7, appears in no line.
    EXPECT_THAT(linesOf(label),
                ElementsAre(testing::IsSupersetOf({2, 1, 0}), ElementsAre(6, 5, 4), ElementsAre(9, 8)));
    EXPECT_TRUE(std::ranges::is_sorted(linesOf(label)[0], std::greater()));
}

TEST_F(LabelTest, LeftToRightOrdersTypedArabicButNotShapedArabic) {
    Label& label = labelIn("900 200", "");
    label.setText("\u0628\u064A\u062A");
    EXPECT_EQ(linesOf(label), (Lines{{2, 1, 0}}));
    label.setText(shapeArabic("\u0628\u064A\u062A"));
    // Shaped text is already in page order, and reordering it again would turn it back.
    EXPECT_EQ(linesOf(label), (Lines{{0, 1, 2}}));
}

TEST_F(LabelTest, AutoSizeShrinksToFitAndTheFittedSizeCanBeKept) {
    Label& label = labelIn("300 100", R"(font="Fonts/Japanese" size="80" minSize="20" autoSize="true")");
    label.setText("あいうえお");
    // Five characters share a width of 300, which gives 60 each.
    EXPECT_NEAR(label.size(), 60, 1);

    // Without this, switching automatic sizing off would not be sure to keep the fitted size.
    label.setSize(label.size());
    label.setAutoSize(false);
    EXPECT_FALSE(label.overflows());

    label.setAutoSize(true);
    label.setText("あ");
    // The upper limit is still the 80 from the attributes, not the 60 set in between.
    EXPECT_EQ(label.size(), 80);

    // One long word without a break: it stops shrinking at minSize and is then broken inside the
    // word, so it overflows in height and not in width.
    label.setText(std::string(60, 'W'));
    EXPECT_EQ(label.size(), 20);
    EXPECT_TRUE(label.overflows());
    EXPECT_LE(label.textBounds().size().x, 301);
}

TEST_F(LabelTest, ABoxMadeToMeasureHoldsTheTextOnOneLine) {
    Label& label = labelIn("10 10", R"(size="37" text="Level complete!")");
    EXPECT_TRUE(label.overflows());
    // The measured size must survive being used as a box: if rounding made it slightly too small,
    // the last word would wrap.
    label.object().rect()->setSize(label.measure());
    EXPECT_FALSE(label.overflows());
    EXPECT_EQ(label.layout().lineWidths.size(), 1);
}

TEST_F(LabelTest, AHugeTextIsCutShortAndSaysSo) {
    Label& label = labelIn("1e9 1e9", "");
    label.setText(std::string(1'000'000, 'W'));
    // The box has room for far more, so the overflow comes from the limit on glyphs alone.
    EXPECT_TRUE(label.overflows());
    EXPECT_EQ(label.layout().glyphs.size(), 8192);
}

TEST_F(LabelTest, AGlyphIsMissingWhenNoneOfTheFontsOwnFamiliesHasIt) {
    Label& label = labelIn("2000 400", "");
    label.setText("Hop 12\n日本語");
    EXPECT_FALSE(label.hasMissingGlyphs());
    label.setText("\u05D0");
    EXPECT_TRUE(label.hasMissingGlyphs());

    label.setRightToLeft(true);
    // Shaped text runs from the left of the page, so it is reversed before a label that lays out
    // from the right.
    label.setText(reverseCharacters(shapeArabic("مرحبًا، الأبطال في آخر مستوى (Go on)؟")));
    EXPECT_FALSE(label.hasMissingGlyphs());
}

TEST_F(LabelTest, AMissingFamilyGivesOneErrorAndAFallback) {
    content.write("Fonts/Lost.xml", R"(<Font families="No Such Family"/>)");
    for (int count = 0; count < 2; ++count) {
        // The second label uses the same font again and must not log a second error.
        EXPECT_EQ(labelIn("400 100", R"(font="Fonts/Lost" text="Hop")").layout().glyphs.size(), 3);
    }
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("Fonts/Lost")));
}

} // namespace
