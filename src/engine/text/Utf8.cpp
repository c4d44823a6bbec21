/*
 * Converts between UTF-8 bytes and code points with GLib's character functions, replacing what
 * cannot be decoded instead of failing.
 */
#include "engine/text/Utf8.h"

#include <glib.h>

#include <array>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) {
        const gunichar code = g_utf8_get_char_validated(text.data(), std::ssize(text));
        const bool valid = code != 0 && g_unichar_validate(code);
        characters += valid ? code : U'\uFFFD';
        // A bad byte is skipped alone, so decoding resumes at the very next one: a cut-off E2 82
        // gives two U+FFFD.
        text.remove_prefix(valid ? g_unichar_to_utf8(code, nullptr) : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t code : characters) {
        std::array<char, 6> bytes{};
        text.append(bytes.data(), g_unichar_to_utf8(code, bytes.data()));
    }
    return text;
}

} // namespace engine
