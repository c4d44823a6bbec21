#include "devtools/overlays/Overlays.h"

#include "core/config/CommandDispatch.h"
#include "core/config/SharedCommands.h"
#include "core/notifications/NotificationServer.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/text/Label.h"
#include "engine/text/TextField.h"
#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "run/control/GameplayControl.h"

#include <cmath>
#include <numeric>

namespace {

/// A colour of full saturation from its hue, from 0 to 1 round the wheel, at the given brightness.
engine::Color fromHue(float hue, float value) {
    const float sector = std::fmod(hue, 1.0f) * 6;
    const float rising = sector - std::floor(sector);
    const float up = value * rising;
    const float down = value * (1 - rising);
    switch (static_cast<int>(sector) % 6) {
    case 0:
        return {value, up, 0, 1};
    case 1:
        return {down, value, 0, 1};
    case 2:
        return {0, value, up, 1};
    case 3:
        return {0, down, value, 1};
    case 4:
        return {up, 0, value, 1};
    default:
        return {value, 0, down, 1};
    }
}

} // namespace

void DebugFPSPanel::describe(engine::Type<DebugFPSPanel>& type) {
    type.field("fpsText", &DebugFPSPanel::fpsText);
    type.method("toggleDisplay", &DebugFPSPanel::toggleDisplay);
}

void DebugFPSPanel::onCreate() {
    _frameDeltaTimeArray.fill(0);
    NotificationServer::addObserver(*this, "ToggleDebugFPS", &DebugFPSPanel::toggleDisplay);
}

void DebugFPSPanel::toggleDisplay() {
    if (fpsText) {
        fpsText->object().setActive(!fpsText->object().isActiveSelf());
    }
}

void DebugFPSPanel::record(float realSeconds) {
    _frameDeltaTimeArray[_lastFrameIndex] = realSeconds;
    _lastFrameIndex = (_lastFrameIndex + 1) % slots;
}

float DebugFPSPanel::CalculateFPS() const {
    return static_cast<float>(slots) /
           std::accumulate(_frameDeltaTimeArray.begin(), _frameDeltaTimeArray.end(), 0.0f);
}

std::string DebugFPSPanel::shownRate(float rate) {
    // The default rounding mode sends halves to the even neighbour.
    return std::isfinite(rate) ? std::to_string(std::llrint(rate)) : "0";
}

void DebugFPSPanel::onFrame() {
    if (fpsText && fpsText->object().isActive()) {
        record(engine::time::realDelta());
        fpsText->setText(shownRate(CalculateFPS()));
    }
}

void BigDebug::describe(engine::Type<BigDebug>& type) {
    type.field("lines", &BigDebug::lines);
    type.field("contentDisplay", &BigDebug::contentDisplay);
    type.method("addLog", &BigDebug::addLog);
}

void BigDebug::onFirstFrame() {
    if (contentDisplay) {
        contentDisplay->setText("");
    }
}

void BigDebug::addLog(const std::string& text) {
    content.push_back(text);
    while (std::ssize(content) > std::max(lines, 0)) {
        content.pop_front();
    }
    if (contentDisplay) {
        contentDisplay->setText(text::join(content, "\n"));
    }
}

void BigDebug::log(const std::string& text) {
    if (const engine::Ref<BigDebug> shared = instance()) {
        shared->addLog(text);
    }
}

void Debug_PlayerShadowOpacity::describe(engine::Type<Debug_PlayerShadowOpacity>& type) {
    type.field("inputField", &Debug_PlayerShadowOpacity::inputField);
    type.method("ApplyMaterialChange", &Debug_PlayerShadowOpacity::ApplyMaterialChange);
}

void Debug_PlayerShadowOpacity::onCreate() {
    if (const GameplayControl* run =
            engine::scenes().find<GameplayControl>(engine::Search::IncludeInactive)) {
        rendererWithMaterial = run->playerShadow();
    }
    if (!inputField) {
        return;
    }
    inputField->onEndEdit.listen(
        whileAlive([this](const engine::Value& text) { ApplyMaterialChange(text.as<std::string>()); }));
    if (rendererWithMaterial) {
        inputField->setTextQuietly(text::general(rendererWithMaterial->tint.a));
    }
}

void Debug_PlayerShadowOpacity::ApplyMaterialChange(const std::string& text) {
    const std::optional<float> opacity = text::toFloat(text);
    if (!opacity || *opacity < 0 || *opacity > 1) {
        if (inputField) {
            inputField->setTextQuietly("1");
        }
        return;
    }
    if (rendererWithMaterial) {
        rendererWithMaterial->tint.a = *opacity;
    }
}

void TestButtonHandler::describe(engine::Type<TestButtonHandler>& type) {
    type.field("textNumber", &TestButtonHandler::textNumber);
    type.field("count", &TestButtonHandler::count);
    type.method("buttonWasPressed", &TestButtonHandler::buttonWasPressed);
    type.method("incrementTextNumber", &TestButtonHandler::incrementTextNumber);
}

void TestButtonHandler::onFirstFrame() {
    if (textNumber) {
        textNumber->showNumber(count);
    }
}

void TestButtonHandler::buttonWasPressed() {
    ZDebug::Log("{}: Game Object Clicked!", object().name());
    incrementTextNumber();
}

void TestButtonHandler::incrementTextNumber() {
    ++count;
    if (textNumber) {
        textNumber->showNumber(count);
    }
}

void TestClickHandler::describe(engine::Type<TestClickHandler>&) {}

void TestClickHandler::onPointerClick(const engine::PointerEvent&) {
    ZDebug::Log("{}: Game Object Clicked!", object().name());
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->setClearColor(fromHue(engine::random::range(0.0f, 1.0f), 0.5f));
    }
}

void SpinningFilledImage::describe(engine::Type<SpinningFilledImage>& type) {
    type.field("rotationsPerSecond", &SpinningFilledImage::rotationsPerSecond);
    type.field("leadImage", &SpinningFilledImage::leadImage);
    type.field("leadImageBack", &SpinningFilledImage::leadImageBack);
    type.field("lagImageBack", &SpinningFilledImage::lagImageBack);
    type.field("lagImageFront", &SpinningFilledImage::lagImageFront);
    type.field("countLabel", &SpinningFilledImage::countLabel);
    type.field("width", &SpinningFilledImage::width);
    type.field("direction", &SpinningFilledImage::direction);
    type.method("tryTap", &SpinningFilledImage::tryTap);
}

void SpinningFilledImage::onFrame() {
    spin(engine::time::delta());
}

void SpinningFilledImage::spin(float seconds) {
    fillAmount += rotationsPerSecond * seconds * direction * randomFactor;
    if (fillAmount >= 1) {
        fillAmount -= 1;
        if (fillAmount == 0) {
            fillAmount = 1;
        }
    } else if (fillAmount <= 0) {
        fillAmount += 1;
    }
    showFill();
}

void SpinningFilledImage::showFill() {
    float lag = fillAmount - width;
    if (lag < 0) {
        lag += 1;
    }
    for (const engine::Ref<engine::Image>& image : {leadImage}) {
        if (image) {
            image->setFillAmount(fillAmount);
        }
    }
    for (const engine::Ref<engine::Image>& image : {lagImageBack, lagImageFront}) {
        if (image) {
            image->setFillAmount(lag);
        }
    }
    // The window spans the top of the ring when its lagging end has wrapped round.
    const bool wraps = lag > fillAmount;
    for (const auto& [image, shown] : {std::pair{lagImageFront, !wraps}, std::pair{lagImageBack, wraps},
                                       std::pair{leadImageBack, wraps}}) {
        if (image) {
            image->object().setActive(shown);
        }
    }
}

void SpinningFilledImage::tryTap() {
    ZDebug::Log("TRY!");
    if (!isGoodTap()) {
        ZDebug::LogError("BAD!");
        return;
    }
    ++count;
    if (countLabel) {
        countLabel->setText(std::to_string(count));
    }
    ZDebug::LogGreen("GOOD!");
    direction = -direction;
    randomFactor = engine::random::range(0.87f, 1.13f);
    width -= 0.0025f;
}

void CommandTester::describe(engine::Type<CommandTester>& type) {
    type.method("bootstrap", &CommandTester::bootstrap);
}

void CommandTester::bootstrap() {
    SharedCommands::registerSharedCommands();
    CommandDispatch::runBlock("bootstrap");
}

namespace TestBotHelpers {

void ClearSaveAndQuit() {
    ZDebug::LogError("[TestBotHelpers] ClearSaveAndQuit was called in a build that doesn't allow cheating");
}

void GiveCurrency(std::string_view, int) {
    ZDebug::LogError("[TestBotHelpers] GiveCurrency was called in a build that doesn't allow cheating");
}

void GiveCurrencyCrystals(int currencyAmount) {
    GiveCurrency("CR", currencyAmount);
}

void GiveCurrencyStars(int currencyAmount) {
    GiveCurrency("WS", currencyAmount);
}

void GiveCurrencyTickets(int currencyAmount) {
    GiveCurrency("TI", currencyAmount);
}

bool callByName(std::string_view name, const std::vector<std::string>& arguments) {
    const auto amountAt = [&arguments](std::size_t position) {
        return position < arguments.size() ? text::toPlainInt(arguments[position]) : std::nullopt;
    };
    if (name == "ClearSaveAndQuit" && arguments.empty()) {
        ClearSaveAndQuit();
    } else if (name == "GiveCurrency" && arguments.size() == 2 && amountAt(1)) {
        GiveCurrency(arguments[0], *amountAt(1));
    } else if (name == "GiveCurrencyCrystals" && arguments.size() == 1 && amountAt(0)) {
        GiveCurrencyCrystals(*amountAt(0));
    } else if (name == "GiveCurrencyStars" && arguments.size() == 1 && amountAt(0)) {
        GiveCurrencyStars(*amountAt(0));
    } else if (name == "GiveCurrencyTickets" && arguments.size() == 1 && amountAt(0)) {
        GiveCurrencyTickets(*amountAt(0));
    } else {
        return false;
    }
    return true;
}

} // namespace TestBotHelpers
