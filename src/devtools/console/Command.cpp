/*
 * Matches a typed line against a command's grammar and builds the command's help text. Process
 * splits the line into tokens, gives each a type and compares them in order with the elements that
 * SetExpectedStructure provides. On a match the typed tokens stay in `extractedStructure`, while
 * the action and the message are left empty. Both Process and HelpText rebuild the expected
 * structure on each call.
 */
#include "devtools/console/Command.h"

#include "core/logging/ZDebug.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "engine/base/Services.h"

namespace Corvane::Kelvix {
namespace {

constexpr std::string_view notRecognised = " was not recognized as a command.";

/// The name of a token's type, as the trace shows it.
std::string_view typeName(const Token& token) {
    // Must keep the order of the alternatives in Token, since index() picks the name.
    static constexpr std::string_view names[] = {"bool", "number", "string"};
    return names[token.index()];
}

bool tracing() {
    return engine::service<MatchingTrace>().debugSteps;
}

/// Whether `element` accepts `token`, with the trace of that comparison.
bool accepts(const GrammarElement& element, const Token& token) {
    using enum GrammarElement::Kind;
    // Tested before the token's type, so <s> also takes tokens that were typed as a number or a
    // truth value.
    if (element.kind == AnyToken) {
        if (tracing()) {
            ZDebug::Log("Debug: Found <s>, continuing...");
        }
        return true;
    }
    // Text can only match a keyword, and the case must agree: "Help" does not match "help".
    if (const auto* text = std::get_if<std::string>(&token)) {
        const bool equal = element.kind == Keyword && element.keyword == *text;
        if (tracing()) {
            ZDebug::Log("Debug: Checking as string...");
            ZDebug::Log("{}", equal ? "Debug: String comparison successful."
                                    : "Debug: String comparison failed. Command not recognized.");
        }
        return equal;
    }
    // Only truth values and numbers get here, and neither equals a keyword. A keyword written
    // "true" could therefore never be matched.
    const bool sameType = element.kind == (std::holds_alternative<bool>(token) ? TruthValue : Number);
    if (tracing()) {
        ZDebug::Log("{}", sameType ? "Debug: Type comparison successful."
                                   : "Debug: Type comparison failed. Command not recognized.");
    }
    return sameType;
}

} // namespace

GrammarElement GrammarElement::parse(std::string_view written) {
    if (written == "<s>") {
        return {.kind = Kind::AnyToken};
    }
    if (written == "<number>") {
        return {.kind = Kind::Number};
    }
    if (written == "<bool>") {
        return {.kind = Kind::TruthValue};
    }
    // Whatever is not exactly one of the three placeholders becomes a keyword, including a
    // misspelt placeholder.
    return {.kind = Kind::Keyword, .keyword = std::string(written)};
}

std::string GrammarElement::shown() const {
    switch (kind) {
    case Kind::Keyword:
        return keyword;
    case Kind::AnyToken:
        return "[string]";
    case Kind::Number:
        return "[number]";
    case Kind::TruthValue:
        return "[bool]";
    }
    return keyword;
}

std::vector<std::string> splitIntoTokens(std::string_view line) {
    std::vector<std::string> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        // A quoted run needs a character between its quotes, and none of them may end a line.
        if (line[at] == '"') {
            // The search skips the character after the opening quote, so "" alone is not a quoted
            // run. A start beyond the end of the line finds nothing.
            const std::size_t close = line.find_first_of("\"\n", at + 2);
            if (at + 1 < line.size() && line[at + 1] != '\n' && close != std::string_view::npos &&
                line[close] == '"') {
                // The quotes stay in the token, and the closing one ends it even without a space:
                // "a b"c gives "a b" and c.
                tokens.emplace_back(line.substr(at, close + 1 - at));
                at = close + 1;
                continue;
            }
        }
        // A quote without a partner lands here too and is cut at the next space like a plain word.
        // The minimum turns a failed search into the end of the line.
        const std::size_t end = std::min(line.find(' ', at), line.size());
        tokens.emplace_back(line.substr(at, end - at));
        at = end;
    }
    return tokens;
}

Token typeToken(std::string_view token) {
    // The words count in any case, so TRUE becomes a truth value and cannot reach a command as
    // text.
    if (text::equalsIgnoringCase(token, "true") || text::equalsIgnoringCase(token, "false")) {
        return text::equalsIgnoringCase(token, "true");
    }
    if (const std::optional<float> number = text::toFloat(token)) {
        return *number;
    }
    return std::string(token);
}

std::string tokenText(const Token& token) {
    if (const bool* truth = std::get_if<bool>(&token)) {
        return std::string(text::flag(*truth));
    }
    if (const float* number = std::get_if<float>(&token)) {
        return text::general(*number);
    }
    // Only the string alternative is left here, so std::get does not throw.
    return std::get<std::string>(token);
}

std::string Command::HelpText() {
    // Emptied first, so that elements from an earlier call do not pile up in front of the new
    // ones.
    expectedStructure.clear();
    SetExpectedStructure();
    std::string help;
    for (const GrammarElement& element : expectedStructure) {
        help += element.shown() + " ";
    }
    return help + "\n ==> '" + description + "' \n ----------";
}

bool Command::Process(std::string_view cmd, engine::Action& action, std::string& logMessage) {
    expectedStructure.clear();
    SetExpectedStructure();
    extractedStructure.clear();
    const std::vector<std::string> tokens = splitIntoTokens(cmd);
    // Both outputs are reset before the first return, so a refused line never hands back an action
    // from an earlier call.
    action = {};
    logMessage.clear();

    // Equal counts let the loop below use one index for both lists. A quoted run counts as one
    // token, so say "two words" has two.
    if (tokens.size() != expectedStructure.size()) {
        logMessage = std::string(cmd) + std::string(notRecognised);
        return false;
    }
    for (const std::string& token : tokens) {
        // All tokens are typed before the first comparison, so the trace can show the type of each
        // one it reaches.
        extractedStructure.push_back(typeToken(token));
    }
    for (std::size_t index = 0; index < expectedStructure.size(); ++index) {
        if (tracing()) {
            ZDebug::Log("Debug: Loop index {}, expectedStructure = {}, extractedStructure = {}", index,
                        expectedStructure[index].shown(), typeName(extractedStructure[index]));
        }
        if (!accepts(expectedStructure[index], extractedStructure[index])) {
            logMessage = std::string(cmd) + std::string(notRecognised);
            return false;
        }
    }
    // The action is still empty here. CLI::ProcessInternal treats such a match as found but prints
    // its message in red, and prints nothing if the message is empty.
    return true;
}

} // namespace Corvane::Kelvix
