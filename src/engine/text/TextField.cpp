#include "engine/text/TextField.h"

#include "engine/base/Services.h"
#include "engine/text/Label.h"
#include "engine/text/Typesetter.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {
namespace {

constexpr char32_t passwordDot = U'\u2022';

bool breaksOrControls(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

/// The first and last stop of as much text as fits `room`, scrolled from `first` no further than it takes to
/// include the caret.
std::pair<std::size_t, std::size_t> stretchInView(const std::vector<float>& stops, float room,
                                                  std::size_t first, std::size_t caret) {
    const auto fits = [&](std::size_t from, std::size_t to) {
        const auto [left, right] = std::minmax_element(&stops[from], &stops[to] + 1);
        return *right - *left <= room;
    };
    first = std::min(first, caret);
    while (first < caret && !fits(first, caret)) {
        ++first;
    }
    std::size_t last = caret;
    while (last + 1 < stops.size() && fits(first, last + 1)) {
        ++last;
    }
    while (first > 0 && fits(first - 1, last)) {
        --first;
    }
    return {first, last};
}

} // namespace

void TextField::describe(Type<TextField>& type) {
    type.base<Selectable>();
    type.field("label", &TextField::label);
    type.field("placeholder", &TextField::placeholder);
    type.field("caret", &TextField::caret);
    type.field("text", &TextField::value);
    type.field("characterLimit", &TextField::characterLimit);
    type.field("password", &TextField::password);
    type.field("blinkSeconds", &TextField::blinkSeconds);
    type.field("onChange", &TextField::onChange);
    type.field("onSubmit", &TextField::onSubmit);
    type.field("onEndEdit", &TextField::onEndEdit);
    type.method("setText", &TextField::setText);
}

void TextField::setText(std::string_view text) {
    edit(0, std::u32string::npos, text);
}

void TextField::setTextQuietly(std::string_view text) {
    replace(0, std::u32string::npos, text);
}

void TextField::onEnable() {
    Selectable::onEnable();
    moveCaret(std::u32string::npos);
}

void TextField::onDisable() {
    Selectable::onDisable();
    // A component that has stopped is told nothing of the selection.
    onDeselect();
    deselect();
    showCaret();
}

void TextField::onLateFrame() {
    if (isSelected() && !acceptsInput()) {
        deselect();
    }
    if (label && label->box().size().x != shownWidth) {
        show();
    }
    showCaret();
}

void TextField::onPointerDown(const PointerEvent& event) {
    if (!acceptsInput() || !label || stops.empty()) {
        return;
    }
    const float x = screenToLocal(label->object(), event.position).x;
    std::size_t nearest = 0;
    for (std::size_t stop = 1; stop < stops.size(); ++stop) {
        if (std::abs(xOfStop(stop) - x) < std::abs(xOfStop(nearest) - x)) {
            nearest = stop;
        }
    }
    moveCaret(firstShown + nearest);
}

void TextField::onSelect() {
    editing = true;
    moveCaret(caretIndex);
}

void TextField::onDeselect() {
    if (std::exchange(editing, false)) {
        onEndEdit.invoke(value);
    }
}

void TextField::onKey(Key key) {
    const std::size_t before = caretIndex > 0 ? caretIndex - 1 : 0;
    switch (key) {
    case Key::Left:
        return moveCaret(before);
    case Key::Right:
        return moveCaret(caretIndex + 1);
    case Key::Home:
        return moveCaret(0);
    case Key::End:
        return moveCaret(std::u32string::npos);
    case Key::Backspace:
        return edit(before, caretIndex, "");
    case Key::Delete:
        return edit(caretIndex, caretIndex + 1, "");
    case Key::Enter:
        onSubmit.invoke(value);
        return deselect();
    case Key::Escape:
        return deselect();
    default:
        return;
    }
}

void TextField::onText(std::string_view text) {
    edit(caretIndex, caretIndex, text);
}

void TextField::replace(std::size_t start, std::size_t end, std::string_view insertion) {
    std::u32string added = decodeUtf8(insertion);
    std::erase_if(added, breaksOrControls);
    std::u32string characters = decodeUtf8(value);
    characters.erase(start, end - start);
    added.resize(std::min(added.size(), characterLimit - std::min(characterLimit, characters.size())));
    value = encodeUtf8(characters.insert(start, added));
    moveCaret(start + added.size());
}

void TextField::edit(std::size_t start, std::size_t end, std::string_view insertion) {
    const std::string before = value;
    replace(start, end, insertion);
    if (value != before) {
        onChange.invoke(value);
    }
}

void TextField::moveCaret(std::size_t index) {
    caretIndex = std::min(index, decodeUtf8(value).size());
    caretMovedAt = time::realNow();
    show();
}

std::u32string TextField::shownCharacters() const {
    std::u32string characters = decodeUtf8(value);
    if (password) {
        std::ranges::fill(characters, passwordDot);
    }
    return characters;
}

void TextField::show() {
    if (placeholder) {
        placeholder->setActive(value.empty());
    }
    if (!label) {
        return;
    }
    label->setColorTags(false);
    label->setWrap(false);
    label->setAutoSize(false);
    shownWidth = label->box().size().x;

    auto& typesetter = service<Typesetter>();
    const std::u32string characters = shownCharacters();
    const auto [first, end] = stretchInView(typesetter.caretStops(characters, label->shownFont()),
                                            shownWidth / label->size(), firstShown, caretIndex);
    const std::u32string inView = characters.substr(first, end - first);
    firstShown = first;
    stops = typesetter.caretStops(inView, label->shownFont());
    label->setText(encodeUtf8(inView));
    showCaret();
}

void TextField::showCaret() {
    if (!caret || !label || stops.empty()) {
        return;
    }
    const bool isLit = std::fmod(time::realNow() - caretMovedAt, 2 * blinkSeconds) < blinkSeconds;
    caret->setActive(isSelected() && isLit);
    if (caret->isActiveSelf()) {
        const Vec3 place(xOfStop(caretIndex - firstShown), label->textBounds().center().y, 0);
        caret->setPosition(label->object().toWorld(place));
    }
}

float TextField::xOfStop(std::size_t stop) const {
    return label->textBounds().min.x + stops[stop] * label->size();
}

} // namespace engine
