/*
 * Checks the table that turns shortcodes into emoji, both by single lookups and by a walk over all
 * its entries. A lookup ignores case and hands back whatever it does not know, so a caller can
 * pass any text through it. The walk guards the table as a whole: its size, its two ends, no emoji
 * twice, and characters within the expected range.
 */
#include "presentation/text/Emoji.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

#include <set>

namespace {

using EmojiTest = EngineTest;

TEST_F(EmojiTest, ShortcodesIgnoreCaseAndAnythingElseStaysAsItIs) {
    EXPECT_EQ(Emoji::Get(":Smile:"), "\U0001F604");
    EXPECT_EQ(Emoji::Get(":sMILE:"), "\U0001F604");
    EXPECT_EQ(Emoji::Get(":robot_face:"), "\U0001F916");
    EXPECT_EQ(Emoji::Get(":_8BALL:"), "\U0001F3B1");
    EXPECT_EQ(Emoji::Get(":_100:"), "\U0001F4AF");
    EXPECT_EQ(Emoji::Get(":_1234:"), "\U0001F522");
    // Names that begin with a digit are known only with an underscore before it, so this one comes
    // back unchanged.
    EXPECT_EQ(Emoji::Get(":8Ball:"), ":8Ball:");
    EXPECT_EQ(Emoji::Get("Smile"), "Smile");
    EXPECT_EQ(Emoji::Get(":Grumpy_Dragon:"), ":Grumpy_Dragon:");
    EXPECT_EQ(Emoji::Get(""), "");
}

TEST_F(EmojiTest, FlagsAreTheirTwoLettersApart) {
    // The space keeps the two regional indicators from joining into one flag.
    EXPECT_EQ(Emoji::Get(":Uk:"), "\U0001F1EC \U0001F1E7");
    EXPECT_EQ(Emoji::Get(":us:"), "\U0001F1FA \U0001F1F8");
    EXPECT_EQ(Emoji::Get(":Jp:"), "\U0001F1EF \U0001F1F5");
}

TEST_F(EmojiTest, TheTableHoldsEachOf835EmojiOnce) {
    const auto& table = Emoji::emojiMap();
    ASSERT_EQ(table.size(), 835u);
    EXPECT_EQ(table.begin()->first, ":Copyright:");
    EXPECT_EQ(table.begin()->second, "\u00A9");
    EXPECT_EQ(std::prev(table.end())->first, ":Clock1230:");
    EXPECT_EQ(std::prev(table.end())->second, "\U0001F567");
    for (const auto& [key, emoji] : {std::pair{":Tm:", "\u2122"},
                                     {":M:", "\u24C2"},
                                     {":Relaxed:", "\u263A"},
                                     {":Heart:", "\u2764"},
                                     {":Loop:", "\u27BF"},
                                     {":Pear:", "\U0001F350"}}) {
        EXPECT_EQ(Emoji::Get(key), emoji) << key;
    }

    std::set<std::string> emoji;
    int flags = 0;
    for (const auto& [key, value] : table) {
        EXPECT_TRUE(emoji.insert(value).second) << key << " repeats an emoji";
        const std::u32string characters = engine::decodeUtf8(value);
        // Two letters and the space between them make three characters, which is how a flag is
        // told from other entries.
        flags += characters.size() == 3;
        for (const char32_t character : characters) {
            EXPECT_TRUE(character == ' ' || (character >= 0xA9 && character <= 0x1F916)) << key;
        }
    }
    EXPECT_EQ(flags, 10);
}

} // namespace
