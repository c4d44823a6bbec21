/*
 * Declares the options that programs share and parses the command line into them. addSharedOptions
 * ties each option to a variable of the caller, and parseCommandLine then fills those variables
 * and turns the outcome into an exit code. The options must be added before parsing, and the
 * caller's variables must live until it is done.
 */
#include "app/CommandLine.h"

#include "core/config/BuildTimeConfigs.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace {

constexpr int smallestSide = 100;
constexpr int largestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // All of the text has to be the number: `540px` stops early and is refused, as are an empty
    // text and a number too large for an int.
    const bool sound = error == std::errc() && end == text.data() + text.size();
    return sound && side >= smallestSide && side <= largestSide ? std::optional(side) : std::nullopt;
}

/// The fault in a backend's address; empty when it has none.
std::string backendUrlFault(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme)) {
            const std::string_view rest = url.substr(scheme.size());
            // The host may not be missing, so a slash or a port straight after the scheme is
            // refused.
            const bool hasHost = !rest.empty() && rest.front() != '/' && rest.front() != ':';
            // A path is allowed, but a query or fragment is not, since the paths of requests are
            // appended to this address.
            if (hasHost && rest.find_first_of(" \t\r\n?#") == std::string_view::npos) {
                return {};
            }
        }
    }
    return "expected an address such as https://host:port";
}

} // namespace

glm::ivec2 parseScreenSize(std::string_view text) {
    // Splits at the first x, so `540x960x2` leaves `960x2` as the height, which parseSide refuses.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const std::optional<int> width = parseSide(text.substr(0, cross));
        const std::optional<int> height = parseSide(text.substr(cross + 1));
        if (width && height) {
            return {*width, *height};
        }
    }
    throw std::invalid_argument(fmt::format("'{}' is not a size such as 540x960, with sides from {} to {}",
                                            text, smallestSide, largestSide));
}

void addSharedOptions(CLI::App& program, GameOptions& options, glm::ivec2& screenSize) {
    program.set_version_flag("--version", program.get_name() + " " +
                                              Gen::Vantry::BuildTimeConfigs::configForKey("bundleVersion"));
    program.add_option("--data-dir", options.platform.dataFolder, "Keep the player's data in this folder")
        ->type_name("DIR");
    program
        .add_option_function<std::string>(
            "--size", [&screenSize](const std::string& text) { screenSize = parseScreenSize(text); },
            "The size of the window, such as 540x960")
        ->type_name("WxH");
    // CLI11 takes an empty string from a check as approval and any other text as the error to
    // show.
    program.add_option("--backend", options.backendUrl, "Use a shared server in place of the built-in one")
        ->type_name("URL")
        ->check(backendUrlFault);
}

std::optional<int> parseCommandLine(CLI::App& program, int argc, const char* const* argv) {
    constexpr int badUsage = 2;
    try {
        program.parse(argc, argv);
        // No value means that the program should go on; a number is the code to exit with.
        return std::nullopt;
    } catch (const CLI::Success& helpOrVersion) {
        return program.exit(helpOrVersion);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{0}: {1} (see {0} --help)\n", program.get_name(), fault.what());
        return badUsage;
    }
}
