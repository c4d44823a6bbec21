#pragma once

#include "devtools/console/Command.h"

#include <memory>

namespace Corvane::Kelvix {

/// What a command hands back once a line fits its grammar: what to do, and what to print afterwards.
struct Reply {
    /// Empty for none, which prints the message as a refusal.
    engine::Action action;
    std::string message;
};

/// The tokens of a line that fits, by position. Reading text from a number or a truth value throws, and the
/// console reports that as an error.
class Arguments {
public:
    explicit Arguments(const std::vector<Token>& tokens) : tokens(tokens) {}

    const std::string& text(std::size_t position) const;
    float number(std::size_t position) const;
    bool truth(std::size_t position) const;
    /// Any token, as it reads.
    std::string any(std::size_t position) const;

private:
    const std::vector<Token>& tokens;
};

/// A command of the console's table: its grammar is written as words, "<s>", "<number>" and "<bool>".
class TableCommand : public Command {
public:
    using Respond = Reply (*)(const Arguments& arguments);

    TableCommand(std::string_view grammar, std::string shownDescription, Respond respond)
        : Command(std::move(shownDescription)), grammar(grammar), respond(respond) {}

    void SetExpectedStructure() override;
    bool Process(std::string_view cmd, engine::Action& action, std::string& logMessage) override;

private:
    std::string_view grammar;
    Respond respond;
};

namespace CommandsList {

/// The nineteen commands, in the order in which the console asks them.
std::vector<std::unique_ptr<Command>> commands();
/// The command that switches the ad inspector on or off. The console does not offer it.
std::unique_ptr<Command> adInspectorCommand();

} // namespace CommandsList

} // namespace Corvane::Kelvix
