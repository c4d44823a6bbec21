/*
 * Gives out handles to shared records of SVG files, looked up by path in a map kept as a service.
 * The constructor, `read` and `checked` go through one lookup, so two handles made from the same
 * path hold the same pointer and compare equal. They differ in what they do with a fault: the
 * constructor logs it, the other two throw it. The getters answer empty values for a handle to no
 * art.
 */
#include "engine/render/Art.h"

#include "engine/base/Services.h"
#include "engine/render/ArtFile.h"
#include "engine/resources/Resources.h"

#include <stdexcept>

namespace engine {
namespace {

struct ArtLibrary {
    std::map<std::string, std::shared_ptr<ArtFile>, std::less<>> files;
};

/// Points `file` at the art. Answers its fault, but only to the first who asks for that path.
std::string_view open(std::string_view path, std::shared_ptr<ArtFile>& file) {
    auto& files = service<ArtLibrary>().files;
    if (path.empty()) {
        file = nullptr;
        return {};
    }
    if (const auto known = files.find(path); known != files.end()) {
        file = known->second;
        return {};
    }
    // Stored even when it has a fault, so a bad file is read once and later handles share its
    // placeholder extent.
    file = std::make_shared<ArtFile>(path);
    files.emplace(path, file);
    // The view stays valid because the map keeps the record alive.
    return file->fault;
}

} // namespace

Art::Art(std::string_view path) {
    if (const std::string_view fault = open(path, file); !fault.empty()) {
        log::write(log::Level::Error, fault);
    }
}

void Art::read(const FieldSource& source) {
    if (const std::string_view fault = open(source.text(), file); !fault.empty()) {
        throw std::invalid_argument(std::string(fault));
    }
}

Art Art::checked(std::string_view path) {
    Art art;
    if (const std::string_view fault = open(path, art.file); !fault.empty()) {
        throw std::invalid_argument(std::string(fault));
    }
    return art;
}

bool Art::exists(std::string_view path) {
    return resources::locate(std::string(path) + ".svg").has_value();
}

std::vector<Art> Art::inFolder(std::string_view folder) {
    const std::vector<std::string> paths = resources::list(folder, ".svg");
    return {paths.begin(), paths.end()};
}

std::string_view Art::path() const {
    return file ? file->path : std::string_view();
}

Box Art::box() const {
    return file ? file->box : Box();
}

Box Art::worldBox() const {
    // An extent 100 file units wide is 2 world units wide.
    return {box().min / unitsPerWorldUnit, box().max / unitsPerWorldUnit};
}

Margins Art::borders() const {
    return file ? file->borders : Margins();
}

bool Art::isSliced() const {
    // No border is negative, as `readBorders` refuses those, so the sum is positive exactly when
    // some border is.
    const auto [left, top, right, bottom] = borders();
    return left + top + right + bottom > 0;
}

} // namespace engine
