#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One row of the configuration language: a command name at position 0, then its arguments.
///
/// Every field reads lower-cased; a handler that needs the case as written calls `recapitalize`.
class Command {
public:
    /// What `intForArg` answers for an argument that the row lacks.
    static constexpr int missingInt = -99999;

    Command() = default;
    explicit Command(std::vector<std::string> fields, bool lowerCase = true);
    /// From fields between delimiters; empty fields are kept.
    static Command fromLine(std::string_view line, bool lowerCase = true, std::string_view delimiter = "\t");

    /// "NOP" for a row without fields.
    std::string_view commandName() const;
    /// Counts the name too.
    int argCount() const { return static_cast<int>(fields.size()); }
    bool hasArg(int index) const { return index >= 0 && index < argCount(); }
    const std::vector<std::string>& argList() const { return fields; }

    /// Empty for a missing field.
    const std::string& operator[](int index) const;
    /// 0 for a field that is no number.
    int intForArg(int index) const;
    float floatForArg(int index) const;
    bool boolForArg(int index) const;
    /// The field after the first one that equals `flag`; empty without one.
    const std::string& argForFlag(std::string_view flag) const;
    /// -1 when `value` is not in `list`.
    static int indexForArg(std::string_view value, std::span<const std::string> list);

    /// The trimmed fields from `start` on.
    std::vector<std::string> slicedArgList(int start) const;
    /// The same, joined by the row's delimiter.
    std::string subCommand(int start) const;

    void recapitalize();
    void reToLowerInvariant();

    /// Marks the row as failed, which the dispatcher logs.
    void setError(std::string_view message);
    bool success() const { return errorText.empty(); }
    const std::string& error() const { return errorText; }

    /// Replaces each "${name}" by the environment's value, and "${br}" by a line feed.
    static std::string lexToken(std::string_view source);

    std::string ToString() const;

private:
    static std::string replacementFor(std::string_view name);

    std::vector<std::string> fields;
    /// The same fields in the case that is not in use.
    std::vector<std::string> argListToggle;
    std::string commandDelimiter = "\t";
    std::string errorText;
    bool isOriginal = false;
};
