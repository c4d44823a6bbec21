#pragma once

#include "support/AccountBench.h"
#include "support/AwardBench.h"
#include "support/CharacterBench.h"
#include "support/DialogBench.h"
#include "support/MapOpener.h"

/// Makes the components that only fixtures use known to the running game.
inline void registerFixtureTypes() {
    engine::registerType<AccountBench>();
    engine::registerType<AwardBench>();
    engine::registerType<CharacterBench>();
    engine::registerType<DialogBench>();
    engine::registerType<MapOpener>();
}
