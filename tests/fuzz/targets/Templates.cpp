// A template, scene or data asset laid over the game's content, as the loader reads it.
#include "engine/templates/Templates.h"
#include "core/text/Text.h"
#include "fuzz/targets/Stage.h"
#include "fuzz/targets/Targets.h"

namespace fuzz {
namespace {

/// Such as "Fuzz/Input.xml:12: ...". The file may be another that this one includes, such as the developer
/// tools, whose components only a development build knows.
bool namesFileAndLine(std::string_view error) {
    constexpr std::string_view extension = ".xml:";
    const std::size_t end = error.find(extension);
    if (end == std::string_view::npos || end == 0 || text::contains(error.substr(0, end), " ")) {
        return false;
    }
    const std::string_view rest = error.substr(end + extension.size());
    return !rest.empty() && text::isDigit(rest.front());
}

} // namespace

void templates(std::string_view input) {
    Stage stage;
    stage.content.write("Fuzz/Input.xml", input);
    engine::templates().check("Fuzz/Input");
    // Whatever is wrong is a file's fault, and its author must be able to find it.
    for (const std::string& error : stage.log.errors) {
        expect(namesFileAndLine(error), "a fault of a template names its file and line: " + error);
    }
}

} // namespace fuzz
