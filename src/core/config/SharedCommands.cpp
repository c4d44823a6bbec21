/*
 * Holds the handlers of the general configuration commands and a table that hands them to the
 * dispatcher by name. Each handler gets one row, whose field 0 is the command's name and whose
 * arguments start at 1. Most of them write to the environment; `run` sends a whole command block
 * back through the same dispatcher. Some handlers mark a malformed row with an error, while others
 * leave it without effect.
 */
#include "core/config/SharedCommands.h"

#include "core/config/CommandDispatch.h"
#include "core/config/ConfigurationController.h"
#include "core/config/EnvironmentController.h"
#include "core/config/Randomness.h"
#include "core/notifications/NotificationServer.h"
#include "core/random/OrvelRandom.h"
#include "core/text/Numbers.h"

namespace SharedCommands {
namespace {

using Environment = EnvironmentController;

/// Stores the argument at `valueIndex` under the row's first argument, with `keyPrefix` before it.
void store(const Command& row, std::string_view keyPrefix, int valueIndex = 2) {
    if (row.hasArg(1)) {
        // A row that names a key without a value still reaches the environment, with no value
        // rather than an empty text.
        Environment::addEnvironmentValueForKey(row.hasArg(valueIndex) ? std::optional(row[valueIndex])
                                                                      : std::nullopt,
                                               fmt::format("{}{}", keyPrefix, row[1]));
    }
}

void setEnv(Command& row) {
    store(row, "");
}

void run(Command& row) {
    if (!checkArgCount(row, 2)) {
        return;
    }
    if (const CommandBlock* block = ConfigurationController::instance()->commandBlockWithKey(row[1])) {
        CommandDispatch::dispatcher().processCommandBlock(*block);
    } else {
        ZDebug::LogError("[SharedCommands] Cannot find script: {}", row[1]);
        row.setError("Cannot find script: " + row[1]);
    }
}

void setArgs(Command& row) {
    for (int index = 1; row.hasArg(index); ++index) {
        // The names count from 0 and the arguments from 1, so "setArgs a b" stores a as argv0 and
        // b as argv1.
        Environment::addEnvironmentValueForKey(row[index], fmt::format("argv{}", index - 1));
    }
}

void setExternalURL(Command& row) {
    // Comes before any argument is read, so the key and the address are both taken from the
    // recapitalized row.
    row.recapitalize();
    const EnvironmentMarketplace marketplace = Environment::marketplace();
    if (marketplace <= EnvironmentMarketplace::Amazon) {
        // The row has one column per marketplace, in the order of the enumeration: value 0 reads
        // argument 2, value 1 reads argument 3. Reordering the enumeration would shift the columns
        // of existing rows.
        store(row, "", 2 + static_cast<int>(marketplace));
    } else if (row.hasArg(1)) {
        Environment::addEnvironmentValueForKey("", row[1]);
    }
}

void enableSystem(Command& row) {
    // One row sets all three stages, in the order editor, development, release; it cannot change
    // one and leave the others.
    if (row.hasArg(1)) {
        Environment::enableSystem(row[1], Environment::PRODUCTION_STAGE_EDITOR, row.boolForArg(2));
        Environment::enableSystem(row[1], Environment::PRODUCTION_STAGE_DEV, row.boolForArg(3));
        Environment::enableSystem(row[1], Environment::PRODUCTION_STAGE_RELEASE, row.boolForArg(4));
    }
}

void postNotification(Command& row) {
    if (checkArgCount(row, 2)) {
        NotificationServer::postNotification(row[1], row.hasArg(2) ? engine::Value(row[2]) : engine::Value());
    }
}

void roll(Command& row) {
    // Exactly the name, the dice and the key. The count is tested first, so the arguments are read
    // only when they exist.
    if (row.argCount() != 3 || !Randomness::rollWithDice(row[1], row[2])) {
        row.setError("syntax error");
    }
}

void randomRange(Command& row) {
    if (row.hasArg(3)) {
        const float value = OrvelRandom::Range(row.floatForArg(1), row.floatForArg(2));
        Environment::addEnvironmentValueForKey(text::general(value), row[3]);
    }
}

// Several names share `setEnv`, so the array commands store their second argument as plain text
// like the rest. "echo" has an empty handler, which keeps the name known to the dispatcher.
constexpr std::pair<std::string_view, void (*)(Command&)> commands[] = {
    {"run", run},
    {"setArgs", setArgs},
    {"setExternalURL", setExternalURL},
    {"setEnv", setEnv},
    {"setGlobal", setEnv},
    {"setConfig", setEnv},
    {"setConfigStringArray", setEnv},
    {"setConfigIntArray", setEnv},
    {"setConfigFloatArray", setEnv},
    {"enableSystem", enableSystem},
    {"clearEnvCache", [](Command&) { Environment::clearCache(); }},
    {"setVolume", [](Command& row) { store(row, "sound volume "); }},
    {"setSound", [](Command& row) { store(row, "sound key "); }},
    {"postNotification", postNotification},
    {"echo", [](Command&) {}},
    {"roll", roll},
    {"randomRange", randomRange},
};

} // namespace

void registerSharedCommands() {
    for (const auto& [name, handler] : commands) {
        CommandDispatch::dispatcher().registerFunction(name, handler);
    }
}

bool checkArgCount(Command& row, int minimum) {
    if (row.argCount() < minimum) {
        row.setError("Syntax error");
        return false;
    }
    return true;
}

} // namespace SharedCommands
