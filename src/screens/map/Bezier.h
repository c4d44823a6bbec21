#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <optional>

class BezierSpline;

/// A point of a curve, or a handle's offset from its control point.
struct CurveHandle {
    static void describe(engine::Type<CurveHandle>& type);

    operator engine::Vec3() const { return point; }

    engine::Vec3 point{0};
};

/// A point that the path passes through. Its handles, where it has them, are offsets from it and shape the
/// curves on either side.
struct ControlPoint : CurveHandle {
    static void describe(engine::Type<ControlPoint>& type);

    std::optional<engine::Vec3> tangentBackward;
    std::optional<engine::Vec3> tangentForward;
};

/// The piece of a spline between two of its control points: a line, or a quadratic or cubic curve by the
/// handles that its ends have. It measures in the spline's own space.
class BezierCurve {
public:
    BezierCurve(const BezierSpline& spline, std::array<int, 2> controlPointIndices)
        : spline(&spline), controlPointIndices(controlPointIndices) {}

    const ControlPoint& GetStartPoint() const;
    const ControlPoint& GetEndPoint() const;
    /// The start, the handles that the ends have, and the end: two, three or four points.
    std::vector<engine::Vec3> GetAffectedPoints() const;

    /// `t` is clamped to 0 to 1.
    engine::Vec3 FindPointAlongCurve(float t) const;
    engine::Vec3 GetDerivative(float t) const;
    engine::Vec3 GetQuadraticDerivative(float t) const;
    engine::Vec3 GetCubicDerivative(float t) const;
    /// A curve is measured on ten chords, across the screen only.
    float GetLength() const;

    float GetTFromDistance(float distance) const;
    engine::Vec3 FindPointAlongCurveByDistance(float distance) const;
    engine::Vec3 GetDerivativeFromDistance(float distance) const;

    std::array<int, 2> indices() const { return controlPointIndices; }

private:
    const BezierSpline* spline;
    std::array<int, 2> controlPointIndices;
};

/// A path through control points in the object's local space, one curve from each point to the next. Points
/// that it answers are in world space; lengths and derivatives stay local. Nothing is cached, so the queries
/// suit authoring and the occasional placement rather than every frame.
class BezierSpline : public engine::Component {
public:
    enum class TangentMode { Link, Break };
    static constexpr int lineSteps = 10;

    static void describe(engine::Type<BezierSpline>& type);

    const ControlPoint& GetControlPoint(int index) const { return controlPoints.at(index); }
    int GetControlPointCount() const { return static_cast<int>(controlPoints.size()); }
    /// -1 when it is not one of this spline's.
    int GetControlPointIndex(const ControlPoint& point) const;
    BezierCurve GetCurve(int index) const { return {*this, curves.at(index)}; }
    int GetCurveCount() const { return static_cast<int>(curves.size()); }
    bool IsLoop() const { return looped; }

    float GetLengthOfCurve(int index) const { return GetCurve(index).GetLength(); }
    float GetTotalLength() const;

    /// Beyond the end, the last curve at 1.
    BezierCurve GetCurveFromDistance(float distance, float& t) const;
    /// The distance is taken round the total length first.
    engine::Vec3 GetPointOnSplineByDistance(float distance) const;
    engine::Vec3 GetPointOnCurve(int curveIndex, float t) const;
    engine::Vec3 GetDerivativeByDistance(float distance) const;
    engine::Vec3 GetDerivativeFromCurve(int curveIndex, float t) const;

    /// True when the path comes within `threshold` of the point, as a squared distance. The distance along
    /// the path is -1 when there is no path.
    bool GetClosestDistanceToPoint(engine::Vec3 point, float& distanceAlongSpline, float threshold) const;
    /// The same for the distance from a line through `origin` along `direction`.
    bool GetClosestDistanceToRay(engine::Vec3 origin, engine::Vec3 direction, float& distanceAlongSpline,
                                 float threshold) const;

    // Authoring. A point that is added again as control point 0 closes the loop.
    void AddControlPoint(const ControlPoint& point);
    /// Splits the curve at that index with the point. The closing curve of a loop cannot be split.
    void InsertControlPoint(const ControlPoint& point, int curveIndex);
    void RemoveControlPoint(int index);
    /// Back to an open spline without points.
    void reset();

    TangentMode tangentMode = TangentMode::Link;

private:
    void onCreate() override;
    /// Joins each point to the next, and the last to the first in a loop. Curves are not written down.
    void joinPointsIfUnjoined();
    template <class Measure>
    bool closestSample(Measure measure, float& distanceAlongSpline, float threshold) const;

    bool looped = false;
    std::vector<ControlPoint> controlPoints;
    std::vector<std::array<int, 2>> curves;
};

/// Keeps its object on a spline, moving along it at a steady speed.
class AlignToSpline : public engine::Component {
public:
    enum class InterpStyle { Normalized, Distance };

    static void describe(engine::Type<AlignToSpline>& type);

    /// To `distance`, as a share of the length or as a distance.
    void SetSplinePosition();
    void MoveAlongSpline(float distance);

    engine::Ref<BezierSpline> spline;
    InterpStyle interpStyle = InterpStyle::Normalized;
    float distance = 0;
    /// Distance a second.
    float speed = 0;
    bool lookForward = false;
    float currDist = 0;

private:
    void onFrame() override;
};

/// Fills a spline with evenly spaced copies of a template, which become its own children.
class SplinePrefabGenerator : public engine::Component {
public:
    enum class PlacementStyle { Distance, Total };

    static void describe(engine::Type<SplinePrefabGenerator>& type);

    /// Places as many copies as the spacing or the count asks for, and destroys any left over.
    void GeneratePrefabsAlongSpline();

    engine::Ref<BezierSpline> spline;
    engine::Ref<engine::Object> prefab;
    PlacementStyle placementStyle = PlacementStyle::Distance;
    float spacing = 1;
    int instanceCount = 1;
    bool lookForward = false;
    std::vector<engine::Ref<engine::Object>> spawnedObjects;
};

/// Turns an object to look along a direction across the screen, with world up as its up.
void lookAlong(engine::Object& object, engine::Vec3 direction);
