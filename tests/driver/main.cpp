/*
 * Parses the options, then runs the script unless parsing yields an exit code.
 */
#include "driver/ScriptRunner.h"

int main(int argc, char** argv) {
    play::PlayOptions options;
    if (const std::optional<int> exitCode = options.parse(argc, argv)) {
        return *exitCode;
    }
    return play::runScript(options, argv);
}
