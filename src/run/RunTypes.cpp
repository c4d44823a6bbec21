#include "run/RunTypes.h"

#include "run/roster/CharacterSaveController.h"

void registerRunTypes() {
    // Roster
    engine::registerType<CharacterSaveController>();
    engine::registerType<CharacterSaveBooter>();
}
