/*
 * Sets variables for the whole process, and on destruction puts back the values found before the
 * first change.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

/// Changes environment variables until the end of the test.
class ScopedEnvironment {
public:
    ~ScopedEnvironment() {
        for (const auto& [name, value] : originals) {
            assign(name, value ? value->c_str() : nullptr);
        }
    }

    /// A null `value` removes the variable.
    void set(const std::string& name, const char* value) {
        const char* original = std::getenv(name.c_str());
        // Keeps the first value seen: setting A to "1" and then "2" still restores what A held
        // before "1".
        originals.try_emplace(name, original ? std::optional<std::string>(original) : std::nullopt);
        assign(name, value);
    }

private:
    static void assign(const std::string& name, const char* value) {
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    std::map<std::string, std::optional<std::string>> originals;
};
