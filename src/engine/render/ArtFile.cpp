/*
 * Learns an SVG file's extent and borders from its root element, and draws the file into bitmaps
 * when asked. What is wrong with a file's contents is kept as text while reading, so the record
 * stays usable with its default extent, whereas problems in drawing are thrown. A whole picture
 * and a band of rows are drawn by the same method, which opens the file anew on each call and lets
 * cairo write straight into the caller's pixels. The file's y runs down and the engine's runs up,
 * so y changes sign on the way in and again on the way out.
 */
#include "engine/render/ArtFile.h"

#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

// The deleter is a stateless lambda type, so none has to be passed in, and `unique_ptr` does not
// call it for a null handle.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;

// Takes ownership of `error`. The exception copies the message before unwinding frees it.
[[noreturn]] void throwError(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error ? error->message : "it cannot be drawn");
}

Box readViewBox(std::string text) {
    std::ranges::replace(text, ',', ' ');
    if (pieces(text).size() != 4) {
        throw std::invalid_argument("it needs a viewBox of four numbers");
    }
    const std::vector<float> view = parseNumbers(text, 4, 4);
    // The top edge in the file becomes the maximum here: a viewBox of "-10 -20 40 60" gives a
    // minimum of (-10, -40) and a maximum of (30, 20).
    const Box box{{view[0], -view[1] - view[3]}, {view[0] + view[2], -view[1]}};
    // The product is not finite when a side is infinite or not a number, or when the area
    // overflows a float.
    if (box.isEmpty() || !std::isfinite(box.size().x * box.size().y)) {
        throw std::invalid_argument("its viewBox is empty");
    }
    return box;
}

Margins readBorders(std::string_view text, Vec2 size) {
    const Margins borders = Margins::parse(text);
    // Opposite borders may use up the whole side: 30 and 34 still fit a width of 64.
    if (std::min({borders.left, borders.top, borders.right, borders.bottom}) < 0 ||
        borders.left + borders.right > size.x || borders.top + borders.bottom > size.y) {
        throw std::invalid_argument("its data-slice does not fit its viewBox");
    }
    return borders;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The iterators read the buffer and leave the stream's state alone, so reaching the end does
    // not count as a failure here, but a file that did not open does.
    if (!file) {
        throw std::runtime_error("it cannot be read");
    }
    return text;
}

/// The text of an SVG file whose root shows only `viewBox` of it, written as the attribute is.
std::string showingOnly(std::string text, std::string_view viewBox) {
    // The parser writes into the buffer it is given, so it gets a copy, and only a position and a
    // length are carried back to the untouched text.
    std::string parsed = text;
    pugi::xml_document document;
    // Minimal parsing leaves each value where it was in the text.
    if (!document.load_buffer_inplace(parsed.data(), parsed.size(), pugi::parse_minimal)) {
        throw std::runtime_error("it is no longer well formed");
    }
    const char* value = document.child("svg").attribute("viewBox").value();
    // This has to come before the subtraction below: for an absent attribute pugixml answers an
    // empty string that lies outside `parsed`.
    if (*value == '\0') {
        throw std::runtime_error("it has lost its viewBox");
    }
    // The parser has ended the value with a zero in the copy, so `strlen` gives its length in the
    // text too.
    text.replace(static_cast<std::size_t>(value - parsed.data()), std::strlen(value), viewBox);
    return text;
}

} // namespace

ArtFile::ArtFile(std::string_view artPath) : path(artPath) {
    try {
        readRoot();
    } catch (const std::invalid_argument& problem) {
        fault = fmt::format("Cannot load {}.svg: {}", path, problem.what());
    }
}

void ArtFile::readRoot() {
    const std::optional<std::string> text = resources::read(path + ".svg");
    if (!text) {
        throw std::invalid_argument("there is no such file");
    }
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text->data(), text->size(), pugi::parse_minimal); !result) {
        const auto line = std::ranges::count(std::string_view(*text).substr(0, result.offset), '\n') + 1;
        throw std::invalid_argument(fmt::format("line {}: {}", line, result.description()));
    }
    const pugi::xml_node root = document.child("svg");
    // An absent root or attribute reads as an empty text, so it is refused by `readViewBox` and
    // needs no check here.
    const Box extent = readViewBox(root.attribute("viewBox").value());
    borders = readBorders(root.attribute("data-slice").as_string("0"), extent.size());
    isSolid = root.attribute("data-solid").as_bool();
    // Set only after the borders have passed, so a file with a bad `data-slice` keeps the default
    // extent.
    box = extent;
    bytes = text->size();
    pathOnDisk = resources::locate(path + ".svg").value_or("");
}

Bitmap ArtFile::rasterise(Pixels size) const {
    if (!fault.empty()) {
        return placeholder(size);
    }
    Bitmap bitmap(size);
    rasteriseRows(bitmap, 0, size.y);
    return bitmap;
}

void ArtFile::rasteriseRows(Bitmap& into, int first, int count) const {
    const Pixels size = into.size;
    // The extent fills whole pixels exactly, so that art which reaches its edge is opaque right up to it.
    const Vec2 scale = Vec2(size) / box.size();
    // In file units: at a scale of 4, 128 rows are 32 units high.
    const RsvgRectangle shown{0, 0, box.size().x, count / scale.y};

    // A handle is not to be shared between threads. Rows are drawn from a root that shows only them, since
    // the layers that group opacity and clipping draw in are as large as what the root shows.
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(
        count == size.y ? rsvg_handle_new_from_file(pathOnDisk.c_str(), &error) : [&] {
            // The top edge in the file's own direction is `-box.max.y`. At a scale of 4, row 128
            // starts 32 units below it.
            const std::string rows = fmt::format("{} {} {} {}", box.min.x, -box.max.y + first / scale.y,
                                                 shown.width, shown.height);
            const std::string text = showingOnly(readFile(pathOnDisk), rows);
            return rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(),
                                             &error);
        }());
    if (!svg) {
        throwError(error);
    }

    // Cairo draws into the bitmap's own memory, starting at the band's first row, with 4 bytes to
    // a pixel. Bands that do not overlap therefore write to different memory.
    auto* const firstRow = reinterpret_cast<unsigned char*>(&into.at(0, first));
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(firstRow, CAIRO_FORMAT_ARGB32, size.x, count, size.x * 4));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    cairo_scale(context.get(), scale.x, scale.y);
    if (!rsvg_handle_render_document(svg.get(), context.get(), &shown, &error)) {
        throwError(error);
    }
    // Makes sure that all drawing has reached the bitmap before the caller reads it.
    cairo_surface_flush(surface.get());
}

Bitmap ArtFile::placeholder(Pixels size) {
    constexpr std::uint32_t magenta = 0xFFFF00FF;
    constexpr std::uint32_t black = 0xFF000000;
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Gives four by four checks at any size: 16 pixels wide, x = 5 falls in column 5 * 4 /
            // 16 = 1, which is black in the top row. A side of zero runs no inner loop, so nothing
            // is divided by it.
            bitmap.at(x, y) = (x * 4 / size.x + y * 4 / size.y) % 2 == 0 ? magenta : black;
        }
    }
    return bitmap;
}

} // namespace engine
