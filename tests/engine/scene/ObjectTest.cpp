/*
 * Follows objects from creation to destruction by letting a small component write down each
 * callback it receives, then compares the collected string with the expected one. Witness appends
 * to the shared Diary service and takeDiary empties it, so each comparison covers what happened
 * since the previous take. A Witness can also run an action from inside a chosen callback, which
 * is how destruction and exceptions are provoked at awkward moments. The tests of placement,
 * rectangles and scene loading read their results from the objects directly.
 */
#include "engine/scene/Rect.h"
#include "engine/tween/Tweens.h"
#include "engine/types/Event.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
    std::string text;
};

std::string takeDiary() {
    return std::exchange(service<Diary>().text, "");
}

/// Notes each callback, and runs `reaction` in the one named by `reactIn`.
class Witness : public Component {
public:
    static void describe(Type<Witness>& type) {
        type.method("hear", &Witness::hear);
        type.method("count", [](Witness& self, int number) { self.note(std::to_string(number)); });
    }

    void hear(std::string_view word) { note(word); }

    std::string reactIn;
    Action reaction;

private:
    void note(std::string_view what) {
        service<Diary>().text += fmt::format("{}.{} ", object().name(), what);
        // The entry is written before the reaction runs, since the reaction may destroy this
        // object; nothing after the call touches a member. An unset reactIn is empty and so
        // matches none of the callback names.
        if (what == reactIn) {
            reaction();
        }
    }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onDisable() override { note("disable"); }
    // References to the object must still resolve while it is being destroyed. If they were
    // cleared too early, the different word would break the expected strings.
    void onDestroy() override { note(Ref<Object>(object()) ? "destroy" : "destroy-but-already-null"); }
};

class ObjectTest : public EngineTest {
protected:
    ObjectTest() { registerType<Witness>(); }

    Object& spawnPair() {
        Object& parent = spawn(R"(<Object name="a"><Witness/><Object name="b"><Witness/></Object></Object>)");
        // Discards the create and enable entries of the spawn, so that a test sees just what it
        // causes itself.
        takeDiary();
        return parent;
    }
};

TEST_F(ObjectTest, CallbacksComeInOrderThroughALife) {
    Object& parent = spawn(R"(<Object name="a" active="false"><Witness/>
                                <Object name="b"><Witness enabled="false"/></Object></Object>)");
    EXPECT_EQ(takeDiary(), "");
    parent.setActive(true);
    // Activation creates the whole tree before it enables anything. The disabled Witness on b is
    // created too, but gets no enable and no frames.
    EXPECT_EQ(takeDiary(), "a.create b.create a.enable ");
    stepFrames(2);
    EXPECT_EQ(takeDiary(), "a.first a.frame a.late a.frame a.late ");

    const Ref<Object> child = parent.findChild("b");
    parent.destroy();
    // destroy() waits for the end of the frame: the reference holds here, and the next frame still
    // runs a.frame and a.late. b was not enabled, so it is destroyed without a disable.
    EXPECT_TRUE(child);
    stepFrames(1);
    EXPECT_EQ(takeDiary(), "a.frame a.late a.disable a.destroy b.destroy ");
    EXPECT_FALSE(child);
    // A new object may reuse the storage of a destroyed one, and the old reference must not come
    // alive with it.
    Object::create("takes the freed slot");
    EXPECT_FALSE(child);
}

TEST_F(ObjectTest, AnObjectMayBeDestroyedFromAnyOfItsOwnCallbacks) {
    for (const char* callback : {"enable", "first", "frame", "late", "disable", "destroy", "hello"}) {
        const Ref<Object> parent = spawnPair();
        // Deactivating comes before reactIn is set; otherwise the "disable" case would already
        // fire here.
        parent->setActive(false);
        auto& witness = *parent->findChild("b")->get<Witness>();
        witness.reactIn = callback;
        witness.reaction = [&witness] { witness.object().parent()->destroyNow(); };

        parent->setActive(true);
        stepFrames(1);
        // In the cases "enable" to "late" the pair is gone by now and `witness` dangles, so the
        // parent's reference has to be tested before either is used.
        if (parent) {
            parent->sendDown("hear", "hello");
        }
        if (parent) {
            // Reached by "disable" and "destroy", whose reaction destroys the parent while its
            // child is already being destroyed.
            witness.object().destroyNow();
        }
        const std::string diary = takeDiary();
        stepFrames(1);

        EXPECT_FALSE(parent) << callback;
        EXPECT_THAT(diary, HasSubstr("a.destroy ")) << callback;
        // First and last occurrence coincide when b.destroy was noted at most once, so the nested
        // destruction did not run the callback twice.
        EXPECT_EQ(diary.find("b.destroy "), diary.rfind("b.destroy ")) << callback;
        EXPECT_EQ(takeDiary(), "") << callback;
    }
}

TEST_F(ObjectTest, AnExceptionInOneCallbackIsLoggedAndTheOthersGoOn) {
    auto& witness = *spawnPair().get<Witness>();
    witness.reactIn = "frame";
    // Using a null reference throws, which gives the callback on a its exception; b must still get
    // its frame.
    witness.reaction = [] { Ref<Object>()->destroy(); };
    stepFrames(1);
    EXPECT_THAT(takeDiary(), HasSubstr("b.frame"));
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("Witness on 'a': use of a null")));
}

TEST_F(ObjectTest, MessagesReachActiveObjectsAndCheckTheirArgument) {
    Object& parent = spawnPair();
    Object& child = *parent.findChild("b");
    EXPECT_TRUE(child.sendUp("hear", "up"));
    parent.send("count", 3);
    EXPECT_FALSE(parent.sendDown("unheardOf"));
    // sendUp starts at the sender and climbs, while send stays on one object.
    EXPECT_EQ(takeDiary(), "b.up a.up a.3 ");

    child.setActive(false);
    parent.sendDown("hear", "down");
    EXPECT_EQ(takeDiary(), "b.disable a.down ");

    // A float is refused for an int parameter even when its value is whole.
    parent.send("count", 3.0f);
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("expected a value of type int but got float")));
}

TEST_F(ObjectTest, ABoundCallbackFallsSilentWithItsOwner) {
    auto& witness = *spawnPair().get<Witness>();
    const std::function<void(std::string_view)> callback = witness.whileAlive(&Witness::hear);
    const std::function<bool()> condition = witness.whileAlive([] { return true; });
    callback("once");
    // Just the component goes, so `witness` dangles from here on while both objects live. The
    // bound callback then does nothing, and the bound condition answers false although its
    // function returns true.
    witness.removeNow();
    stepFrames(1);
    callback("twice");
    EXPECT_FALSE(condition());
    EXPECT_EQ(takeDiary(), "a.once a.disable a.destroy b.first b.frame b.late ");
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    Object& parent = spawn(R"(<Object position="10 0 1" angle="90" scale="2 2"/>)");
    Object& child = spawn(R"(<Object position="10 4"/>)");

    child.setParent(&parent, Keep::World);
    // The offset (0, 4, -1) turned back by 90 degrees is (4, 0, -1), and divided by the scale (2,
    // 2, 1) it is (2, 0, -1).
    EXPECT_THAT(child.localPosition(), IsAt(Vec3(2, 0, -1)));
    EXPECT_THAT(child.localRotation(), IsAt(Vec3(0, 0, -90)));
    EXPECT_THAT(child.localScale(), IsAt(Vec3(0.5f, 0.5f, 1)));

    parent.setLocalRotation({0, 180, 0});
    // Local (2, 0, -1) scales to (4, 0, -1), turns about y to (-4, 0, 1), and added to (10, 0, 1)
    // gives (6, 0, 2).
    EXPECT_THAT(child.position(), IsAt(Vec3(6, 0, 2)));
    child.setRotation({20, 30, 40});
    EXPECT_THAT(child.rotation(), IsAt(Vec3(20, 30, 40)));

    child.setParent(nullptr, Keep::Local);
    EXPECT_THAT(child.position(), IsAt(Vec3(2, 0, -1)));
}

TEST_F(ObjectTest, RectanglesFollowTheSizeOfTheirParent) {
    Object& card = spawn(R"(
        <Object><Rect size="400 200"/>
          <Object name="Bar"><Rect anchor="FillTop" size="0 50" margins="10 0 30 0"/>
            <Object name="Close" position="-5 0"><Rect anchor="Right" size="20"/></Object>
          </Object>
        </Object>)");
    const Rect& close = *card.findChild("Bar/Close")->rect();
    // The card spans x -200 to 200. The bar's margins leave -190 to 170 in its top 50, so the
    // button's right edge lies at 170 - 5 = 165 and its middle at y = 75.
    EXPECT_EQ(close.worldBounds(), (Box{{145, 65}, {165, 85}}));
    card.rect()->setSize({600, 400});
    EXPECT_EQ(close.worldBounds(), (Box{{245, 165}, {265, 185}}));
}

TEST_F(ObjectTest, ASingleLoadReplacesTheScenesButForWhatIsKept) {
    content.write("Scenes/One.xml",
                  R"(<Scene><Object name="a"><Witness/></Object><Object name="kept"/></Scene>)");
    content.write("Scenes/Two.xml", R"(<Scene><Object name="b"/></Scene>)");
    scenes().loadNow("One");
    scenes().keepAcrossLoads(*scenes().findNamed("kept"));
    scenes().load("Two", LoadMode::Additive);
    // load() takes effect in the next frame, unlike loadNow().
    EXPECT_FALSE(scenes().isLoaded("Two"));
    stepFrames(1);
    EXPECT_TRUE(scenes().find<Witness>() && scenes().findNamed("b"));
    EXPECT_EQ(scenes().activeScene(), "One");

    scenes().loadNow("Two");
    EXPECT_FALSE(scenes().find<Witness>());
    EXPECT_TRUE(scenes().findNamed("kept"));
}

} // namespace

TEST_F(ObjectTest, AResetEndsWhatRanAndKeepsWhatWasReadOfTheContent) {
    content.write("Saying.xml", R"(<Object name="said"><Witness/></Object>)");
    const Ref<Object> parsed = loadTemplate("Saying");
    const Ref<Object> live = instantiate(*parsed);
    bool destroyed = false;
    // During the reset Witness still writes to the Diary, so services have to outlast the
    // callbacks of the objects.
    live->get<Witness>()->reactIn = "destroy";
    live->get<Witness>()->reaction = [&destroyed] { destroyed = true; };
    bool timerFired = false;
    tween::after(0.5, [&timerFired] { timerFired = true; });
    stepFrames(3);
    runningEngine.setPaused(true);
    takeDiary();

    runningEngine.reset();
    EXPECT_TRUE(destroyed) << "the object's own callbacks run as it ends";
    EXPECT_FALSE(live);
    EXPECT_FALSE(existingService<Diary>()) << "services end with what ran";
    EXPECT_EQ(time::frame(), 0);
    EXPECT_FALSE(runningEngine.isPaused());
    // Runs past the half second at which the timer would have fired.
    stepSeconds(1);
    EXPECT_FALSE(timerFired);

    // The template is not read again, though its file has changed: the parsed tree is the one kept.
    content.write("Saying.xml", R"(<Object name="changed"/>)");
    const Ref<Object> again = loadTemplate("Saying");
    ASSERT_TRUE(again);
    EXPECT_EQ(again.get(), parsed.get());
    EXPECT_EQ(again->name(), "said");
    EXPECT_TRUE(instantiate(*again).get<Witness>());
    EXPECT_TRUE(resources::read("Saying.xml")) << "the content folders stay";
}
