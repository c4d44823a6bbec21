/*
 * Gathers the facts afresh on each call from environment variables, the DMI product name, `uname`
 * and `sysconf`. The locale is parsed first, because the country comes from it and the choice of
 * language depends on it. Sources that yield nothing fall back to a default, such as "en" or "PC".
 */
#include "platform/device/DeviceFacts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string_view>

namespace platform {
namespace {

// A variable set to an empty string counts as unset. The view points into the environment itself,
// so it must be used before that changes.
std::string_view firstSetVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && value[0] != '\0') {
            return value;
        }
    }
    return {};
}

/// The language and country of a locale name such as "pt_BR.UTF-8". "C" and "POSIX" have neither.
struct Locale {
    explicit Locale(std::string_view name) {
        // Also cuts a LANGUAGE list to its first entry: "pt_BR:pt:en" leaves "pt_BR".
        name = name.substr(0, name.find_first_of(".@:"));
        if (name.empty() || name[0] < 'a' || name[0] > 'z') {
            return;
        }
        const std::size_t underscore = name.find('_');
        language = name.substr(0, underscore);
        if (underscore != std::string_view::npos) {
            country = name.substr(underscore + 1);
        }
    }

    std::string language;
    std::string country;
};

/// As in gettext, the LANGUAGE list outranks the locale unless that is "C".
std::string preferredLanguage(const Locale& locale) {
    if (locale.language.empty()) {
        return DeviceFacts().language;
    }
    const Locale wished(firstSetVariable({"LANGUAGE"}));
    return wished.language.empty() ? locale.language : wished.language;
}

std::string modelName() {
    std::string name;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), name);
    return name.empty() ? "PC" : name;
}

std::string systemName() {
    utsname names{};
    uname(&names);
    return std::string(names.sysname) + ' ' + names.release;
}

} // namespace

DeviceFacts DeviceFacts::ofThisMachine() {
    const Locale locale(firstSetVariable({"LC_ALL", "LC_MESSAGES", "LANG"}));
    // 2097152 pages of 4096 bytes are 8589934592 bytes, past 32 bits; the shift by 20 makes them
    // 8192 megabytes.
    const std::int64_t memoryBytes = std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE);
    return {.language = preferredLanguage(locale),
            .country = locale.country,
            .model = modelName(),
            .operatingSystem = systemName(),
            .memoryMegabytes = static_cast<int>(memoryBytes >> 20),
            .processorCount = std::max(1, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)))};
}

} // namespace platform
