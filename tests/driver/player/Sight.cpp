/*
 * Finds out what a player could see and tap. Objects are looked up by a path of names, and a hit
 * test then gives either a point that can be tapped or the reason why there is none. Controls and
 * labels come from walking the shown canvases and keeping what is visible. Texts are brought to
 * one line with single blanks before they are listed or compared. Points inside this code have y
 * pointing up; screenPointAt and pixelsOf convert from and to pixels, where it points down.
 */
#include "driver/player/Sight.h"

#include "core/text/Text.h"
#include "driver/script/Arguments.h"
#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Scenes.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Selectable.h"

#include <cctype>

namespace play {
namespace {

using engine::Box;
using engine::Object;
using engine::Vec2;

bool answersTo(const Object& object, std::string_view name) {
    // Instances may carry "(Clone)" in their names; a script can leave it out.
    return object.name() == name || text::replace(object.name(), "(Clone)", "") == name;
}

// The last name must fit the object itself, and the others its ancestors in order, with any number
// of levels between them: "Shop/Buy" fits Shop/Row/Buy. The path is taken by value because matched
// names are removed from it; an empty one fits nothing.
bool matchesPath(const Object& object, std::vector<std::string_view> path) {
    if (path.empty() || !answersTo(object, path.back())) {
        return false;
    }
    path.pop_back();
    for (const Object* above = object.parent(); above && !path.empty(); above = above->parent()) {
        if (answersTo(*above, path.back())) {
            path.pop_back();
        }
    }
    return path.empty();
}

Box wholeScreen() {
    return {Vec2(0), engine::screen::size()};
}

std::string obstacleTo(Object& object) {
    const auto* control = object.findInChildren<engine::Selectable>();
    control = control ? control : object.findInParents<engine::Selectable>();
    // The reasons are tried from the most telling to the vaguest, and the first that holds is
    // given. A disabled control is named as such even if it is also off the screen.
    if (control && !control->acceptsInput()) {
        return "disabled";
    }
    if (!object.rect()) {
        return "not part of the interface";
    }
    // Cut to the screen first, so that the centre tested below is the middle of the visible part.
    const Box box = engine::screenBoundsOf(object).intersection(wholeScreen());
    if (box.isEmpty()) {
        return "off the screen";
    }
    const Object* front = engine::objectAt(box.center());
    // An object's own parts and ancestors do not count as covering it. If nothing foreign lies
    // over the centre, only the general reason is left.
    const bool covered = front && front != &object && !front->isInside(object) && !object.isInside(*front);
    return covered ? "covered by " + front->path() : "cut off or deaf to taps";
}

Reach reachOf(Object& object) {
    const std::optional<Vec2> point = engine::findTapPoint(object);
    return {point, point ? "" : obstacleTo(object)};
}

/// The components of a type that a canvas draws on the screen: not faded out, masked away or beyond its
/// edges. Being covered does not count.
template <class T>
std::vector<T*> onScreen() {
    std::vector<T*> found;
    for (const engine::Canvas* canvas : engine::scenes().findAll<engine::Canvas>()) {
        if (!canvas->isShown()) {
            continue;
        }
        engine::walkCanvas(*canvas, [&](engine::Component& component, const engine::Surroundings& around) {
            T* match = dynamic_cast<T*>(&component);
            const Object& object = component.object();
            // The clip is compared with the world bounds and the screen with the screen bounds, as
            // the two are in different spaces. A scale of 0 on either axis leaves nothing to see.
            if (match && object.rect() && around.alpha > 0 &&
                object.worldScale().x * object.worldScale().y != 0 &&
                engine::screenBoundsOf(object).overlaps(wholeScreen()) &&
                (!around.clip || around.clip->overlaps(object.rect()->worldBounds()))) {
                found.push_back(match);
            }
        });
    }
    return found;
}

/// On one line, with single blanks.
std::string flowing(std::string_view text) {
    return text::join(engine::pieces(text), " ");
}

std::string readingOf(const engine::Label& label) {
    // Cuts the text to the characters shown so far, so a label that is still being written out
    // reads as its visible beginning. A label with no alpha reads as empty.
    const std::u32string characters = label.styled().characters.substr(0, label.visibleCharacters());
    return label.alpha() > 0 ? flowing(engine::encodeUtf8(characters)) : "";
}

/// So that "Level 1" is not found in "Level 12".
bool containsWords(std::string_view reading, std::string_view words) {
    const auto splitsWord = [reading](std::size_t place) {
        // Takes an unsigned char because isalnum is undefined for negative values, which bytes
        // beyond ASCII can have in a plain char.
        const auto inWord = [](unsigned char character) { return std::isalnum(character) != 0; };
        // A place splits a word when letters or digits stand on both sides of it. In "Level 12"
        // the end of "Level 1" lies between '1' and '2', so that is no match. The ends of the text
        // split nothing.
        return place > 0 && place < reading.size() && inWord(reading[place - 1]) && inWord(reading[place]);
    };
    // Goes on after a rejected match, since the words may stand whole further along.
    for (auto place = reading.find(words); place != reading.npos; place = reading.find(words, place + 1)) {
        if (!splitsWord(place) && !splitsWord(place + words.size())) {
            return true;
        }
    }
    return false;
}

} // namespace

Vec2 screenPointAt(Vec2 pixel, const Box& screenArea) {
    // Shifts by the area's corner and turns y over, without scaling. With an area from (100, 0) to
    // (900, 600), pixel (150, 50) becomes point (50, 550).
    const Vec2 point(pixel.x - screenArea.min.x, screenArea.max.y - pixel.y);
    if (!wholeScreen().contains(point)) {
        throw Failure(fmt::format("{} {} is off the screen", pixel.x, pixel.y));
    }
    return point;
}

Box pixelsOf(const Box& screenBox, const Box& screenArea) {
    // The highest y of the box becomes its top edge: in an area from (100, 0) to (900, 600), a box
    // from (50, 500) to (150, 550) has its top left at (150, 50).
    const Vec2 topLeft(screenArea.min.x + screenBox.min.x, screenArea.max.y - screenBox.max.y);
    return {topLeft, topLeft + screenBox.size()};
}

std::vector<Object*> objectsNamed(std::string_view name) {
    const std::vector<std::string_view> path = engine::pieces(name, "/");
    std::vector<Object*> found;
    engine::scenes().visit([&](Object& object) {
        if (matchesPath(object, path)) {
            found.push_back(&object);
        }
    });
    return found;
}

Vec2 pointToTap(std::string_view name) {
    // Kept for the whole function, so that all the objects are tried against one snapshot.
    const engine::HitTestSnapshot still;
    std::vector<std::string> obstacles;
    // Several objects may share the name. The first that can be tapped wins, and obstacles are
    // reported only when none can.
    for (Object* object : objectsNamed(name)) {
        const Reach reach = reachOf(*object);
        if (reach.point) {
            return *reach.point;
        }
        obstacles.push_back(fmt::format("{} is {}", object->path(), reach.obstacle));
    }
    throw Failure(obstacles.empty() ? "no active object has that name" : text::join(obstacles, "; "));
}

std::vector<Control> controlsOnScreen() {
    // Each control tries many points, and nothing moves while they are tried.
    const engine::HitTestSnapshot still;
    std::vector<Control> controls;
    for (const engine::Selectable* control : onScreen<engine::Selectable>()) {
        Object& object = control->object();
        // Controls out of reach are kept, with the obstacle in place of a point, so callers must
        // check the point before they tap.
        controls.push_back({&object, engine::screenBoundsOf(object), reachOf(object)});
    }
    return controls;
}

std::vector<std::string> textsOnScreen() {
    std::vector<std::string> texts;
    for (const engine::Label* label : onScreen<engine::Label>()) {
        if (std::string reading = readingOf(*label); !reading.empty()) {
            texts.push_back(std::move(reading));
        }
    }
    return texts;
}

bool isTextOnScreen(std::string_view words) {
    // Gets the same treatment as the readings, so that line breaks and repeated blanks in either
    // make no difference.
    const std::string typed = flowing(words);
    if (typed.empty()) {
        throw Failure("an empty text is found everywhere");
    }
    // The words as a right-to-left label may hold them, shaped and in reverse order. Such labels
    // are searched for both forms, others only for the words as typed.
    const std::string shaped = engine::reverseCharacters(engine::shapeArabic(typed));
    return std::ranges::any_of(onScreen<engine::Label>(), [&](const engine::Label* label) {
        const std::string reading = readingOf(*label);
        return containsWords(reading, typed) || (label->isRightToLeft() && containsWords(reading, shaped));
    });
}

} // namespace play
