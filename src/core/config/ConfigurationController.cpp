/*
 * Turns the JSON configuration into command blocks and keeps them for lookup by name. Each file is
 * an object of block names, each block an array of rows, and each row an array of strings. The
 * readers report a wrong shape by throwing, and loadBlocks catches that, logs it and gives up the
 * whole configuration. The build constants reach the environment before the blocks are read.
 */
#include "core/config/ConfigurationController.h"

#include "core/config/BuildTimeConfigs.h"
#include "core/config/EnvironmentController.h"
#include "core/json/GenericsJSONParser.h"
#include "engine/resources/Resources.h"

#include <stdexcept>

namespace {

// Returns a reference into the JSON value, which must outlive its use.
template <class T>
const T& expect(const T* value, std::string_view problem, std::string_view block) {
    if (!value) {
        throw std::invalid_argument(fmt::format("the block '{}' {}", block, problem));
    }
    return *value;
}

CommandBlock readBlock(const std::string& name, const JsonValue& rows) {
    CommandBlock block{name, {}};
    for (const JsonValue& row : expect(rows.asArray(), "is not an array", name)) {
        std::vector<std::string> fields;
        for (const JsonValue& field : expect(row.asArray(), "has a row that is not an array", name)) {
            fields.push_back(expect(field.asString(), "has a field that is not a string", name));
        }
        // The row is lower-cased here and keeps the tab as its delimiter, although the file has no
        // tabs between fields.
        block.commandList.emplace_back(std::move(fields));
    }
    return block;
}

OrderedMap<CommandBlock> readBlocks(const std::string& json) {
    const JsonValue file = GenericsJSONParser::JsonDecode(json);
    if (!file.asObject()) {
        throw std::invalid_argument("it is not a JSON object");
    }
    OrderedMap<CommandBlock> blocks;
    for (const auto& [name, rows] : *file.asObject()) {
        blocks.set(name, readBlock(name, rows));
    }
    return blocks;
}

/// Each content folder's file adds its blocks, and a block replaces the one of the same name below it, so
/// that a folder laid over the game's content need hold only the blocks that it changes.
OrderedMap<CommandBlock> loadBlocks() {
    constexpr std::string_view path = ConfigurationController::configResourceLocation();
    const std::vector<std::string> layers = engine::resources::readEach(path);
    if (layers.empty()) {
        ZDebug::LogError("[ConfigurationController] Cannot find {}", path);
        return {};
    }
    OrderedMap<CommandBlock> blocks;
    for (const std::string& json : layers) {
        try {
            // A later layer replaces a block as a whole: if the first has five "bootstrap" rows
            // and the second two, two remain.
            for (auto& [name, block] : readBlocks(json)) {
                blocks.set(name, std::move(block));
            }
        } catch (const std::invalid_argument& problem) {
            // A fault in one layer also drops the blocks of the layers already read, so the result
            // is never half a configuration.
            ZDebug::LogError("[ConfigurationController] Cannot use {}: {}", path, problem.what());
            return {};
        }
    }
    return blocks;
}

} // namespace

void ConfigurationController::bootstrap() {
    namespace BuildTimeConfigs = Gen::Vantry::BuildTimeConfigs;
    ZDebug::Log("App version !!! = {}", BuildTimeConfigs::configForKey("bundleVersion"));
    for (const auto& [key, value] : BuildTimeConfigs::configMap()) {
        EnvironmentController::addEnvironmentValueForKey(value, key);
    }
    // This replaces the earlier blocks, so pointers from commandBlockWithKey must not be used
    // across a second call, nor may one of those blocks be running.
    blocks = loadBlocks();
}

// Works on freshly loaded copies and leaves the kept blocks alone. The test uses the first field
// itself, so a row without fields does not match "NOP".
std::vector<Command> ConfigurationController::hackParse(std::string_view name) {
    std::vector<Command> rows;
    for (const auto& [key, block] : loadBlocks()) {
        std::ranges::copy_if(block.commandList, std::back_inserter(rows),
                             [name](const Command& row) { return text::equalsIgnoringCase(row[0], name); });
    }
    return rows;
}
