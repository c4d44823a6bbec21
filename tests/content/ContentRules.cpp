#include "content/ContentRules.h"

#include "content/InterfaceRules.h"
#include "content/KeyRules.h"
#include "content/ViewRules.h"
#include "core/logging/ZDebug.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/render/Art.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "terrain/levels/LevelData.h"

namespace {

using engine::resources::list;

void everyXmlFileLoads() {
    for (const std::string& path : list("", ".xml")) {
        engine::templates().check(path);
    }
}

void everyPictureParses() {
    for (const std::string& path : list("", ".svg")) {
        if (engine::Art(path).box().isEmpty()) {
            engine::log::error("{}.svg has no extent", path);
        }
    }
}

void everySoundOpens() {
    for (const std::string& path : list("", ".ogg")) {
        if (engine::AudioClip(path).length() <= 0) {
            engine::log::error("{}.ogg holds no sound", path);
        }
    }
}

// A broken level logs its own error as it loads, whatever the game would log otherwise.
void everyLevelParses() {
    ZDebug::SetLogLevel(ZDebug::LogLevel::ErrorOnly);
    for (const std::string& path : list("LevelData", ".json")) {
        LevelData::load(path);
    }
}

constexpr ContentRule rules[] = {
    {"EveryXmlFileLoads", everyXmlFileLoads},
    {"EveryPictureParses", everyPictureParses},
    {"EverySoundOpens", everySoundOpens},
    {"EveryLevelParses", everyLevelParses},
    {"EveryViewIsComplete", everyViewIsComplete},
    {"EveryCatalogueIsWellFormed", everyCatalogueIsWellFormed},
    {"EverySoundIsInTheLibrary", everySoundIsInTheLibrary},
    {"EverySoundKeyExists", everySoundKeyExists},
    {"EveryTextKeyExists", everyTextKeyExists},
    {"EveryLanguageIsComplete", everyLanguageIsComplete},
    {"EveryPanelCanBeShown", everyPanelCanBeShown},
    {"EveryButtonSounds", everyButtonSounds},
    {"EveryNumberLabelIsLocked", everyNumberLabelIsLocked},
};

} // namespace

std::span<const ContentRule> contentRules() {
    return rules;
}
