#pragma once

#include "core/objects/TypedObjectPool.h"
#include "engine/base/Color.h"
#include "run/roster/PlayerCharacter.h"
#include "screens/panels/PanelScreen.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "ui_framework/radio/Listener.h"

namespace engine {
class Image;
class ScrollView;
} // namespace engine
class CharConfirmedItemDisplay;
class CharOptionItemDisplay;
class LocalizedTextContainer;

/// The header of one world on the character screen, above the rows of its characters.
class ThemeItemDisplay : public engine::Component {
public:
    static void describe(engine::Type<ThemeItemDisplay>& type);

    void reset(const ThemeData& themeData);
    const ThemeData& GetThemeData() const { return data; }
    /// Where the rows of the world's characters go.
    engine::Object& content() const { return *selectContent; }

private:
    ThemeData data;
    engine::Ref<engine::Object> selectContent;
    engine::Ref<LocalizedTextContainer> themeLoc;
    engine::Ref<engine::Image> worldIcon;
};

/// The character screen: the whole roster under the headers of its worlds, and the player's team of three,
/// with which the next run is played. Every change of the team is saved at once.
///
/// Other screens open it with `PanelHelper::clearToPanels(CharSelectPanel::panelGroup)`, or with one of the
/// two entries below.
class CharSelectPanel : public PanelScreen {
public:
    using Team = std::vector<CharacterPtr>;

    static constexpr std::string_view resourcePath = "UI/CharSelectPanelTEST";
    static constexpr std::array<std::string_view, 2> panelGroup{resourcePath, "UI/BottomEdgeNavigation"};
    static constexpr std::array panelGroupLimited{resourcePath};
    /// The correction of the scroll position for each header above the one scrolled to.
    static constexpr float scrollPosOffset = 0.0235f;

    static void describe(engine::Type<CharSelectPanel>& type);

    /// With the bottom bar, scrolled to the world of that character.
    static void showSpecificChar(std::string_view charID);
    /// Alone, scrolled to the top.
    static void showOnlyCharSelect();

    void panelWillMoveIn() override;
    void panelDidMoveIn() override;
    void panelWillMoveOut() override;

    // From the rows, the places of the team and the buttons.
    void trySelectChar(const CharacterPtr& character);
    void trySelectCharAt(const CharacterPtr& character, int index);
    void tryCancelSelectChar(CharConfirmedItemDisplay& slotDisplay);
    void tryViewChar(const CharacterPtr& character);
    void tryLevelUpChar(const CharacterPtr& character);
    void tryConfirmGame();
    void backButtonWasPressed();

    void setValidTeam() { saveTeam(selectList); }
    /// Saves the team and hands it to the next run.
    void saveTeam(const Team& team);
    /// Gives the lives back to the first character whose wait is over, and then shows the roster anew.
    void checkForRestoredChars();
    void updateCharList();

    const Team& team() const { return selectList; }
    float scrollPosition() const { return scrollPos; }
    const std::vector<engine::Ref<CharOptionItemDisplay>>& rows() const {
        return charOptionsPool.activeObjects();
    }

private:
    void onCreate() override;
    void onFirstFrame() override;

    void setupThemeOption();
    /// Answers the smallest positive wait for lives among the rows, -1 when none waits.
    float refreshCharOptions(int& targetHeader);
    ThemeItemDisplay* getThemeItem(const PlayerCharacter& character);
    /// Asks whether to clear a full team, and on a yes makes `character` the whole team.
    void askToClearTeamFor(const CharacterPtr& character);
    void placeInSlot(const CharacterPtr& character, int index);
    void showBalances();

    engine::Ref<CharOptionItemDisplay> charOptionTemplate;
    engine::Ref<ThemeItemDisplay> themeItemTemplate;
    TypedObjectPool<CharOptionItemDisplay> charOptionsPool;
    TypedObjectPool<ThemeItemDisplay> themeItemsPool;
    std::vector<engine::Ref<CharConfirmedItemDisplay>> confirmedDisplayItems;
    engine::Ref<engine::Object> futureIcon;
    engine::Ref<engine::Object> yorvIcon;
    engine::Ref<engine::ScrollView> scroller;
    engine::Ref<LocalizedTextContainer> crystalBalance;
    engine::Ref<LocalizedTextContainer> starBalance;
    /// The colours of the characters' cards, in roster order.
    std::vector<engine::Color> tints;

    std::vector<CharacterPtr> currOptionList;
    Team selectList;
    std::vector<engine::Ref<ThemeItemDisplay>> currThemeList;
    float scrollPos = 1;
    Corvane::Pulsira::PulsiraRadioSystem::Listener updateCharactersListener;
};
