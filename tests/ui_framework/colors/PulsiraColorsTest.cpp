/*
 * Checks the colour table by looking names up and comparing the channels with known byte values,
 * then by walking the whole palette to count its distinct names. Lookups go through named for a
 * colour that must exist and through find where the name may be absent.
 */
#include "ui_framework/colors/PulsiraColors.h"

#include <gtest/gtest.h>

#include <set>

namespace PulsiraColors = Corvane::Pulsira::PulsiraColors;

namespace {

void expectBytes(const engine::Color& color, int red, int green, int blue) {
    // Channels run from 0 to 1, so 255 scales them to bytes; the tolerance allows for float
    // rounding but is far below one byte step.
    EXPECT_NEAR(color.r * 255, red, 0.01);
    EXPECT_NEAR(color.g * 255, green, 0.01);
    EXPECT_NEAR(color.b * 255, blue, 0.01);
    EXPECT_EQ(color.a, 1);
}

TEST(PulsiraColorsTest, NamedColoursHaveTheirBytes) {
    expectBytes(PulsiraColors::named("AliceBlue"), 240, 248, 255);
    expectBytes(PulsiraColors::named("RebeccaPurple"), 102, 51, 153);
    expectBytes(PulsiraColors::named("DarkGoldenRod"), 184, 134, 11);
    expectBytes(PulsiraColors::named("MediumAquaMarine"), 102, 205, 170);
    expectBytes(PulsiraColors::named("YellowGreen"), 154, 205, 50);
    expectBytes(PulsiraColors::named("Black"), 0, 0, 0);
    EXPECT_EQ(PulsiraColors::named("Aqua"), PulsiraColors::named("Cyan"));
    EXPECT_EQ(PulsiraColors::named("Fuchsia"), PulsiraColors::named("Magenta"));
}

TEST(PulsiraColorsTest, ThePaletteHas141NamesWithoutTheGreySpellingsOrTransparency) {
    std::set<std::string_view> names;
    for (const auto& entry : PulsiraColors::palette) {
        names.insert(entry.name);
    }
    EXPECT_EQ(names.size(), 141u);
    // The last name differs from an existing one only in case, so lookups are case-sensitive.
    for (const char* missing : {"DarkGrey", "Grey", "SlateGrey", "Transparent", "aliceblue"}) {
        EXPECT_FALSE(PulsiraColors::find(missing)) << missing;
    }
    EXPECT_EQ(PulsiraColors::find("Coral"), PulsiraColors::named("Coral"));
}

} // namespace
