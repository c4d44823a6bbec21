#pragma once

#include "engine/text/Font.h"
#include "engine/text/StyledText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Where a text sits in its box.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Shows a text in its object's rectangle.
///
/// Whatever is asked of a label is up to date at once; it lays its text out again only after a change.
class Label : public Graphic {
public:
    static void describe(Type<Label>& type);
    static constexpr int allCharacters = std::numeric_limits<int>::max();

    /// UTF-8, with "\n" between paragraphs and colour tags as `StyledText` reads them.
    const std::string& text() const { return source; }
    void setText(std::string_view text);
    /// Whether colour tags work. Turn them off for text that a player wrote.
    void setColorTags(bool on);

    /// Null stands for the standard font.
    const std::shared_ptr<Font>& font() const { return typeface; }
    void setFont(std::shared_ptr<Font> font);
    const Font& shownFont() const { return typeface ? *typeface : Font::standard(); }
    /// Null for none.
    const std::shared_ptr<Outline>& outline() const { return border; }
    void setOutline(std::shared_ptr<Outline> outline) { border = std::move(outline); }

    /// The height of an em in canvas units: while auto-size is on, the fitted one.
    float size() const;
    void setSize(float size) { fixedSize = size; }
    /// With auto-size, the text is as large as fits the box, within the size range.
    bool isAutoSized() const { return autoSize; }
    void setAutoSize(bool on) { autoSize = on; }
    void setSizeRange(float least, float most);

    Align alignment() const { return align; }
    void setAlignment(Align alignment) { align = alignment; }
    void setWrap(bool on) { wrap = on; }
    /// A right-to-left label sets its characters from the right just as they come; see `shapeArabic`.
    bool isRightToLeft() const { return rightToLeft; }
    void setRightToLeft(bool on) { rightToLeft = on; }

    /// The text taken apart into its characters and their colours.
    const StyledText& styled() const;
    /// How many characters the text has without its tags.
    int characterCount() const { return static_cast<int>(styled().characters.size()); }
    /// Draws only the first characters, each where it stands in the whole text.
    void setVisibleCharacters(int count) { visibleCount = count; }
    int visibleCharacters() const { return std::clamp(visibleCount, 0, characterCount()); }

    /// The room the text takes at its full size when it may be `width` wide.
    Vec2 measure(float width = std::numeric_limits<float>::infinity()) const;
    /// Where the lines lie, in the object's own space.
    Box textBounds() const;
    /// The glyphs as they are set in the box.
    const TextLayout& layout() const { return fitted().layout; }
    /// The text reaches beyond the box, or a word had to be split to keep it in.
    bool overflows() const;
    bool hasMissingGlyphs() const { return layout().lacksGlyph; }

    float preferredWidth() const override { return measure().x; }
    float preferredHeight(float width) const override { return measure(width).y; }
    void paint(Painter& painter) const override;

protected:
    void onCreate() override;

private:
    /// All that a layout depends on, besides the text.
    struct Request {
        const Font* font = nullptr;
        Vec2 room{0};
        float leastSize = 0;
        float mostSize = 0;
        bool wrap = false;
        bool rightToLeft = false;

        bool operator==(const Request&) const = default;
    };

    struct Fit {
        std::optional<Request> request;
        TextLayout layout;
        float size = 0;
    };

    void forgetLayouts();
    Request requestFor(Vec2 room) const;
    const Fit& fitted() const;
    const Fit& refreshed(Fit& fit, Request request) const;
    Fit largestFit(const Request& request) const;
    Color colorOf(int character) const;
    void paintGlyphs(Painter& painter, const Outline* outline) const;

    std::string source;
    std::shared_ptr<Font> typeface;
    std::shared_ptr<Outline> border;
    float fixedSize = 48;
    float minSize = 28;
    /// Zero stands for the fixed size that the label has when it is created.
    float maxSize = 0;
    Align align = Align::Center;
    bool autoSize = false;
    bool wrap = true;
    bool colorTags = true;
    bool rightToLeft = false;
    int visibleCount = allCharacters;

    mutable std::optional<StyledText> parsed;
    mutable Fit inBox;
    mutable Fit unwrapped;
    mutable Fit atWidth;
};

} // namespace engine
