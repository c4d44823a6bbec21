#pragma once

#include "engine/base/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text taken apart into the characters that show and the colour tag that holds for each.
struct StyledText {
    struct Tag {
        std::u32string spelling;
        Color color;
    };

    static constexpr int untagged = -1;
    static constexpr std::u32string_view closingTag = U"</color>";

    /// Reads "<color=#RRGGBB>", "<color=#RRGGBBAA>", "<color=name>" and "</color>", which nest and need not
    /// be closed. Anything else is text, and so is everything when `readTags` is off.
    static StyledText from(std::string_view text, bool readTags);

    std::u32string characters;
    /// For each character, an index into `tags`, or `untagged`.
    std::vector<int> tagOf;
    std::vector<Tag> tags;
};

} // namespace engine
