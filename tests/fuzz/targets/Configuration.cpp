// The configuration file laid over the game's, its blocks run through the dispatcher with the shared
// commands, and the settings that they store read back in every form the game reads settings in.
#include "core/config/CommandDispatch.h"
#include "core/config/ConfigurationController.h"
#include "core/config/EnvironmentController.h"
#include "core/config/SharedCommands.h"
#include "core/json/GenericsJSONParser.h"
#include "fuzz/targets/Stage.h"
#include "fuzz/targets/Targets.h"

namespace fuzz {
namespace {

void readSetting(std::string_view key) {
    using Environment = EnvironmentController;
    Environment::intForKey(key);
    Environment::floatForKey(key);
    Environment::doubleForKey(key);
    Environment::boolForKey(key);
    Environment::stringListForKey(key);
    Environment::intListForKey(key);
    Environment::floatListForKey(key);
    Environment::doubleListForKey(key);
    Environment::colorForKey(key);
    Environment::evaluateString(Environment::stringForKey(key));
}

/// The names of the blocks that the file holds, and the fields of its rows, as far as they are texts.
void collect(const JsonValue& file, std::vector<std::string>& blocks, std::vector<std::string>& fields) {
    const JsonObject* object = file.asObject();
    if (!object) {
        return;
    }
    for (const auto& [name, rows] : *object) {
        blocks.push_back(name);
        for (const JsonValue& row : rows.asArray() ? *rows.asArray() : JsonArray()) {
            for (const JsonValue& field : row.asArray() ? *row.asArray() : JsonArray()) {
                fields.push_back(field.toText());
            }
        }
    }
}

} // namespace

void configuration(std::string_view input) {
    Stage stage;
    stage.content.write(std::string(ConfigurationController::configResourceLocation()), input);
    engine::Object::create("Configuration").add<ConfigurationController>().bootstrap();
    SharedCommands::registerSharedCommands();

    std::vector<std::string> blocks;
    std::vector<std::string> fields;
    collect(GenericsJSONParser::JsonDecode(input), blocks, fields);
    for (const std::string& block : blocks) {
        CommandDispatch::runBlock(block);
    }
    for (const std::string& field : fields) {
        Command::lexToken(field);
        readSetting(field);
    }
    // The console hands the dispatcher lines of its own.
    CommandDispatch::dispatcher().splitAndExecute(input);
}

} // namespace fuzz
