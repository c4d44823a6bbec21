#pragma once

#include "core/collections/OrderedMap.h"

#include <string>
#include <string_view>

/// Turns a shortcode such as ":Smile:" into its emoji, for a label. The shortcodes are listed in
/// "Config/Emoji.txt", which is read the first time one is asked for.
class Emoji {
public:
    /// The emoji of a shortcode, whatever the case of its letters; any other text comes back as it is.
    static std::string Get(std::string_view key);

    /// Every shortcode with its colons, in the order of the list.
    static const CaseBlindMap<std::string>& emojiMap();
};
