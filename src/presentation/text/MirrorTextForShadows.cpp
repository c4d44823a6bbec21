#include "presentation/text/MirrorTextForShadows.h"

#include "engine/text/Label.h"

void MirrorTextForShadows::describe(engine::Type<MirrorTextForShadows>& type) {
    type.field("sourceText", &MirrorTextForShadows::sourceText);
}

void MirrorTextForShadows::mirror() {
    if (!sourceText || !valid) {
        return;
    }
    auto* shadow = object().get<engine::Label>();
    valid = shadow != nullptr;
    if (shadow) {
        shadow->setText(sourceText->text());
        // Shaped Arabic reads backwards in a label that runs the other way.
        shadow->setRightToLeft(sourceText->isRightToLeft());
    }
}
