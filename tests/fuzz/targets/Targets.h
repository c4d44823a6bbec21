#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

/// The readers of outside input, each as one function that takes an input of any bytes. A reader must turn
/// any input into a result, an error, a log line or a default: a crash, a sanitizer's report or a `Broken`
/// is a fault in it. The fuzzers drive these, and the regression test runs every input that once broke one.
namespace fuzz {

/// A reader broke a promise of its own, such as reading back what it wrote.
struct Broken : std::logic_error {
    using std::logic_error::logic_error;
};

inline void expect(bool holds, std::string_view promise) {
    if (!holds) {
        throw Broken(std::string(promise));
    }
}

void json(std::string_view input);
void levels(std::string_view input);
void configuration(std::string_view input);
void saves(std::string_view input);
void templates(std::string_view input);
void backendReplies(std::string_view input);
void serverRequests(std::string_view input);

/// What the game holds after `backendReplies` has read the input: the files of its data folder, but for the
/// ticket of its session.
std::string backendRepliesHolding(std::string_view input);

struct Target {
    std::string_view name;
    void (*run)(std::string_view input);
};

/// Named as the folders of seeds and regressions are.
inline constexpr std::array<Target, 7> targets{{
    {"json", json},
    {"levels", levels},
    {"configuration", configuration},
    {"saves", saves},
    {"templates", templates},
    {"backend", backendReplies},
    {"server", serverRequests},
}};

} // namespace fuzz
