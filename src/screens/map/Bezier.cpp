/*
 * Joins control points by straight, quadratic or cubic curves, measures the path, and moves or
 * lays out objects along it. A curve holds no points of its own, just the indices of its two ends
 * in the spline, so an edit of the points has to renumber the curves. Queries by distance go
 * through GetCurveFromDistance, which finds the curve and the fraction t on it. Curves work in the
 * spline's local space, and the spline's point queries turn the result into world space.
 */
#include "screens/map/Bezier.h"

#include "core/logging/ZDebug.h"
#include "engine/base/Time.h"

#include <glm/geometric.hpp>

#include <climits>
#include <cmath>

using engine::Vec3;

namespace {

constexpr float tiny = 0.00001f;

Vec3 directionOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    return length > tiny ? vector / length : Vec3(0);
}

float flatDistance(Vec3 from, Vec3 to) {
    return glm::length(engine::Vec2(to) - engine::Vec2(from));
}

} // namespace

void CurveHandle::describe(engine::Type<CurveHandle>& type) {
    type.field("point", &CurveHandle::point);
}

void ControlPoint::describe(engine::Type<ControlPoint>& type) {
    type.field("point", &ControlPoint::point);
    type.field("tangentBackward", &ControlPoint::tangentBackward);
    type.field("tangentForward", &ControlPoint::tangentForward);
}

// BezierCurve

const ControlPoint& BezierCurve::GetStartPoint() const {
    return spline->GetControlPoint(controlPointIndices[0]);
}

const ControlPoint& BezierCurve::GetEndPoint() const {
    return spline->GetControlPoint(controlPointIndices[1]);
}

// Lists the points of the curve in order of travel. Tangents are offsets from their control point
// and each is optional, so there are 2, 3 or 4 points, and callers choose the straight, quadratic
// or cubic formula by that count.
std::vector<Vec3> BezierCurve::GetAffectedPoints() const {
    const ControlPoint& start = GetStartPoint();
    const ControlPoint& end = GetEndPoint();
    std::vector<Vec3> points{start.point};
    if (start.tangentForward) {
        points.push_back(start.point + *start.tangentForward);
    }
    if (end.tangentBackward) {
        points.push_back(end.point + *end.tangentBackward);
    }
    points.push_back(end.point);
    return points;
}

Vec3 BezierCurve::FindPointAlongCurve(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    const std::vector<Vec3> p = GetAffectedPoints();
    switch (p.size()) {
    case 2:
        return u * p[0] + t * p[1];
    case 3:
        return u * u * p[0] + 2 * t * u * p[1] + t * t * p[2];
    case 4:
        return u * u * u * p[0] + 3 * t * u * u * p[1] + 3 * t * t * u * p[2] + t * t * t * p[3];
    default:
        return Vec3(0);
    }
}

Vec3 BezierCurve::GetDerivative(float t) const {
    // Gives a rate of change, not a unit vector: a straight curve from (0, 0) to (4, 0) gives (4,
    // 0) for any t. Unlike FindPointAlongCurve, it does not clamp t.
    switch (GetAffectedPoints().size()) {
    case 2: {
        const std::vector<Vec3> p = GetAffectedPoints();
        return p[1] - p[0];
    }
    case 3:
        return GetQuadraticDerivative(t);
    case 4:
        return GetCubicDerivative(t);
    default:
        return Vec3(0);
    }
}

Vec3 BezierCurve::GetQuadraticDerivative(float t) const {
    const std::vector<Vec3> p = GetAffectedPoints();
    const float u = 1 - t;
    return 2 * u * (p[1] - p[0]) + 2 * t * (p[2] - p[1]);
}

Vec3 BezierCurve::GetCubicDerivative(float t) const {
    const std::vector<Vec3> p = GetAffectedPoints();
    const float u = 1 - t;
    return 3 * u * u * (p[1] - p[0]) + 6 * u * t * (p[2] - p[1]) + 3 * t * t * (p[3] - p[2]);
}

// A straight curve is measured directly. A bent one is approximated by lineSteps chords, which
// count x and y alone.
float BezierCurve::GetLength() const {
    const std::vector<Vec3> points = GetAffectedPoints();
    if (points.size() == 2) {
        return glm::distance(points[0], points[1]);
    }
    float length = 0;
    float t = 0;
    Vec3 previous = points.front();
    for (int step = 0; step < BezierSpline::lineSteps; ++step) {
        t += 1.0f / BezierSpline::lineSteps;
        const Vec3 next = FindPointAlongCurve(t);
        length += flatDistance(previous, next);
        previous = next;
    }
    return length;
}

float BezierCurve::GetTFromDistance(float distance) const {
    // Takes t as the plain share of the length: distance 2.5 on a length of 10 gives 0.25. On a
    // bent curve equal steps of t need not cover equal arcs, so the point found is approximate.
    return std::clamp(distance / GetLength(), 0.0f, 1.0f);
}

Vec3 BezierCurve::FindPointAlongCurveByDistance(float distance) const {
    return FindPointAlongCurve(GetTFromDistance(distance));
}

Vec3 BezierCurve::GetDerivativeFromDistance(float distance) const {
    return GetDerivative(GetTFromDistance(distance));
}

// BezierSpline

void BezierSpline::describe(engine::Type<BezierSpline>& type) {
    type.field("tangentMode", &BezierSpline::tangentMode);
    type.field("looped", &BezierSpline::looped);
    type.field("controlPoints", &BezierSpline::controlPoints);
}

void BezierSpline::onCreate() {
    joinPointsIfUnjoined();
}

// The curves are not among the described fields, so a spline that arrives with points alone gets
// them here; existing curves are kept. Four points give 0-1, 1-2 and 2-3, and also 3-0 when
// looped. A lone point gets no curve.
void BezierSpline::joinPointsIfUnjoined() {
    if (!curves.empty()) {
        return;
    }
    const int count = GetControlPointCount();
    for (int index = 0; index + 1 < count; ++index) {
        curves.push_back({index, index + 1});
    }
    if (looped && count > 1) {
        curves.push_back({count - 1, 0});
    }
}

// Compares addresses, not values, so a copy of a control point gives -1.
int BezierSpline::GetControlPointIndex(const ControlPoint& point) const {
    for (int index = 0; index < GetControlPointCount(); ++index) {
        if (&controlPoints[index] == &point) {
            return index;
        }
    }
    return -1;
}

float BezierSpline::GetTotalLength() const {
    float total = 0;
    for (int index = 0; index < GetCurveCount(); ++index) {
        total += GetLengthOfCurve(index);
    }
    return total;
}

// Walks the curves in order, taking off each length passed. With lengths 4 and 6, distance 7
// leaves 3 for the second curve and t is 0.5. A distance past the end gives the last curve with t
// at 1. There must be at least one curve.
BezierCurve BezierSpline::GetCurveFromDistance(float distance, float& t) const {
    for (int index = 0; index < GetCurveCount(); ++index) {
        const float length = GetLengthOfCurve(index);
        if (distance <= length) {
            t = distance / length;
            return GetCurve(index);
        }
        distance -= length;
    }
    t = 1;
    return GetCurve(GetCurveCount() - 1);
}

Vec3 BezierSpline::GetPointOnSplineByDistance(float distance) const {
    const float total = GetTotalLength();
    // Wrapping makes the path repeat, and the total length itself maps to 0, the start, even on an
    // open spline. A total of 0 skips this, as fmod by 0 gives NaN.
    if (total > 0) {
        distance = std::fmod(distance, total);
    }
    float t = 0;
    const BezierCurve curve = GetCurveFromDistance(distance, t);
    return object().toWorld(curve.FindPointAlongCurve(t));
}

Vec3 BezierSpline::GetPointOnCurve(int curveIndex, float t) const {
    return object().toWorld(GetCurve(curveIndex).FindPointAlongCurve(t));
}

Vec3 BezierSpline::GetDerivativeByDistance(float distance) const {
    float t = 0;
    const BezierCurve curve = GetCurveFromDistance(distance, t);
    return curve.GetDerivative(t);
}

Vec3 BezierSpline::GetDerivativeFromCurve(int curveIndex, float t) const {
    return GetCurve(curveIndex).GetDerivative(t);
}

// Tries a point every 0.1 along the spline and keeps the smallest measure, the earliest on a tie.
// distanceAlongSpline is -1 if nothing was sampled; otherwise it holds the best distance found,
// even when the result is false because the measure exceeds the threshold.
template <class Measure>
bool BezierSpline::closestSample(Measure measure, float& distanceAlongSpline, float threshold) const {
    distanceAlongSpline = -1;
    if (GetControlPointCount() == 1) {
        return false;
    }
    if (GetControlPointCount() == 0 || GetCurveCount() == 0) {
        ZDebug::LogError("Spline contains no points or curves");
        return false;
    }
    float best = std::numeric_limits<float>::max();
    for (float sample = 0; sample < GetTotalLength() + 0.1f; sample += 0.1f) {
        const float value = measure(GetPointOnSplineByDistance(sample));
        if (value < best) {
            best = value;
            distanceAlongSpline = sample;
        }
    }
    return best <= threshold;
}

// The measure is the squared distance, so threshold is squared too: 4 accepts points up to 2 away.
bool BezierSpline::GetClosestDistanceToPoint(Vec3 point, float& distanceAlongSpline, float threshold) const {
    return closestSample(
        [point](Vec3 sample) {
            const Vec3 apart = sample - point;
            return glm::dot(apart, apart);
        },
        distanceAlongSpline, threshold);
}

// The measure is the distance from the ray's line: length times the sine of the angle. From the
// origin along x, a sample at (3, 4, 0) has length 5 and cosine 0.6, so 5 times 0.8 gives 4.
// Samples behind the origin are measured the same way. Here threshold is a plain distance.
bool BezierSpline::GetClosestDistanceToRay(Vec3 origin, Vec3 direction, float& distanceAlongSpline,
                                           float threshold) const {
    return closestSample(
        [origin, direction](Vec3 sample) {
            const Vec3 toSample = sample - origin;
            const Vec3 along = directionOrZero(toSample);
            const float lengths = glm::length(along) * glm::length(direction);
            // A sample at the origin has no direction and counts as distance 0. The clamp keeps a
            // rounding error above 1 from making acos return NaN.
            const float angle =
                lengths < 1e-15f ? 0
                                 : std::acos(std::clamp(glm::dot(along, direction) / lengths, -1.0f, 1.0f));
            return glm::length(toSample) * std::sin(angle);
        },
        distanceAlongSpline, threshold);
}

void BezierSpline::AddControlPoint(const ControlPoint& point) {
    if (controlPoints.size() < 2) {
        const bool repeated = controlPoints.size() == 1 && controlPoints[0].point == point.point;
        if (!repeated) {
            controlPoints.push_back(point);
        }
        if (controlPoints.size() == 2 && curves.empty()) {
            curves.push_back({0, 1});
        }
        return;
    }
    ControlPoint& last = controlPoints.back();
    const ControlPoint& previous = controlPoints[controlPoints.size() - 2];
    const Vec3 towardsPrevious = directionOrZero(previous.point - point.point);
    // The former end now has a neighbour on both sides and gets a tangent parallel to the line
    // between them. With points at x = 0, 4 and 10 the reach is half of 6, so backward is -3 and
    // forward 3. A backward tangent already set is kept and mirrored.
    if (!last.tangentBackward) {
        last.tangentBackward = towardsPrevious * glm::distance(last.point, point.point) * 0.5f;
    }
    last.tangentForward = -*last.tangentBackward;

    const int lastIndex = GetControlPointCount() - 1;
    // Coming back exactly to the first point closes the loop: no point is added, just a curve from
    // last to first, and the first point gets tangents from its two neighbours.
    if (point.point == controlPoints[0].point) {
        looped = true;
        ControlPoint& first = controlPoints[0];
        first.tangentBackward = (last.point - controlPoints[1].point) * 0.25f;
        first.tangentForward = -*first.tangentBackward;
        curves.push_back({lastIndex, 0});
        return;
    }
    // last and previous refer into controlPoints, so the list may grow only after the tangents are
    // written.
    controlPoints.push_back(point);
    curves.push_back({lastIndex, lastIndex + 1});
}

void BezierSpline::InsertControlPoint(const ControlPoint& point, int curveIndex) {
    if (curveIndex < 0 || curveIndex >= GetCurveCount() || curveIndex + 1 >= GetControlPointCount()) {
        ZDebug::LogWarning("[BezierSpline] There is no curve {} to split between two points", curveIndex);
        return;
    }
    controlPoints.insert(controlPoints.begin() + curveIndex + 1, point);
    // In an open spline of four points, inserting on curve 1 turns 0-1, 1-2, 2-3 into 0-1, 1-2,
    // 2-3, 3-4. The old entry becomes the second half, the first half goes in before it, and later
    // curves move up by one.
    curves[curveIndex] = {curveIndex + 1, curveIndex + 2};
    curves.insert(curves.begin() + curveIndex, {curveIndex, curveIndex + 1});
    for (std::size_t later = curveIndex + 2; later < curves.size(); ++later) {
        curves[later][0] += 1;
        curves[later][1] += 1;
    }
}

void BezierSpline::RemoveControlPoint(int index) {
    if (index < 0 || index >= GetControlPointCount()) {
        return;
    }
    // Renumbers for the shorter list first. The curves that touch the removed point hold wrong
    // ends until they are dropped or rewritten below.
    for (auto& curve : curves) {
        for (int& end : curve) {
            end -= end >= index ? 1 : 0;
        }
    }
    const int count = GetControlPointCount();
    if (!looped && index == 0) {
        curves.erase(curves.begin());
        controlPoints.erase(controlPoints.begin());
        return;
    }
    if (!looped && index == count - 1) {
        controlPoints.pop_back();
        curves.pop_back();
        return;
    }
    // The curve into the point is led on to the next one, and the curve out of it is dropped.
    // Removing point 1 from a loop of four joins 0 to the old 2, now numbered 1, and leaves 0-1,
    // 1-2, 2-0. The modulo lets point 0 of a loop use the closing curve.
    const int before = (count + index - 1) % count;
    const int after = (index + 1) % count;
    // Their places once the point is gone.
    const int beforeAfterRemoval = before > index ? before - 1 : before;
    const int afterAfterRemoval = after > index ? after - 1 : after;
    controlPoints.erase(controlPoints.begin() + index);
    const int curveCount = GetCurveCount();
    curves[(curveCount + index - 1) % curveCount] = {beforeAfterRemoval, afterAfterRemoval};
    curves.erase(curves.begin() + index);
}

void BezierSpline::reset() {
    tangentMode = TangentMode::Link;
    looped = false;
    controlPoints.clear();
    curves.clear();
}

// AlignToSpline

void AlignToSpline::describe(engine::Type<AlignToSpline>& type) {
    type.field("spline", &AlignToSpline::spline);
    type.field("interpStyle", &AlignToSpline::interpStyle);
    type.field("distance", &AlignToSpline::distance);
    type.field("speed", &AlignToSpline::speed);
    type.field("lookForward", &AlignToSpline::lookForward);
    type.method("SetSplinePosition", &AlignToSpline::SetSplinePosition);
}

void AlignToSpline::SetSplinePosition() {
    // A normalized distance is a share of the total: 0.25 of a length of 40 gives 10. onFrame
    // moves on from the currDist set here. The spline must be set before the call.
    currDist = interpStyle == InterpStyle::Normalized ? distance * spline->GetTotalLength() : distance;
    MoveAlongSpline(currDist);
}

void AlignToSpline::onFrame() {
    if (!spline) {
        return;
    }
    const float total = spline->GetTotalLength();
    currDist += speed * engine::time::delta();
    // On a length of 10, 9.9 plus 0.3 becomes 0.2. Besides keeping currDist small, this serves
    // GetDerivativeByDistance, which does not wrap by itself.
    if (total > 0) {
        currDist = std::fmod(currDist, total);
    }
    MoveAlongSpline(currDist);
}

void AlignToSpline::MoveAlongSpline(float distanceAlong) {
    object().setPosition(spline->GetPointOnSplineByDistance(distanceAlong));
    if (lookForward) {
        lookAlong(object(), spline->GetDerivativeByDistance(distanceAlong));
    }
}

void lookAlong(engine::Object& object, Vec3 direction) {
    // A direction without x or y has no angle in the plane, so the object keeps its rotation. The
    // factor below turns radians into degrees: (0, 1) gives 90.
    if (engine::Vec2(direction) == engine::Vec2(0)) {
        return;
    }
    const float angle = std::atan2(direction.y, direction.x) * 57.29578f;
    object.setRotation({0, 0, angle});
}

// SplinePrefabGenerator

void SplinePrefabGenerator::describe(engine::Type<SplinePrefabGenerator>& type) {
    type.field("spline", &SplinePrefabGenerator::spline);
    type.field("prefab", &SplinePrefabGenerator::prefab);
    type.field("placementStyle", &SplinePrefabGenerator::placementStyle);
    type.field("spacing", &SplinePrefabGenerator::spacing);
    type.field("instanceCount", &SplinePrefabGenerator::instanceCount);
    type.field("lookForward", &SplinePrefabGenerator::lookForward);
    type.method("GeneratePrefabsAlongSpline", &SplinePrefabGenerator::GeneratePrefabsAlongSpline);
}

// Can be called again: earlier copies are moved, missing ones created and surplus ones destroyed.
// A changed prefab therefore shows only in copies made after the change.
void SplinePrefabGenerator::GeneratePrefabsAlongSpline() {
    if (!prefab || !spline) {
        return;
    }
    const float total = spline->GetTotalLength();
    float step = spacing;
    int count = 0;
    if (placementStyle == PlacementStyle::Distance) {
        const float quotient = std::floor(total / spacing);
        // A spacing of 0 makes the quotient infinite or NaN, which has no int value; INT_MIN then
        // yields no copies. A length of 10 with spacing 3 puts copies at 3, 6 and 9.
        count = std::isfinite(quotient) ? static_cast<int>(quotient) : INT_MIN;
    } else {
        count = instanceCount;
        // Ends 0.05 short because the full length would wrap to the start. A length of 10.05 with
        // 5 copies gives a step of 2 and places from 2 to 10.
        step = (total - 0.05f) / static_cast<float>(instanceCount);
    }
    std::erase(spawnedObjects, nullptr);
    for (int index = 0; index < count; ++index) {
        if (index >= static_cast<int>(spawnedObjects.size())) {
            engine::Object& copy = engine::instantiate(*prefab, &object());
            copy.setActive(true);
            spawnedObjects.emplace_back(copy);
        }
        engine::Object& copy = *spawnedObjects[index];
        const float along = step * static_cast<float>(index + 1);
        copy.setPosition(spline->GetPointOnSplineByDistance(along));
        if (lookForward) {
            lookAlong(copy, spline->GetDerivativeByDistance(along));
        }
    }
    // A negative count is taken as 0, so the loop stops at an empty list instead of calling back()
    // on it.
    while (static_cast<int>(spawnedObjects.size()) > std::max(count, 0)) {
        spawnedObjects.back()->destroyNow();
        spawnedObjects.pop_back();
    }
}
