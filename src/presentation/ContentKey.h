#pragma once

#include "engine/base/Services.h"

#include <functional>
#include <string>
#include <string_view>

/// A text that names something in the content. It is an ordinary string to the game, but its type lets the
/// content check find every such name in the templates and the code.
template <class Kind>
class ContentKey : public std::string {
public:
    /// A service that is shown each key that a template gives. Throwing reports it with its file and line.
    struct Inspector {
        std::function<void(std::string_view key)> inspect;
    };

    using std::string::string;
    ContentKey(std::string key) : std::string(std::move(key)) {}
    ContentKey(std::string_view key) : std::string(key) {}

    static ContentKey parse(std::string_view key) {
        if (const auto* inspector = engine::existingService<Inspector>(); inspector && !key.empty()) {
            inspector->inspect(key);
        }
        return key;
    }
};

/// Names an event of the `SoundLibrary`.
using SoundKey = ContentKey<struct SoundKeyKind>;
/// Names a text of the language files.
using TextKey = ContentKey<struct TextKeyKind>;
