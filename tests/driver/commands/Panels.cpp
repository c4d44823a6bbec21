/*
 * Opens or closes a panel for a script line, and returns once the panel has come to rest or throws
 * a `Failure`. Opening turns the words after the path into a context, then looks the path up in a
 * table of panels with a way of their own to open; other paths go to `PanelHelper` with that
 * context. Both commands take their words off the line before they start the game and await its
 * boot, and both follow the move through the state of the panel's mover.
 */
#include "driver/commands/Panels.h"

#include "core/text/Numbers.h"
#include "driver/Playthrough.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/dialogs/GenericExamplePanel.h"
#include "screens/hub/HubPanel.h"
#include "screens/panels/PanelHelper.h"
#include "screens/results/GameWinPanel.h"
#include "screens/story/VisualNovelSelectPanel.h"
#include "tutorial/narrative/VisualNovelSaveController.h"
#include "ui_framework/PLSR.h"

namespace play {
namespace {

/// How long a panel may take to move in or out.
constexpr double moveSeconds = 5;

/// The words after the path, as its screen receives them: "true" and "false" as the texts "True" and
/// "False", whole numbers as numbers, a "character" as that roster character.
engine::ValueMap contextOf(const std::vector<std::string>& words) {
    engine::ValueMap context;
    for (const std::string& word : words) {
        // Only the first "=" splits the word: `a=b=c` gives the key "a" and the value "b=c". An
        // empty key, as in `=5`, is refused.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos || equals == 0) {
            throw Failure(fmt::format("{} is no KEY=VALUE", inQuotes(word)));
        }
        const std::string key = word.substr(0, equals);
        const std::string value = word.substr(equals + 1);
        if (key == "character") {
            const CharacterPtr character = CharacterSaveController::instance()->GetCharacterID(value);
            if (!character) {
                throw Failure(fmt::format("the roster has no character {}", inQuotes(value)));
            }
            // A key given twice keeps its later value.
            context[key] = character;
        } else if (value == "true" || value == "false") {
            // Stored as a text because `flag` compares with "True": `victory=true` is held as
            // "True" and reads as set.
            context[key] = std::string(value == "true" ? "True" : "False");
        } else if (const std::optional<int> number = text::toPlainInt(value)) {
            context[key] = *number;
        } else {
            context[key] = value;
        }
    }
    return context;
}

// The fallback serves only for an absent key. A key that is there counts as set for the exact text
// "True" alone, so `update=yes` turns `update` off although its fallback is true.
bool flag(const engine::ValueMap& context, std::string_view key, bool fallback) {
    const auto entry = context.find(key);
    return entry == context.end() ? fallback : entry->second.valueOr(std::string()) == "True";
}

/// Panels that their classes open in a way of their own, with what the context asks of them.
struct Opener {
    std::string_view path;
    void (*open)(const engine::ValueMap& context);
};

/// The older results panels stand in for the results of the run that has just ended.
void closeResults() {
    PLSR::UIViewControl("Menus - Game_End", false);
}

// A row that leaves its parameter unnamed ignores the context, though `contextOf` has still
// checked the words.
constexpr Opener openers[] = {
    {GameWinPanel::resourcePath,
     [](const engine::ValueMap& context) {
         closeResults();
         // With no words after the path, `update` is the only one of the four that is on.
         GameWinPanel::show(flag(context, "victory", false), flag(context, "reward", false),
                            flag(context, "update", true), flag(context, "forced", false));
     }},
    {GameOverPanel::resourcePath,
     [](const engine::ValueMap&) {
         closeResults();
         GameOverPanel::show();
     }},
    {GenericExamplePanel::resourcePath, [](const engine::ValueMap&) { GenericExamplePanel::showPanel(); }},
    {HubPanelOpening::resourcePath, [](const engine::ValueMap&) { HubPanelOpening::clearToHub(); }},
    {PostLevel_VNPrompt::resourcePath,
     [](const engine::ValueMap& context) {
         const auto entry = context.find("event");
         if (entry == context.end()) {
             PanelHelper::show(PostLevel_VNPrompt::resourcePath);
             return;
         }
         const std::string id = entry->second.valueOr(std::string());
         for (const VisualNovelEventDefinition& event :
              VisualNovelSaveController::instance()->GetNarrativesInOrder()) {
             if (event.narrativeID == id) {
                 return PostLevel_VNPrompt::show(event);
             }
         }
         // Reached only when no event matched, since a match returns from inside the loop.
         throw Failure(fmt::format("there is no story event {}", inQuotes(id)));
     }},
};

// A path without a mover counts as offscreen, so `hidePanel` refuses it, and a wait for the end of
// a hide is also met once the mover is gone.
PanelMoverState stateOf(std::string_view path) {
    const PanelMover* mover = PanelHelper::instance()->panelWithResourcePath(path);
    return mover ? mover->panelState() : PanelMoverState::offscreen;
}

} // namespace

void showPanel(Call& call) {
    const std::string path = call.arguments.word("a panel's path");
    const std::vector<std::string> words = call.arguments.rest();
    call.game.start();
    call.game.awaitBoot("a panel");
    // Has to follow the boot, since a `character` word is looked up in the roster.
    const engine::ValueMap context = contextOf(words);
    const auto* opener = std::ranges::find(openers, path, &Opener::path);
    if (opener != std::end(openers)) {
        // An opener returns no result, so a panel that it did not bring up is noticed only when
        // the wait below runs out.
        opener->open(context);
    } else if (!PanelHelper::show(path, context.empty() ? engine::Value() : engine::Value(context))) {
        throw Failure(fmt::format("there is no panel {}", inQuotes(path)));
    }
    if (!call.game.waitUntil([&path] { return stateOf(path) == PanelMoverState::onscreen; }, moveSeconds)) {
        throw Failure(fmt::format("{} has not moved in", path));
    }
}

void hidePanel(Call& call) {
    const std::string path = call.arguments.word("a panel's path");
    call.game.start();
    call.game.awaitBoot("a panel");
    const PanelMoverState state = stateOf(path);
    // A panel already on its way out is refused too, while one that is still moving in may be
    // hidden.
    if (state == PanelMoverState::offscreen || state == PanelMoverState::movingOffscreen) {
        throw Failure(fmt::format("{} is not open", path));
    }
    PanelHelper::hide(path);
    if (!call.game.waitUntil([&path] { return stateOf(path) == PanelMoverState::offscreen; }, moveSeconds)) {
        throw Failure(fmt::format("{} has not moved out", path));
    }
}

} // namespace play
