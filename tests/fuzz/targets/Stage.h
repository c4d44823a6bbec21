#pragma once

#include "app/GameTypes.h"
#include "core/logging/ZDebug.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "support/SourceFolder.h"
#include "support/TestPlatform.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace fuzz {

/// Prints nothing while it lives, unless ORVEL_FUZZ_LOG is set, and keeps the errors that are logged.
class QuietLog {
public:
    QuietLog() {
        if (!std::getenv("ORVEL_FUZZ_LOG")) {
            engine::log::printNothing();
        } else {
            engine::log::printFrom(engine::log::Level::Info);
        }
    }
    ~QuietLog() { engine::log::printFrom(engine::log::Level::Warning); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

    std::vector<std::string> errors;

private:
    engine::log::Listener listener{[this](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Error) {
            errors.emplace_back(text);
        }
    }};
};

/// The one engine that inputs share while no `Stage` has one of its own.
inline std::unique_ptr<engine::Engine>& keptEngine() {
    // Never destroyed, so that it outlives every static that its objects may use on the way out.
    static auto& kept = *new std::unique_ptr<engine::Engine>();
    return kept;
}

/// The running game's ground for a reader that needs it: the platform on an empty data folder, the engine
/// over the game's content and a folder laid over it, and every game type.
struct Stage {
    Stage() {
        registerGameTypes();
        ZDebug::SetLogLevel(ZDebug::LogLevel::All);
    }

    /// There is one engine at a time.
    [[no_unique_address]] struct EndKeptEngine {
        EndKeptEngine() { keptEngine().reset(); }
    } endKeptEngine;
    QuietLog log;
    /// The same device on every input, so that what one input makes of it another makes the same.
    TestPlatform testPlatform{"fuzz-device"};
    TemporaryFolder content;
    engine::Engine runningEngine{{sourcePath("content"), content.path().string()}};
};

/// The running game's ground for a reader whose input is not content, which a new input finds as a new stage
/// would be, but for what has been read of the content: one engine serves every input and keeps the
/// registered types and the parsed templates. Each input gets a platform on a new data folder, with the
/// clock back at its start, and the engine resets when the input ends, so that every object, routine, timer
/// and engine service of the input ends with it. Static state of the game must also end with the engine's
/// services, which the readers' test checks by running each input after each other one.
class KeptStage {
public:
    KeptStage() : runningEngine(kept()) { ZDebug::SetLogLevel(ZDebug::LogLevel::All); }
    ~KeptStage() { runningEngine.reset(); }
    KeptStage(const KeptStage&) = delete;
    KeptStage& operator=(const KeptStage&) = delete;

    QuietLog log;
    /// The same device on every input, so that what one input makes of it another makes the same.
    TestPlatform testPlatform{"fuzz-device"};
    engine::Engine& runningEngine;

private:
    static engine::Engine& kept() {
        if (!keptEngine()) {
            registerGameTypes();
            keptEngine() = std::make_unique<engine::Engine>(std::vector{sourcePath("content")});
        }
        return *keptEngine();
    }
};

} // namespace fuzz

namespace fuzz {

/// The pieces of an input that holds several messages, each ended by a line of its own that reads "---".
inline std::vector<std::string_view> messagesOf(std::string_view input) {
    constexpr std::string_view separator = "\n---\n";
    std::vector<std::string_view> messages;
    for (std::size_t end = 0; (end = input.find(separator)) != std::string_view::npos;) {
        messages.push_back(input.substr(0, end));
        input.remove_prefix(end + separator.size());
    }
    messages.push_back(input);
    return messages;
}

/// Removes the first line from `message`, and gives it without its line break.
inline std::string_view takeLine(std::string_view& message) {
    const std::size_t end = message.find('\n');
    const std::string_view line = message.substr(0, end);
    message.remove_prefix(end == std::string_view::npos ? message.size() : end + 1);
    return line;
}

} // namespace fuzz
