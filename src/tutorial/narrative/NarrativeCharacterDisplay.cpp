/*
 * Shows a speaker's emote by swapping the art of the image on the same object.
 */
#include "tutorial/narrative/NarrativeCharacterDisplay.h"

#include "core/logging/ZDebug.h"
#include "engine/ui/Image.h"

#include <algorithm>

void NarrativeCharacterDisplay::describe(engine::Type<NarrativeCharacterDisplay>& type) {
    type.field("emoteImages", &NarrativeCharacterDisplay::emoteImages);
    type.method("SetCurrentEmote", &NarrativeCharacterDisplay::SetCurrentEmote);
}

void NarrativeCharacterDisplay::SetCurrentEmote(std::string_view emote) {
    if (!_displayImage) {
        _displayImage = object().get<engine::Image>();
    }
    if (!_displayImage || emoteImages.empty()) {
        return;
    }
    // The comparison is exact and dialogue lines arrive lower-cased, so an emoteID with capitals
    // is not found for them and the first picture shows instead.
    const auto match = std::ranges::find(emoteImages, emote, &NarrativeCharImage::emoteID);
    if (match == emoteImages.end()) {
        ZDebug::LogWarning("No Emote for {} called: {}", object().name(), emote);
        _displayImage->setArt(emoteImages.front().image);
        return;
    }
    _displayImage->setArt(match->image);
}
