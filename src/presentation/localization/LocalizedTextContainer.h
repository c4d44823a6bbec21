#pragma once

#include "engine/scene/Component.h"
#include "presentation/ContentKey.h"

#include <fmt/core.h>

class AutoTypeWriter;
class TextAutoSizeOptimizer;

namespace engine {
class Label;
class Outline;
} // namespace engine

/// Keeps the label on its object in the current language: its text, font and direction.
///
/// `setLocalizationKey`, `showText` and `showNumber` come out right in every language, also after a change.
class LocalizedTextContainer : public engine::Component {
public:
    static void describe(engine::Type<LocalizedTextContainer>& type);

    /// Shows the key's text, with any `values` in place of "<1>", "<2>" and "<3>".
    template <class... Values>
    void setLocalizationKey(std::string_view key, const Values&... values) {
        bind(key, {fmt::format("{}", values)...});
    }
    /// Shows a text that has no key, such as a name or a countdown.
    void showText(std::string_view text);
    /// With thousands separators: "1,250".
    void showNumber(std::int64_t number);

    /// What the label holds, which in Arabic is the shaped form.
    const std::string& text() const;
    /// Writes the label without shaping. Unless `lockLTR` is set, Arabic then needs `RefreshAR`.
    void setText(std::string_view text);
    /// Shapes what the label holds, where Arabic applies. Doing so twice is harmless.
    void RefreshAR();
    /// Turns the label right to left and redraws it, where Arabic applies.
    void presetAR();
    /// Turns the label left to right, unless the language runs the other way.
    void FixLTR();
    /// `text` as this label must be given it to show Arabic.
    std::string FixAR(std::string_view text) const;

    void updateDisplay();
    /// Applies the language's font, even with `lockFont`.
    void ForceFontUpdate();
    void flipToRightAlignment();
    void flipToLeftAlignment();

    /// Rewrites a price that an Arabic device formatted, so that a right-to-left label shows it in order.
    static void SetupARCurrency(LocalizedTextContainer& priceLabel);
    /// Reverses the order of the digits and points, and leaves all else in place.
    static std::string HandleARNumbers(std::string_view text);

    engine::Label& label() const;
    /// The text in reading order, however the label holds it.
    const std::string& plainText() const { return holdsOwnText() ? unshaped : text(); }

    TextKey locKey;
    /// The label shows a literal text, and not that of `locKey`.
    bool textOverride = false;
    bool lockFont = false;
    /// Never right to left, as suits a label that holds only a number.
    bool lockLTR = false;
    /// Right to left in every language.
    bool forceAR = false;

private:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

    void bind(std::string_view key, std::vector<std::string> values);
    void localizationDidChange();
    bool arabicApplies() const;
    bool holdsOwnText() const { return shown && *shown == text(); }
    void applyDirection();
    void applyOutline();
    void write(std::string plain, bool typed = false);
    void requestAutoSize();

    bool isFarsi = false;
    bool fixTags = true;
    bool useOutlines = false;
    std::shared_ptr<engine::Outline> engOutlineFont;
    std::shared_ptr<engine::Outline> arOutlineFont;
    std::shared_ptr<engine::Outline> jpOutlineFont;
    bool typeWriterAnimation = false;
    engine::Ref<AutoTypeWriter> autoTypeWriter;
    engine::Ref<TextAutoSizeOptimizer> autoSizeOptScript;

    std::vector<std::string> variables;
    /// The last text that went through `write`, before and after shaping.
    std::string unshaped;
    std::optional<std::string> shown;
    /// The label was aligned left, and goes back there when it turns left to right again.
    bool alignmentFlipped = false;
};
