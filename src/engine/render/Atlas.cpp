/*
 * Keeps rasterised art and other bitmaps in textures, and finds or makes the picture that a
 * drawing needs. A new picture is first entered in its map without a page, then rasterised in
 * bands on several threads, and last admitted, which finds it a place and uploads it on the
 * calling thread. Small pictures share one page, which is laid out anew when a newcomer does not
 * fit; large ones get a page each. Pages, bands and lists refer to pictures by address, so an
 * entry must leave those lists before it leaves its map. Age is counted in frames since the last
 * use.
 */
#include "engine/render/Atlas.h"

#include "engine/base/Services.h"
#include "engine/render/ArtFile.h"
#include "engine/render/RasterSize.h"
#include "engine/render/Screen.h"

#include <atomic>
#include <thread>

namespace engine {
namespace {

// How many drawn frames an unused picture is worth keeping. Bitmaps are mostly texts that never come back.
constexpr int artLifetime = 1800;
constexpr int bitmapLifetime = 120;

constexpr int tallestSharedPage = 4096;

/// Enough to outweigh reading the file once more for each band.
constexpr int pixelsInABand = 1 << 17;
/// Milliseconds of rasterising that outweigh starting a thread for them.
constexpr double worthAThread = 2;
/// About what drawing the frame again costs.
constexpr double worthGathering = 5;

/// How long rasterising art takes: a guess good to a factor of two or so. Every shape and layer of the
/// file is drawn, and every pixel filled.
double millisecondsToRasterise(const ArtFile& file, Pixels size) {
    // A file of 40,000 bytes drawn at 600 by 500 pixels counts 10 milliseconds for its shapes and
    // 1 for its pixels.
    constexpr double bytesInAMillisecond = 4000;
    constexpr double pixelsInAMillisecond = 300'000;
    return static_cast<double>(file.bytes) / bytesInAMillisecond +
           static_cast<double>(size.x) * size.y / pixelsInAMillisecond;
}

/// What the pictures with a page to themselves may take together, unless one frame needs more.
constexpr float ownPagesInScreens = 12;

struct CurrentAtlas {
    Atlas* atlas = nullptr;
};

/// Wide enough for a strip of art a few screens long.
int sharedPageWidth(int largestSide) {
    return std::min(screen::size().y > 1200 ? 4096 : 2048, largestSide);
}

/// Runs the jobs on as many threads as there are cores, but on no more than `threadsWorthStarting`.
template <class Job>
void onAllCores(std::size_t jobCount, std::size_t threadsWorthStarting, const Job& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Threads take whichever job is next, so a slow job does not hold up the others. The
        // counter may end above `jobCount`, which does no harm.
        for (std::size_t index = next++; index < jobCount; index = next++) {
            job(index);
        }
    };
    // The calling thread is one of these. `hardware_concurrency` may answer 0, in which case no
    // helper starts and all jobs run here.
    const std::size_t threads =
        std::min({std::size_t{std::thread::hardware_concurrency()}, jobCount, threadsWorthStarting});
    // Declared after `next` and `work`, so the helpers are joined before what they refer to goes,
    // and the function returns only when all jobs are done.
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < threads) {
        helpers.emplace_back(work);
    }
    work();
}

} // namespace

Atlas::Atlas(Action flush) : flush(std::move(flush)), largestSide(std::min(Texture::largestSide(), 8192)) {
    white.size = Pixels(1);
    Arrival arrival{&white, Bitmap(white.size)};
    arrival.bitmap.at(0, 0) = 0xFFFFFFFF;
    // There is no shared page yet, so the white pixel cannot be placed and `repack` makes the
    // first page for it.
    admit({&arrival, 1});
    // The white pixel is not to be counted as a new picture.
    newPictures = 0;
    service<CurrentAtlas>().atlas = this;
}

Atlas::~Atlas() {
    // A later atlas may have taken the slot, which must then stay as it is.
    if (current() == this) {
        service<CurrentAtlas>().atlas = nullptr;
    }
}

Atlas* Atlas::current() {
    const auto* slot = existingService<CurrentAtlas>();
    return slot ? slot->atlas : nullptr;
}

const Picture& Atlas::pictureOf(const Art& art, Vec2 pixelsPerArtUnit) {
    if (art.file->isSolid) {
        return white;
    }
    if (const Picture* known = findArt(art, pixelsPerArtUnit)) {
        return *known;
    }
    // Art that was prepared at another scale is drawn from that picture, so that nothing is
    // rasterised in the middle of a frame. The wish makes the next `prepare` of this art add the
    // size that was wanted.
    if (Picture* prepared = nearestPrepared(art, pixelsPerArtUnit)) {
        wish(art, pixelsPerArtUnit);
        prepared->lastUsed = frame;
        return *prepared;
    }
    // Drawing the frame again costs more than rasterising an icon here.
    if (isGathering && (lacksArt() || isWorthGathering(art, pixelsPerArtUnit))) {
        gather(art, pixelsPerArtUnit);
        // White fills the place until `rasteriseGathered` has made the picture and the frame is
        // drawn again.
        return white;
    }
    Arrival arrival = expect(art, pixelsPerArtUnit);
    rasteriseOnAllCores({&arrival, 1});
    ++drawnRasters;
    return *arrival.picture;
}

void Atlas::gatherMissing() {
    isGathering = true;
}

// Ends the gathering and rasterises everything in one go, so that the work spreads over the cores
// and the page is repacked at most once. True means that something drawn meanwhile was shown as
// plain white.
bool Atlas::rasteriseGathered() {
    isGathering = false;
    if (gathered.empty()) {
        return false;
    }
    std::vector<Arrival> arrivals;
    arrivals.reserve(gathered.size());
    for (const auto& [art, size] : gathered) {
        arrivals.push_back(expectSized(art, size));
    }
    drawnRasters += static_cast<std::int64_t>(gathered.size());
    gathered.clear();
    rasteriseOnAllCores(arrivals);
    return true;
}

const Picture* Atlas::findBitmap(std::uint64_t key) {
    const auto found = bitmaps.find(key);
    if (found == bitmaps.end()) {
        return nullptr;
    }
    found->second.lastUsed = frame;
    return &found->second;
}

const Picture& Atlas::addBitmap(std::uint64_t key, const Bitmap& bitmap) {
    if (std::max(bitmap.size.x, bitmap.size.y) + 2 > Texture::largestSide()) {
        log::error("A bitmap of {} by {} pixels is too large to draw", bitmap.size.x, bitmap.size.y);
        return addBitmap(key, ArtFile::placeholder(Pixels(16)));
    }
    if (Picture* replaced = bitmaps.contains(key) ? &bitmaps[key] : nullptr) {
        // The old picture is about to be overwritten, so what is still waiting to be drawn with it
        // goes out first.
        flush();
        // The entry keeps its address when it is assigned anew, so it would otherwise stay listed
        // with a page that it no longer has, or be listed twice.
        std::erase(ownPagePictures, replaced);
    }
    // Assigning a new `Picture` also takes away the page, which marks it as a newcomer for placing
    // and repacking.
    Arrival arrival{&(bitmaps[key] = {.size = bitmap.size, .lastUsed = frame}), bitmap};
    admit({&arrival, 1});
    return *arrival.picture;
}

void Atlas::prepare(std::span<const Art> arts, float pixelsPerArtUnit) {
    std::vector<Arrival> arrivals;
    for (const Art& art : arts) {
        if (art.file->isSolid) {
            continue;
        }
        Picture* picture = findArt(art, Vec2(pixelsPerArtUnit));
        if (!picture) {
            // The picture is in the map from here on, though not yet rasterised, so art that is
            // listed twice can find it the second time.
            picture = arrivals.emplace_back(expect(art, Vec2(pixelsPerArtUnit))).picture;
        }
        picture->prepared = true;
        // Sizes that `pictureOf` had to do without since the art was last prepared.
        if (const auto wished = wishes.find(art.file.get()); wished != wishes.end()) {
            for (const Pixels size : wished->second.sizes) {
                // Looked up again for each size, because a picture added for an earlier one may
                // serve this one too.
                const auto [first, last] = artPictures.equal_range(art.file.get());
                const bool served = std::any_of(first, last, [size](const auto& entry) {
                    return rasterSize::serves(entry.second.size, Vec2(size));
                });
                if (!served) {
                    arrivals.emplace_back(expectSized(art, size)).picture->prepared = true;
                }
            }
            wishes.erase(wished);
        }
    }
    rasteriseOnAllCores(arrivals);
}

void Atlas::release(std::span<const Art> arts) {
    const std::size_t before = artPictures.size();
    dropIf([arts](const Picture& picture) {
        // Bitmaps have no art and are passed over. The set that ends has already lowered the
        // counts, so art that another set holds stays.
        return picture.art && picture.art.file->holders == 0 &&
               std::ranges::find(arts, picture.art) != arts.end();
    });
    // The room is won back by the next `beginFrame`, in one repack however many sets end before
    // it.
    hasReleased |= artPictures.size() < before;
}

void Atlas::dropUnusedAfterNextFrame() {
    dropUsedUntil = frame;
}

void Atlas::beginFrame() {
    ++frame;
    // Asked for in frame 100, this happens at the start of frame 102: what frame 101 used stays,
    // and what was last used in frame 100 or before goes unless it is prepared.
    if (dropUsedUntil && frame > *dropUsedUntil + 1) {
        const std::int64_t until = *std::exchange(dropUsedUntil, std::nullopt);
        const std::size_t before = artPictures.size() + bitmaps.size();
        dropIf([until](const Picture& picture) { return !picture.prepared && picture.lastUsed <= until; });
        hasReleased |= artPictures.size() + bitmaps.size() < before;
    }
    if (std::exchange(hasReleased, false)) {
        repack(0);
    }
    if (frame % bitmapLifetime == 0) {
        // Dropping a picture with its own page frees a texture at once. The shared page keeps its
        // size until it is repacked, so stale pictures on it wait for that.
        dropIf([this](const Picture& picture) { return !isShared(picture) && isStale(picture); });
    }
}

int Atlas::takeNewPictureCount() {
    return std::exchange(newPictures, 0);
}

std::size_t Atlas::textureBytes() const {
    std::size_t bytes = sharedPage->bytes();
    for (const Picture* picture : ownPagePictures) {
        bytes += picture->page->bytes();
    }
    return bytes;
}

Picture* Atlas::findArt(const Art& art, Vec2 pixelsPerArtUnit) {
    const Vec2 wanted = rasterSize::wanted(art.size() * pixelsPerArtUnit, largestSide - 2);
    Picture* best = nullptr;
    const auto [first, last] = artPictures.equal_range(art.file.get());
    for (auto entry = first; entry != last; ++entry) {
        Picture& picture = entry->second;
        // Where several sizes serve, the widest is taken, whatever order the map holds them in.
        if (rasterSize::serves(picture.size, wanted) && (!best || picture.size.x > best->size.x)) {
            best = &picture;
        }
    }
    if (best) {
        best->lastUsed = frame;
    }
    return best;
}

Picture* Atlas::nearestPrepared(const Art& art, Vec2 pixelsPerArtUnit) {
    const Vec2 wanted = rasterSize::wanted(art.size() * pixelsPerArtUnit, largestSide - 2);
    const auto covers = [wanted](const Picture& picture) {
        return picture.size.x >= wanted.x && picture.size.y >= wanted.y;
    };
    Picture* nearest = nullptr;
    const auto [first, last] = artPictures.equal_range(art.file.get());
    for (auto entry = first; entry != last; ++entry) {
        Picture& picture = entry->second;
        if (!picture.prepared) {
            continue;
        }
        // Prefers the smallest picture that covers the wanted size, and failing that the largest.
        // For square art wanted at 100 pixels, sides of 40, 80, 150 and 300 give 150, while 40 and
        // 80 alone give 80.
        const bool better =
            !nearest || (covers(picture) ? !covers(*nearest) || picture.size.x < nearest->size.x
                                         : !covers(*nearest) && picture.size.x > nearest->size.x);
        nearest = better ? &picture : nearest;
    }
    return nearest;
}

void Atlas::wish(const Art& art, Vec2 pixelsPerArtUnit) {
    const Vec2 wanted = rasterSize::wanted(art.size() * pixelsPerArtUnit, largestSide - 2);
    // The key is a bare pointer; the `Art` inside the wish keeps its file alive.
    Wish& wished = wishes.try_emplace(art.file.get(), Wish{art, {}}).first->second;
    const auto serves = [wanted](Pixels size) { return rasterSize::serves(size, wanted); };
    // Art is wished for again on each frame that draws it, so a size that serves is not added
    // twice.
    if (std::ranges::none_of(wished.sizes, serves)) {
        wished.sizes.push_back(rasterSize::stepUp(wanted, largestSide - 2));
    }
}

void Atlas::gather(const Art& art, Vec2 pixelsPerArtUnit) {
    const Vec2 wanted = rasterSize::wanted(art.size() * pixelsPerArtUnit, largestSide - 2);
    // Art counts as outgrown when it has a picture already or was gathered at a size that does not
    // serve, since `findArt` has just failed for it.
    bool isOutgrown = artPictures.contains(art.file.get());
    for (const Sighting& sighting : gathered) {
        if (sighting.art == art) {
            if (rasterSize::serves(sighting.size, wanted)) {
                return;
            }
            isOutgrown = true;
        }
    }
    gathered.push_back({art, sizeToRasterise(art, pixelsPerArtUnit, isOutgrown)});
}

bool Atlas::isWorthGathering(const Art& art, Vec2 pixelsPerArtUnit) const {
    const Pixels size = sizeToRasterise(art, pixelsPerArtUnit, artPictures.contains(art.file.get()));
    return millisecondsToRasterise(*art.file, size) >= worthGathering;
}

Pixels Atlas::sizeToRasterise(const Art& art, Vec2 pixelsPerArtUnit, bool isOutgrown) const {
    const Vec2 wanted = rasterSize::wanted(art.size() * pixelsPerArtUnit, largestSide - 2);
    // Art that outgrows its last picture is probably being animated, so the next one reaches further.
    const float lead = isOutgrown ? 1.5f : 1.0f;
    // For a wanted side of 100 pixels, outgrown art aims at 150 before the step up.
    return rasterSize::stepUp(wanted * lead, largestSide - 2);
}

// Enters the picture without a page or pixels, so the arrival has to go through
// `rasteriseOnAllCores` before the picture is drawn. Being marked as used in this frame keeps it
// from being dropped by a repack on the way.
Atlas::Arrival Atlas::expectSized(const Art& art, Pixels size) {
    return {
        &artPictures.emplace(art.file.get(), Picture{.art = art, .size = size, .lastUsed = frame})->second};
}

Atlas::Arrival Atlas::expect(const Art& art, Vec2 pixelsPerArtUnit) {
    return expectSized(art, sizeToRasterise(art, pixelsPerArtUnit, artPictures.contains(art.file.get())));
}

void Atlas::rasteriseOnAllCores(std::span<Arrival> arrivals) {
    // Shelves pack tightly when the tallest pictures come first.
    std::ranges::sort(arrivals, std::greater(),
                      [](const Arrival& arrival) { return arrival.picture->size.y; });
    // Bands point at elements of `arrivals`, so the sorting has to be finished by now.
    std::vector<Band> bands = bandsOf(arrivals);
    // A few icons are quicker drawn here.
    double milliseconds = 0;
    for (const Arrival& arrival : arrivals) {
        milliseconds += millisecondsToRasterise(*arrival.picture->art.file, arrival.picture->size);
    }
    // An estimate of 9 milliseconds allows 5 threads, and less than 2 leaves the work to this one.
    const auto threads = static_cast<std::size_t>(1 + milliseconds / worthAThread);
    onAllCores(bands.size(), threads, [&bands](std::size_t index) { rasterise(bands[index]); });
    // The helpers have ended, so their faults can be gathered without locks. One failed band turns
    // the whole picture into the placeholder, and the first fault found is the one reported.
    for (const Band& band : bands) {
        if (!band.fault.empty() && band.arrival->fault.empty()) {
            band.arrival->fault = band.fault;
            band.arrival->bitmap = ArtFile::placeholder(band.arrival->picture->size);
        }
    }
    admit(arrivals);
}

std::vector<Atlas::Band> Atlas::bandsOf(std::span<Arrival> arrivals) {
    constexpr int fewestRows = 16;
    std::vector<Band> bands;
    for (Arrival& arrival : arrivals) {
        const ArtFile& file = *arrival.picture->art.file;
        const Pixels size = arrival.picture->size;
        if (!file.fault.empty()) {
            // No band is made for a file already known to be bad. The arrival's own fault stays
            // empty, so `admit` does not log it again.
            arrival.bitmap = ArtFile::placeholder(size);
            continue;
        }
        arrival.bitmap = Bitmap(size);
        const bool isQuick = millisecondsToRasterise(file, size) < worthAThread;
        // At 1024 pixels wide a band has 131072 / 1024 = 128 rows, so a slow picture 300 rows high
        // is cut into 128, 128 and 44.
        const int rows = isQuick ? size.y : std::max(fewestRows, pixelsInABand / std::max(size.x, 1));
        for (int first = 0; first < size.y; first += rows) {
            bands.push_back({&arrival, first, std::min(rows, size.y - first)});
        }
    }
    // Largest first, so that the last to start are the quickest.
    std::ranges::sort(bands, std::greater(),
                      [](const Band& band) { return band.count * band.arrival->picture->size.x; });
    return bands;
}

// Runs on helper threads, where an exception that got out would end the program. Each band has its
// own `fault`, so threads do not write to the same one.
void Atlas::rasterise(Band& band) {
    try {
        band.arrival->picture->art.file->rasteriseRows(band.arrival->bitmap, band.first, band.count);
    } catch (const std::runtime_error& problem) {
        band.fault = problem.what();
    }
}

void Atlas::admit(std::span<Arrival> arrivals) {
    std::optional<int> tallestUnplaced;
    for (const Arrival& arrival : arrivals) {
        // All newcomers are tried before any repacking, so that one repack serves those that did
        // not fit, with room for the tallest.
        if (!placeWithoutMoving(*arrival.picture)) {
            tallestUnplaced = std::max(tallestUnplaced.value_or(0), arrival.picture->framedSize().y);
        }
    }
    if (tallestUnplaced) {
        repack(*tallestUnplaced);
    }
    for (const auto& [picture, bitmap, fault] : arrivals) {
        // Uploading has to wait until here, because a repack may move even the newcomers that were
        // placed just above.
        picture->page->writeFramed(picture->corner, bitmap);
        ++newPictures;
        if (!fault.empty()) {
            // With the fault in the shared record, later sizes of this art become placeholders
            // without another attempt.
            picture->art.file->fault = fmt::format("Cannot draw {}.svg: {}", picture->art.path(), fault);
            log::write(log::Level::Error, picture->art.file->fault);
        }
    }
    trimOwnPages();
}

bool Atlas::placeWithoutMoving(Picture& picture) {
    const Pixels size = picture.framedSize();
    const int width = sharedPageWidth(largestSide);
    // With a shared page 2048 wide, a picture gets its own page when its framed size is wider than
    // that, taller than 682 or above 524,288 pixels in all.
    if (size.x > width || size.y > width / 3 || size.x * size.y > width * width / 8) {
        giveOwnPage(picture);
    } else if (const std::optional<Pixels> corner = packer.place(size)) {
        picture.page = sharedPage;
        picture.corner = *corner;
    }
    // The page is still null when the packer has no room, and also while there is no shared page
    // at all.
    return picture.page != nullptr;
}

void Atlas::giveOwnPage(Picture& picture) {
    picture.page = std::make_shared<Texture>(picture.framedSize());
    picture.corner = Pixels(0);
    ownPagePictures.push_back(&picture);
}

void Atlas::repack(int tallestArrival) {
    // Stale pictures go first so that they take no room in the new layout. This also flushes,
    // which has to happen before any corner changes.
    dropIf([this](const Picture& picture) { return isStale(picture); });
    Layout layout = layOut(tallestArrival);
    if (layout.isCrowded) {
        // On a crowded page only what this frame or the last one used is kept. The first layout
        // may point at pictures that are now gone, so it has to be made again.
        dropIf([this](const Picture& picture) { return isShared(picture) && picture.lastUsed + 1 < frame; });
        layout = layOut(tallestArrival);
    }

    // The old page is held here until its pictures have been copied from it. On the first call
    // there is none, and nothing to copy either.
    const std::shared_ptr<Texture> oldPage =
        std::exchange(sharedPage, std::make_shared<Texture>(layout.pageSize));
    const Framebuffer source(oldPage ? *oldPage : *sharedPage);
    packer = layout.packer;
    for (const auto& [picture, corner] : layout.places) {
        // Noted before the page and corner are overwritten. Newcomers without a page have nothing
        // to copy and get their pixels from `admit`.
        const std::optional<Pixels> from = picture->page ? std::optional(picture->corner) : std::nullopt;
        if (corner) {
            picture->page = sharedPage;
            picture->corner = *corner;
        } else {
            // What found no room on the shared page moves to a page of its own and keeps its
            // pixels.
            giveOwnPage(*picture);
        }
        if (from) {
            picture->page->copyFromFramebuffer(*from, picture->corner, picture->framedSize());
        }
    }
}

// Only works out places and changes no picture, so `repack` can throw a layout away and ask for
// another.
Atlas::Layout Atlas::layOut(int tallestArrival) {
    const Pixels limit(sharedPageWidth(largestSide), std::min(tallestSharedPage, largestSide));
    // The white pixel is in neither map, so it is listed by hand.
    Layout layout{.packer = ShelfPacker(limit), .places = {{&white}}};
    const auto include = [&](auto& pictures) {
        for (auto& [key, picture] : pictures) {
            if (isShared(picture)) {
                layout.places.push_back({&picture});
            }
        }
    };
    include(artPictures);
    include(bitmaps);
    std::ranges::sort(layout.places, std::greater(),
                      [](const Place& place) { return place.picture->size.y; });
    for (Place& place : layout.places) {
        place.corner = layout.packer.place(place.picture->framedSize());
    }

    // The spare room keeps packing rare. Art tends to come in families of one size, such as the parts of a
    // wheel or the frames of an animation, so it holds at least a shelf as tall as the tallest newcomer.
    const int used = layout.packer.usedHeight();
    // With 1200 rows used, the spare is 300, or 500 if the tallest newcomer needs that, which
    // makes a page 1700 high.
    const int spare = std::max({used / 4, 256, tallestArrival});
    layout.isCrowded = used + 256 > limit.y;
    layout.pageSize = {limit.x, std::min(used + spare, limit.y)};
    // Packing was tried against the full limit. From now on the packer must stop at the real
    // height, so that a picture which does not fit leads to a repack and a taller page.
    layout.packer.setHeight(layout.pageSize.y);
    return layout;
}

bool Atlas::isStale(const Picture& picture) const {
    return !picture.prepared && frame - picture.lastUsed > (picture.art ? artLifetime : bitmapLifetime);
}

void Atlas::trimOwnPages() {
    // On a screen of 1920 by 1080 this is 99,532,800 bytes, at 4 bytes to a pixel.
    const auto budget = static_cast<std::size_t>(screen::size().x * screen::size().y * 4 * ownPagesInScreens);
    while (textureBytes() - sharedPage->bytes() > budget) {
        const Picture* oldest = nullptr;
        for (const Picture* picture : ownPagePictures) {
            if (!picture->prepared && (!oldest || picture->lastUsed < oldest->lastUsed)) {
                oldest = picture;
            }
        }
        // What this frame or the last one drew stays even over the budget, as do prepared
        // pictures. Without this the loop would not end when nothing can go.
        if (!oldest || oldest->lastUsed + 1 >= frame) {
            return;
        }
        dropIf([oldest](const Picture& picture) { return &picture == oldest; });
    }
}

template <class Condition>
void Atlas::dropIf(const Condition& condition) {
    // Drawing that still waits may use a picture that is about to go, so it is sent off first.
    flush();
    // This list has to be cleared before the maps, because its pointers lead to their entries and
    // the condition reads through them.
    std::erase_if(ownPagePictures, [&](const Picture* picture) { return condition(*picture); });
    std::erase_if(artPictures, [&](const auto& entry) { return condition(entry.second); });
    std::erase_if(bitmaps, [&](const auto& entry) { return condition(entry.second); });
}

} // namespace engine
