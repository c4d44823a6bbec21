#pragma once

class Command;

/// The commands that belong to no service: "run", "setConfig" and their like. docs/boot.md lists them.
namespace SharedCommands {

void registerSharedCommands();

/// Whether the row has `minimum` fields, its name included; if not, it is marked as a syntax error.
bool checkArgCount(Command& row, int minimum);

} // namespace SharedCommands
