#pragma once

#include <functional>
#include <string_view>

/// Tells the analytics how far a new player gets in each of the three tutorial levels.
class TutorialMilestones {
public:
    /// Answers whether the tutorial with that id has been completed.
    using Progress = std::function<bool(std::string_view tutorialId)>;

    explicit TutorialMilestones(Progress hasCompleted) : hasCompleted(std::move(hasCompleted)) {}

    /// Only for a player who has yet to finish the first level's tutorial.
    bool areWanted() const { return !hasCompleted("newTute01m"); }

    /// Reports the milestone on exactly that row, if there is one.
    void rowReached(int row, std::string_view levelId);
    /// Reports all those of the third level up to that row, whether or not they have been reported before.
    void jumpedTo(int row, std::string_view levelId) const;

private:
    enum class Stage { FirstLevel, BeforeAbilityPrompt, SecondLevel, ThirdLevel, Over };

    bool isInThirdLevel(std::string_view levelId) const;

    Progress hasCompleted;
    Stage stage = Stage::FirstLevel;
};
