#pragma once

#include "engine/scene/Object.h"

#include <optional>

// What a player can see of the game, and where they can touch it.

namespace engine {
class Label;
}

namespace play {

/// Scripts give places as a screenshot shows them: pixels from its upper left corner. These convert from and
/// to the engine's screen points.
engine::Vec2 screenPointAt(engine::Vec2 pixel, const engine::Box& screenArea);
engine::Box pixelsOf(const engine::Box& screenBox, const engine::Box& screenArea);

/// The active objects of a name, in tree order. "Shop/Close" means a Close anywhere inside a Shop, and a copy
/// also answers to the name of its template.
std::vector<engine::Object*> objectsNamed(std::string_view name);

/// Where a tap gets through to an object, or else why none does.
struct Reach {
    std::optional<engine::Vec2> point;
    std::string obstacle;
};

/// A point on the first object of that name that can be tapped. Throws a `Failure` that says why when none
/// can.
engine::Vec2 pointToTap(std::string_view name);

struct Control {
    engine::Object* object;
    engine::Box screenBox;
    Reach reach;
};

std::vector<Control> controlsOnScreen();

/// What the labels on the screen read, without colour tags.
std::vector<std::string> textsOnScreen();

/// Whether a label on the screen holds these whole words. Arabic is given as it is typed.
bool isTextOnScreen(std::string_view words);

} // namespace play
