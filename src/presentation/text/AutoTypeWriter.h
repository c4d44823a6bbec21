#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class AudioClipsArray;

namespace engine {
class AudioSource;
}

/// Reveals a text in the label on its object character by character, with a ticking sound.
class AutoTypeWriter : public engine::Component {
public:
    static void describe(engine::Type<AutoTypeWriter>& type);

    void TypeWrite(std::string_view text);
    void FinishTyping() { typeWriter.complete(); }
    bool isWriting() const { return typeWriter.isActive(); }

private:
    void tick();

    float timePerChar = 0.05f;
    engine::Ref<engine::AudioSource> ticksPerType;
    std::shared_ptr<AudioClipsArray> ticksClips;
    engine::Tween typeWriter;
};
