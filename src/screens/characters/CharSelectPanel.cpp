/*
 * Runs the character screen: a scrolling list of characters grouped under world headers, and the
 * team slots filled from it. updateCharList rebuilds everything from the save, first the headers,
 * then the rows, then the scroll position and the team, and sets a timer that rebuilds the list
 * when a cooldown ends. Taps on the rows arrive as messages, change selectList through placeInSlot
 * and go back down so that the rows can switch their look. selectList and confirmedDisplayItems
 * run in parallel by slot index, and the team is settled through setValidTeam after changes and
 * before leaving.
 */
#include "screens/characters/CharSelectPanel.h"

#include "core/boot/GameOverseer.h"
#include "core/notifications/NotificationServer.h"
#include "engine/base/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "progression/wallet/WealthController.h"
#include "run/control/GameplayControl.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/characters/CharConfirmedItemDisplay.h"
#include "screens/characters/CharDetailPanel.h"
#include "screens/characters/CharLevelUpPanel.h"
#include "screens/characters/CharOptionItemDisplay.h"
#include "screens/characters/CharacterScreens.h"
#include "screens/dialogs/GenericConfirmPanel.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "tutorial/TutorialController.h"
#include "ui_framework/PLSR.h"

namespace {

/// What the screen keeps between its visits.
struct CharSelectState {
    /// The character to scroll to; empty for the top.
    std::string targetCharacterId;
};

// The target lives outside the panel because the static calls below set it before the screen has
// built its list.
CharSelectState& state() {
    return engine::service<CharSelectState>();
}

// FUTURE becomes "future". The result serves both as the end of a localization key and as the word
// looked for in a character's theme name, so renaming a world in the enum affects both.
std::string worldNameOf(WorldType world) {
    return text::toLower(engine::enumName(world));
}

} // namespace

// The header of a world

void ThemeItemDisplay::describe(engine::Type<ThemeItemDisplay>& type) {
    type.field("selectContent", &ThemeItemDisplay::selectContent);
    type.field("themeLoc", &ThemeItemDisplay::themeLoc);
    type.field("worldIcon", &ThemeItemDisplay::worldIcon);
}

// The data is kept because getThemeItem and the sorting of headers read the world back from it.
// Headers are pooled, so the icon is switched both ways, not just hidden when there is no art.
void ThemeItemDisplay::reset(const ThemeData& themeData) {
    data = themeData;
    themeLoc->setLocalizationKey("theme_" + worldNameOf(data.world));
    worldIcon->setArt(data.worldIcon);
    worldIcon->object().setActive(data.worldIcon != nullptr);
}

// Entries

void CharSelectPanel::describe(engine::Type<CharSelectPanel>& type) {
    type.field("charOptionTemplate", &CharSelectPanel::charOptionTemplate);
    type.field("themeItemTemplate", &CharSelectPanel::themeItemTemplate);
    type.field("confirmedDisplayItems", &CharSelectPanel::confirmedDisplayItems);
    type.field("futureIcon", &CharSelectPanel::futureIcon);
    type.field("yorvIcon", &CharSelectPanel::yorvIcon);
    type.field("scroller", &CharSelectPanel::scroller);
    type.field("crystalBalance", &CharSelectPanel::crystalBalance);
    type.field("starBalance", &CharSelectPanel::starBalance);
    type.field("tints", &CharSelectPanel::tints);
    type.method("trySelectChar", &CharSelectPanel::trySelectChar);
    type.method("tryCancelSelectChar", &CharSelectPanel::tryCancelSelectChar);
    type.method("tryViewChar", &CharSelectPanel::tryViewChar);
    type.method("tryLevelUpChar", &CharSelectPanel::tryLevelUpChar);
    type.method("tryConfirmGame", &CharSelectPanel::tryConfirmGame);
    type.method("backButtonWasPressed", &CharSelectPanel::backButtonWasPressed);
    type.method("setValidTeam", &CharSelectPanel::setValidTeam);
    type.method("checkForRestoredChars", &CharSelectPanel::checkForRestoredChars);
    type.method("updateCharList", &CharSelectPanel::updateCharList);
}

// The id should be in lower case: refreshCharOptions lowers the character's id but not this one.
// It is compared as a prefix, and it stays set, so later rebuilds scroll to the same world until
// another call replaces it.
void CharSelectPanel::showSpecificChar(std::string_view charID) {
    state().targetCharacterId = charID;
    characterScreens::clearTo(panelGroup);
}

void CharSelectPanel::showOnlyCharSelect() {
    state().targetCharacterId.clear();
    characterScreens::clearTo(panelGroupLimited);
}

// The panel

void CharSelectPanel::onCreate() {
    updateCharactersListener = PLSR::Listener(*this, "UpdateCharacterList", &CharSelectPanel::updateCharList);
    // The slots are fixed and get their tints once. Rows can be added to the pool later, so
    // refreshCharOptions hands the tints to each row as it fills it.
    for (const engine::Ref<CharConfirmedItemDisplay>& slot : confirmedDisplayItems) {
        slot->setTints(tints);
    }
}

void CharSelectPanel::onFirstFrame() {
    // A refresh repeats the whole move-in, including a new read of the character list, but not
    // panelDidMoveIn, so it is not logged as another view of the screen.
    NotificationServer::addObserver(object(), "RefreshCharSelect", whileAlive([this] { panelWillMoveIn(); }));
    for (const std::string_view balance : {"CrystalCountDidChange", "StarCountDidChange"}) {
        NotificationServer::addObserver(*this, balance, whileAlive([this] { showBalances(); }));
    }
}

void CharSelectPanel::panelWillMoveIn() {
    // Other game types leave both icons as they were.
    if (GameplayControl::instance()->GetCurrGameType() == GameType::REGULAR_GAME) {
        if (futureIcon) {
            futureIcon->setActive(false);
        }
        if (yorvIcon) {
            yorvIcon->setActive(true);
        }
    }
    // The list has to be read before updateCharList, which walks it. Rebuilds started by the
    // listener or the timer reuse the list read here.
    currOptionList = CharacterSaveController::instance()->charactersInOrder();
    updateCharList();
    setValidTeam();
    showBalances();
    NotificationServer::postNotification("QuickAccessChar");
}

void CharSelectPanel::panelDidMoveIn() {
    MirelayAnalyticsController::logCharacterScreenViewed();
}

void CharSelectPanel::panelWillMoveOut() {
    setValidTeam();
}

// The list

void CharSelectPanel::updateCharList() {
    // All slots become empty first. Otherwise trySelectCharAt at the end would find them taken and
    // ask the player to clear the team.
    selectList.assign(CharacterSaveController::teamSize, nullptr);
    // The pools are made on the first rebuild and kept. Later rebuilds take their items back with
    // reset instead of creating the list anew.
    if (!charOptionsPool.templateObject()) {
        charOptionsPool = TypedObjectPool<CharOptionItemDisplay>(charOptionTemplate, 1, true);
    }
    if (!themeItemsPool.templateObject()) {
        themeItemsPool = TypedObjectPool<ThemeItemDisplay>(themeItemTemplate, 1, true);
    }
    themeItemsPool.reset();
    charOptionsPool.reset();
    currThemeList.clear();

    // Headers come before rows, because each row looks for its header in currThemeList.
    setupThemeOption();
    int targetHeader = -1;
    const float firstRestore = refreshCharOptions(targetHeader);

    const int headers = static_cast<int>(currThemeList.size());
    // 1 is the top of the list, used for the first header and when there is no target (-1). For
    // header 2 of 5 the position is 1 - 0.4 = 0.6, less twice scrollPosOffset.
    scrollPos = targetHeader <= 0 ? 1.0f
                                  : 1.0f - static_cast<float>(targetHeader) / static_cast<float>(headers) -
                                        scrollPosOffset * static_cast<float>(targetHeader);
    // The new rows have to be laid out before the scroll position is set, since that position is
    // relative to the size of the content.
    engine::layOut(object());
    if (scroller) {
        scroller->setNormalizedPosition(scrollPos);
    }

    // Every rebuild adds a check of its own; one with nothing to wait for runs at once and finds nothing.
    PLSR::DoIn(std::max(firstRestore, 0.0f), whileAlive([this] { checkForRestoredChars(); })).ownedBy(*this);

    const CharacterSaveController::Team& saved = CharacterSaveController::instance()->GetTeamList();
    GameplayControl::instance()->SetNewPlayerCharacter(saved);
    // The saved team is held by reference, and placeInSlot calls setValidTeam after each slot. The
    // copy keeps the loop on the team as it stood here, whatever happens to the saved one
    // meanwhile.
    const Team members = saved;
    for (int slot = 0; slot < static_cast<int>(CharacterSaveController::teamSize); ++slot) {
        // Slots beyond the saved members get null, which clears their display. The rows exist by
        // now, so those of the members receive characterWasSelected and hide their select buttons.
        trySelectCharAt(slot < static_cast<int>(members.size()) ? members[slot] : nullptr, slot);
    }
}

void CharSelectPanel::setupThemeOption() {
    const LevelSaveController& levels = *LevelSaveController::instance();
    for (const ThemeData& theme : levels.themeData) {
        // Worlds without levels get no header here; getThemeItem adds one if a character needs it.
        if (levels.GetNumLevelsFromTheme(theme.world, false) > 0) {
            const engine::Ref<ThemeItemDisplay> header = themeItemsPool.nextItem();
            header->reset(theme);
            header->object().setAsLastSibling();
            currThemeList.push_back(header);
        }
    }
}

// Returns the shortest wait among the rows, or -1 if none is waiting: waits of -1, 90 and 30 give
// 30. targetHeader is written if a target is found and otherwise keeps the caller's value.
float CharSelectPanel::refreshCharOptions(int& targetHeader) {
    float firstRestore = -1;
    const ThemeItemDisplay* target = nullptr;
    for (const CharacterPtr& character : currOptionList) {
        const engine::Ref<CharOptionItemDisplay> row = charOptionsPool.nextItem();
        // The tints must be set before reset, which picks the colour of the card from them.
        row->setTints(tints);
        row->reset(character);
        // Without a matching header the row is still filled, but stays under the parent the pool
        // gave it.
        if (ThemeItemDisplay* header = getThemeItem(*character)) {
            row->object().setParent(&header->content(), engine::Keep::Local);
            // The first match in list order wins. The header is remembered by pointer, not by
            // index, because more headers may be added and the sort below moves them.
            if (!target && !state().targetCharacterId.empty() &&
                text::toLower(character->id).starts_with(state().targetCharacterId)) {
                target = header;
            }
        }
        row->object().setAsLastSibling();
        const float wait = row->GetRestoreTime();
        if (wait > 0 && (firstRestore < 0 || wait < firstRestore)) {
            firstRestore = wait;
        }
    }
    // Worlds in the order of the journey, whichever came first to the list.
    std::vector<std::pair<int, engine::Ref<ThemeItemDisplay>>> byWorld;
    byWorld.reserve(currThemeList.size());
    for (const engine::Ref<ThemeItemDisplay>& header : currThemeList) {
        byWorld.emplace_back(static_cast<int>(header->GetThemeData().world), header);
    }
    // Sorts by the world's enum value alone, so the order of the enum is the order on screen.
    std::ranges::sort(byWorld, {}, &std::pair<int, engine::Ref<ThemeItemDisplay>>::first);
    std::ranges::transform(byWorld, currThemeList.begin(), [](const auto& entry) { return entry.second; });
    // Moving each header to the end in turn makes the order on screen follow the sorted list. The
    // loop must take the headers by reference, because the index is the distance from the start of
    // the vector.
    for (const engine::Ref<ThemeItemDisplay>& header : currThemeList) {
        header->object().setAsLastSibling();
        if (header.get() == target) {
            targetHeader = static_cast<int>(&header - currThemeList.data());
        }
    }
    return firstRestore;
}

// The world is found by its name inside the theme name, so "Jungle_A" would land under JUNGLE. A
// header added here joins currThemeList, and the next character of that world finds it in the
// first loop. The pointer is good until the list is rebuilt.
ThemeItemDisplay* CharSelectPanel::getThemeItem(const PlayerCharacter& character) {
    const std::string theme = text::toLower(character.themeName);
    for (const engine::Ref<ThemeItemDisplay>& header : currThemeList) {
        if (text::contains(theme, worldNameOf(header->GetThemeData().world))) {
            return header.get();
        }
    }
    // A world without levels yet still gathers its characters, under a header of its own.
    for (int value = static_cast<int>(WorldType::FUTURE); value <= static_cast<int>(WorldType::JUNGLE);
         ++value) {
        const auto world = static_cast<WorldType>(value);
        if (!text::contains(theme, worldNameOf(world))) {
            continue;
        }
        const auto& themes = LevelSaveController::instance()->themeData;
        const auto known = std::ranges::find(themes, world, &ThemeData::world);
        ThemeData data;
        data.world = world;
        const engine::Ref<ThemeItemDisplay> header = themeItemsPool.nextItem();
        header->reset(known == themes.end() ? data : *known);
        currThemeList.push_back(header);
        return header.get();
    }
    ZDebug::LogError("ERROR! No ThemeItemDisplay of type: {}", character.themeName);
    return nullptr;
}

// Closes the circle with the timer in updateCharList: a finished cooldown rebuilds the list, and
// the rebuild times the next check. The characters collected are not needed, just whether there
// are some.
void CharSelectPanel::checkForRestoredChars() {
    std::vector<CharacterPtr> withoutCooldown;
    if (CharacterSaveController::instance()->IsAnyCharacterPastCooldownTimer(withoutCooldown)) {
        updateCharList();
    }
}

// The team

void CharSelectPanel::trySelectChar(const CharacterPtr& character) {
    if (!character) {
        return;
    }
    // A member is in the team once.
    if (std::ranges::any_of(
            selectList, [&](const CharacterPtr& member) { return member && member->id == character->id; })) {
        return;
    }
    // Takes the first empty slot, so a gap left by tryCancelSelectChar is filled before the slots
    // after it.
    const auto free = std::ranges::find(selectList, nullptr);
    if (free == selectList.end()) {
        askToClearTeamFor(character);
        return;
    }
    placeInSlot(character, static_cast<int>(free - selectList.begin()));
}

// Unlike trySelectChar, this does not look for the character in other slots; the caller has to
// make sure it is not there already.
void CharSelectPanel::trySelectCharAt(const CharacterPtr& character, int index) {
    if (index < 0 || index >= static_cast<int>(selectList.size())) {
        return;
    }
    if (selectList[index]) {
        askToClearTeamFor(character);
        return;
    }
    placeInSlot(character, index);
}

// Null empties the slot and sends no message to the rows. There may be fewer displays than team
// slots, hence the check of the index. setValidTeam comes last so that it sees the new member.
void CharSelectPanel::placeInSlot(const CharacterPtr& character, int index) {
    selectList[index] = character;
    if (index < static_cast<int>(confirmedDisplayItems.size())) {
        confirmedDisplayItems[index]->reset(character);
    }
    if (character) {
        object().sendDown("characterWasSelected", character);
    }
    setValidTeam();
}

void CharSelectPanel::askToClearTeamFor(const CharacterPtr& character) {
    // Nothing is cleared until the callback runs, which may be much later. It therefore holds the
    // character by value and is dropped if the panel is gone.
    GenericConfirmPanel::showPanel("character_confirmclear", whileAlive([this, character] {
                                       for (std::size_t slot = 0; slot < selectList.size(); ++slot) {
                                           // The member is copied out first, because the slot is
                                           // set to null while the rows are still to be told who
                                           // left.
                                           if (const CharacterPtr member = selectList[slot]) {
                                               object().sendDown("characterWasDeselected", member);
                                               selectList[slot] = nullptr;
                                               if (slot < confirmedDisplayItems.size()) {
                                                   confirmedDisplayItems[slot]->reset(nullptr);
                                               }
                                           }
                                       }
                                       // Slot 0 has just been emptied, so this goes straight to
                                       // placeInSlot and cannot ask a second time.
                                       trySelectCharAt(character, 0);
                                   }));
}

void CharSelectPanel::tryCancelSelectChar(CharConfirmedItemDisplay& slotDisplay) {
    const auto place =
        std::ranges::find(confirmedDisplayItems, &slotDisplay, &engine::Ref<CharConfirmedItemDisplay>::get);
    if (place == confirmedDisplayItems.end()) {
        return;
    }
    const auto slot = static_cast<std::size_t>(place - confirmedDisplayItems.begin());
    if (slot >= selectList.size()) {
        return;
    }
    if (const CharacterPtr member = selectList[slot]) {
        object().sendDown("characterWasDeselected", member);
    }
    // The other members keep their slots; nobody moves up.
    selectList[slot] = nullptr;
    slotDisplay.reset(nullptr);
    setValidTeam();
}

// The team is kept in two places, the save and the coming run, and both have to be given the same
// one.
void CharSelectPanel::saveTeam(const Team& team) {
    CharacterSaveController::instance()->SetTeamList(team);
    GameplayControl::instance()->SetNewPlayerCharacter(team);
}

// The ways on

void CharSelectPanel::tryViewChar(const CharacterPtr& character) {
    // The team is settled before the detail screen takes over.
    setValidTeam();
    CharDetailPanel::showPanel(character, false);
}

void CharSelectPanel::tryLevelUpChar(const CharacterPtr& character) {
    // CHAR_SELECT tells the level-up screen to lead back here.
    CharLevelUpPanel::showPanel(character, CharLevelUpPanel::ReturnState::CHAR_SELECT);
}

void CharSelectPanel::tryConfirmGame() {
    setValidTeam();
    GameplayControl& run = *GameplayControl::instance();
    // Until newTute02i is completed the game type is forced to a regular game. This has to happen
    // before the switch, which would otherwise send a player without a game type to the hub.
    if (!TutorialController::hasCompleted("newTute02i")) {
        run.SetGameType(GameType::REGULAR_GAME);
    }
    switch (run.GetCurrGameType()) {
    case GameType::NONE:
        GameOverseer::showHub();
        break;
    case GameType::REGULAR_GAME:
        // Reached from the tab before any level was picked, the team plays the level the map stands on.
        if (run.GetCurrLevel().empty()) {
            run.SetCurrLevel(LevelSaveController::instance()->GetLastLevelPlayed());
        }
        if (!characterScreens::clearTo(characterScreens::levelInformationGroup)) {
            ZDebug::LogWarning("[CharSelectPanel] The game has no level information screen to go on to");
        }
        break;
    case GameType::DAILY_GAME:
        break;
    }
}

void CharSelectPanel::backButtonWasPressed() {
    GameOverseer::showHub();
}

// Runs on move-in and again whenever either count changes. Each display may be absent.
void CharSelectPanel::showBalances() {
    const WealthController& wallet = *WealthController::instance();
    if (crystalBalance) {
        crystalBalance->showNumber(wallet.crystalCount());
    }
    if (starBalance) {
        starBalance->showNumber(wallet.starCount());
    }
}
