#include "engine/templates/XmlFile.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Trees are walked recursively, so a file must not be able to exhaust the stack.
constexpr int deepestNesting = 100;

struct DepthLimit : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
        last = node;
        return depth() < deepestNesting;
    }

    pugi::xml_node last;
};

} // namespace

XmlFile::XmlFile(std::string filePath) : path(std::move(filePath)) {
    const std::optional<std::string> contents = resources::read(path);
    if (!contents) {
        log::error("{}: there is no such file", path);
        return;
    }
    text = *contents;
    const pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
    if (!result) {
        reportAt(result.offset, result.description());
        document.reset();
    } else if (DepthLimit limit; !document.traverse(limit)) {
        report(limit.last, "elements are nested too deeply");
        document.reset();
    }
}

void XmlFile::report(pugi::xml_node where, std::string_view message) const {
    reportAt(where.offset_debug(), message);
}

void XmlFile::reportAt(std::ptrdiff_t offset, std::string_view message) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    log::error("{}:{}: {}", path, 1 + std::count(text.begin(), end, '\n'), message);
}

} // namespace engine
