#pragma once

#include "engine/templates/Asset.h"

/// One story event.
struct VisualNovelEvent : engine::Asset {
    static void describe(engine::Type<VisualNovelEvent>& type) {
        type.field("title", &VisualNovelEvent::title);
        type.field("narrativeID", &VisualNovelEvent::narrativeID);
        type.field("cost", &VisualNovelEvent::cost);
        type.field("unlockPreReq", &VisualNovelEvent::unlockPreReq);
    }

    std::string title;
    /// A character whose unlock requirement is this id depends on the event.
    std::string narrativeID;
    int cost = 0;
    std::string unlockPreReq;
};
