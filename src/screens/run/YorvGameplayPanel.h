#pragma once

#include "screens/panels/PanelScreen.h"

namespace engine {
class Button;
class Image;
} // namespace engine
class CharacterActivatedAbility;
struct LevelItem;
class LocalizedTextContainer;
class Pulsate;
class TeamStatusIndicator;

/// The screen of a run: the score, the team and the ability button. Moving it in is what starts the run.
class YorvGameplayPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/YorvGameplayPanel";
    static constexpr std::array panelGroup{resourcePath};
    /// The view that holds all the controls.
    static constexpr std::string_view menuName = "Menus - YorvGameplayPanel";

    static void describe(engine::Type<YorvGameplayPanel>& type);

    static void showGameplayPanel();
    /// Reports the tutorial's milestones up to that row, for a jump that has passed over several.
    static void trackThirdLevelTuteUpToSteps(int steps);

    void pauseButtonWasPressed();
    void ActivateCurrAbility();

    void panelWillMoveIn() override;
    void panelDidMoveIn() override;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void runDidStart(const LevelItem* level);
    void showScore(int rows);

    void toggleAbilityBar(const engine::Value& ability);
    void hideActivatedAbility();
    void showAbilityButton();
    void setAbilityReady(bool ready);
    void showAbilityCharge(bool reset = false);
    engine::Routine chargeAbility();
    engine::Routine waitForPlayerInvuln();

    void refreshTeamSoon();
    engine::Routine ResetTeamStatusIndicator();

    void ToggleVignetteOn() { timeSlowVignette->setActive(true); }
    void ToggleVignetteOff() { timeSlowVignette->setActive(false); }

    engine::Ref<LocalizedTextContainer> score;
    engine::Ref<Pulsate> ScorePulsate;
    /// Holds the bar and the label of the goal.
    engine::Ref<engine::Object> goalHolder;
    engine::Ref<engine::Image> goalBar;
    engine::Ref<LocalizedTextContainer> goalLabel;
    engine::Ref<engine::Object> abilityContainer;
    engine::Ref<engine::Button> abilityButton;
    engine::Ref<engine::Image> abilityIcon;
    /// Active while the button can be pressed.
    engine::Ref<engine::Object> abilityReadyEffect;
    engine::Ref<engine::Object> abilityBar;
    engine::Ref<engine::Image> chargeBar;
    engine::Ref<TeamStatusIndicator> teamStatusIndicator;
    engine::Ref<engine::Object> timeSlowVignette;
    engine::Ref<engine::Object> blackBKG;
    /// Asks for the first press once the first level's opening flight has ended.
    engine::Ref<engine::Object> tapToStart;

    /// The level's goal.
    int maximumScore = 0;
    /// Spares the label a new text in every frame; nothing when it is out of date.
    std::optional<int> shownScore;
    engine::Ref<CharacterActivatedAbility> _currAbility;
    /// The charge, or the wait that comes before it.
    engine::RoutineHandle charging;
};
