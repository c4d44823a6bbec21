#pragma once

#include "engine/base/Signal.h"
#include "engine/render/Art.h"
#include "engine/render/ShelfPacker.h"
#include "engine/render/Texture.h"

#include <optional>
#include <span>
#include <unordered_map>

namespace engine {

/// A bitmap, or one size of a piece of art, and where on which page it lies.
struct Picture {
    /// None for a bitmap.
    Art art;
    Pixels size{0};
    std::shared_ptr<Texture> page;
    /// Of the frame round it.
    Pixels corner{0};
    std::int64_t lastUsed = 0;
    /// Made for an `ArtSet`, and so kept also while unused.
    bool prepared = false;

    Pixels framedSize() const { return size + 2; }
    Vec2 pointOnPage(Vec2 uv) const {
        return (Vec2(corner + 1) + Vec2(uv.x, 1 - uv.y) * Vec2(size)) / Vec2(page->size());
    }
};

/// Keeps the pictures in textures, and drops those that nobody draws any more.
///
/// All but the largest share one page, so that any mix of them is one draw call. When that page is full it is
/// packed afresh into one as large as is needed then, up to a limit. A large picture has a page to itself.
class Atlas {
public:
    /// `flush` must draw whatever refers to the pages as they are; it is called before any picture moves or
    /// goes.
    explicit Atlas(Action flush);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// The atlas of the display; null when nothing is drawn.
    static Atlas* current();

    /// Prepared art is never rasterised here: at a size that no prepared picture serves, the nearest is
    /// shown, and the size is rasterised at the next `prepare` of that art.
    const Picture& pictureOf(const Art& art, Vec2 pixelsPerArtUnit);
    /// Until `rasteriseGathered`, art that `pictureOf` has no picture for is noted rather than rasterised
    /// one by one, and answered with the solid picture, which must not be drawn in its place. Art that is
    /// quicker to rasterise than the frame is to draw again is still rasterised at once, until the first is
    /// noted.
    void gatherMissing();
    /// Whether `pictureOf` has answered with a stand-in since `gatherMissing`.
    bool lacksArt() const { return !gathered.empty(); }
    /// Rasterises on all cores the art noted since `gatherMissing`, and ends the gathering. Answers whether
    /// there was any.
    bool rasteriseGathered();
    const Picture* findBitmap(std::uint64_t key);
    const Picture& addBitmap(std::uint64_t key, const Bitmap& bitmap);
    const Picture& solid() const { return white; }

    /// Rasterises on all cores whatever of this art is not there at that scale yet, and the sizes that it has
    /// been shown at since it was last prepared.
    void prepare(std::span<const Art> arts, float pixelsPerArtUnit);
    /// Drops every size of the art that no set holds any more, and gives the memory back before the next
    /// frame.
    void release(std::span<const Art> arts);
    /// For a screen that has gone for good: once the next frame has been drawn, drops every picture that
    /// it did not use, other than prepared art, and gives the memory back.
    void dropUnusedAfterNextFrame();

    void beginFrame();
    int takeNewPictureCount();
    /// How many pictures of art a draw has had to rasterise, for want of prepared ones.
    std::int64_t rasterisedWhileDrawing() const { return drawnRasters; }
    std::size_t textureBytes() const;

private:
    /// A picture that has no page yet, and its pixels.
    struct Arrival {
        Picture* picture = nullptr;
        Bitmap bitmap;
        std::string fault;
    };

    /// Rows of an arrival that one thread rasterises.
    struct Band {
        Arrival* arrival = nullptr;
        int first = 0;
        int count = 0;
        std::string fault;
    };

    struct Place {
        Picture* picture = nullptr;
        /// None when the shared page has no room for it.
        std::optional<Pixels> corner;
    };

    /// A plan for a new shared page.
    struct Layout {
        ShelfPacker packer;
        std::vector<Place> places;
        Pixels pageSize{0};
        bool isCrowded = false;
    };

    /// Art that a draw wanted at a size that no picture serves.
    struct Sighting {
        Art art;
        Pixels size{0};
    };

    /// Sizes that prepared art was shown at but had no picture for.
    struct Wish {
        Art art;
        std::vector<Pixels> sizes;
    };

    Picture* findArt(const Art& art, Vec2 pixelsPerArtUnit);
    /// The smallest prepared picture that is not magnified at that scale, or else the largest.
    Picture* nearestPrepared(const Art& art, Vec2 pixelsPerArtUnit);
    void wish(const Art& art, Vec2 pixelsPerArtUnit);
    void gather(const Art& art, Vec2 pixelsPerArtUnit);
    bool isWorthGathering(const Art& art, Vec2 pixelsPerArtUnit) const;
    Pixels sizeToRasterise(const Art& art, Vec2 pixelsPerArtUnit, bool isOutgrown) const;
    Arrival expect(const Art& art, Vec2 pixelsPerArtUnit);
    Arrival expectSized(const Art& art, Pixels size);
    /// Large pictures are shared among the cores in bands of rows.
    void rasteriseOnAllCores(std::span<Arrival> arrivals);
    static std::vector<Band> bandsOf(std::span<Arrival> arrivals);
    static void rasterise(Band& band);
    void admit(std::span<Arrival> arrivals);

    bool placeWithoutMoving(Picture& picture);
    void giveOwnPage(Picture& picture);
    /// `tallestArrival` is the framed height of the tallest picture that did not fit, or 0 when nothing
    /// waits to be placed.
    void repack(int tallestArrival);
    Layout layOut(int tallestArrival);
    bool isShared(const Picture& picture) const { return !picture.page || picture.page == sharedPage; }
    bool isStale(const Picture& picture) const;
    void trimOwnPages();

    template <class Condition>
    void dropIf(const Condition& condition);

    Action flush;
    std::unordered_multimap<const ArtFile*, Picture> artPictures;
    std::unordered_map<std::uint64_t, Picture> bitmaps;
    std::unordered_map<const ArtFile*, Wish> wishes;
    std::vector<Sighting> gathered;
    bool isGathering = false;
    Picture white;
    std::vector<Picture*> ownPagePictures;

    std::shared_ptr<Texture> sharedPage;
    ShelfPacker packer;
    int largestSide = 0;
    std::int64_t frame = 0;
    int newPictures = 0;
    std::int64_t drawnRasters = 0;
    bool hasReleased = false;
    /// Pictures last used in this frame or before are dropped once the next has been drawn.
    std::optional<std::int64_t> dropUsedUntil;
};

} // namespace engine
