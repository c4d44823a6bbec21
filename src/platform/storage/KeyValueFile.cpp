#include "platform/storage/KeyValueFile.h"

#include "engine/base/Log.h"
#include "platform/files/Files.h"

#include <charconv>
#include <utility>

// A file is one line of checksum, then "3:key 5:value" and a line feed for each entry. The numbers count
// bytes, so keys and values need no escaping.

namespace platform {
namespace {

using Entries = KeyValueFile::Entries;

constexpr const char* damagedSuffix = ".damaged";

/// 64-bit FNV-1a.
std::string checksumLine(std::string_view body) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : body) {
        hash = (hash ^ byte) * 0x100000001b3;
    }
    return fmt::format("{:016x}\n", hash);
}

std::string encode(const Entries& entries) {
    std::string body;
    for (const auto& [key, value] : entries) {
        body += fmt::format("{}:{} {}:{}\n", key.size(), key, value.size(), value);
    }
    return checksumLine(body) + body;
}

/// Takes a counted text and the one character after it from the front of `rest`.
std::optional<std::string_view> takeField(std::string_view& rest) {
    std::size_t length = 0;
    const auto [digitsEnd, error] = std::from_chars(rest.data(), rest.data() + rest.size(), length);
    rest.remove_prefix(digitsEnd - rest.data());
    if (error != std::errc() || !rest.starts_with(':') || length >= rest.size() - 1) {
        return std::nullopt;
    }
    const std::string_view field = rest.substr(1, length);
    rest.remove_prefix(length + 2);
    return field;
}

std::optional<Entries> decode(std::string_view text) {
    std::string_view body = text.substr(text.find('\n') + 1);
    if (!text.starts_with(checksumLine(body))) {
        return std::nullopt;
    }
    Entries entries;
    while (!body.empty()) {
        const auto key = takeField(body);
        const auto value = takeField(body);
        if (!key || !value) {
            return std::nullopt;
        }
        entries.emplace(*key, *value);
    }
    return entries;
}

/// Nothing when the copy is missing or damaged. A damaged one is kept under another name for a look by hand.
std::optional<Entries> loadCopy(Files& files, const std::string& path) {
    try {
        const auto text = files.read(path);
        if (!text) {
            return std::nullopt;
        }
        if (auto entries = decode(*text)) {
            return entries;
        }
        engine::log::warning("{} is damaged", path);
    } catch (const FileError& error) {
        engine::log::warning("{}", error.what());
    }
    try {
        files.rename(path, path + damagedSuffix);
    } catch (const FileError& error) {
        engine::log::warning("{}", error.what());
    }
    return std::nullopt;
}

} // namespace

KeyValueFile::KeyValueFile(Files& files, std::string path)
    : files(files), mainPath(std::move(path)), backupPath(mainPath + ".backup") {
    load();
}

std::optional<std::string> KeyValueFile::get(std::string_view key) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? std::nullopt : std::optional(entry->second);
}

void KeyValueFile::set(std::string_view key, std::string_view value) {
    if (get(key) != value) {
        entries.insert_or_assign(std::string(key), std::string(value));
        save();
    }
}

void KeyValueFile::remove(std::string_view key) {
    if (entries.erase(std::string(key)) > 0) {
        save();
        forgetDamagedCopies();
    }
}

void KeyValueFile::removeAll() {
    entries.clear();
    save();
    forgetDamagedCopies();
}

bool KeyValueFile::flush() {
    if (saveFailed) {
        save();
    }
    return !saveFailed;
}

// What was erased must not live on in a copy that was set aside, whatever else that copy held.
void KeyValueFile::forgetDamagedCopies() {
    try {
        for (const std::string& copy : {mainPath, backupPath}) {
            files.remove(copy + damagedSuffix);
        }
    } catch (const FileError& error) {
        engine::log::error("{}", error.what());
    }
}

void KeyValueFile::load() {
    const auto main = loadCopy(files, mainPath);
    const auto backup = loadCopy(files, backupPath);
    entries = main.value_or(backup.value_or(Entries()));
    if (main != backup) {
        save();
    }
}

void KeyValueFile::save() {
    const std::string text = encode(entries);
    try {
        for (const std::string& copy : {mainPath, backupPath}) {
            files.writeAtomically(copy, text);
        }
        saveFailed = false;
    } catch (const FileError& error) {
        // A disk that stays full is reported once, not at every retry.
        if (!std::exchange(saveFailed, true)) {
            engine::log::error("{}", error.what());
        }
    }
}

} // namespace platform
