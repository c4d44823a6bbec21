#pragma once

#include <span>
#include <string_view>

/// One thing that must be true of the content. It runs in a game that has loaded no scene, and logs an error,
/// naming the file, for each breach.
struct ContentRule {
    std::string_view name;
    void (*check)();
};

std::span<const ContentRule> contentRules();
