/*
 * Checks a path of Bezier curves through its control points: its length, the place a distance
 * along it lands on, the distance nearest to a point or ray, and the curves left after points are
 * added or removed. The fixture makes one spline for a test, which grows it through addPoint, so
 * the order of the calls is the order of the path. The placement test hands that spline to a
 * generator and reads back where its copies stand.
 */
#include "screens/map/Bezier.h"
#include "support/ComponentTest.h"

#include <gmock/gmock.h>

using engine::Vec3;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

class Spline : public ComponentTest {
protected:
    BezierSpline& spline = make<BezierSpline>();

    void addPoint(Vec3 at) { spline.AddControlPoint(ControlPoint{{at}}); }

    static std::vector<float> xsOf(const SplinePrefabGenerator& generator) {
        std::vector<float> xs;
        xs.reserve(generator.spawnedObjects.size());
        for (const engine::Ref<engine::Object>& copy : generator.spawnedObjects) {
            xs.push_back(copy->position().x);
        }
        return xs;
    }
};

TEST_F(Spline, AStraightSegmentIsMeasuredInThreeDimensionsAndACurvedOneAcrossTheScreenOnly) {
    addPoint({0, 0, 0});
    addPoint({3, 4, 12});
    // The square root of 9 + 16 + 144 is 13, so depth counts here.
    EXPECT_FLOAT_EQ(spline.GetTotalLength(), 13);
    EXPECT_EQ(spline.GetCurve(0).GetDerivative(0.3f), Vec3(3, 4, 12));

    BezierSpline& rising = make<BezierSpline>();
    ControlPoint start{{Vec3(0)}};
    // The tangent makes the segment a curved one. Its ends differ in z alone, so measured across
    // the screen it is 0 long although they lie 5 apart.
    start.tangentForward = Vec3(0, 0, 1);
    rising.AddControlPoint(start);
    rising.AddControlPoint(ControlPoint{{Vec3(0, 0, 5)}});
    EXPECT_FLOAT_EQ(rising.GetTotalLength(), 0);
}

TEST_F(Spline, ADistanceBeforeTheStartStandsOnItAndOnePastTheEndWrapsRound) {
    addPoint({0, 0, 0});
    addPoint({10, 0, 0});
    EXPECT_EQ(spline.GetPointOnSplineByDistance(-1), Vec3(0));
    // 12 on a path of length 10 comes out 2 past the start.
    EXPECT_THAT(spline.GetPointOnSplineByDistance(12).x, FloatNear(2, 1e-4f));
}

TEST_F(Spline, CopiesStandEvenlyAlongThePathAndLeftoversGo) {
    addPoint({0, 0, 0});
    addPoint({10.05f, 0, 0});
    SplinePrefabGenerator& generator = make<SplinePrefabGenerator>();
    generator.spline = spline;
    generator.prefab = engine::Object::create("Marker");
    generator.placementStyle = SplinePrefabGenerator::PlacementStyle::Total;
    generator.instanceCount = 4;
    generator.GeneratePrefabsAlongSpline();
    // An exact quarter of 10.05 is 2.5125, outside the tolerance; the copies are expected on
    // multiples of 2.5.
    EXPECT_THAT(xsOf(generator), ElementsAre(FloatNear(2.5f, 1e-4f), FloatNear(5, 1e-4f),
                                             FloatNear(7.5f, 1e-4f), FloatNear(10, 1e-4f)));

    spline.RemoveControlPoint(1);
    addPoint({10, 0, 0});
    generator.placementStyle = SplinePrefabGenerator::PlacementStyle::Distance;
    generator.spacing = 3;
    generator.GeneratePrefabsAlongSpline();
    // The list is compared whole, so the fourth copy of the first run must be gone. No copy stands
    // at the start itself.
    EXPECT_THAT(xsOf(generator), ElementsAre(FloatNear(3, 1e-4f), FloatNear(6, 1e-4f), FloatNear(9, 1e-4f)));
}

TEST_F(Spline, TheFirstPointAddedAgainClosesTheLoopWithoutBeingRepeated) {
    addPoint({0, 0, 0});
    addPoint({10, 0, 0});
    addPoint({10, 10, 0});
    addPoint({0, 0, 0});
    EXPECT_TRUE(spline.IsLoop());
    EXPECT_EQ(spline.GetControlPointCount(), 3);
    ASSERT_EQ(spline.GetCurveCount(), 3);
    EXPECT_EQ(spline.GetCurve(2).indices(), (std::array{2, 0}));
    // Its handles: a quarter of the way from point 1 to the last point, backwards, and the mirror of it.
    EXPECT_EQ(*spline.GetControlPoint(0).tangentBackward, Vec3(0, 2.5f, 0));
    // Point 1 and the last point lie 10 apart in y, hence 2.5.
    EXPECT_EQ(*spline.GetControlPoint(0).tangentForward, Vec3(0, -2.5f, 0));
}

TEST_F(Spline, RemovingTheMiddleOfThreePointsJoinsTheOuterTwo) {
    addPoint({0, 0, 0});
    addPoint({5, 0, 0});
    addPoint({10, 0, 0});
    spline.RemoveControlPoint(1);
    ASSERT_EQ(spline.GetCurveCount(), 1);
    // The indices close up after the removal: the former point 2 is now point 1.
    EXPECT_EQ(spline.GetCurve(0).indices(), (std::array{0, 1}));
    EXPECT_EQ(spline.GetControlPoint(1).point, Vec3(10, 0, 0));
}

TEST_F(Spline, TheNearestPointIsFoundWithinItsThresholdAndNotOnAPathOfOnePoint) {
    float along = 0;
    addPoint({0, 0, 0});
    EXPECT_FALSE(spline.GetClosestDistanceToPoint(Vec3(0), along, 1));
    // A failed search overwrites the result with -1.
    EXPECT_EQ(along, -1);

    addPoint({10, 0, 0});
    // The point is 0.5 off the path and passes a threshold of 0.3, which fits a squared distance
    // of 0.25; at 2 off, the square is 4 and the search fails.
    EXPECT_TRUE(spline.GetClosestDistanceToPoint({4, 0.5f, 0}, along, 0.3f));
    EXPECT_THAT(along, FloatNear(4, 0.01f));
    EXPECT_FALSE(spline.GetClosestDistanceToPoint({4, 2, 0}, along, 0.3f));
    EXPECT_TRUE(spline.GetClosestDistanceToRay({6, 3, 0}, {0, -1, 0}, along, 0.05f));
    EXPECT_THAT(along, FloatNear(6, 0.01f));
}

} // namespace
