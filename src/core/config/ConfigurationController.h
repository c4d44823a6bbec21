#pragma once

#include "core/collections/OrderedMap.h"
#include "core/config/CommandBlock.h"
#include "core/objects/SingletonBehaviour.h"

/// Loads and keeps the command blocks of the built-in configuration.
class ConfigurationController : public SingletonBehaviour<ConfigurationController> {
public:
    /// Copies the build constants into the environment and reads the blocks. A file with any fault gives
    /// none.
    void bootstrap();

    /// Null when there is no block of exactly this name.
    const CommandBlock* commandBlockWithKey(std::string_view name) const { return blocks.find(name); }

    static constexpr std::string_view configResourceLocation() { return "Config/config.json"; }
    static constexpr std::string_view configDownloadTimeResourceLocation() {
        return "Config/configDownloadTime.txt";
    }

    /// Reads the file again, for every row of the command `name`.
    static std::vector<Command> hackParse(std::string_view name);

private:
    OrderedMap<CommandBlock> blocks;
};
