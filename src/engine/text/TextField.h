#pragma once

#include "engine/types/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Label;

/// One line of text that the player can edit while the field is selected.
///
/// It writes the part of the text round the caret that fits into `label`, moves and blinks the `caret`
/// object, and shows the `placeholder` object while it is empty.
class TextField : public Selectable, public SelectHandler, public KeyboardHandler {
public:
    static void describe(Type<TextField>& type);

    const std::string& text() const { return value; }
    /// Leaves out control characters and whatever is over the limit, and puts the caret at the end.
    void setText(std::string_view text);
    /// The same, without `onChange`.
    void setTextQuietly(std::string_view text);

    // Each carries the text.
    Event onChange;
    /// Enter was pressed. `onEndEdit` follows.
    Event onSubmit;
    /// The field lost the keyboard, in whatever way.
    Event onEndEdit;

    void onPointerDown(const PointerEvent& event) override;
    void onSelect() override;
    void onDeselect() override;
    void onKey(Key key) override;
    void onText(std::string_view text) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void onLateFrame() override;

    void replace(std::size_t start, std::size_t end, std::string_view insertion);
    void edit(std::size_t start, std::size_t end, std::string_view insertion);
    void moveCaret(std::size_t index);
    void show();
    void showCaret();
    std::u32string shownCharacters() const;
    /// In the label's own space.
    float xOfStop(std::size_t stop) const;

    Ref<Label> label;
    Ref<Object> placeholder;
    Ref<Object> caret;
    std::string value;
    std::size_t characterLimit = 256;
    bool password = false;
    float blinkSeconds = 0.5f;

    bool editing = false;
    std::size_t caretIndex = 0;
    double caretMovedAt = 0;
    /// The first character in the label, and the caret stops of those from there on, in ems.
    std::size_t firstShown = 0;
    std::vector<float> stops;
    float shownWidth = 0;
};

} // namespace engine
