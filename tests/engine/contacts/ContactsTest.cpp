/*
 * Drives circle colliders and bodies through simulated frames and compares what listeners heard
 * with an exact, ordered list. A Feeler on an object turns each callback into a line such as "Cart
 * meets Hero", and all feelers of a test write to the one list in the fixture. Stepping a frame
 * hands that list over and empties it, so each expectation covers a single frame. Queries and
 * world circles are read directly, without a step.
 */
#include "engine/contacts/Body.h"
#include "engine/contacts/CircleCollider.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Lines = std::vector<std::string>;

// The line is noted before the reaction runs, so it is kept even when the reaction throws or
// destroys the object.
struct Feeler : Component, ContactListener {
    void onContactBegin(CircleCollider& other) override {
        note("meets", other);
        if (reaction) {
            reaction(other);
        }
    }
    void onContactStay(CircleCollider& other) override { note("holds", other); }
    void onContactEnd(CircleCollider& other) override { note("leaves", other); }

    void note(std::string_view verb, const CircleCollider& other) const {
        lines->push_back(fmt::format("{} {} {}", object().name(), verb, other.object().name()));
    }

    // Points at the fixture's list and has to be set before the first contact, since note writes
    // through it unchecked.
    Lines* lines = nullptr;
    std::function<void(CircleCollider&)> reaction;
};

class ContactsTest : public EngineTest {
protected:
    // The collider keeps its default radius of half a unit, so two unscaled circles overlap when
    // their centres are less than 1 apart.
    static Object& circle(std::string name, Vec2 position = {}, Layer layer = {}) {
        Object& object = Object::create(std::move(name));
        object.setPosition({position, 0});
        object.setLayer(layer);
        object.add<CircleCollider>();
        return object;
    }

    Feeler& listenOn(Object& object) {
        auto& feeler = object.add<Feeler>();
        feeler.lines = &lines;
        return feeler;
    }

    Lines step() {
        stepFrames(1);
        // The exchange leaves an empty list behind for the next frame.
        return std::exchange(lines, {});
    }

    Lines lines;
};

TEST_F(ContactsTest, BothSidesHearAContactBeginStayAndEnd) {
    Object& cart = circle("Cart", {1, 0});
    listenOn(cart);
    listenOn(circle("Hero"));
    // Centres exactly 1 apart only touch, which is no contact. At 0.9 they overlap, and the depth
    // of 30 given there plays no part.
    EXPECT_THAT(step(), IsEmpty());
    cart.setPosition({0.9f, 0, 30});
    EXPECT_THAT(step(), ElementsAre("Cart meets Hero", "Hero meets Cart"));
    EXPECT_THAT(step(), ElementsAre("Cart holds Hero", "Hero holds Cart"));
    // The centres are now about 1.13 apart, but while time stands still no contact is worked out;
    // the end is reported once time runs again.
    cart.setPosition({0.8f, 0.8f, 0});
    time::setScale(0);
    EXPECT_THAT(step(), IsEmpty());
    time::setScale(1);
    EXPECT_THAT(step(), ElementsAre("Cart leaves Hero", "Hero leaves Cart"));
    EXPECT_THAT(step(), IsEmpty());
}

TEST_F(ContactsTest, ACircleFollowsItsParentsPlaceTurnAndScale) {
    Object& row = spawn(R"(<Object position="10 0" angle="90" scale="-2 1">
                             <Object position="1 0"><CircleCollider radius="0.25" offset="1 0"/></Object>
                           </Object>)");
    // In the row's space the centre is 1 + 1 = 2 along x. The scale makes it -4, the quarter turn
    // moves that to (0, -4), and the row's place gives (10, -4). The radius is 0.25 * 2, the sign
    // of the scale dropped.
    const Circle area = row.findInChildren<CircleCollider>()->worldCircle();
    EXPECT_THAT(area.center, IsAt(Vec2(10, -4)));
    EXPECT_FLOAT_EQ(area.radius, 0.5f);
}

TEST_F(ContactsTest, EnablingAgainBeginsAgainEvenWithinAFrame) {
    listenOn(circle("Hero"));
    Object& gem = circle("Gem");
    step();
    // Switching off and on between two steps still counts as a new contact, so an end comes before
    // the begin.
    gem.setActive(false);
    gem.setActive(true);
    EXPECT_THAT(step(), ElementsAre("Hero leaves Gem", "Hero meets Gem"));
    gem.get<CircleCollider>()->setEnabled(false);
    EXPECT_THAT(step(), ElementsAre("Hero leaves Gem"));
    gem.get<CircleCollider>()->setEnabled(true);
    EXPECT_THAT(step(), ElementsAre("Hero meets Gem"));
}

TEST_F(ContactsTest, ContactsComeInTheOrderOfEnablingAndReachAListenerAddedLater) {
    circle("High", {0, 0.5f});
    circle("Low", {0, -0.5f});
    Object& hero = circle("Hero");
    // Scaled to a radius of 20 with its centre 20 below, it reaches up to Hero at the origin.
    circle("Vast", {0, -20}).setLocalScale(Vec3(40));
    step();
    // The overlaps already exist from the step before, yet the new listener hears them begin
    // rather than stay.
    listenOn(hero);
    EXPECT_THAT(step(), ElementsAre("Hero meets High", "Hero meets Low", "Hero meets Vast"));
}

TEST_F(ContactsTest, ACallbackMayDestroyDisableCreateOrThrow) {
    Object& shot = circle("Shot");
    listenOn(circle("Hero", {0.9f, 0}));
    circle("Rock", {-0.9f, 0});
    // Shot also overlaps Rock, but being inactive after its first callback it hears no more,
    // neither of Rock nor of its own leaving. Hero still hears both the begin and the end.
    listenOn(shot).reaction = [&](CircleCollider&) { shot.setActive(false); };
    EXPECT_THAT(step(), ElementsAre("Shot meets Hero", "Hero meets Shot"));
    EXPECT_THAT(step(), ElementsAre("Hero leaves Shot"));

    Object& bomb = circle("Bomb", {50, 0});
    listenOn(circle("Crab", {50, 0}));
    listenOn(bomb).reaction = [&](CircleCollider& other) {
        other.object().destroyNow();
        bomb.destroyNow();
        circle("Crater", {50, 0});
        throw std::runtime_error("bang");
    };
    // A second listener on the same object stays silent because the first one's reaction has
    // destroyed the bomb, and Crab with it. That leaves a single line.
    listenOn(bomb);
    EXPECT_THAT(step(), ElementsAre("Bomb meets Crab"));
    // The exception ends up in the log instead of escaping from the step.
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("bang")));
    EXPECT_THAT(step(), IsEmpty());
}

TEST_F(ContactsTest, AQueryFindsEnabledCollidersByLayerWithoutWaitingForAStep) {
    const auto namesWithin = [](float radius, LayerMask layers) {
        Lines names;
        for (const auto& collider : collidersWithin({0, 0}, radius, layers)) {
            names.push_back(collider->object().name());
        }
        return names;
    };
    // Crab's near edge is at 2 - 0.5 = 1.5, inside a radius of 1.6 and outside 1.4. A radius of 0
    // finds what covers the point itself: Rock, but not the inactive circle there.
    circle("Crab", {2, 0}, "Enemy");
    circle("Rock", {0.2f, 0}, "Obstacle");
    circle("Gem", {0, 1}, "Pickup");
    circle("Hidden", {}, "Enemy").setActive(false);
    EXPECT_THAT(namesWithin(1.6f, {"Enemy", "Obstacle"}), ElementsAre("Crab", "Rock"));
    EXPECT_THAT(namesWithin(1.4f, LayerMask::all()), ElementsAre("Rock", "Gem"));
    EXPECT_THAT(namesWithin(0, LayerMask::all()), ElementsAre("Rock"));
}

TEST_F(ContactsTest, ABodyKeepsTheVelocityItWasPushedToUntilItIsDisabled) {
    Body& body = *spawn("<Object scale='3'><Body/></Object>").get<Body>();
    body.push({2, 0}, PushMode::Impulse);
    // Without a mode the push acts as a force for one step: 60 / 60 frames adds 1 to the velocity,
    // where the impulse added its 2 at once. The object's scale of 3 does not stretch the way
    // travelled.
    body.push({0, 60});
    stepSeconds(1);
    EXPECT_THAT(body.object().position(), IsAt(Vec3(2, 1, 0)));
    time::setScale(0.5f);
    stepSeconds(1);
    EXPECT_THAT(body.object().position(), IsAt(Vec3(3, 1.5f, 0)));
    body.object().setActive(false);
    EXPECT_THAT(body.velocity, IsAt(Vec2(0)));
}

} // namespace
