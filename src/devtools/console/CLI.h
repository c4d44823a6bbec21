#pragma once

#include "devtools/console/Command.h"
#include "devtools/logs/MainThreadLog.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <deque>
#include <memory>

namespace engine {
class Label;
class TextField;
} // namespace engine

namespace Corvane::Kelvix {

/// The console of a development build: opened and closed by the slash key or a circle drawn on the screen,
/// it runs each line typed into it against its commands and prints the replies in colour. It can also echo
/// the engine's log.
class CLI : public engine::Component {
public:
    static constexpr std::size_t shownLines = 10;
    static constexpr engine::Color green{0, 1, 0, 1};
    static constexpr engine::Color red{1, 0, 0, 1};
    static constexpr engine::Color magenta{1, 0, 1, 1};
    static constexpr engine::Color white{1, 1, 1, 1};
    static constexpr engine::Color warningYellow{1, 0.92156863f, 0.015686275f, 1};

    static void describe(engine::Type<CLI>& type);

    /// The console in use, or null.
    static CLI* instance();

    bool isOpen() const { return OnCLI; }
    void ToggleCLI();
    /// The next frame opens the console, if it is closed.
    void AlternativeInputTriggered() { alternativeInput = true; }

    /// Bound to the end of editing: runs the line only if Enter ended it, while the console is open.
    void ProcessCommand(const std::string& text);
    void ProcessFromField();
    void ProcessInternal(std::string_view cmd);

    void UpHistory();
    void DownHistory();

    void AddLine(std::string_view text, engine::Color colour);
    void AddHelpTexts();
    void ClearConsole();
    void HandleLog(engine::log::Level type, std::string_view logString);

    void HearInfo(bool hear) { listeningToInfo = hear; }
    void HearWarnings(bool hear) { listeningToWarnings = hear; }
    void HearErrors(bool hear) { listeningToErrors = hear; }

    /// The label's text: each shown line in its colour tag, followed by a line break.
    std::string shownText() const;
    const std::vector<std::string>& history() const { return commandHistory; }
    const std::vector<std::unique_ptr<Command>>& registeredCommands() const { return commands; }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onFrame() override;

    void WatchForCommand(std::unique_ptr<Command> command) { commands.push_back(std::move(command)); }
    void showHistoryLine();
    void focusInput();

    std::vector<std::unique_ptr<Command>> commands;
    bool OnCLI = false;
    engine::Ref<engine::Object> CLICanvas;
    engine::Ref<engine::TextField> inputField;
    engine::Ref<engine::Label> logField;
    std::deque<std::string> logQueue;
    std::vector<std::string> commandHistory;
    int commandIndex = -1;
    bool alternativeInput = false;
    bool coolingDown = false;
    /// Real seconds. Timers would not do, since a run's start may cancel them all.
    double toggledAt = 0;
    bool listeningToInfo = false;
    bool listeningToWarnings = false;
    bool listeningToErrors = false;

    /// The line just run left the input; it takes the keyboard again in the next frame.
    bool refocusInput = false;
    bool registered = false;
    std::unique_ptr<MainThreadLog> logFeed;
};

/// Makes the console from its template, once, in a development build.
class CLIInstantiator : public engine::Component {
public:
    static void describe(engine::Type<CLIInstantiator>& type);

private:
    void onCreate() override;

    engine::Ref<engine::Object> consoleTemplate;
};

} // namespace Corvane::Kelvix
