/*
 * Draws a thousand circling sprites offscreen and measures frame time, draw calls, sprites left
 * out and heap allocations. The camera comes first because its pixels per unit are needed to
 * prepare the art, and the sprites follow. Warm-up and measured frames then run the same step and
 * draw, so that first-frame work stays out of the figures.
 */
#include "bench/Benchmarks.h"
#include "engine/Engine.h"
#include "engine/render/ArtSet.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenDisplay.h"
#include "engine/render/VectorImage.h"
#include "support/SourceFolder.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr int spriteCount = 1000;
constexpr int spritesPerRow = 25;
constexpr std::size_t imageCount = 50;
constexpr int warmUpFrames = 30;
constexpr int measuredFrames = 300;

/// Circles round the place where it started.
class Circling : public engine::Component {
    // Read on the first frame, since by then `scatterSprites` has placed the object.
    void onFirstFrame() override { home = object().localPosition(); }

    void onFrame() override {
        // Adding the home position puts neighbours out of step. Each position is computed from
        // `home`, not from the last one, so rounding never makes a sprite drift.
        const float phase = static_cast<float>(engine::time::now()) * 3 + home.x + home.y;
        object().setLocalPosition(home + engine::Vec3(std::cos(phase), std::sin(phase), std::sin(phase)));
    }

    engine::Vec3 home{0};
};

std::vector<engine::Art> pickImages() {
    std::vector<engine::Art> images;
    for (const char* folder : {"Art/Desert/Enemies", "Art/Cave/Enemies", "Art/Pickups"}) {
        for (const engine::Art& art : engine::Art::inFolder(folder)) {
            images.push_back(art);
        }
    }
    // Without this check `resize` would fill the list up with default images instead of cutting it
    // down.
    if (images.size() < imageCount) {
        throw std::runtime_error("there are too few images to draw");
    }
    images.resize(imageCount);
    return images;
}

void scatterSprites(const std::vector<engine::Art>& images) {
    for (int index = 0; index < spriteCount; ++index) {
        engine::Object& sprite = engine::Object::create("Sprite");
        // Forty rows of 25, with x from -12 to 12 and y from -20 to 19. Sprite 30 starts at (-7,
        // -19).
        sprite.setLocalPosition({index % spritesPerRow - 12, index / spritesPerRow - 20, 0});
        sprite.add<engine::VectorImage>().setArt(images[index % imageCount]);
        sprite.add<Circling>();
    }
}

} // namespace

Figures movingSprites() {
    engine::Engine game({sourcePath("content")});
    engine::OffscreenDisplay display({540, 960});
    auto& camera = engine::Object::create("Camera").add<engine::Camera>();
    camera.setOrthographicSize(24);
    const std::vector<engine::Art> images = pickImages();
    const engine::ArtSet prepared(images, camera.pixelsPerUnit());
    scatterSprites(images);

    const auto playFrame = [&] {
        game.step();
        display.draw();
    };
    for (int frame = 0; frame < warmUpFrames; ++frame) {
        playFrame();
    }

    // Sized before the allocations are first counted, so the list's own memory is not among them.
    std::vector<double> frameTimes(measuredFrames);
    int drawCalls = 0;
    int undrawn = 0;
    const long allocationsBefore = allocationCount();
    for (double& frameTime : frameTimes) {
        frameTime = millisecondsOf(playFrame);
        drawCalls = std::max(drawCalls, display.stats().drawCalls);
        // The worst frame is kept: 998 quads in a single frame give 2, above the limit of 0.
        undrawn = std::max(undrawn, spriteCount - display.stats().quads);
    }
    // Taken before the figures are built, because `percentile` copies the samples and would add
    // allocations.
    const long allocations = allocationCount() - allocationsBefore;

    return {{"draw calls, 1000 sprites of 50 images", static_cast<double>(drawCalls), 4},
            {"sprites left undrawn", static_cast<double>(undrawn), 0},
            {"frame, median", percentile(frameTimes, 0.5), 16.7, "ms"},
            {"frame, p99", percentile(frameTimes, 0.99), 16.7, "ms"},
            {"heap allocations in steady frames", static_cast<double>(allocations), 0}};
}
