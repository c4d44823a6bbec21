/*
 * Shows the engine's log as a list of entries and copies them to the clipboard. Lines come from
 * the MainThreadLog feed into HandleLog, which either queues them while the content view is hidden
 * or writes them into a vacant entry. When the view has finished showing, the queue is replayed
 * through the same path. An entry's active flag doubles as its occupancy: clearing switches
 * entries off, and GetVacant takes them up again.
 */
#include "devtools/logs/ErrorLogUI.h"

#include "core/text/Text.h"
#include "engine/text/Label.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"
#include "ui_framework/PLSR.h"
#include "ui_framework/views/UIView.h"

namespace {

constexpr engine::Color errorRed{1, 0, 0, 1};
constexpr engine::Color warningYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr engine::Color plainWhite{1, 1, 1, 1};

// The receiver of this event drops a first argument that is not a std::string, hence the
// conversion from the view.
void notify(std::string_view text) {
    PLSR::Send("SystemNotification", {engine::Value(std::string(text))});
}

/// Puts the text on the clipboard and says in a toast whether that worked.
void copyAndTell(const std::string& text, std::string_view success) {
    notify(platform::clipboard().copy(text) ? success : "The clipboard cannot be reached");
}

std::string localTimeStamp() {
    const platform::DateTime now = platform::clock().localNow();
    return fmt::format("{:02}:{:02}:{:02}", now.hour(), now.minute(), now.second());
}

} // namespace

// Keeps the stack lines that contain ".cpp:", so "Run.cpp:12" stays and a bare library name goes.
// If none is left, the stack block with its two markers is omitted. The entry ends in 40 hyphens
// without a line break, which CopyAll adds.
std::string logEntryText(std::string_view timeStamp, std::string_view message, std::string_view stackTrace) {
    std::string stack;
    for (const std::string& piece : text::split(stackTrace, "\n", text::EmptyPieces::Drop)) {
        if (text::contains(piece, ".cpp:")) {
            stack += std::string(text::trim(piece)) + "\n";
        }
    }
    std::string entry = fmt::format("[{}] {}", timeStamp, message);
    if (!stack.empty()) {
        entry += "\n--- STACK BEGIN ---\n" + stack + "--- STACK END ---";
    }
    return entry + "\n" + std::string(40, '-');
}

void ErrorLogButton::describe(engine::Type<ErrorLogButton>& type) {
    type.field("field", &ErrorLogButton::field);
    type.field("button", &ErrorLogButton::button);
    type.method("copyToClipboard", &ErrorLogButton::copyToClipboard);
}

void ErrorLogButton::SetLog(std::string_view message, engine::log::Level type) {
    if (!field) {
        return;
    }
    using enum engine::log::Level;
    // Every level other than Error and Warning is shown in white.
    field->setColor(type == Error ? errorRed : type == Warning ? warningYellow : plainWhite);
    field->setText(message);
}

// Switching the object off is what makes the entry vacant for GetVacant.
void ErrorLogButton::Disable() {
    object().setActive(false);
    if (field) {
        field->setText("");
    }
}

void ErrorLogButton::Enable() {
    object().setActive(true);
}

std::string ErrorLogButton::GetLog() const {
    return field ? field->text() : "";
}

void ErrorLogButton::copyToClipboard() {
    copyAndTell(GetLog(), "Copied to Clipboard");
}

void ErrorLogUI::describe(engine::Type<ErrorLogUI>& type) {
    type.field("logContent", &ErrorLogUI::logContent);
    type.field("consoleView", &ErrorLogUI::consoleView);
    type.field("contentView", &ErrorLogUI::contentView);
    type.field("messageObject", &ErrorLogUI::messageObject);
    type.field("fireEvent", &ErrorLogUI::fireEvent);
    type.field("logOpenConfirm", &ErrorLogUI::logOpenConfirm);
    type.method("OpenLog", &ErrorLogUI::OpenLog);
    type.method("FireCMD", &ErrorLogUI::FireCMD);
    type.method("Clear", &ErrorLogUI::Clear);
    type.method("CopyAll", &ErrorLogUI::CopyAll);
}

// messageObject is the model that GetVacant copies, so it is hidden and never joins createdLogs.
void ErrorLogUI::onCreate() {
    toggleListener = PLSR::Listener(*this, "ToggleDebugConsole", &ErrorLogUI::toggleConsole);
    if (messageObject) {
        messageObject->Disable();
    }
    if (contentView) {
        contentView->showEndKestrumEvent.listen(whileAlive(&ErrorLogUI::replayPrimedLogs));
    }
}

void ErrorLogUI::onFirstFrame() {
    // Made here on the main thread, because the feed takes the thread that builds it for the main
    // one. It supplies no stack trace, so HandleLog gets an empty one.
    logFeed = std::make_unique<MainThreadLog>(
        whileAlive([this](engine::log::Level level, std::string_view text) { HandleLog(text, "", level); }));
}

void ErrorLogUI::onFrame() {
    if (logFeed) {
        logFeed->deliver();
    }
}

void ErrorLogUI::onDestroy() {
    // The feed goes first, so that no further line can arrive once the entries are dropped.
    logFeed.reset();
    createdLogs.clear();
}

void ErrorLogUI::toggleConsole() {
    if (!consoleView) {
        return;
    }
    if (consoleView->isShown()) {
        consoleView->Hide();
    } else {
        consoleView->Show();
    }
}

// Hiding is immediate, but showing goes through the confirmation view. While that is open, a
// further call does nothing.
void ErrorLogUI::OpenLog() {
    if (!contentView || !logOpenConfirm || logOpenConfirm->isShown()) {
        return;
    }
    if (contentView->isShown()) {
        contentView->Hide();
    } else {
        logOpenConfirm->Show();
    }
}

void ErrorLogUI::FireCMD() {
    if (fireEvent) {
        PLSR::Send(fireEvent->text());
    }
}

// The time is read when the entry is written, so a queued line bears the time of its replay.
void ErrorLogUI::HandleLog(std::string_view logString, std::string_view stackTrace, engine::log::Level type) {
    if (!contentView || !contentView->isShown()) {
        primedLogs.push_back({std::string(logString), std::string(stackTrace), type});
        return;
    }
    GetVacant().SetLog(logEntryText(localTimeStamp(), logString, stackTrace), type);
}

// Takes the first entry that is switched off and makes a new one only when all are in use, so the
// list grows to the largest number shown at once. The entry is returned switched on, so the next
// call cannot hand it out again.
ErrorLogButton& ErrorLogUI::GetVacant() {
    for (const engine::Ref<ErrorLogButton>& entry : createdLogs) {
        if (entry && !entry->object().isActiveSelf()) {
            entry->Enable();
            return *entry;
        }
    }
    ErrorLogButton& made = engine::instantiate(*messageObject, logContent.get());
    createdLogs.emplace_back(made);
    made.Enable();
    return made;
}

void ErrorLogUI::replayPrimedLogs() {
    // Lines that arrive meanwhile wait for the next showing.
    for (std::size_t count = primedLogs.size(); count > 0 && !primedLogs.empty(); --count) {
        // Taken off the queue before HandleLog, which appends it again if the view has been hidden
        // meanwhile. The count fixed at the start keeps that from looping forever.
        const Record record = std::move(primedLogs.front());
        primedLogs.pop_front();
        HandleLog(record.message, record.stackTrace, record.type);
    }
}

// Lines still waiting in primedLogs are untouched and appear at the next showing.
void ErrorLogUI::Clear() {
    for (const engine::Ref<ErrorLogButton>& entry : createdLogs) {
        if (entry) {
            entry->Disable();
        }
    }
}

void ErrorLogUI::CopyAll() {
    std::string all;
    for (const engine::Ref<ErrorLogButton>& entry : createdLogs) {
        if (entry && entry->object().isActiveSelf()) {
            all += entry->GetLog() + "\n";
        }
    }
    if (all.empty()) {
        notify("No logs to copy");
        return;
    }
    copyAndTell(all, "Copied all logs to clipboard");
}
