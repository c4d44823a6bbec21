#pragma once

#include "engine/render/Art.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a piece of art, or without one a plain colour, in its object's rectangle. It catches the pointer.
class Image : public Graphic {
public:
    enum class Fit {
        /// `Stretch` for art with borders, `Contain` for any other.
        Auto,
        /// Fills the rectangle; the art's borders, if it has any, keep their size.
        Stretch,
        /// As large as fits without distortion, in the middle.
        Contain,
        /// Fills the rectangle without distortion, and is cut off.
        Cover,
        /// Repeats from the lower left.
        Tile,
    };

    /// The way in which the shown part grows with the fill amount.
    enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise };

    static void describe(Type<Image>& type);
    Image() : Graphic(true) {}

    const Art& art() const { return shownArt; }
    void setArt(const Art& art) { shownArt = art; }
    /// Gives the rectangle the art's own size.
    void sizeToArt();

    /// How much is shown, from 0 to 1.
    float fillAmount() const { return amount; }
    void setFillAmount(float fraction) { amount = clamp01(fraction); }
    Fill fillWay() const { return fill; }
    void setFill(Fill way) { fill = way; }

    void setGrey(bool makeGrey) { grey = makeGrey; }
    /// Null for the plain look.
    const std::shared_ptr<Material>& material() const { return sharedMaterial; }
    void setMaterial(std::shared_ptr<Material> material) { sharedMaterial = std::move(material); }

    float preferredWidth() const override { return naturalSize().x; }
    float preferredHeight(float width) const override;
    void paint(Painter& painter) const override;
    /// Where the whole art lies, in the object's own space.
    Box artBox() const;

private:
    Vec2 naturalSize() const { return shownArt ? shownArt.size() * artScale : Vec2(0); }
    Fit effectiveFit() const;
    Box filledPart(Box whole) const;
    void paintPart(Painter& painter, const Box& whole, const Box& part) const;
    void paintTiles(Painter& painter) const;
    void paintSector(Painter& painter) const;

    Art shownArt;
    Fit fit = Fit::Auto;
    /// Scales the borders, the tiles and the preferred size.
    float artScale = 1;
    float amount = 1;
    Fill fill = Fill::Rightward;
    /// Where a round fill begins, anticlockwise from the right.
    float startAngle = 90;
    bool grey = false;
    std::shared_ptr<Material> sharedMaterial;
};

} // namespace engine
