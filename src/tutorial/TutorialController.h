#pragma once

#include <string_view>

/// Knows the tutorials and how far the player has got with each.
///
/// TODO: the tutorials' definitions, their handlers and their saved progress.
class TutorialController {
public:
    /// False for a tutorial that is not defined.
    static bool hasCompleted(std::string_view /*tutorialId*/) { return false; }
};
