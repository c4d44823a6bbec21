#pragma once

#include "engine/scene/Component.h"
#include "ui_framework/radio/Listener.h"

/// Opens the console when a circle is drawn with a finger or the mouse. It starts switched off; the event
/// "ToggleGesture" switches it on and off, and says so in a toast.
class CircleGesture : public engine::Component {
public:
    static void describe(engine::Type<CircleGesture>& type);

    /// Whether the path is round: the spread of its points' distances from their centre, against the mean
    /// distance, is below 1 - `threshold`.
    static bool IsCircle(const std::vector<engine::Vec2>& points, float threshold, int minPoints);

    bool isActive() const { return active; }

private:
    void onCreate() override;
    void onFrame() override;

    void toggle();

    float threshold = 0.9f;
    int minPoints = 20;
    std::vector<engine::Vec2> points;
    bool active = false;
    Corvane::Pulsira::PulsiraRadioSystem::Listener toggleListener;
};

/// Writes the name of the console's key into the first label below it.
class TextSetterForConsoleHotkey : public engine::Component {
public:
    static constexpr std::string_view keyName = "Slash";

    static void describe(engine::Type<TextSetterForConsoleHotkey>& type);

private:
    void onCreate() override;
};

/// Texts in the colour tags that the console's label reads.
namespace ConsoleText {

std::string grey(std::string_view text);
std::string pink(std::string_view text);
std::string magenta(std::string_view text);
std::string white(std::string_view text);
std::string blue(std::string_view text);
std::string green(std::string_view text);
std::string yellow(std::string_view text);
std::string red(std::string_view text);

} // namespace ConsoleText
