#include "core/files/SystemHelper.h"
#include "core/logging/ZDebug.h"
#include "platform/Platform.h"

#include <iomanip>
#include <sstream>

namespace SystemHelper {

std::string runTimeArgForFlag(std::string_view flag, std::string_view defaultValue) {
    const std::vector<std::string> arguments = platform::operatingSystem().commandLine();
    const auto found = std::ranges::find(arguments, flag);
    const auto first = found == arguments.end() ? found : found + 1;
    const auto last =
        std::find_if(first, arguments.end(), [](const auto& word) { return word.starts_with('-'); });
    if (first == last) {
        return std::string(defaultValue);
    }
    return text::replace(text::join(std::span(first, last), " "), "\"", "");
}

void openInFinder(const std::string& path) {
    try {
        const platform::ProgramResult result =
            platform::operatingSystem().run({"xdg-open", "file://" + path});
        if (result.exitCode != 0) {
            throw std::runtime_error(result.errors);
        }
    } catch (const std::runtime_error& error) {
        ZDebug::LogGreen("Somehting bad! {}", error.what());
    }
}

std::string runCommandAndWaitForExit(const std::string& command, std::string_view args,
                                     const std::string& workingDirectory) {
    ZDebug::Log("runCommand: {} {}", command, args);
    std::vector<std::string> arguments = {command};
    std::istringstream words{std::string(args)};
    for (std::string word; words >> std::quoted(word);) {
        arguments.push_back(word);
    }
    try {
        const platform::ProgramResult result = platform::operatingSystem().run(arguments, workingDirectory);
        return result.exitCode == 0 ? result.output : "[1]" + result.errors;
    } catch (const std::runtime_error& error) {
        return std::string("[1]") + error.what();
    }
}

} // namespace SystemHelper
