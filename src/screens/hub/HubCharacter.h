#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "screens/hub/HubInteractionController.h"

/// One traveller standing in the hub. Today's interaction arrives by "InitHubInteraction" + its character id
/// and decides which speech bubble it wears; a tap on the figure takes the interaction up, or just makes it
/// cheer for a moment.
///
/// Its poses are the children of `animList`, found by fragments of their names: the idle pose stands, the
/// active one plays for `animDelay` seconds after a tap, and an ad television that is still to be watched
/// keeps the figure active.
class HubCharacter : public engine::Component {
public:
    static void describe(engine::Type<HubCharacter>& type);

    void reset(const HubDefinitionPtr& newDefinition);
    void defaultPressed();
    void narrativePressed();
    void tutorialPressed();
    void rewardPressed();
    void ticketPressed();
    void rewardAdPressed();
    void storyMenuPressed();
    void playActive();
    void setAnimActive();
    void setAnimIdle();

    const HubDefinitionPtr& interaction() const { return definition; }
    bool isAnimating() const { return _animating; }
    const std::string& character() const { return characterID; }

private:
    void onCreate() override;
    void onDestroy() override;

    /// Shows the poses whose names hold the fragment; false when none does.
    bool showPosesMatching(std::string_view fragment);
    void showOnlyPose(std::size_t index);
    /// Plays the interaction's dialogue, hides it, then runs `then`.
    void playDialogueThen(engine::Action then);
    static HubInteractionController* controller();

    std::string characterID;
    std::vector<engine::Ref<engine::Object>> animList;
    engine::Ref<engine::Object> rewardButton;
    engine::Ref<engine::Object> narrativeButton;
    engine::Ref<engine::Object> tutorialButton;
    engine::Ref<engine::Object> storyMenuButton;
    engine::Ref<engine::Object> ticketButton;
    engine::Ref<engine::Object> televisionButton;
    float animDelay = 3;

    HubDefinitionPtr definition;
    bool _animating = false;
    engine::Tween backToIdle;
};
