#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Command;

/// One tutorial step as the configuration defines it, with the progress that its handler has reached.
///
/// The rows arrive lower-cased, so every text here is lower case.
struct TutorialDefinition {
    /// The overlay's parts that `tuteElements` may name. Only their names are looked for.
    enum class TuteElements : std::int32_t {
        none,
        nextbutton,
        swipeleftprompt,
        swiperightprompt,
        tapprompt,
        buttonlock
    };

    /// Reads a "defineTutorialItem" row; see `TutorialController`.
    static TutorialDefinition fromCommand(const Command& command);

    /// Whether `args` holds the value exactly.
    bool isInArgs(std::string_view value) const;
    /// Whether `tuteElements` mentions the element, with any separator.
    bool hasElement(std::string_view element) const {
        return tuteElements.find(element) != std::string::npos;
    }

    /// Also the key of the body text, of the step's saved row, and of its achievement.
    std::string tutorialID;
    std::string headingLoc;
    std::string iconName;
    /// The step kind; "none" or empty for a step that has no handler.
    std::string behaviourKey;
    std::string preReqTuteID;
    std::string tuteElements;
    /// "top", "center" or "bottom"; "superclear" shows nothing and only runs the post action.
    std::string alignment;
    std::string postActionKey;
    int goalCount = 1;
    /// Above 0, the overlay closes by itself after this many seconds.
    float timeDelay = -1;
    bool pauseGame = false;
    std::string levelID;
    std::string characterID;
    /// A fraction of the goal below it, and 100 once the step is complete.
    float progress = 0;
    std::vector<std::string> args;
};

/// The handler, the overlay and the bus's payloads share one record, since progress lives on it.
using TutorialDefinitionPtr = std::shared_ptr<TutorialDefinition>;

/// True for "none", for an empty text, and so for an argument that a row lacks.
bool isUnsetTutorialField(std::string_view value);
