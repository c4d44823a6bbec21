#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace play {

/// A line of a script did not do, or did not find, what it says.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of one line, taken one by one. Asking for a word that is missing or unfit throws a `Failure`.
///
/// Double quotes make one word of several, with \" \\ \n and \t inside. A word that starts with # ends the
/// line.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool atEnd() const { return next == words.size(); }
    std::size_t remaining() const { return words.size() - next; }
    void expectEnd() const;

    /// `what` names the word in the complaint when there is none.
    std::string word(std::string_view what);
    /// Takes the next word only if it is `keyword`.
    bool accept(std::string_view keyword);
    double number(std::string_view what);
    /// A number that is not negative.
    double amount(std::string_view what);
    /// A whole number that is not negative.
    int count(std::string_view what);
    std::vector<std::string> rest();

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};

/// `text` as a script would write it.
std::string inQuotes(std::string_view text);

} // namespace play
