#pragma once

#include "devtools/logs/MainThreadLog.h"
#include "engine/scene/Component.h"
#include "ui_framework/Forward.h"
#include "ui_framework/radio/Listener.h"

#include <deque>
#include <memory>

namespace engine {
class Button;
class Label;
class TextField;
} // namespace engine

/// The text of one entry of the log viewer: the time, the message and the lines of its stack that name a
/// source file of the game, then a rule of hyphens.
std::string logEntryText(std::string_view timeStamp, std::string_view message, std::string_view stackTrace);

/// One entry of the log viewer. A click copies what it shows to the clipboard.
class ErrorLogButton : public engine::Component {
public:
    static void describe(engine::Type<ErrorLogButton>& type);

    void SetLog(std::string_view message, engine::log::Level type);
    void Disable();
    void Enable();
    std::string GetLog() const;

    void copyToClipboard();

private:
    engine::Ref<engine::Label> field;
    engine::Ref<engine::Button> button;
};

/// A scrolling list of every line of the engine's log since the game started, coloured by severity. Lines
/// that arrive while the list is hidden wait until it has finished showing. Entries are reused, never
/// destroyed.
class ErrorLogUI : public engine::Component {
public:
    static void describe(engine::Type<ErrorLogUI>& type);

    void OpenLog();
    void FireCMD();
    void HandleLog(std::string_view logString, std::string_view stackTrace, engine::log::Level type);
    ErrorLogButton& GetVacant();
    void Clear();
    void CopyAll();

    const std::vector<engine::Ref<ErrorLogButton>>& entries() const { return createdLogs; }
    std::size_t waitingLines() const { return primedLogs.size(); }

private:
    struct Record {
        std::string message;
        std::string stackTrace;
        engine::log::Level type;
    };

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

    void toggleConsole();
    void replayPrimedLogs();

    engine::Ref<engine::Object> logContent;
    engine::Ref<Corvane::Pulsira::UIView> consoleView;
    engine::Ref<Corvane::Pulsira::UIView> contentView;
    engine::Ref<ErrorLogButton> messageObject;
    engine::Ref<engine::TextField> fireEvent;
    engine::Ref<Corvane::Pulsira::UIView> logOpenConfirm;

    std::deque<Record> primedLogs;
    std::vector<engine::Ref<ErrorLogButton>> createdLogs;
    Corvane::Pulsira::PulsiraRadioSystem::Listener toggleListener;
    std::unique_ptr<MainThreadLog> logFeed;
};
