#pragma once

#include "engine/scene/Component.h"
#include "ui_framework/definitions/InlineAudioList.h"

namespace Corvane::Pulsira {

/// Lets an event play an audio list.
class UIAudioPlayer : public engine::Component {
public:
    static void describe(engine::Type<UIAudioPlayer>& type) {
        type.field("audioLists", &UIAudioPlayer::audioLists);
        type.method("PlayAudio", &UIAudioPlayer::PlayAudio);
        type.method("PlayFirstAudioIndex", &UIAudioPlayer::PlayFirstAudioIndex);
    }

    /// Throws for an index outside the list.
    void PlayAudio(int index) const { audioLists.at(index).Play(); }
    void PlayFirstAudioIndex() const { PlayAudio(0); }

private:
    std::vector<PulsiraClasses::InlineAudioList> audioLists;
};

} // namespace Corvane::Pulsira
