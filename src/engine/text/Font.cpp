#include "engine/text/Font.h"

#include "engine/templates/Templates.h"

namespace engine {
namespace {

struct StandardFont {
    StandardFont() {
        if (!font) {
            font = std::make_shared<Font>();
        }
    }

    std::shared_ptr<Font> font = loadAsset<Font>("Fonts/Default");
};

} // namespace

void Font::describe(Type<Font>& type) {
    type.field("families", &Font::families);
    type.field("weight", &Font::weight);
    type.field("lineHeight", &Font::lineHeight);
    type.field("middle", &Font::middle);
}

const Font& Font::standard() {
    return *service<StandardFont>().font;
}

void Outline::describe(Type<Outline>& type) {
    type.field("width", &Outline::width);
    type.field("color", &Outline::color);
    type.field("drop", &Outline::drop);
}

} // namespace engine
