/*
 * The road is built from square images stamped at even steps along the spline. paint removes the
 * old layers and lays three new ones, and for each of them stamp walks the path with pointsAlong
 * and picks every image's world by its height through worldAt. Painting happens once on creation,
 * so a later change to the spline or the fields shows only after another call to paint.
 */
#include "screens/map/MapRoad.h"

#include "engine/render/Art.h"
#include "engine/scene/Rect.h"
#include "engine/ui/Image.h"
#include "screens/map/Bezier.h"

#include <glm/geometric.hpp>

namespace {

/// Points along the spline, in its own space, `spacing` apart by the length of the path.
std::vector<engine::Vec3> pointsAlong(const BezierSpline& spline, float spacing) {
    // Each curve is measured as 48 straight chords, which keeps the steps even where equal steps
    // of t would not be.
    constexpr int samplesPerCurve = 48;
    std::vector<engine::Vec3> points;
    // The distance since the last point carries over from curve to curve, so the spacing does not
    // restart at a control point.
    float carried = 0;
    for (int index = 0; index < spline.GetCurveCount(); ++index) {
        const BezierCurve curve = spline.GetCurve(index);
        engine::Vec3 previous = curve.FindPointAlongCurve(0);
        if (points.empty()) {
            points.push_back(previous);
        }
        for (int sample = 1; sample <= samplesPerCurve; ++sample) {
            const engine::Vec3 next = curve.FindPointAlongCurve(static_cast<float>(sample) / samplesPerCurve);
            float length = glm::distance(previous, next);
            // With a spacing of 26, 20 carried and a chord of 10, the point falls 0.6 along the
            // chord and the remaining 4 are carried on. The spacing must be above zero, or this
            // loop would not end.
            while (carried + length >= spacing) {
                const float share = (spacing - carried) / length;
                previous = previous + (next - previous) * share;
                points.push_back(previous);
                length = glm::distance(previous, next);
                carried = 0;
            }
            carried += length;
            previous = next;
        }
    }
    return points;
}

} // namespace

void MapRoad::describe(engine::Type<MapRoad>& type) {
    type.field("spline", &MapRoad::spline);
    type.field("worlds", &MapRoad::worlds);
    type.field("sectionHeight", &MapRoad::sectionHeight);
    type.field("handoverDepth", &MapRoad::handoverDepth);
    type.field("vergeSpacing", &MapRoad::vergeSpacing);
    type.field("dotSpacing", &MapRoad::dotSpacing);
    type.field("vergeSize", &MapRoad::vergeSize);
    type.field("roadSize", &MapRoad::roadSize);
    type.field("dotSize", &MapRoad::dotSize);
    type.method("paint", &MapRoad::paint);
}

void MapRoad::onCreate() {
    paint();
}

int MapRoad::worldAt(float y) const {
    const int count = static_cast<int>(worlds.size());
    int section = static_cast<int>(std::floor(y / sectionHeight));
    // With the default sizes the first section gives way at 2048 - 330 = 1718, so a height of 1700
    // is world 0 and 1800 is world 1.
    if (y > (static_cast<float>(section) + 1) * sectionHeight - handoverDepth) {
        ++section;
    }
    // Heights below the first section or above the last take the nearest world.
    return std::clamp(section, 0, std::max(count - 1, 0));
}

void MapRoad::paint() {
    // The old layers go even when there is nothing to paint, so a repeated call never stacks a
    // second road on the first.
    for (const char* name : {"Verges", "Roads", "Dots"}) {
        if (engine::Object* old = object().findChild(name)) {
            old->destroyNow();
        }
    }
    if (!spline || worlds.empty()) {
        return;
    }
    // Every verge lies under every road, so that neighbouring stamps of the road never show an edge.
    stamp(engine::Object::create("Verges", &object()), "verge", vergeSpacing, vergeSize);
    // Roads use the verges' spacing so that each stamp is centred on a verge; at the default
    // sizes, 94 on 110 leaves a rim of 8.
    stamp(engine::Object::create("Roads", &object()), "road", vergeSpacing, roadSize);
    stamp(engine::Object::create("Dots", &object()), "dot", dotSpacing, dotSize);
}

void MapRoad::stamp(engine::Object& layer, std::string_view part, float spacing, float size) const {
    layer.add<engine::Rect>();
    std::vector<engine::Art> art;
    art.reserve(worlds.size());
    for (const std::string& world : worlds) {
        // Art is kept in the order of the worlds, so the index from worldAt fits both lists.
        art.emplace_back(fmt::format("Art/Map/Path/{}/{}", world, part));
    }
    for (const engine::Vec3 point : pointsAlong(*spline, spacing)) {
        engine::Object& mark = engine::Object::create(std::string(part), &layer);
        engine::Rect& rect = mark.add<engine::Rect>();
        // Anchors and pivot in the middle put the centre of the stamp on the path.
        rect.setAnchorMin({0.5f, 0.5f});
        rect.setAnchorMax({0.5f, 0.5f});
        rect.setPivot({0.5f, 0.5f});
        rect.setSize({size, size});
        engine::Image& image = mark.add<engine::Image>();
        image.setArt(art[worldAt(point.y)]);
        // The road takes no taps.
        image.setHitTarget(false);
        mark.setLocalPosition(point);
    }
}
