/*
 * Runs the content rules on small faulty content and compares the errors that they log. A test
 * writes a template, a language file or a configuration, calls one rule and takes the errors. The
 * rules return nothing, so the log is their result, and many of the expected lists quote its exact
 * wording. The first test stands apart: it hands a made-up source file straight to the key search.
 * Except for the translations, the lists are exact, so an extra or repeated error fails a test as
 * well.
 */
#include "content/KeyRules.h"

#include "content/SourceKeys.h"
#include "devtools/DevtoolsTypes.h"
#include "support/ComponentTest.h"

using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

// Drops the places but keeps repeats, so a key that is found twice fails an exact match.
std::vector<std::string> keysOf(const std::vector<KeyUse>& uses) {
    std::vector<std::string> keys;
    std::ranges::transform(uses, std::back_inserter(keys), &KeyUse::key);
    return keys;
}

// googletest builds a new fixture for each test, so the registration runs again before each test's
// body.
class KeyRules : public ComponentTest {
protected:
    // The rules walk all of the content, the developer tools' own included.
    KeyRules() { registerDevtoolsTypes(); }
};

TEST(SourceKeys, AreFoundWhereverALiteralIsAWholeKey) {
    // The declaration of 'warn' is needed here: its TextKey parameter is what makes the literal in
    // 'warn("sold_out")' count. 'show' has no such declaration and adds nothing by itself.
    const std::vector<SourceFile> files{{"Shop.cpp", R"code(
        void warn(const TextKey& key);
        const TextKey heading = "heading";
        warn("sold_out");
        label->setLocalizationKey(mode == "daily" ? "today" : "always", "a value");
        show(localString(nameOf("inner")), localString("world_" + id), TextKey("cast"));
        play("UI_Buy"); play("MUSIC_" + world); read("OPT_UI_scale");
    )code"}};

    // Left out are 'daily', which is compared, 'a value', which is a second argument, 'inner',
    // which belongs to another call, and 'world_', to which an id is added.
    EXPECT_THAT(keysOf(textKeysIn(files)),
                UnorderedElementsAre("heading", "sold_out", "today", "always", "cast"));
    // 'MUSIC_' ends in an underscore, so it is the beginning of a key, and the 'UI_' of
    // 'OPT_UI_scale' lies inside a longer word.
    EXPECT_THAT(keysOf(soundKeysIn(files)), UnorderedElementsAre("UI_Buy"));
}

TEST_F(KeyRules, NameTheLineOfAnUnknownTextKey) {
    content.write("UI/Odd.xml", "<Object>\n<LocalizedTextContainer locKey='no_such_text'/>\n</Object>");
    everyTextKeyExists();
    EXPECT_THAT(logs.takeErrors(),
                UnorderedElementsAre(AllOf(HasSubstr("UI/Odd.xml:2"), HasSubstr("no_such_text"))));
}

TEST_F(KeyRules, NameUnknownSoundsInTemplatesAndData) {
    content.write("UI/Odd.xml", "<Object>\n<SoundOnClick soundKey='click'/>\n</Object>");
    content.write("LevelData/odd.json", R"({"music": "MUSIC_Moon"})");
    everySoundKeyExists();
    // The template's error is matched by its file and line, the level data's by the key alone.
    EXPECT_THAT(logs.takeErrors(), UnorderedElementsAre(HasSubstr("UI/Odd.xml:2"), HasSubstr("MUSIC_Moon")));
}

TEST_F(KeyRules, NameEachTextKeyThatNothingUses) {
    // In turn: a template's, the code's, the configuration's, and two of families that the code pieces
    // together.
    content.write("Loc/EN.json", R"({
        "levelinfo_play": "Play", "age_gate_error": "Sorry", "ach_hops_desc": "Hop <1> times",
        "theme_desert": "Desert", "koro_desc": "A miner",
        "theme_moon": "Moon",
        "old_words": "Old"
    })");
    everyTextKeyIsUsed();
    EXPECT_THAT(logs.takeErrors(),
                UnorderedElementsAre("Loc/EN.json:4: nothing uses the text key 'theme_moon'",
                                     "Loc/EN.json:5: nothing uses the text key 'old_words'"));
}

TEST_F(KeyRules, NameEachStoryRowThatLacksAnythingItNames) {
    content.write("Loc/EN.json", R"({"hello": "Hello", "delvi_name": "Delvi", "title": "Title"})");
    // The first line of 'talk' is complete and must stay silent. The second lacks a text and an
    // emote, the third a speaker's name and picture, so each gives two errors. No line belongs to
    // 'silence' or 'hidden', but 'hidden' carries "hide" and is not reported.
    content.write("Config/config.json", R"({"narratives": [
        ["defineNarrative", "talk", "1", "hello", "delvi", "delvi_name", "left", "happy"],
        ["defineNarrative", "talk", "2", "goodbye", "delvi", "delvi_name", "left", "sleepy"],
        ["defineNarrative", "talk", "3", "hello", "stranger", "stranger_name", "left", "happy"],
        ["defineVisualNovelEvent", "talk", "title", "none", "part", "future", "futurelevel01", ""],
        ["defineVisualNovelEvent", "silence", "title", "none", "title", "future", "futurelevel02", ""],
        ["defineVisualNovelEvent", "hidden", "title", "none", "title", "future", "", "", "hide"]
    ]})");
    everyStoryRowIsComplete();
    EXPECT_THAT(logs.takeErrors(),
                UnorderedElementsAre(
                    "The line of 'talk 2' has no English text 'goodbye'",
                    "The line 'talk 2' names the emote 'sleepy', which 'delvi' lacks",
                    "The speaker of 'talk 3' has no English text 'stranger_name'",
                    "The line 'talk 3' names the speaker 'stranger', whom UI/NarrativePanel.xml lacks",
                    "The part of 'talk' has no English text 'part'",
                    "The story event 'silence' has no dialogue"));
}

TEST_F(KeyRules, NameEachMissionRowThatCouldNeverBeFinished) {
    content.write("Loc/EN.json", R"({"hops": "Hops", "hops_desc": "Hop <1> times"})");
    // The first row is complete. 'MissionWaterWalk' and 'MissionFlying' fail differently: the one
    // has a template but is never advanced, the other has no template. The last row differs from
    // the first in its 0 and in an award without an amount.
    content.write("Config/config.json", R"({"missions": [
        ["defineMission", "hops", "x", "hops_desc", "x", "10", "MissionHops", "20", "crystals:40 tokens:1", "none"],
        ["defineMission", "walk", "x", "hops_desc", "x", "10", "MissionWaterWalk", "20", "crystals:40", "none"],
        ["defineMission", "fly", "x", "hops_desc", "x", "10", "MissionFlying", "20", "crystals:40", "none"],
        ["defineMission", "hops", "x", "hops_desc", "x", "10", "MissionHops", "0", "crystals", "none"]
    ]})");
    everyMissionRowIsComplete();
    // Kinds appear in lower case in the errors. Both 'hops' rows share a name, so the errors for
    // 'hops' do not tell which row they mean. The award "crystals" gives two of them, one for its
    // format and one for the award that is then missing.
    EXPECT_THAT(
        logs.takeErrors(),
        UnorderedElementsAre("The mission 'walk' has no English text 'walk'",
                             "The mission 'walk' is of the kind 'missionwaterwalk', which nothing advances",
                             "The mission 'fly' has no English text 'fly'",
                             "The mission 'fly' is of the kind 'missionflying', which has no template",
                             "The mission 'hops' needs a goal, a weight and a level to be open",
                             HasSubstr("invalid format: crystals"), "The mission 'hops' has no award"));
}

TEST_F(KeyRules, NameEachWayInWhichATranslationDiffers) {
    content.write("Loc/EN.json", "{\n\"a\": \"A\",\n\"b\": \"<1>\",\n\"c\": \"C\"\n}");
    // 'c' and 'C' count as one key, hence the error that 'C' is there twice.
    content.write("Loc/AR.json", "{\n\"b\": \"B\",\n\"c\": \"C\",\n\"C\": \"C\",\n\"d\": \"D\"\n}");
    everyLanguageIsComplete();
    // Further errors are allowed here, because the other languages are also compared with this
    // English of three keys.
    EXPECT_THAT(logs.takeErrors(),
                testing::IsSupersetOf({"Loc/AR.json lacks 'a'", "Loc/AR.json has 'C' twice",
                                       "Loc/AR.json: 'b' has other placeholders than in English",
                                       "Loc/AR.json has 'd', which English lacks"}));
}

} // namespace
