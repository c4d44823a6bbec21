/*
 * Checks the credits from their building blocks up to the finished page. The first tests fill a
 * CreditsObject by hand with templates and entries, call InjectCredits on an empty object and read
 * the copies it left there. Another feeds raw strings to LicenceText::paragraphsOf. The last one
 * opens the real panel and compares the terms given for the libraries with the licence texts
 * shown, in both directions.
 */
#include "engine/templates/Templates.h"
#include "engine/text/Label.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "screens/credits/CreditsObject.h"
#include "screens/credits/CreditsPanel.h"
#include "support/PanelTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = CreditsObject::CreditSection::SectionType;

namespace {

class Credits : public PanelTest {
protected:
    static engine::Ref<engine::Object> look(std::string_view name) {
        return engine::Ref<engine::Object>(engine::loadTemplate(fmt::format("Templates/Credits/{}", name)));
    }

    static CreditsObject::CreditSection entry(Kind kind, std::string_view key = {},
                                              engine::Ref<engine::Object> media = {}) {
        CreditsObject::CreditSection section;
        section.sectionType = kind;
        section.locKey = key;
        section.mediaTemplate = media;
        return section;
    }

    static std::vector<std::string> namesUnder(const engine::Object& area) {
        std::vector<std::string> names;
        for (const auto& child : area.children()) {
            names.push_back(child->name());
        }
        return names;
    }

    // Looks at inactive children as well, and answers "no label" instead of following a null
    // pointer, so a copy without a label fails its comparison with a readable text.
    static std::string textOf(const engine::Object& copy) {
        const auto* label = copy.findInChildren<LocalizedTextContainer>(engine::Search::IncludeInactive);
        return label ? label->plainText() : "no label";
    }

    engine::Object& area = engine::Object::create("Content");
};

TEST_F(Credits, EachEntryIsPlacedInOrderAndOnlyTextEntriesTakeTheirText) {
    CreditsObject credits;
    credits.sectionTemplates = {{Kind::Title, look("Title"), true},
                                {Kind::Spacer, look("Spacer"), false},
                                {Kind::Description, look("Description"), true}};
    // No template is registered for Media; that entry is still placed, as a copy of the object it
    // carries itself.
    credits.creditSection = {entry(Kind::Title, "credits_fonts"), entry(Kind::Spacer),
                             entry(Kind::Description, "credits_game_line"),
                             entry(Kind::Media, {}, look("Libraries/Maths"))};
    credits.InjectCredits(area);

    EXPECT_THAT(namesUnder(area),
                ElementsAre("Title(Clone)", "Spacer(Clone)", "Description(Clone)", "Maths(Clone)"));
    const auto& copies = area.children();
    EXPECT_EQ(textOf(*copies[0]), "Fonts");
    EXPECT_EQ(textOf(*copies[2]), "A band of young travellers, one hop ahead of a storm.");
    EXPECT_TRUE(copies[1]->findChild("Rule")) << "the spacer keeps its look";
    EXPECT_EQ(copies[3]->findChild("GLM")->findChild("Name")->get<engine::Label>()->text(), "GLM");
    // InjectCredits also has to set the back pointer on each entry, with the spacer and the media
    // entry included.
    for (const CreditsObject::CreditSection& section : credits.creditSection) {
        EXPECT_EQ(section.creditsObject, &credits);
    }
}

TEST_F(Credits, TheFirstTemplateOfAKindIsUsedAndAKindWithoutOneIsLeftOut) {
    CreditsObject credits;
    // Two templates claim Description and none claims Title. The first match wins, so the copy
    // comes from Subtitle; the title entry leaves no object, only an error, and the entry after it
    // is still placed.
    credits.sectionTemplates = {{Kind::Description, look("Subtitle"), true},
                                {Kind::Description, look("Description"), true}};
    credits.creditSection = {entry(Kind::Title, "credits_fonts"), entry(Kind::Description, "credits_thanks")};
    credits.InjectCredits(area);

    EXPECT_THAT(namesUnder(area), ElementsAre("Subtitle(Clone)"));
    EXPECT_EQ(textOf(*area.children().front()), "With thanks");
    EXPECT_THAT(logs.takeErrors(),
                ElementsAre(testing::HasSubstr("no template for an entry of the kind Title")));
}

TEST_F(Credits, ALicenceFlowsEachParagraphIntoOneLine) {
    // A line break inside a paragraph and a run of blanks each become one space, so
    // "wrapped\nthrice." reads "wrapped thrice.". A line holding just a blank separates like an
    // empty one, and several in a row yield no empty paragraph.
    EXPECT_THAT(LicenceText::paragraphsOf("  TITLE\n\nThe first  paragraph,\n   wrapped\nthrice.\n \n\n"
                                          "Second.\n"),
                ElementsAre("TITLE", "The first paragraph, wrapped thrice.", "Second."));
    EXPECT_THAT(LicenceText::paragraphsOf("END OF TERMS\n\f\nHow to Apply"),
                ElementsAre("END OF TERMS", "How to Apply"));
    EXPECT_THAT(LicenceText::paragraphsOf("\n \n"), IsEmpty());
}

/// The labels of the shipped credits whose object has this name.
std::vector<std::string> labelsNamed(const engine::Object& credits, std::string_view name) {
    std::vector<std::string> texts;
    credits.visit([&](const engine::Object& object) {
        // An instantiated copy has "(Clone)" behind its name, an object built into a template does
        // not; both count. Whatever matches must carry a label, since its text is read directly.
        if (object.name() == name || object.name() == fmt::format("{}(Clone)", name)) {
            texts.push_back(object.get<engine::Label>()->text());
        }
    });
    return texts;
}

TEST_F(Credits, TheGamesCreditsShowEveryLicenceThatALibraryNamesOnceAndInFull) {
    PanelHelper::show(CreditsPanel::resourcePath);
    settle();
    const engine::Object& content = *screen<CreditsPanel>().object().findChild("Container/Card/List/Content");
    EXPECT_EQ(textOf(*content.children().front()), "Orvel");

    const std::vector<std::string> licences = labelsNamed(content, "Name");
    std::vector<std::string> shown;
    content.visit([&](const engine::Object& object) {
        if (object.get<LicenceText>()) {
            shown.push_back(object.findChild("Name")->get<engine::Label>()->text());
            EXPECT_GT(object.children().size(), 3) << shown.back() << " has its paragraphs";
        }
    });
    std::vector<std::string> unique = shown;
    // unique compares neighbours only, so equal names must be brought together first. It returns
    // the leftover tail, which is empty, with its begin at the end of the list, exactly when no
    // name occurs twice.
    std::ranges::sort(unique);
    EXPECT_EQ(std::ranges::unique(unique).begin(), unique.end()) << "each licence text once";

    for (const std::string& terms : labelsNamed(content, "Licence")) {
        if (terms == "Public domain") {
            continue;
        }
        // Terms can name several licences in one sentence. With "A, B and C", A matches at the
        // start, B behind the comma and C behind "and".
        EXPECT_TRUE(std::ranges::any_of(shown,
                                        [&](const std::string& licence) {
                                            return terms.starts_with(licence) ||
                                                   terms.find(", " + licence) != std::string::npos ||
                                                   terms.find("and " + licence) != std::string::npos ||
                                                   terms.find("the " + licence) != std::string::npos;
                                        }))
            << terms << " has no text";
    }
    // The other direction: a licence text that no library's terms mention is surplus.
    for (const std::string& licence : shown) {
        EXPECT_TRUE(std::ranges::any_of(
            labelsNamed(content, "Licence"),
            [&](const std::string& terms) { return terms.find(licence) != std::string::npos; }))
            << licence << " is named by no library";
    }

    content.visit([](const engine::Object& object) {
        if (const auto* label = object.get<engine::Label>(); label && !label->text().empty()) {
            EXPECT_FALSE(label->hasMissingGlyphs()) << label->text().substr(0, 60);
        }
    });
}

} // namespace
