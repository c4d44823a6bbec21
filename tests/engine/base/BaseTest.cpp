/*
 * Exercises enum name lookup, hex colour parsing and listener changes during an emit by calling
 * each directly, with no engine fixture.
 */
#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Signal.h"

#include <gtest/gtest.h>

namespace {

// The values leave 1 to 4 unnamed, so a cast of 3 has no name to give.
enum class Fruit { None = -1, Apple, Pear2 = 5 };

TEST(EnumNames, ConvertBothWaysAndKnowTheGaps) {
    EXPECT_EQ(engine::enumName(Fruit::None), "None");
    EXPECT_EQ(engine::enumName(Fruit::Pear2), "Pear2");
    EXPECT_EQ(engine::enumName(static_cast<Fruit>(3)), "");
    EXPECT_EQ(engine::enumNamed<Fruit>("Apple"), Fruit::Apple);
    EXPECT_EQ(engine::enumNamed<Fruit>(""), std::nullopt);
}

TEST(Color, ReadsHexAndRefusesTheRest) {
    EXPECT_EQ(engine::Color::parse("#FF0000"), (engine::Color{1, 0, 0, 1}));
    // The last pair is opacity: 0x33 is 51, and 51 / 255 is 0.2.
    EXPECT_EQ(engine::Color::parse("#00ff0033"), (engine::Color{0, 1, 0, 0.2f}));
    for (const char* bad : {"", "red", "#FFF", "#GG0000", "FF00000"}) {
        EXPECT_THROW(engine::Color::parse(bad), std::invalid_argument) << bad;
    }
}

TEST(Signal, ChangesMadeByAListenerCountFromTheNextEmit) {
    engine::Signal<> signal;
    std::string heard;
    // Declared ahead of the listener, which captures it by reference and reads it only once emit
    // runs.
    engine::ListenerId first{};
    first = signal.listen([&] {
        signal.remove(first);
        signal.listen([&] { heard += 'b'; });
        heard += 'a';
    });
    signal.emit();
    signal.emit();
    EXPECT_EQ(heard, "ab");
}

} // namespace
