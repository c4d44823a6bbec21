#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "engine/ui/Handlers.h"

#include <array>
#include <deque>

namespace engine {
class Image;
class Label;
class Material;
class TextField;
} // namespace engine
class LocalizedTextContainer;

/// The frame rate over the last 50 frames of real time. "ToggleDebugFPS" on the bus shows and hides it.
class DebugFPSPanel : public engine::Component {
public:
    static constexpr std::size_t slots = 50;

    static void describe(engine::Type<DebugFPSPanel>& type);

    void toggleDisplay();
    /// Slots that no frame has filled yet count as 0 seconds.
    float CalculateFPS() const;
    /// Stores one frame's real duration.
    void record(float realSeconds);
    /// The rate, rounded to the nearest whole number; halves to the even one.
    static std::string shownRate(float rate);

private:
    void onCreate() override;
    void onFrame() override;

    engine::Ref<engine::Label> fpsText;
    std::size_t _lastFrameIndex = 0;
    std::array<float, slots> _frameDeltaTimeArray{};
};

/// An on-screen log of the latest lines that development code hands it, oldest first.
class BigDebug : public SingletonBehaviour<BigDebug> {
public:
    static void describe(engine::Type<BigDebug>& type);

    void addLog(const std::string& text);
    /// On the shared instance, if there is one.
    static void log(const std::string& text);

private:
    void onFirstFrame() override;

    int lines = 20;
    std::deque<std::string> content;
    engine::Ref<engine::Label> contentDisplay;
};

/// A field that sets how opaque the shadow under the figure in play is.
class Debug_PlayerShadowOpacity : public engine::Component {
public:
    static void describe(engine::Type<Debug_PlayerShadowOpacity>& type);

    /// A number from 0 to 1 becomes the opacity; anything else puts "1" back in the field.
    void ApplyMaterialChange(const std::string& text);

private:
    void onCreate() override;

    std::shared_ptr<engine::Material> rendererWithMaterial;
    engine::Ref<engine::TextField> inputField;
};

/// Counts and logs the presses of a button in a test scene.
class TestButtonHandler : public engine::Component {
public:
    static void describe(engine::Type<TestButtonHandler>& type);

    void buttonWasPressed();
    void incrementTextNumber();

private:
    void onFirstFrame() override;

    engine::Ref<LocalizedTextContainer> textNumber;
    int count = 0;
};

/// Logs a click on its object and gives the main camera a new background colour.
class TestClickHandler : public engine::Component, public engine::ClickHandler {
public:
    static void describe(engine::Type<TestClickHandler>& type);

    void onPointerClick(const engine::PointerEvent& event) override;
};

/// A test of tap timing: a filled ring spins, and a tap is good while the fill is within the window, which
/// narrows with every good tap.
class SpinningFilledImage : public engine::Component {
public:
    static void describe(engine::Type<SpinningFilledImage>& type);

    void tryTap();
    bool isGoodTap() const { return fillAmount < width; }
    /// Turns the ring by one frame of `seconds`.
    void spin(float seconds);

    float fill() const { return fillAmount; }
    float window() const { return width; }
    int goodTaps() const { return count; }

private:
    void onFrame() override;
    void showFill();

    float rotationsPerSecond = 1;
    engine::Ref<engine::Image> leadImage;
    engine::Ref<engine::Image> leadImageBack;
    engine::Ref<engine::Image> lagImageBack;
    engine::Ref<engine::Image> lagImageFront;
    engine::Ref<engine::Label> countLabel;
    float width = 0.1f;
    float direction = 1;
    float fillAmount = 0;
    int count = 0;
    float randomFactor = 1;
};

/// Runs the configuration's block "bootstrap" in a scene that has no boot.
class CommandTester : public engine::Component {
public:
    static void describe(engine::Type<CommandTester>& type);

    void bootstrap();

private:
    void onFirstFrame() override { bootstrap(); }
};

/// Hooks for a test driver that reaches them by name. A development build does not let them change the
/// player's records, so each only logs an error.
namespace TestBotHelpers {

void ClearSaveAndQuit();
void GiveCurrency(std::string_view currencyCode, int currencyAmount);
void GiveCurrencyCrystals(int currencyAmount);
void GiveCurrencyStars(int currencyAmount);
void GiveCurrencyTickets(int currencyAmount);

/// Calls the hook of that name with arguments written as text. False for an unknown name, or arguments that
/// do not fit it.
bool callByName(std::string_view name, const std::vector<std::string>& arguments);

} // namespace TestBotHelpers

/// A marker for checking vector art by hand in test scenes; it has no behaviour of its own.
class SVGDebugMesh : public engine::Component {
public:
    static void describe(engine::Type<SVGDebugMesh>&) {}
};

/// A marker for test scenes that unlock catalogue items; it has no behaviour of its own.
class ForceUnlockCatalogItem_TestCall : public engine::Component {
public:
    static void describe(engine::Type<ForceUnlockCatalogItem_TestCall>&) {}
};
