/*
 * Copies of the button prefab become children of this object, one on each control point of the
 * spline on the same object, in the spline's order. SpawnLevelButtons rebuilds the whole row,
 * while AddSingleButton extends it by one. Both check that the spline exists before they call
 * placeCopy, which relies on it.
 */
#include "screens/map/LevelButtonSpawner.h"

#include "core/logging/ZDebug.h"
#include "engine/scene/Scenes.h"
#include "screens/map/Bezier.h"
#include "screens/map/YorvWorldPanel.h"

void LevelButtonSpawner::describe(engine::Type<LevelButtonSpawner>& type) {
    type.field("levelButtonPrefab", &LevelButtonSpawner::levelButtonPrefab);
    type.field("numberOfButtons", &LevelButtonSpawner::numberOfButtons);
    type.field("useLevelCount", &LevelButtonSpawner::useLevelCount);
    type.method("SpawnLevelButtons", &LevelButtonSpawner::SpawnLevelButtons);
    type.method("AddSingleButton", &LevelButtonSpawner::AddSingleButton);
}

void LevelButtonSpawner::onCreate() {
    yorvWorldPanel = engine::scenes().find<YorvWorldPanel>();
    if (!yorvWorldPanel) {
        ZDebug::Log("YorvWorldPanel not found");
    }
}

void LevelButtonSpawner::SpawnLevelButtons() {
    const BezierSpline* spline = object().get<BezierSpline>();
    if (!spline) {
        ZDebug::Log("SplineContainer not found");
        return;
    }
    // A snapshot is walked because destroying a child changes the list of children.
    for (const engine::Ref<engine::Object>& child : object().childrenSnapshot()) {
        child->destroyNow();
    }
    const int count = useLevelCount && yorvWorldPanel ? yorvWorldPanel->GetLevelCount() : numberOfButtons;
    // The shorter of the two wins: 12 levels on a spline of 10 points give 10 buttons.
    for (int index = 0; index < count && index < spline->GetControlPointCount(); ++index) {
        placeCopy(index);
    }
}

void LevelButtonSpawner::AddSingleButton(int /*buttonNumber*/) {
    const BezierSpline* spline = object().get<BezierSpline>();
    // The number of children serves as the next free index, so with 4 children the copy goes on
    // control point 4. Any other child of this object would shift that.
    const int index = static_cast<int>(object().children().size());
    if (spline && index < spline->GetControlPointCount()) {
        placeCopy(index);
    }
}

void LevelButtonSpawner::placeCopy(int index) {
    if (!levelButtonPrefab) {
        return;
    }
    engine::Object& copy = engine::instantiate(*levelButtonPrefab, &object());
    copy.setActive(true);
    copy.setLocalRotation(engine::Vec3(0));
    // Control points are in this object's local space and the copy is its child, so the point
    // needs no conversion.
    copy.setLocalPosition(object().get<BezierSpline>()->GetControlPoint(index).point);
}
