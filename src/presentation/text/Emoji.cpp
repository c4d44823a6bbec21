/*
 * Parses a text list into a map from shortcode to UTF-8 emoji and looks keys up in it. The table
 * is filled whole in its constructor; a line that does not parse is logged and skipped, so one
 * mistake costs only its own entry.
 */
#include "presentation/text/Emoji.h"

#include "core/logging/ZDebug.h"
#include "engine/base/Services.h"
#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf8.h"

#include <charconv>

namespace {

constexpr std::string_view listPath = "Config/Emoji.txt";

/// "1F1EC 1F1E7" as the two characters apart, as flags are written.
std::optional<std::string> emojiOf(const std::vector<std::string_view>& codePoints) {
    std::string emoji;
    for (const std::string_view hex : codePoints) {
        std::uint32_t codePoint = 0;
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), codePoint, 16);
        // The whole word must be a hex number: "1F60G" stops at the G and "0x1F600" at the x, so
        // both are refused. Zero and anything above the last Unicode code point are refused as
        // well.
        if (error != std::errc() || end != hex.data() + hex.size() || codePoint == 0 ||
            codePoint > 0x10FFFF) {
            return std::nullopt;
        }
        if (!emoji.empty()) {
            emoji += ' ';
        }
        emoji += engine::encodeUtf8(std::u32string(1, static_cast<char32_t>(codePoint)));
    }
    return emoji;
}

struct EmojiTable {
    EmojiTable() {
        // A list that cannot be read counts as empty, and then every shortcode comes back
        // unchanged.
        const std::string list = engine::resources::read(listPath).value_or("");
        for (const std::string_view line : engine::pieces(list, "\n")) {
            if (line.starts_with('#')) {
                continue;
            }
            const std::vector<std::string_view> words = engine::pieces(line);
            const std::optional<std::string> emoji =
                words.size() < 2 ? std::nullopt
                                 : emojiOf(std::vector<std::string_view>(words.begin() + 1, words.end()));
            if (!emoji) {
                ZDebug::LogError("[Emoji] {} has a line that names no emoji: '{}'", listPath, line);
                continue;
            }
            // A line "Smile 1F600" is stored under ":Smile:", so Get needs the colons too.
            map.set(":" + std::string(words.front()) + ":", *emoji);
        }
    }

    CaseBlindMap<std::string> map;
};

} // namespace

std::string Emoji::Get(std::string_view key) {
    if (key.empty()) {
        return {};
    }
    const std::string* emoji = emojiMap().find(key);
    return emoji ? *emoji : std::string(key);
}

const CaseBlindMap<std::string>& Emoji::emojiMap() {
    return engine::service<EmojiTable>().map;
}
