/*
 * Draws a label's text in the current language, and again when the language changes or the
 * component is enabled. Text from a key or from `showText` goes through `write`, which sets the
 * direction, shapes the text where Arabic applies and remembers both forms. Comparing the
 * remembered form with the label tells later calls whether the label still holds that text or was
 * written directly, as `setText` does.
 */
#include "presentation/localization/LocalizedTextContainer.h"

#include "core/notifications/NotificationServer.h"
#include "core/text/Numbers.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Label.h"
#include "presentation/localization/SimplifiedLocControl.h"
#include "presentation/text/AutoTypeWriter.h"
#include "presentation/text/TextAutoSizeOptimizer.h"

namespace {

using engine::Align;

struct AlignmentPair {
    Align left;
    Align right;
};

// Centred alignments have no pair, so `realign` leaves them as they are.
constexpr AlignmentPair alignmentPairs[] = {
    {Align::TopLeft, Align::TopRight}, {Align::Left, Align::Right}, {Align::BottomLeft, Align::BottomRight}};

/// False when the label is not aligned to the side `from`.
bool realign(engine::Label& label, Align AlignmentPair::* from, Align AlignmentPair::* to) {
    const auto* pair = std::ranges::find(alignmentPairs, label.alignment(), from);
    if (pair == std::end(alignmentPairs)) {
        return false;
    }
    label.setAlignment(pair->*to);
    return true;
}

} // namespace

void LocalizedTextContainer::describe(engine::Type<LocalizedTextContainer>& type) {
    using Self = LocalizedTextContainer;
    type.field("locKey", &Self::locKey);
    type.field("variables", &Self::variables);
    type.field("textOverride", &Self::textOverride);
    type.field("isFarsi", &Self::isFarsi);
    type.field("fixTags", &Self::fixTags);
    type.field("lockFont", &Self::lockFont);
    type.field("lockLTR", &Self::lockLTR);
    type.field("forceAR", &Self::forceAR);
    type.field("useOutlines", &Self::useOutlines);
    type.field("engOutlineFont", &Self::engOutlineFont);
    type.field("arOutlineFont", &Self::arOutlineFont);
    type.field("jpOutlineFont", &Self::jpOutlineFont);
    type.field("typeWriterAnimation", &Self::typeWriterAnimation);
    type.field("autoTypeWriter", &Self::autoTypeWriter);
    type.field("autoSizeOptScript", &Self::autoSizeOptScript);
    // Not for templates: a copy of a live label must know what has been done to it.
    type.field("unshaped", &Self::unshaped);
    type.field("shown", &Self::shown);
    type.field("alignmentFlipped", &Self::alignmentFlipped);
    type.method("setLocalizationKey", [](Self& self, std::string_view key) { self.setLocalizationKey(key); });
    type.method("showText", &Self::showText);
    type.method("presetAR", &Self::presetAR);
    type.method("RefreshAR", &Self::RefreshAR);
}

void LocalizedTextContainer::onCreate() {
    NotificationServer::addObserver(*this, SimplifiedLocControl::didChange,
                                    [this] { localizationDidChange(); });
}

void LocalizedTextContainer::onDestroy() {
    NotificationServer::removeObserver(*this, SimplifiedLocControl::didChange);
}

void LocalizedTextContainer::onEnable() {
    // `updateDisplay` does nothing on a disabled component, so a key or language set in the
    // meantime is drawn here.
    localizationDidChange();
}

void LocalizedTextContainer::localizationDidChange() {
    if (!lockFont) {
        ForceFontUpdate();
    }
    updateDisplay();
}

engine::Label& LocalizedTextContainer::label() const {
    return *engine::Ref<engine::Label>(object().get<engine::Label>());
}

const std::string& LocalizedTextContainer::text() const {
    return label().text();
}

void LocalizedTextContainer::bind(std::string_view key, std::vector<std::string> values) {
    locKey = key;
    variables = std::move(values);
    // Takes the label back from an earlier `showText` or `setText`, whose override would keep the
    // key's text from being drawn.
    textOverride = false;
    updateDisplay();
}

void LocalizedTextContainer::showText(std::string_view text) {
    textOverride = true;
    // The copy is made before `write` replaces `unshaped`, into which the view may point:
    // `ForcePresetARText` passes `plainText()`.
    write(std::string(text));
    requestAutoSize();
}

void LocalizedTextContainer::showNumber(std::int64_t number) {
    showText(text::grouped(number));
}

void LocalizedTextContainer::setText(std::string_view text) {
    textOverride = true;
    label().setText(text);
    // With the remembered form gone, `plainText` reads the label itself and `updateDisplay` leaves
    // the text alone, even if it equals what `write` put there before.
    shown.reset();
    requestAutoSize();
}

void LocalizedTextContainer::updateDisplay() {
    if (!isEnabled()) {
        return;
    }
    // `write` does this too, but a text from `setText` is not written again and still has to turn
    // with the language.
    applyDirection();
    if (textOverride) {
        if (holdsOwnText()) {
            write(unshaped);
        }
    } else if (text::isBlank(locKey)) {
        write("");
    } else {
        write(SimplifiedLocControl::replaceVariableList(SimplifiedLocControl::localString(locKey), variables),
              typeWriterAnimation);
    }
    applyOutline();
    requestAutoSize();
}

void LocalizedTextContainer::write(std::string plain, bool typed) {
    // The direction comes before shaping because `FixAR` reads it from the label to decide on the
    // order of the characters.
    applyDirection();
    unshaped = std::move(plain);
    shown = arabicApplies() ? FixAR(unshaped) : unshaped;
    if (typed && autoTypeWriter) {
        autoTypeWriter->TypeWrite(*shown);
    } else {
        label().setText(*shown);
    }
}

void LocalizedTextContainer::requestAutoSize() {
    if (autoSizeOptScript) {
        autoSizeOptScript->RequestCallAutoSize();
    }
}

void LocalizedTextContainer::ForceFontUpdate() {
    const std::string& code = SimplifiedLocControl::currentLanguageCode();
    if (!code.empty()) {
        label().setFont(SimplifiedLocControl::instance().fontForLanguage(code));
        applyOutline();
    }
}

void LocalizedTextContainer::applyOutline() {
    if (useOutlines) {
        const std::string& code = SimplifiedLocControl::currentLanguageCode();
        label().setOutline(code == "AR" ? arOutlineFont : code == "JA" ? jpOutlineFont : engOutlineFont);
    }
}

bool LocalizedTextContainer::arabicApplies() const {
    // `forceAR` outweighs `lockLTR`, and has text shaped even when the language is English.
    return forceAR || (SimplifiedLocControl::currentLanguageIsRTL() && !lockLTR);
}

void LocalizedTextContainer::applyDirection() {
    arabicApplies() ? flipToRightAlignment() : flipToLeftAlignment();
}

void LocalizedTextContainer::flipToRightAlignment() {
    label().setRightToLeft(true);
    // The mark must survive a second call. The first turns Left into Right and sets it; the second
    // finds no left side to match, and a plain assignment would then clear the mark and lose the
    // way back.
    alignmentFlipped |= realign(label(), &AlignmentPair::left, &AlignmentPair::right);
}

void LocalizedTextContainer::flipToLeftAlignment() {
    label().setRightToLeft(false);
    // A label that was aligned right from the start has no mark and stays right.
    if (std::exchange(alignmentFlipped, false)) {
        realign(label(), &AlignmentPair::right, &AlignmentPair::left);
    }
}

void LocalizedTextContainer::presetAR() {
    if (arabicApplies()) {
        // `updateDisplay` returns early on a disabled component, so the label is turned here
        // first.
        flipToRightAlignment();
        updateDisplay();
    }
}

// Repeating this does not shape a text twice: while the label holds what `write` gave it,
// `plainText` answers the unshaped form. After `setText` it answers the label's own text, which
// `write` then remembers.
void LocalizedTextContainer::RefreshAR() {
    // The text is kept in every language, so that a later change to Arabic can shape it.
    write(plainText());
}

void LocalizedTextContainer::FixLTR() {
    if (!SimplifiedLocControl::currentLanguageIsRTL()) {
        flipToLeftAlignment();
    }
}

std::string LocalizedTextContainer::FixAR(std::string_view text) const {
    const std::string shaped = engine::shapeArabic(text, {.farsi = isFarsi, .keepTags = fixTags});
    return label().isRightToLeft() ? engine::reverseCharacters(shaped) : shaped;
}
