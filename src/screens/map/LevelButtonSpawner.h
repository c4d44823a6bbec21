#pragma once

#include "engine/scene/Component.h"

class YorvWorldPanel;

/// For laying out a map: puts a copy of a button on each control point of the spline beside it.
class LevelButtonSpawner : public engine::Component {
public:
    static void describe(engine::Type<LevelButtonSpawner>& type);

    void SpawnLevelButtons();
    void AddSingleButton(int buttonNumber);

    engine::Ref<engine::Object> levelButtonPrefab;
    int numberOfButtons = 10;
    bool useLevelCount = false;

private:
    void onCreate() override;
    void placeCopy(int index);

    engine::Ref<YorvWorldPanel> yorvWorldPanel;
};
