#include "screens/panels/CameraLayerSwapper.h"

#include "core/logging/ZDebug.h"

void CameraLayerSwapper::describe(engine::Type<CameraLayerSwapper>& type) {
    type.field("defaultLayer", &CameraLayerSwapper::defaultLayer);
    type.field("targetLayer", &CameraLayerSwapper::targetLayer);
}

void CameraLayerSwapper::SwapToTargetLayer(bool toTarget) {
    ZDebug::LogOrange("SwapToTargetLayer() toTarget {}", toTarget ? "True" : "False");
    SetObjectsToLayer(toTarget ? targetLayer : defaultLayer);
}

void CameraLayerSwapper::SetObjectsToLayer(engine::Layer layer) {
    // A panel that moved out while it was hidden would otherwise be invisible when it is next shown.
    const auto reach = layer == defaultLayer ? engine::Search::IncludeInactive : engine::Search::ActiveOnly;
    object().visit([layer](engine::Object& each) { each.setLayer(layer); }, reach);
}
