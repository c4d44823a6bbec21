#include "presentation/text/TextLabelExtensions.h"

#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace {

// Once all is shown the limit goes, or it would cut a longer text that the label is given later.
void reveal(engine::Label& label, int count, int total) {
    label.setVisibleCharacters(count < total ? count : engine::Label::allCharacters);
}

} // namespace

engine::Tween TextLabelExtensions::TypeWriterTween(engine::Label& label, std::string_view text,
                                                   double seconds) {
    UpdateText(label, text, 0);
    const int total = label.characterCount();
    return engine::tween::value(0, total, seconds,
                                [&label, total](int count) { reveal(label, count, total); })
        .ease(engine::Ease::Linear)
        .ownedBy(label);
}

void TextLabelExtensions::UpdateText(engine::Label& label, std::string_view text, int count) {
    label.setText(text);
    reveal(label, count, label.characterCount());
}
