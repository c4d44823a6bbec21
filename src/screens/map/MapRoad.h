#pragma once

#include "engine/scene/Component.h"

class BezierSpline;

/// Paints the road of the world map along a spline: verges under the road, then the road, then its dots,
/// each in the art of the world whose ground it crosses.
///
/// The worlds lie in sections of `sectionHeight` from the bottom up, and each gives way to the next
/// `handoverDepth` below the top of its own section. The stamps are children of this object, in the spline's
/// space, so put the two on one object.
class MapRoad : public engine::Component {
public:
    static void describe(engine::Type<MapRoad>& type);

    /// Lays the stamps afresh.
    void paint();
    /// The index into `worlds` of the ground at that height.
    int worldAt(float y) const;

private:
    void onCreate() override;
    void stamp(engine::Object& layer, std::string_view part, float spacing, float size) const;

    engine::Ref<BezierSpline> spline;
    /// The folders under Art/Map/Path, from the bottom up.
    std::vector<std::string> worlds;
    float sectionHeight = 2048;
    float handoverDepth = 330;
    float vergeSpacing = 26;
    float dotSpacing = 40;
    float vergeSize = 110;
    float roadSize = 94;
    float dotSize = 18;
};
