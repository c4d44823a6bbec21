#pragma once

#include "screens/map/YorvWorldPanel.h"

/// Opens the world map once the scene that holds it has begun, as the end of a run does.
class MapOpener : public engine::Component {
public:
    static void describe(engine::Type<MapOpener>& type) {
        type.method("openMap", [](MapOpener&) { YorvWorldPanel::HardClearToMap(); });
    }

private:
    void onFirstFrame() override { YorvWorldPanel::HardClearToMap(); }
};
