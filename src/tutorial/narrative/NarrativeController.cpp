/*
 * Collects the dialogues from "defineNarrative" rows into a map by id.
 */
#include "tutorial/narrative/NarrativeController.h"

#include "core/config/CommandDispatch.h"

void NarrativeController::describe(engine::Type<NarrativeController>& type) {
    type.base<BootableBehaviour>();
}

void NarrativeController::bootstrap(engine::Action completion) {
    needsCompletion = false;
    // Registered before the completion runs, so the command is known when the boot goes on.
    CommandDispatch::dispatcher().registerFunction("defineNarrative", *this,
                                                   &NarrativeController::defineNarrative);
    completion();
}

// The reference stays valid while other dialogues are added, because a std::map does not move its
// entries.
NarrativeBlock& NarrativeController::blockWithID(std::string_view id) {
    auto found = blockMap.find(id);
    if (found == blockMap.end()) {
        found = blockMap.emplace(std::string(id), NarrativeBlock{.narrativeID = std::string(id)}).first;
    }
    return found->second;
}

const NarrativeBlock* NarrativeController::findBlock(std::string_view id) const {
    const auto found = blockMap.find(id);
    return found == blockMap.end() ? nullptr : &found->second;
}

void NarrativeController::defineNarrative(Command& command) {
    NarrativeLine line = NarrativeLine::fromCommand(command);
    // The block is looked up before the line is moved from, so the id is still intact when it is
    // read.
    blockWithID(line.narrativeID).addLine(std::move(line));
}
