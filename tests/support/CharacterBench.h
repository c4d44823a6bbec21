#pragma once

#include "backend/PlayFabController.h"
#include "core/config/CommandDispatch.h"
#include "platform/Platform.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "progression/economy/EconomyController.h"
#include "progression/wallet/WealthController.h"
#include "run/control/GameplayControl.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/characters/CharSelectPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/shop/ShopPanel.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHandler.h"

/// Lets a script reach the character screens, and set up what they show, through configuration commands:
///
///     config benchCharacters              leaves any run and opens the character screen
///     config benchGrant stars 30          adds to the wallet, as a run's pickups would; tokens go to the
///                                         backend too
///     config benchSetXP delvi 100
///     config benchDrainLives ivon         takes every life, which starts the character's wait
///     config benchComplete futurelevel01  marks a level completed, as a win would
///     config benchLanguage Arabic         chooses the language, as the settings do
///     config benchTutorial newTute05a     opens a tutorial step again, as it opens when it completes
///     config benchShopGrant koro brisa    grants the characters of a shop item and reveals them in turn
class CharacterBench : public engine::Component {
public:
    static void describe(engine::Type<CharacterBench>& /*type*/) {}

private:
    void onCreate() override {
        CommandDispatch& commands = CommandDispatch::dispatcher();
        commands.registerFunction("benchCharacters", [](Command&) {
            GameplayControl& run = *GameplayControl::instance();
            if (!run.GetCurrLevel().empty() && !run.gameHasEnded) {
                run.SilentKillGame(true);
            }
            PanelHelper::clearAll(true);
            CharSelectPanel::showOnlyCharSelect();
        });
        commands.registerFunction("benchGrant", [](Command& row) {
            WealthController& wallet = *WealthController::instance();
            if (row[1] == "stars") {
                wallet.awardStars(row.intForArg(2));
            } else if (row[1] == "crystals") {
                wallet.awardCrystals(row.intForArg(2));
            } else if (row[1] == "tokens") {
                wallet.AddLocalValues(0, 0, 0, row.intForArg(2));
                PlayFabController::AddCurrencyInPlayFab(row.intForArg(2), "TK");
            } else {
                row.setError("stars, crystals or tokens");
            }
        });
        commands.registerFunction("benchSetXP", [](Command& row) {
            CharacterSaveController& roster = *CharacterSaveController::instance();
            roster.SetCharacterInt(named(row), CharacterSaveKeys::currXP, row.intForArg(2));
        });
        commands.registerFunction("benchDrainLives", [](Command& row) {
            CharacterSaveController& roster = *CharacterSaveController::instance();
            const CharacterPtr character = named(row);
            // Lives are only taken from a player who has finished the first-time tutorial.
            platform::preferences().setInt("FTUEComplete", 1);
            roster.AdjustCharacterLives(character, -roster.GetCharacterLives(character));
        });
        commands.registerFunction("benchComplete", [](Command& row) {
            LevelSaveController::instance()->SetLevelValue(row[1], "completed", true);
        });
        commands.registerFunction("benchTutorial", [](Command& row) {
            TutorialHandler* step = TutorialController::instance()->handlerWithID(row[1]);
            if (!step) {
                row.setError("no such tutorial step");
                return;
            }
            step->resetTutorial();
            step->checkProgress();
        });
        commands.registerFunction("benchShopGrant", [](Command& row) {
            std::vector<std::string> characters;
            for (int index = 1; index < row.argCount() && !row[index].empty(); ++index) {
                characters.push_back(row[index]);
            }
            if (characters.empty()) {
                row.setError("one character or more");
                return;
            }
            EconomyItem item;
            item.itemID = "benchpack";
            item.characterUnlock = characters.front();
            if (characters.size() > 1) {
                item.charactersUnlock = std::move(characters);
            }
            ShopPanel::CharacterUnlockLogic(item);
        });
        commands.registerFunction("benchLanguage", [](Command& row) {
            // The row comes in lower case.
            std::string name(row[1]);
            if (!name.empty()) {
                name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            }
            if (const std::optional<SystemLanguage> language = engine::enumNamed<SystemLanguage>(name)) {
                SimplifiedLocControl::loadLanguage(*language, true);
            } else {
                row.setError("no such language");
            }
        });
    }

    static CharacterPtr named(Command& row) {
        const CharacterPtr character = CharacterSaveController::instance()->GetCharacterID(row[1]);
        if (!character) {
            row.setError("no such character");
        }
        return character;
    }
};
