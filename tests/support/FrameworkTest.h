#pragma once

#include "app/GameTypes.h"
#include "support/InterfaceTest.h"
#include "ui_framework/PLSR.h"

/// An interface test in which the game's types are known, and a UI manager can be started.
class FrameworkTest : public InterfaceTest {
protected:
    FrameworkTest() { registerGameTypes(); }

    /// With the game's own configuration and catalogues.
    engine::Object& startManager() { return spawn(R"(<Object template="Templates/Services/UIFramework"/>)"); }

    /// With these fields in its data asset.
    engine::Object& startManager(std::string_view data) {
        return spawn(fmt::format("<Object><UIManager><dataAsset>{}</dataAsset></UIManager></Object>", data));
    }

    /// Notes each send of these events in `heard`.
    void listenTo(std::initializer_list<std::string> events) {
        for (const std::string& event : events) {
            PLSR::Listener(event, [this, event] { heard.push_back(event); });
        }
    }

    std::vector<std::string> heard;
};
