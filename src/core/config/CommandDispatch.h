#pragma once

#include "core/collections/OrderedMap.h"
#include "core/config/CommandBlock.h"
#include "engine/base/Ref.h"

/// Hands each row of the configuration to the handler of its name. A row without a handler is skipped.
class CommandDispatch {
public:
    using Handler = std::function<void(Command&)>;

    static CommandDispatch& dispatcher();

    /// Names ignore case, and a later handler replaces an earlier one.
    void registerFunction(std::string_view name, Handler handler);

    /// With a method of a component: `registerFunction("defineMission", *this, &Missions::define)`.
    template <std::derived_from<engine::Tracked> Self, class Method>
    void registerFunction(std::string_view name, Self& owner, Method method) {
        registerFunction(name,
                         engine::whileAlive(owner, [&owner, method](Command& row) { (owner.*method)(row); }));
    }

    void clearCommandRegistry() { commands.clear(); }

    /// Runs the block of the configuration file that has exactly this name.
    static void runBlock(std::string_view name);
    /// Registers the shared commands and runs the block "bootstrap".
    static void bootstrapScripts();

    /// Runs one row, given as its fields between tabs.
    void runCommand(std::string_view line);
    void runCommands(std::span<const std::string> lines);
    void splitAndExecute(std::string_view lines);

    /// A block that is running already is refused, since it would never end. Blocks that run others many
    /// times over would take as long, so a block and all that it runs stop after `mostRows` rows.
    void processCommandBlock(const CommandBlock& block);
    /// True when a handler ran.
    bool executeCommand(Command& row);

    /// Far beyond the few hundred that the game's own configuration runs at its boot.
    static constexpr int mostRows = 10'000;

private:
    CaseBlindMap<Handler> commands;
    std::vector<const CommandBlock*> runningBlocks;
    /// Of the outermost block that is running; -1 once it has run out and said so.
    int rowsLeft = 0;
};
