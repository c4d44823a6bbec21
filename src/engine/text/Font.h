#pragma once

#include "engine/templates/Asset.h"

namespace engine {

/// An installed typeface and how its lines are set. Lengths are in ems: fractions of the text size.
class Font : public Asset {
public:
    static void describe(Type<Font>& type);

    /// What a label uses when it names no font: the asset "Fonts/Default".
    static const Font& standard();

    /// Each character comes from the first of these that has it.
    std::vector<std::string> families;
    /// From 100 to 1000; 400 is regular and 700 bold.
    int weight = 400;
    /// From one baseline to the next.
    float lineHeight = 1.25f;
    /// How far above the baseline the eye sees the middle of a line.
    float middle = 0.35f;
};

/// A border round the letters of a label. Lengths are in ems, so one outline suits every text size.
class Outline : public Asset {
public:
    static void describe(Type<Outline>& type);

    /// How far it reaches beyond the letters.
    float width = 0.1f;
    Color color = Color::black();
    /// The border is drawn once more at this offset (y up), which gives the letters a lip.
    Vec2 drop{0};
};

} // namespace engine
