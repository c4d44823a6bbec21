/*
 * Turns the rows a new player reaches into analytics events, with one table of rows for each of
 * the three levels. rowReached keeps a stage that only moves forward as tutorials are completed,
 * and the stage picks the table to search. jumpedTo leaves the stage alone and reports a whole
 * range of the third table, so it also works on an object made for one call.
 */
#include "screens/run/TutorialMilestones.h"

#include "core/logging/ZDebug.h"
#include "core/text/Text.h"
#include "services/analytics/EventCatalogue.h"

namespace {

using Events = analytics::EventCatalogue;

struct Milestone {
    int row;
    const analytics::Custom<>& log;
};

constexpr Milestone firstLevel[] = {
    {1, Events::logFTUEFirstInteractionComplete}, {16, Events::logEvent16StepsMission1},
    {24, Events::logEvent24StepsMission1},        {30, Events::logFTUETutorialStep},
    {40, Events::logFTUETutorialDeathSlice},      {42, Events::logEvent42StepsMission1},
};

constexpr Milestone secondLevel[] = {
    {16, Events::logEvent16StepsMission2}, {23, Events::logEvent23StepsMission2},
    {29, Events::logEvent29StepsMission2}, {36, Events::logEvent36StepsMission2},
    {41, Events::logEvent41StepsMission2}, {48, Events::logEvent48StepsMission2},
    {57, Events::logEvent57StepsMission2}, {64, Events::logEventMission2DeathSlice},
};

constexpr Milestone thirdLevel[] = {
    {14, Events::logEvent14StepsMission3}, {25, Events::logEvent25StepsMission3},
    {37, Events::logEvent37StepsMission3}, {45, Events::logEvent45StepsMission3},
    {60, Events::logEvent60StepsMission3}, {68, Events::logEvent68StepsMission3},
};

// Both ends count. One row passed as both ends finds at most its own milestone, while 0 to 40 in
// the third table logs 14, 25 and 37.
void logBetween(std::span<const Milestone> milestones, int firstRow, int lastRow) {
    for (const Milestone& milestone : milestones) {
        if (milestone.row >= firstRow && milestone.row <= lastRow) {
            milestone.log();
        }
    }
}

} // namespace

void TutorialMilestones::rowReached(int row, std::string_view levelId) {
    const auto logOrMoveOn = [&](bool isOver, std::span<const Milestone> milestones, Stage next) {
        if (isOver) {
            // The row that ends a stage logs nothing itself; the next stage starts with the next
            // call.
            stage = next;
        } else {
            logBetween(milestones, row, row);
        }
    };
    switch (stage) {
    case Stage::FirstLevel:
        logOrMoveOn(hasCompleted("newTute01m"), firstLevel, Stage::BeforeAbilityPrompt);
        break;
    case Stage::BeforeAbilityPrompt:
        if (hasCompleted("newTute03c")) {
            Events::logEventBrisaAbilityPopup();
            ZDebug::Log("Brisa Popup");
            stage = Stage::SecondLevel;
        }
        break;
    case Stage::SecondLevel:
        logOrMoveOn(hasCompleted("newTute04c"), secondLevel, Stage::ThirdLevel);
        break;
    case Stage::ThirdLevel:
        logOrMoveOn(!isInThirdLevel(levelId), thirdLevel, Stage::Over);
        break;
    case Stage::Over:
        break;
    }
}

void TutorialMilestones::jumpedTo(int row, std::string_view levelId) const {
    if (isInThirdLevel(levelId)) {
        logBetween(thirdLevel, 0, row);
    }
}

// The id is lowered first, so "FutureLevel03" also matches, and other text around the name makes
// no difference.
bool TutorialMilestones::isInThirdLevel(std::string_view levelId) const {
    return hasCompleted("newTute04h") && text::contains(text::toLower(levelId), "futurelevel03");
}
