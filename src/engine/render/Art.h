#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FieldSource;
struct ArtFile;
struct Margins;

/// A cheap handle to an SVG file of the content, named by its path without ".svg"; or to none.
///
/// The viewBox is the art's extent and the origin is its pivot. A missing or malformed file is logged once
/// and shows as a placeholder.
class Art {
public:
    /// How many of the file's units make one world unit. In the interface one of them is one canvas unit.
    static constexpr float unitsPerWorldUnit = 50;

    Art() = default;
    Art(std::nullptr_t) {}
    /// An empty path gives none.
    explicit Art(std::string_view path);
    void read(const FieldSource& source);
    /// For a reader that names the place of its faults, such as a template's: throws `std::invalid_argument`
    /// where the constructor would log.
    static Art checked(std::string_view path);

    static bool exists(std::string_view path);
    /// All the art under a folder, at any depth.
    static std::vector<Art> inFolder(std::string_view folder);

    explicit operator bool() const { return file != nullptr; }
    bool operator==(const Art&) const = default;

    std::string_view path() const;
    /// The last part of the path.
    std::string_view name() const { return path().substr(path().rfind('/') + 1); }

    /// The extent round the pivot in the file's units, y up.
    Box box() const;
    Vec2 size() const { return box().size(); }
    /// The same in world units.
    Box worldBox() const;

    /// The borders that keep their size when the art is stretched, from `data-slice` on the root element.
    Margins borders() const;
    bool isSliced() const;

private:
    friend class ArtSet;
    friend class Atlas;

    std::shared_ptr<ArtFile> file;
};

} // namespace engine
