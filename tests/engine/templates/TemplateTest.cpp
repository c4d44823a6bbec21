/*
 * Loads objects from XML written into a temporary content store and checks what ends up in the
 * fields of Gadget, a component with one field for each kind of value the loader handles. The
 * describe functions tie the attribute and method names used in the XML to members. Widget.xml,
 * written anew for each test, is the shared template that the tests include, override and refer
 * to. The last test feeds in faulty files and expects one located error from each.
 */
#include "engine/types/Event.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Cross };

struct Recipe : Asset {
    static void describe(Type<Recipe>& type) { type.field("amounts", &Recipe::amounts); }

    std::map<std::string, int> amounts;
};

class Gadget : public Component {
public:
    struct Link {
        static void describe(Type<Link>& type) {
            type.field("to", &Link::to);
            type.field("weight", &Link::weight);
        }

        Ref<Gadget> to;
        // A link that leaves out its weight keeps this default.
        float weight = 1;
    };

    static void describe(Type<Gadget>& type) {
        type.field("label", &Gadget::label);
        type.field("mood", &Gadget::mood);
        type.field("tint", &Gadget::tint);
        type.field("numbers", &Gadget::numbers);
        type.field("links", &Gadget::links);
        type.field("other", &Gadget::other);
        type.field("recipe", &Gadget::recipe);
        type.field("onUse", &Gadget::onUse);
        type.method("append", [](Gadget& self, const std::string& text) { self.label += text; });
        // Takes an object, so the argument text in an event, such as point(Lamp), has to be
        // resolved to one.
        type.method("point", [](Gadget& self, Object& target) { self.other = target; });
    }

    std::string label;
    Mood mood = Mood::Calm;
    Color tint;
    std::vector<int> numbers;
    std::vector<Link> links;
    Ref<Object> other;
    std::shared_ptr<const Recipe> recipe;
    Event onUse;
};

// Adds nothing, yet can be written as an element with Gadget's fields, and is found by
// get<Gadget>().
class FancyGadget : public Gadget {};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        registerType<Gadget>();
        registerType<FancyGadget>();
        registerType<Recipe>();
        // The root's Gadget refers to Caption by name alone, although that object sits two levels
        // down.
        content.write("Widget.xml", R"(
            <Object>
              <Gadget label="widget" mood="Cross" other="Caption"/>
              <Object name="Body"><Object name="Caption"><Gadget label="caption"/></Object></Object>
            </Object>)");
    }
};

TEST_F(TemplateTest, FieldsOfEveryKindLoadAndCopiesReferToThemselves) {
    content.write("Soup.xml", R"(<Recipe><amounts><Item key="salt" value="2"/></amounts></Recipe>)");
    Object& first = spawn(R"(
        <Object name="Top" tag="Shiny" layer="Enemy">
          <FancyGadget tint="#FF000000" numbers="1, 2, 3" other="@Widget" recipe="Soup">
            <links><Link to="Part" weight="0.5"/><Link to="."/></links>
          </FancyGadget>
          <Object name="Part">
            <Gadget><recipe><amounts><Item key="oil">7</Item></amounts></recipe></Gadget>
          </Object>
        </Object>)");
    // The checks below read the copy, which shows that references inside the tree were moved to
    // the copy's own objects.
    Object& copy = instantiate(first);

    const Gadget& gadget = *copy.get<Gadget>();
    EXPECT_EQ(copy.name(), "Top(Clone)");
    EXPECT_EQ(copy.layer().name(), "Enemy");
    // The last two digits are alpha: FF 00 00 00 is red with an alpha of 0.
    EXPECT_EQ(gadget.tint, (Color{1, 0, 0, 0}));
    EXPECT_THAT(gadget.numbers, ElementsAre(1, 2, 3));
    EXPECT_EQ(gadget.recipe->amounts.at("salt"), 2);
    ASSERT_EQ(gadget.links.size(), 2);
    // The field holds a component, so the name "Part" leads to the Gadget on that object.
    EXPECT_EQ(&gadget.links[0].to->object(), copy.findChild("Part"));
    EXPECT_EQ(gadget.links[0].to->recipe->amounts.at("oil"), 7);
    // The path "." means the object that holds the field.
    EXPECT_EQ(gadget.links[1].to, &gadget);
    // "@Widget" refers to the template itself and not to an instance, which is why the object is
    // not active.
    EXPECT_EQ(gadget.other, loadTemplate("Widget"));
    EXPECT_FALSE(gadget.other->isActive());
}

TEST_F(TemplateTest, AnIncludedTemplateCanBeOverriddenAndReferredInto) {
    Object& screen = spawn(R"(
        <Object>
          <Gadget other="Play/Caption"/>
          <Object template="Widget" name="Play" position="1 2">
            <Gadget label="play"/>
            <Override object="Caption" active="false"><Gadget label="go"/><Object name="Badge"/></Override>
          </Object>
          <Object template="Widget"/>
        </Object>)");

    const Gadget& play = *screen.findChild("Play")->get<Gadget>();
    EXPECT_EQ(play.label, "play");
    // The Gadget element inside the include changes the one from the template instead of adding a
    // second, so the mood it does not mention stays Cross.
    EXPECT_EQ(play.mood, Mood::Cross);
    // The path "Play/Caption" skips Body and still reaches the same object as the reference inside
    // the template.
    EXPECT_EQ(play.other, screen.get<Gadget>()->other);
    EXPECT_EQ(play.other->get<Gadget>()->label, "go");
    EXPECT_FALSE(play.other->isActiveSelf());
    EXPECT_TRUE(play.other->findChild("Badge"));
    // The second include has no name of its own and takes "Widget" from the template. The
    // overrides made in Play must not leak into it.
    EXPECT_EQ(screen.findChild("Widget/Body/Caption")->get<Gadget>()->label, "caption");
}

TEST_F(TemplateTest, EventsCallTheirTargetsInOrderAndThenTheirListeners) {
    Object& top = spawn(R"xml(
        <Object name="Top">
          <Gadget onUse="append(a); Lamp.setActive(false); off append(x); Top:Gadget.append; point(Lamp)"/>
          <Object name="Lamp"/>
        </Object>)xml");
    Gadget& gadget = *top.get<Gadget>();
    gadget.onUse.listen([&gadget] { gadget.label += "c"; });
    // Copied before the first invoke, so its label is still empty. The listener belongs to the
    // original and is not copied.
    const Gadget& copy = instantiate(gadget);

    gadget.onUse.invoke("b");
    // append(a) adds its fixed argument, the entry marked off is skipped, Top:Gadget.append has no
    // argument and takes the "b" of invoke, and the listener adds "c" last.
    EXPECT_EQ(gadget.label, "abc");
    EXPECT_EQ(gadget.other, top.findChild("Lamp"));
    EXPECT_FALSE(gadget.other->isActive());

    copy.onUse.invoke("b");
    // The entry that names Top acts on the copy, although the copy has another name.
    EXPECT_EQ(copy.label, "ab");
    EXPECT_EQ(copy.other, copy.object().findChild("Lamp"));
}

TEST_F(TemplateTest, EachFaultGivesOneErrorWithFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(<Gizmo/>)", "Gizmo: there is no such component"},
        {R"(<Gadget lable="x"/>)", "lable: Gadget has no such field"},
        {R"(<Gadget mood="Glad"/>)", "'Glad' is not a Mood"},
        {R"(<Gadget numbers="1, 2.5"/>)", "'2.5' is not a whole number"},
        {R"(<Gadget other="Nobody"/>)", "0 objects named 'Nobody'"},
        {R"(<Gadget other="Twin"/><Object name="Twin"/><Object name="Twin"/>)", "2 objects named 'Twin'"},
        {R"(<Gadget><links><Link to="Bare"/></links></Gadget><Object name="Bare"/>)",
         "0 components of type Gadget"},
        {R"(<Gadget onUse="explode"/>)", "no method answers 'explode'"},
        {R"(<Gadget recipe="Missing"/>)", "there is no asset 'Missing'"},
        {R"(<Object template="Missing"><Override object="Caption"/></Object>)",
         "there is no template 'Missing'"},
        {R"(<Object template="../Widget"/>)", "there is no template"},
        {R"(<Object template="Widget"><Override object="Nose"/></Object>)", "0 objects named 'Nose'"},
        {R"(<Gadget label="unclosed/>)", ""},
    };
    int number = 0;
    for (const auto& [line, message] : cases) {
        const std::string path = fmt::format("Case{}", ++number);
        content.write(path + ".xml", "<Object>\n" + line + "</Object>");
        loadTemplate(path);
        // A second load of the same faulty file must not repeat the error.
        loadTemplate(path);
        // One matcher in ElementsAre means exactly one error. The unclosed attribute has an empty
        // message, so there just the file and line are checked.
        EXPECT_THAT(logs.takeErrors(), ElementsAre(AllOf(HasSubstr(path + ".xml:2: "), HasSubstr(message))));
    }

    content.write("Loop.xml", R"(<Object><Object template="Loop"/></Object>)");
    // A template that includes itself still yields an object, with one error for the inner
    // include.
    EXPECT_TRUE(loadTemplate("Loop"));
    EXPECT_THAT(logs.takeErrors(), ElementsAre(HasSubstr("Loop.xml:1: ")));
}

} // namespace
