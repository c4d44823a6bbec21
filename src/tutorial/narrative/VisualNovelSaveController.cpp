/*
 * Keeps the story events that the configuration defines and finds the one that plays at a level's
 * start or end. The booter runs the controller's bootstrap, which registers the command; each
 * accepted row then lands in narrativesInOrder, and narrativeMap gives its index by id. Lookups
 * return pointers into that vector, so they must not be kept across further definitions.
 */
#include "tutorial/narrative/VisualNovelSaveController.h"

#include "core/config/CommandDispatch.h"
#include "core/text/Text.h"
#include "state/pause/ApplicationPauseController.h"
#include "terrain/catalogue/LevelSaveController.h"

void VisualNovelSaveController::describe(engine::Type<VisualNovelSaveController>& /*type*/) {}

void VisualNovelSaveController::bootstrap() {
    CommandDispatch::dispatcher().registerFunction("defineVisualNovelEvent", *this,
                                                   &VisualNovelSaveController::defineVisualNovelEvent);
    ApplicationPauseController::registerForPauses(*this);
}

void VisualNovelSaveController::defineVisualNovelEvent(Command& command) {
    VisualNovelEventDefinition event = VisualNovelEventDefinition::fromCommand(command);
    // A row with this argument is not stored, and an event already held under the same id stays as
    // it is.
    if (event.vnHasArg("hide")) {
        return;
    }
    // A known id is overwritten in its slot, so it keeps its place: with events at 0 and 1,
    // redefining the first writes to 0 again.
    if (const auto known = narrativeMap.find(event.narrativeID); known != narrativeMap.end()) {
        narrativesInOrder[known->second] = std::move(event);
        return;
    }
    // The size before the push is the index that the new event is about to take.
    narrativeMap.emplace(event.narrativeID, narrativesInOrder.size());
    narrativesInOrder.push_back(std::move(event));
}

const VisualNovelEventDefinition*
VisualNovelSaveController::GetVisualNovelEventForLevel(std::string_view levelId, bool endLevel) const {
    const std::string level = text::toLower(levelId);
    for (const VisualNovelEventDefinition& event : narrativesInOrder) {
        const std::string& plays = endLevel ? event.playAtEndLevel : event.playAtStartLevel;
        // An event without a level is passed over, so an empty levelId cannot match it. The
        // earliest defined match wins.
        if (!plays.empty() && text::toLower(plays) == level) {
            return &event;
        }
    }
    return nullptr;
}

const VisualNovelEventDefinition*
VisualNovelSaveController::startEventBeforeFirstClear(std::string_view levelId) {
    const auto stories = instance();
    const VisualNovelEventDefinition* event =
        stories ? stories->GetVisualNovelEventForLevel(levelId, false) : nullptr;
    const auto levels = LevelSaveController::instance();
    // A stored high score of 0 counts as a level not yet cleared.
    if (!event || !levels || levels->GetLevelInt(levelId, "highscore") != 0) {
        return nullptr;
    }
    return event;
}

const VisualNovelEventDefinition* VisualNovelSaveController::GetNarrativeAtIndex(std::size_t index) const {
    return index < narrativesInOrder.size() ? &narrativesInOrder[index] : nullptr;
}

void VisualNovelSaveControllerBooter::describe(engine::Type<VisualNovelSaveControllerBooter>& type) {
    type.base<BootableBehaviour>();
    type.field("itemToBoot", &VisualNovelSaveControllerBooter::itemToBoot);
}

void VisualNovelSaveControllerBooter::bootstrap(engine::Action completion) {
    // The controller set in the template comes first, with the running instance as the fallback.
    const engine::Ref<VisualNovelSaveController> controller =
        itemToBoot ? itemToBoot : VisualNovelSaveController::instance();
    if (!controller) {
        ZDebug::Log("[VisualNovelSaveControllerBooter] Cannot find VisualNovelSaveController to boot it.");
        return;
    }
    needsCompletion = true;
    controller->bootstrap();
    completion();
}
