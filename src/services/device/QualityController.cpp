/*
 * Turns the device's rating into the engine's quality level and switches off decorative animation
 * on weak devices. The boot step sets the level once through the shared controller, while each
 * animator component asks for the rating itself when it is enabled.
 */
#include "services/device/QualityController.h"

#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "engine/animation/Animator.h"
#include "engine/render/Hardware.h"
#include "services/device/DeviceInfo.h"

void QualityController::SetQualityLevel() {
    // Medium and High devices share level 1; only Low gets 0.
    engine::hardware().qualityLevel = IsLowQualityDevice() ? 0 : 1;
}

bool QualityController::IsLowQualityDevice() {
    return DeviceInfo::isLowQuality();
}

// Logs details for Mali chips only. The digits and the threading flag are what the Mali rule in
// `DeviceInfo` looks at; the memory size plays no part in it.
void QualityController::DebugQueryDeviceInfo() {
    ZDebug::LogYellow("[QualityController]  QueryDeviceInfo()");
    const engine::Hardware& hardware = engine::hardware();
    const std::string chipset = DeviceInfo::chipsetName(hardware.graphicsName);
    if (text::contains(chipset, "mali")) {
        ZDebug::LogSalmon("[QualityController] Mali Device name? {}", chipset);
        ZDebug::LogSalmon("[QualityController] Mali Device digits? {}", DeviceInfo::onlyDigits(chipset));
        ZDebug::LogYellow("[QualityController] Mali Device multiThreaded? {}",
                          text::flag(hardware.drawsOnOwnThread));
        ZDebug::LogYellow("[QualityController] Mali Device memorySize? {}", hardware.graphicsMegabytes);
    }
}

void QualityControllerBooter::bootstrap(engine::Action completion) {
    QualityController::instance()->SetQualityLevel();
    // The level is set synchronously, so the step can complete at once.
    completion();
}

void QualityControlDisableAnim::describe(engine::Type<QualityControlDisableAnim>& type) {
    type.field("animToDisable", &QualityControlDisableAnim::animToDisable);
}

void QualityControlDisableAnim::onEnable() {
    if (!animToDisable) {
        animToDisable = object().get<engine::Animator>();
    }
    // The flag is only ever raised here, never cleared. An object without an animator is left
    // alone.
    if (animToDisable && DeviceInfo::isLowQuality()) {
        animToDisable->setBool("isDisabled", true);
    }
}
