#pragma once

#include "engine/base/Signal.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The development console: an overlay that runs typed lines against a table of commands.
namespace Corvane::Kelvix {

/// One element of a command's grammar, matched against one token of a line.
struct GrammarElement {
    enum class Kind {
        /// The token must be this very word, letter case included.
        Keyword,
        /// Any one token, whatever it reads as.
        AnyToken,
        Number,
        TruthValue,
    };

    Kind kind = Kind::Keyword;
    std::string keyword;

    /// "help" is a keyword, "<s>" any token, "<number>" and "<bool>" the value types.
    static GrammarElement parse(std::string_view written);
    /// As the help text shows it.
    std::string shown() const;
};

/// A token of a line as it reads: a truth value, else a number, else text.
using Token = std::variant<bool, float, std::string>;

/// Splits a line at blanks. A run in double quotes with at least one character between them is one token,
/// quotes and all.
std::vector<std::string> splitIntoTokens(std::string_view line);
Token typeToken(std::string_view token);
/// "True", "False", a number in its general form, or the text.
std::string tokenText(const Token& token);

/// The base of every console command: a grammar, a description for the help, and what to do.
///
/// `Process` matches a line against the grammar. A command that derives from this one reads its arguments
/// from `extractedStructure` once the base has answered true, and hands back an action and a reply.
class Command {
public:
    explicit Command(std::string description) : description(std::move(description)) {}
    virtual ~Command() = default;

    virtual void SetExpectedStructure() = 0;
    virtual std::string HelpText();
    /// True when the line fits the grammar. Otherwise `logMessage` says that it was not recognised.
    virtual bool Process(std::string_view cmd, engine::Action& action, std::string& logMessage);

    const std::string& Description() const { return description; }

protected:
    std::vector<GrammarElement> expectedStructure;
    std::vector<Token> extractedStructure;
    std::string description;
};

/// Whether `Command::Process` logs each comparison it makes.
struct MatchingTrace {
    bool debugSteps = false;
};

} // namespace Corvane::Kelvix
