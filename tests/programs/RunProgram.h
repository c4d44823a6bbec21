/*
 * Runs a program from the bin folder beside the program folder and returns the result that the
 * operating system layer reports; `env -u` takes the display variables out of the child's
 * environment first.
 */
#pragma once

#include "platform/device/OperatingSystem.h"

/// Runs one of the built programs, with no display.
inline platform::ProgramResult runProgram(const std::string& name, const std::vector<std::string>& arguments,
                                          const std::string& workingFolder = {}) {
    platform::OperatingSystem system;
    std::vector<std::string> command{
        "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR", "-u", "SDL_VIDEODRIVER"};
    command.push_back(system.programFolder() + "/../bin/" + name);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return system.run(command, workingFolder);
}
