#pragma once

#include "engine/templates/Asset.h"

/// A daily event written as a data asset instead of as rows of the configuration.
struct DailyEvent : engine::Asset {
    static void describe(engine::Type<DailyEvent>& type) {
        type.field("levelData", &DailyEvent::levelData);
        type.field("levelName", &DailyEvent::levelName);
        type.field("validCharacters", &DailyEvent::validCharacters);
        type.field("ticketCost", &DailyEvent::ticketCost);
    }

    /// The path of its level file.
    std::string levelData;
    std::string levelName;
    std::vector<std::string> validCharacters;
    int ticketCost = 1;
};
