#pragma once

#include <filesystem>
#include <span>
#include <string_view>

/// One thing that must be true of the content. It runs in a game that has loaded no scene, and logs an error,
/// naming the file, for each breach.
struct ContentRule {
    std::string_view name;
    void (*check)();
    /// What it checks with a folder laid over the game, where that is less than all: only what the folder
    /// brings.
    void (*checkLaidOver)(const std::filesystem::path& folder) = nullptr;
};

std::span<const ContentRule> contentRules();
