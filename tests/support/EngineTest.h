#pragma once

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "support/LogCapture.h"
#include "support/SourceFolder.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cmath>

/// A test with a running engine, a content folder of its own over the game's, and no errors allowed in the
/// log.
class EngineTest : public testing::Test {
protected:
    void stepFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            runningEngine.step();
        }
    }

    void stepSeconds(double seconds) {
        stepFrames(static_cast<int>(std::lround(seconds / engine::time::stepSeconds)));
    }

    /// Makes a live object from the text of a template.
    engine::Object& spawn(std::string_view xml, engine::Object* parent = nullptr) {
        const std::string path = fmt::format("Spawned{}", ++spawnCount);
        content.write(path + ".xml", xml);
        const engine::Ref<engine::Object> original = engine::loadTemplate(path);
        engine::Object& object = engine::instantiate(*original, parent);
        object.setName(original->name());
        return object;
    }

    LogCapture logs;
    TemporaryFolder content;
    engine::Engine runningEngine{{sourcePath("content"), content.path()}};

private:
    int spawnCount = 0;
};

/// Matches a vector or a point to within a thousandth.
MATCHER_P(IsAt, expected, "") {
    return glm::distance(arg, std::decay_t<decltype(arg)>(expected)) < 0.001f;
}

namespace glm {

template <length_t size>
void PrintTo(const vec<size, float>& vector, std::ostream* stream) {
    for (length_t axis = 0; axis < size; ++axis) {
        *stream << (axis > 0 ? " " : "") << vector[axis];
    }
}

} // namespace glm
