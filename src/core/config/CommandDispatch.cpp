/*
 * Finds the handler for each row of a block and runs the rows in order. Named blocks come from the
 * configuration, while loose lines are first wrapped in a block called "adhoc"; both end in
 * processCommandBlock. Handlers may start further blocks, so the list of running blocks and the
 * row budget are shared by the whole nest.
 */
#include "core/config/CommandDispatch.h"

#include "core/config/ConfigurationController.h"
#include "core/config/SharedCommands.h"

#include <utility>

CommandDispatch& CommandDispatch::dispatcher() {
    return engine::service<CommandDispatch>();
}

void CommandDispatch::registerFunction(std::string_view name, Handler handler) {
    commands.set(name, std::move(handler));
}

void CommandDispatch::runBlock(std::string_view name) {
    const auto configuration = ConfigurationController::instance();
    if (!configuration) {
        ZDebug::LogError("[CommandDispatch] ConfigurationController.instance is null");
    } else if (const CommandBlock* block = configuration->commandBlockWithKey(name)) {
        dispatcher().processCommandBlock(*block);
    } else {
        ZDebug::LogError("[CommandDispatch] Cannot find command: {}", name);
    }
}

// The handlers must be there before the block runs, since rows without one are skipped without a
// message.
void CommandDispatch::bootstrapScripts() {
    SharedCommands::registerSharedCommands();
    runBlock("bootstrap");
}

void CommandDispatch::runCommand(std::string_view line) {
    processCommandBlock({"adhoc", {Command::fromLine(line)}});
}

void CommandDispatch::runCommands(std::span<const std::string> lines) {
    CommandBlock block{"adhoc", {}};
    for (const std::string& line : lines) {
        block.addCommand(line);
    }
    processCommandBlock(block);
}

void CommandDispatch::splitAndExecute(std::string_view lines) {
    runCommands(text::split(lines, "\n"));
}

void CommandDispatch::processCommandBlock(const CommandBlock& block) {
    // Blocks are compared by address, not by name, so one "adhoc" block may run another. Only the
    // row budget ends a chain of those.
    if (std::ranges::count(runningBlocks, &block) > 0) {
        ZDebug::LogError("[CommandDispatch] The block '{}' runs itself", block.blockKey);
        return;
    }
    if (ZDebug::LogSeaFoam.isOpen()) {
        ZDebug::LogSeaFoam("processCommandBlock {}", block.ToString());
    }
    // Only the outermost block refills the budget; a nested one spends what is left.
    if (runningBlocks.empty()) {
        rowsLeft = mostRows;
    }
    // Only the address is kept, so the block must stay in place until its last row has run.
    runningBlocks.push_back(&block);
    // Each handler gets a copy, so that the block is as written when it runs again.
    for (Command row : block.commandList) {
        // After 10,000 rows the count is 0, so the next row logs and sets it to -1. The enclosing
        // blocks then find -1 and stop silently.
        if (rowsLeft <= 0) {
            // Once, for the outermost block, however many blocks the end of the budget stops.
            if (std::exchange(rowsLeft, -1) == 0) {
                ZDebug::LogError(
                    "[CommandDispatch] The block '{}' runs over {} rows, so the rest are skipped",
                    runningBlocks.front()->blockKey, mostRows);
            }
            break;
        }
        --rowsLeft;
        engine::log::exceptionsOf(block.blockKey, [&] {
            if (executeCommand(row) && !row.success()) {
                ZDebug::LogYellow("Command Failed: {}", row.error());
            }
        });
    }
    // A block left in the list would be refused at its next run, and the budget would not be
    // refilled.
    runningBlocks.pop_back();
}

bool CommandDispatch::executeCommand(Command& row) {
    // A copy, because a handler may register others.
    const Handler handler = commands.valueOr(row.commandName(), nullptr);
    if (row.commandName().empty() || !handler) {
        return false;
    }
    handler(row);
    return true;
}
