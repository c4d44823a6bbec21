// A template, scene or data asset laid over the game's content, as the loader reads it.
#include "engine/templates/Templates.h"
#include "core/text/Text.h"
#include "fuzz/targets/Stage.h"
#include "fuzz/targets/Targets.h"

namespace fuzz {

void templates(std::string_view input) {
    Stage stage;
    stage.content.write("Fuzz/Input.xml", input);
    engine::templates().check("Fuzz/Input");
    // Whatever is wrong is the file's fault, and its author must be able to find it.
    for (const std::string& error : stage.log.errors) {
        constexpr std::string_view place = "Fuzz/Input.xml:";
        expect(error.starts_with(place) && error.size() > place.size() && text::isDigit(error[place.size()]),
               "a fault of a template names its file and line: " + error);
    }
}

} // namespace fuzz
