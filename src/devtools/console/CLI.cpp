/*
 * Runs the developer console, a component that survives scene loads and exists once. A line comes
 * in through the end of editing or ProcessFromField; both lead to ProcessInternal, which offers it
 * to the commands, prints the reply and records the history. Replies, help texts and echoed log
 * entries all go through AddLine, which keeps the label in step with the queue. The frame handler
 * polls the keys, delivers the log and carries out requests to open or refocus.
 */
#include "devtools/console/CLI.h"

#include "core/boot/BuildKind.h"
#include "devtools/console/CommandsList.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/text/TextField.h"

#include <cmath>

namespace Corvane::Kelvix {
namespace {

constexpr float toggleCooldownSeconds = 1;
constexpr std::string_view commandNotFound = "Command not found.";

struct Registration {
    engine::Ref<CLI> console;
};

/// The key went down in this frame, whether or not the input line took it.
bool wentDown(engine::Key key) {
    return std::ranges::any_of(engine::input().events(), [key](const engine::InputEvent& event) {
        return event.kind == engine::InputEvent::Kind::KeyDown && event.key == key;
    });
}

// Clamped so that each channel fits two hex digits: 0.92156863 gives 235, written EB.
int channelByte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

} // namespace

void CLI::describe(engine::Type<CLI>& type) {
    type.field("CLICanvas", &CLI::CLICanvas);
    type.field("inputField", &CLI::inputField);
    type.field("logField", &CLI::logField);
    type.field("listeningToInfo", &CLI::listeningToInfo);
    type.field("listeningToWarnings", &CLI::listeningToWarnings);
    type.field("listeningToErrors", &CLI::listeningToErrors);
    type.method("ToggleCLI", &CLI::ToggleCLI);
    type.method("ProcessFromField", &CLI::ProcessFromField);
    type.method("ClearConsole", &CLI::ClearConsole);
    type.method("AddHelpTexts", &CLI::AddHelpTexts);
    type.method("UpHistory", &CLI::UpHistory);
    type.method("DownHistory", &CLI::DownHistory);
}

CLI* CLI::instance() {
    return engine::service<Registration>().console.get();
}

void CLI::onCreate() {
    Registration& registration = engine::service<Registration>();
    // A second console destroys its own object and leaves `registered` false, so its other
    // handlers neither open a log feed nor touch the registration.
    if (registration.console && registration.console.get() != this) {
        object().destroy();
        return;
    }
    registration.console = this;
    registered = true;
    engine::scenes().keepAcrossLoads(object());

    commands.clear();
    for (std::unique_ptr<Command>& command : CommandsList::commands()) {
        WatchForCommand(std::move(command));
    }

    OnCLI = false;
    if (CLICanvas) {
        CLICanvas->setActive(false);
    }
    if (inputField) {
        inputField->onEndEdit.listen(
            whileAlive([this](const engine::Value& text) { ProcessCommand(text.as<std::string>()); }));
    }
    ClearConsole();
}

void CLI::onEnable() {
    if (registered) {
        // The feed exists only while the console is enabled. It hands its entries to HandleLog
        // when onFrame calls deliver.
        logFeed = std::make_unique<MainThreadLog>(whileAlive(&CLI::HandleLog));
    }
}

void CLI::onDisable() {
    logFeed.reset();
}

void CLI::onDestroy() {
    logFeed.reset();
    // A discarded duplicate must not clear the entry of the console in use.
    if (registered) {
        engine::service<Registration>().console = nullptr;
    }
}

void CLI::onFrame() {
    // Once the cooldown has ended, this stays false until the next toggle. Half a second after a
    // toggle the slash key is ignored; after a full second it works again.
    coolingDown = coolingDown && engine::time::realNow() - toggledAt < toggleCooldownSeconds;
    // Delivered while the console is closed too, so echoed entries are already there when it
    // opens.
    if (logFeed) {
        logFeed->deliver();
    }
    if (OnCLI && wentDown(engine::Key::Up)) {
        UpHistory();
    }
    if (OnCLI && wentDown(engine::Key::Down)) {
        DownHistory();
    }
    // Slash opens and closes, while the alternative input only opens. A request made during the
    // cooldown stays set and takes effect when that ends.
    if (!coolingDown && (wentDown(engine::Key::Slash) || (alternativeInput && !OnCLI))) {
        ToggleCLI();
    } else if (OnCLI && std::exchange(refocusInput, false)) {
        focusInput();
    }
}

void CLI::ToggleCLI() {
    coolingDown = true;
    OnCLI = !OnCLI;
    if (CLICanvas) {
        CLICanvas->setActive(OnCLI);
    }
    if (inputField) {
        inputField->setTextQuietly("");
    }
    toggledAt = engine::time::realNow();
    // Dropped on each toggle, so a request made while the console was open does not reopen it
    // after closing.
    alternativeInput = false;
    if (OnCLI) {
        // Has to follow the activation of the canvas, since focusInput does nothing while the
        // field's object is inactive.
        focusInput();
    } else if (inputField) {
        inputField->deselect();
    }
}

void CLI::focusInput() {
    if (inputField && inputField->object().isActive()) {
        inputField->select();
    }
}

void CLI::ProcessCommand(const std::string& text) {
    if (OnCLI && wentDown(engine::Key::Enter)) {
        ProcessInternal(text);
        refocusInput = true;
    }
}

void CLI::ProcessFromField() {
    if (OnCLI && inputField) {
        ProcessInternal(inputField->text());
        // The focus is not taken back here but in a following onFrame, if the console is still
        // open and not being toggled.
        refocusInput = true;
    }
}

void CLI::ProcessInternal(std::string_view cmd) {
    if (cmd.empty()) {
        return;
    }
    // Kept apart from `cmd`, which may be the input line's own text.
    const std::string line(cmd);
    bool found = false;
    // The first command whose Process answers true ends the search, so the order of `commands`
    // decides between two that match.
    for (const std::unique_ptr<Command>& command : commands) {
        engine::Action action;
        std::string message;
        try {
            if (!command->Process(line, action, message)) {
                continue;
            }
            found = true;
            if (action) {
                // Runs before the reply is printed, so if it throws, the green line does not
                // appear. A match without an action prints its message in red.
                action();
                AddLine(message, green);
            } else {
                AddLine(message, red);
            }
        } catch (const std::exception& fault) {
            AddLine(std::string("Unknown Error: ") + fault.what(), magenta);
            found = false;
        }
        break;
    }
    if (!found) {
        AddLine(commandNotFound, red);
    }
    // Unrecognised lines and repeats are recorded too. The index is put one past the newest entry:
    // after three lines it is 3, and the first Up shows entry 2.
    commandHistory.push_back(line);
    commandIndex = static_cast<int>(commandHistory.size());
    if (inputField) {
        inputField->setTextQuietly("");
    }
}

void CLI::UpHistory() {
    if (commandIndex > 0) {
        --commandIndex;
        showHistoryLine();
    }
}

void CLI::DownHistory() {
    // Stops at the newest entry, so Down does nothing right after a line has run.
    if (commandIndex < static_cast<int>(commandHistory.size()) - 1) {
        ++commandIndex;
        showHistoryLine();
    }
}

void CLI::showHistoryLine() {
    if (inputField && commandIndex >= 0 && commandIndex < static_cast<int>(commandHistory.size())) {
        // Puts the caret at the end.
        inputField->setTextQuietly(commandHistory[static_cast<std::size_t>(commandIndex)]);
    }
}

void CLI::AddLine(std::string_view text, engine::Color colour) {
    if (text.empty()) {
        return;
    }
    // A colour of all zeros counts as none given and becomes white. Alpha is part of the sum, so
    // opaque black stays black.
    if (colour.r * colour.r + colour.g * colour.g + colour.b * colour.b + colour.a * colour.a < 1e-10f) {
        colour = white;
    }
    logQueue.push_back(fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", channelByte(colour.r),
                                   channelByte(colour.g), channelByte(colour.b), text));
    // The limit counts entries, not lines on screen: a help text with its line breaks is one
    // entry. The eleventh entry pushes out the oldest.
    if (logQueue.size() > shownLines) {
        logQueue.pop_front();
    }
    if (logField) {
        logField->setText(shownText());
    }
}

std::string CLI::shownText() const {
    std::string joined;
    for (const std::string& line : logQueue) {
        joined += line + "\n";
    }
    return joined;
}

void CLI::AddHelpTexts() {
    for (const std::unique_ptr<Command>& command : commands) {
        AddLine(command->HelpText(), {});
    }
}

void CLI::ClearConsole() {
    logQueue.clear();
    if (logField) {
        logField->setText("");
    }
}

void CLI::HandleLog(engine::log::Level type, std::string_view logString) {
    using enum engine::log::Level;
    // An entry whose level is switched off matches no branch and is dropped.
    if (type == Error && listeningToErrors) {
        AddLine(logString, red);
    } else if (type == Warning && listeningToWarnings) {
        AddLine(logString, warningYellow);
    } else if (type == Info && listeningToInfo) {
        AddLine(logString, white);
    }
}

void CLIInstantiator::describe(engine::Type<CLIInstantiator>& type) {
    type.field("consoleTemplate", &CLIInstantiator::consoleTemplate);
}

void CLIInstantiator::onCreate() {
    // The console outlives scene loads, so a scene that brings this component again finds the
    // existing one and makes no other.
    if (!CLI::instance() && isDevelopmentBuild() && consoleTemplate) {
        engine::instantiate(*consoleTemplate);
    }
}

} // namespace Corvane::Kelvix
