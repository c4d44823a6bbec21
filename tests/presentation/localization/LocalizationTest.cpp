/*
 * Checks that a change of language reaches whatever shows it: texts looked up by key, bound
 * labels, objects chosen per language and mirrored layouts. The fixture writes two small text
 * files, each test boots the service over them, and loadLanguage then switches while labels
 * already on stage are read back. The loaded language is shared state behind static calls, so the
 * order of boot, switch and check matters. Arabic asks the most, since it joins letters, reverses
 * numbers and swaps sides, and the return to English has to undo all that.
 */
#include "engine/scene/Rect.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocIntegrations.h"
#include "presentation/localization/LocalizationBooter.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "support/GameStateTest.h"

namespace {

using Loc = SimplifiedLocControl;
using engine::Align;

// "باب 25" as a right-to-left label holds it: joined letters, and the digits last first.
constexpr std::string_view shapedDoor25 = "\uFE91\uFE8E\u0628 52";

class Localization : public GameStateTest {
protected:
    Localization() {
        // Keys differ in case between the two files, and "two" and "sum" exist in English alone,
        // so lookups have to ignore case.
        content.write("Loc/EN.json",
                      R"json({"Door": "Door <1>", "two": "Up<br>down", "sum": "(<1> + <2>)?"})json");
        content.write("Loc/AR.json", R"({"door": "باب <1>"})");
    }

    void boot() {
        spawnTemplate("Templates/Services/Localization").get<LocalizationBooter>()->bootstrap([] {});
    }

    void setDeviceLanguage(std::string language) {
        testPlatform.device.language = std::move(language);
        testPlatform.restart();
    }

    // The fields are pasted into the XML as attributes, so they need single quotes and must not
    // hold one inside a value.
    LocalizedTextContainer& label(std::string_view fields, std::string_view align = "Left") {
        return *spawn(fmt::format("<Object><Label align='{}'/><LocalizedTextContainer {}/></Object>", align,
                                  fields))
                    .get<LocalizedTextContainer>();
    }

    // Reads the stored choice, not the loaded language, which lets a test tell a passing switch
    // from a saved one.
    static std::string savedCode() { return GameStateController::playerStringForKey("languageCode"); }
};

TEST_F(Localization, AnswersTextsByKeyOnceALanguageIsLoaded) {
    // Before boot a lookup gives an empty text, whereas afterwards an unknown key gives itself
    // back, as "absent" does below.
    EXPECT_EQ(Loc::localString("two"), "");
    boot();
    EXPECT_EQ(Loc::localString("TWO"), "Up\ndown");
    EXPECT_EQ(Loc::localString("door", 7), "Door 7");
    // With one value for two places, <1> is filled and <2> stays visible as written.
    EXPECT_EQ(Loc::localString("sum", "x"), "(x + <2>)?");
    EXPECT_EQ(Loc::localString("absent"), "absent");
}

TEST_F(Localization, StartsInTheSavedLanguageElseTheDevicesElseEnglish) {
    const struct {
        std::string saved, device, expected;
    } cases[] = {{"", "ar", "AR"}, {"", "zh", "EN"}, {"", "hi", "EN"}, {"", "xx", "EN"}, {"EN", "ar", "EN"}};
    for (const auto& each : cases) {
        // Boot saves the code it settles on, so without this write the AR of the first round would
        // win over "zh" in the second.
        GameStateController::setPlayerStringForKey("languageCode", each.saved);
        setDeviceLanguage(each.device);
        boot();
        EXPECT_EQ(Loc::currentLanguageCode(), each.expected) << each.device;
        EXPECT_EQ(savedCode(), each.expected);
    }
}

TEST_F(Localization, SavesOnlyThePlayersChoiceAndShowsEnglishWhereAFileIsMissing) {
    boot();
    // False switches without saving, so the code that boot stored is still there.
    Loc::loadLanguage(SystemLanguage::Arabic, false);
    EXPECT_EQ(savedCode(), "EN");

    Loc::loadLanguage(SystemLanguage::Swedish, true);
    // The choice is kept although the words fall back: the saved code is SW while the door still
    // reads in English.
    EXPECT_EQ(savedCode(), "SW");
    EXPECT_EQ(Loc::localString("door", 1), "Door 1");
}

TEST_F(Localization, ABoundLabelFollowsTheLanguageWithItsValuesFontAndSide) {
    boot();
    LocalizedTextContainer& door = label("");
    // The value is given once, in English. Each later switch has to fill the new language's text
    // with the same 25.
    door.setLocalizationKey("door", 25);

    Loc::loadLanguage(SystemLanguage::Arabic, false);
    EXPECT_EQ(door.text(), shapedDoor25);
    EXPECT_TRUE(door.label().isRightToLeft());
    EXPECT_EQ(door.label().alignment(), Align::Right);
    EXPECT_EQ(door.label().font()->name(), "Arabic");
    // Copied while Arabic is showing, so the copy has to carry the key, the value and the original
    // left alignment, not just the turned state, and has to follow the next switch by itself.
    auto& copy = engine::instantiate(door);

    Loc::loadLanguage(SystemLanguage::English, false);
    for (const LocalizedTextContainer* each : {&door, &copy}) {
        EXPECT_EQ(each->text(), "Door 25");
        EXPECT_FALSE(each->label().isRightToLeft());
        EXPECT_EQ(each->label().alignment(), Align::Left);
    }
}

TEST_F(Localization, ALabelMadeInArabicIsRightAtOnceAndOneAlignedRightStaysThere) {
    boot();
    Loc::loadLanguage(SystemLanguage::Arabic, false);
    // Arabic is already loaded when this label is made, so no switch will come to fill it; it has
    // to shape its text on creation.
    LocalizedTextContainer& door = label("locKey='door' variables='25'", "TopRight");
    EXPECT_EQ(door.text(), shapedDoor25);

    Loc::loadLanguage(SystemLanguage::English, false);
    // Its own alignment was on the right from the start, so going back to English must not push it
    // to the left.
    EXPECT_EQ(door.label().alignment(), Align::TopRight);
}

TEST_F(Localization, LiteralTextsKeepTheirReadingOrderThroughChangesOfLanguage) {
    boot();
    LocalizedTextContainer& number = label("locKey='two'");
    LocalizedTextContainer& locked = label("lockLTR='true'");
    LocalizedTextContainer& refreshed = label("");
    // The number replaces the text of the key "two" and has to survive both switches without that
    // text coming back.
    number.showNumber(1250);
    locked.setText("1,250");

    Loc::loadLanguage(SystemLanguage::Arabic, false);
    refreshed.setText("باب 25");
    refreshed.RefreshAR();
    // A second refresh must change nothing: reversing the digits again would turn 52 back into 25.
    refreshed.RefreshAR();
    EXPECT_EQ(number.text(), "052,1");
    EXPECT_EQ(locked.text(), "1,250");
    EXPECT_FALSE(locked.label().isRightToLeft());
    EXPECT_EQ(refreshed.text(), shapedDoor25);

    Loc::loadLanguage(SystemLanguage::English, false);
    // The plain text is kept beside the reversed one, so "052,1" returns to "1,250".
    EXPECT_EQ(number.text(), "1,250");
}

TEST_F(Localization, PricesAreRewrittenOnlyOnAnArabicDevice) {
    boot();
    Loc::loadLanguage(SystemLanguage::Arabic, false);
    LocalizedTextContainer& price = label("");
    const auto rewritten = [&price](std::string_view text) {
        price.setText(text);
        LocalizedTextContainer::SetupARCurrency(price);
        return price.text();
    };
    // The loaded language is Arabic but the device's is not, and it is the device that decides, so
    // the price stays as set.
    EXPECT_EQ(rewritten("\u0661\u0662 \u062F"), "\u0661\u0662 \u062F");

    setDeviceLanguage("ar");
    // The whole price is reversed and the decimal separator U+066B becomes the comma U+060C: 12,
    // separator, 34, currency comes out as currency, 43, comma, 21.
    EXPECT_EQ(rewritten("\u0661\u0662\u066B\u0663\u0664 \u062F.\u0625"),
              "\u0625.\u062F \u0664\u0663\u060C\u0662\u0661");
    // A price without a separator gets the comma too, behind its last digit, which after the
    // reversal puts it between currency and digits.
    EXPECT_EQ(rewritten("\u0661\u0662 \u062F"), "\u062F \u060C\u0662\u0661");
    EXPECT_EQ(rewritten("$5"), "$5");
    EXPECT_EQ(LocalizedTextContainer::HandleARNumbers("a1.5b\u0663"), "a\u06635.b1");
}

TEST_F(Localization, EachLanguageShowsItsOwnObjectAndDestroyedFollowersAreLeftAlone) {
    boot();
    engine::Object& root = spawn(R"(<Object>
        <SimpleLocalizedGameObject><objects>
          <Entry obj="Latin" language="English"/><Entry obj="Arabic" language="Arabic"/>
        </objects></SimpleLocalizedGameObject>
        <Object name="Latin"><Label/><LocalizedTextContainer locKey="door"/></Object><Object name="Arabic"/>
    </Object>)");
    // Swedish has no entry in the list, so it has to show the English object.
    for (const SystemLanguage language : {SystemLanguage::Arabic, SystemLanguage::Swedish}) {
        Loc::loadLanguage(language, false);
        EXPECT_EQ(root.findChild("Arabic")->isActive(), language == SystemLanguage::Arabic);
        EXPECT_EQ(root.findChild("Latin")->isActive(), language != SystemLanguage::Arabic);
    }

    root.destroy();
    stepFrames(1);
    // Nothing is expected here beyond getting through: the object list and the label are gone, and
    // the switch must not reach for them.
    Loc::loadLanguage(SystemLanguage::Arabic, false);
}

TEST_F(Localization, AMirroredTagRidesTheOtherEdgeInArabicAndComesBackInEnglish) {
    boot();
    engine::Object& card = spawn(R"(<Object><Rect size="400 300"/>
        <Object name="Tag" position="60 46">
          <Rect anchorMin="0 1" anchorMax="0.25 1" pivot="0 0.5" size="0 100"/><ReadingDirectionMirror/>
        </Object>
    </Object>)");
    stepFrames(1);
    const auto& tag = *card.findChild("Tag")->get<engine::Rect>();

    Loc::loadLanguage(SystemLanguage::Arabic, false);
    // Mirroring turns x into 1 - x and swaps the two anchors, so 0 to 0.25 becomes 0.75 to 1. The
    // pivot goes from 0 to 1, the x offset changes sign, and y is left alone.
    EXPECT_EQ(tag.anchorMin(), engine::Vec2(0.75f, 1));
    EXPECT_EQ(tag.anchorMax(), engine::Vec2(1, 1));
    EXPECT_EQ(tag.pivot(), engine::Vec2(1, 0.5f));
    EXPECT_EQ(tag.anchoredPosition(), engine::Vec2(-60, 46));

    Loc::loadLanguage(SystemLanguage::English, false);
    EXPECT_EQ(tag.anchorMin(), engine::Vec2(0, 1));
    EXPECT_EQ(tag.anchorMax(), engine::Vec2(0.25f, 1));
    EXPECT_EQ(tag.pivot(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(tag.anchoredPosition(), engine::Vec2(60, 46));
}

TEST_F(Localization, AMirroredBarFillsFromTheRightAndItsNumberKeepsToItsSideInArabic) {
    boot();
    engine::Object& row = spawn(R"(<Object><Rect size="400 100"/>
        <Object name="Fill"><Rect anchor="Fill"/><Image fill="Rightward"/><ReadingDirectionMirror/></Object>
        <Object name="Amount"><Rect anchor="Right" pivot="1 0.5" size="120 60"/><Label align="Right"/>
          <LocalizedTextContainer textOverride="true" lockLTR="true"/><ReadingDirectionMirror/></Object>
        <Object name="Name"><Rect anchor="Left" pivot="0 0.5" size="200 60"/><Label align="Left"/>
          <LocalizedTextContainer locKey="door"/><ReadingDirectionMirror/></Object>
        <Object name="Ring"><Rect anchor="Fill"/><Image fill="Clockwise"/><ReadingDirectionMirror/></Object>
    </Object>)");
    stepFrames(1);
    const auto fillOf = [&row](std::string_view name) {
        return row.findChild(name)->get<engine::Image>()->fillWay();
    };
    const auto alignmentOf = [&row](std::string_view name) {
        return row.findChild(name)->get<engine::Label>()->alignment();
    };
    using Fill = engine::Image::Fill;

    Loc::loadLanguage(SystemLanguage::Arabic, false);
    stepFrames(1);
    EXPECT_EQ(fillOf("Fill"), Fill::Leftward);
    // A clockwise fill has no left or right to swap, so the mirror leaves it as it is.
    EXPECT_EQ(fillOf("Ring"), Fill::Clockwise);
    // The text here is locked left to right and does not turn the label, so the change of side
    // comes from the mirror alone.
    EXPECT_EQ(alignmentOf("Amount"), engine::Align::Left);
    // The name's own text turns it to the right once; the mirror must not turn it back.
    EXPECT_EQ(alignmentOf("Name"), engine::Align::Right);

    Loc::loadLanguage(SystemLanguage::English, false);
    stepFrames(1);
    EXPECT_EQ(fillOf("Fill"), Fill::Rightward);
    EXPECT_EQ(alignmentOf("Amount"), engine::Align::Right);
    EXPECT_EQ(alignmentOf("Name"), engine::Align::Left);
}

TEST_F(Localization, AShownTextLeadsBackToItsKeyWhateverSignsItHolds) {
    boot();
    LocalizedTextContainer& shown = label("locKey='two'");
    const auto keyOf = [&shown](std::string_view text) {
        // showText puts up the bare words, so the key has to be found by matching them against the
        // texts of the language.
        shown.showText(text);
        return LocIntegrations::localizationKeyFromObject(shown.object());
    };
    EXPECT_EQ(LocIntegrations::localizationKeyFromObject(shown.object()), "two");
    EXPECT_EQ(keyOf("(3 + 4)?"), "sum");
    // The brackets, plus and question mark of "sum" have to match as plain signs. Read as a
    // regular expression, " + " would accept the two spaces here and wrongly answer "sum".
    EXPECT_EQ(keyOf("3  4"), std::nullopt);

    // Sets the language searched apart from the one shown: no Arabic is loaded, yet the unshaped
    // Arabic words lead to their key.
    LocIntegrations::setTestbotLanguageCode("AR");
    EXPECT_EQ(keyOf("باب 9"), "door");
}

} // namespace
