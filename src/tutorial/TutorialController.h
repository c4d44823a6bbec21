#pragma once

#include <string_view>

/// Knows the tutorials and how far the player has got with each.
///
/// TODO: the tutorials' definitions, their handlers and their saved progress.
class TutorialController {
public:
    /// The tutorial whose completion ends the first-time tutorial.
    static constexpr std::string_view lastFirstTimeTutorial = "newTute04h";

    /// False for a tutorial that is not defined.
    static bool hasCompleted(std::string_view /*tutorialId*/) { return false; }
    static bool FTUEComplete() { return hasCompleted(lastFirstTimeTutorial); }
};
