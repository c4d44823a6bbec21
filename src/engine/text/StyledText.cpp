#include "engine/text/StyledText.h"

#include "engine/text/Utf8.h"

#include <optional>

namespace engine {
namespace {

constexpr std::u32string_view tagStart = U"<color=";
constexpr std::size_t longestTag = std::string_view("<color=#RRGGBBAA>").size();

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"black", "#000000"},   {"blue", "#0000FF"}, {"green", "#00FF00"}, {"grey", "#808080"},
    {"magenta", "#FF00FF"}, {"red", "#FF0000"},  {"white", "#FFFFFF"}, {"yellow", "#FFFF00"},
};

std::optional<Color> colorCalled(std::string_view value) {
    for (const auto& [name, digits] : namedColors) {
        if (value == name) {
            return Color::parse(digits);
        }
    }
    const bool isHex = (value.size() == 7 || value.size() == 9) && value.front() == '#' &&
                       value.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
    return isHex ? std::optional(Color::parse(value)) : std::nullopt;
}

std::optional<StyledText::Tag> tagAtStartOf(std::u32string_view text) {
    if (!text.starts_with(tagStart)) {
        return std::nullopt;
    }
    const std::size_t end = text.substr(0, longestTag).find(U'>');
    if (end == std::u32string_view::npos) {
        return std::nullopt;
    }
    const auto color = colorCalled(encodeUtf8(text.substr(tagStart.size(), end - tagStart.size())));
    if (!color) {
        return std::nullopt;
    }
    return StyledText::Tag{std::u32string(text.substr(0, end + 1)), *color};
}

} // namespace

StyledText StyledText::from(std::string_view text, bool readTags) {
    StyledText styled;
    std::vector<int> openTags;
    const std::u32string source = decodeUtf8(text);
    for (std::u32string_view rest = source; !rest.empty();) {
        if (auto tag = readTags ? tagAtStartOf(rest) : std::nullopt) {
            rest.remove_prefix(tag->spelling.size());
            openTags.push_back(static_cast<int>(styled.tags.size()));
            styled.tags.push_back(std::move(*tag));
        } else if (!openTags.empty() && rest.starts_with(closingTag)) {
            rest.remove_prefix(closingTag.size());
            openTags.pop_back();
        } else {
            styled.characters += rest.front();
            styled.tagOf.push_back(openTags.empty() ? untagged : openTags.back());
            rest.remove_prefix(1);
        }
    }
    return styled;
}

} // namespace engine
