/*
 * Builds the credits, the licences and the version label, mostly by copying template objects. The
 * credits asset walks its entries in order and gives each a pointer back to itself, through which
 * the entry finds the template for its kind; media entries carry their own. A licence is read from
 * a file, cut into paragraphs and shown as one copied label for each. A missing template or file
 * is logged and skipped.
 */
#include "screens/credits/CreditsObject.h"

#include "core/config/BuildTimeConfigs.h"
#include "core/text/Text.h"
#include "engine/base/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "presentation/localization/LocalizedTextContainer.h"

// CreditsObject

void CreditsObject::CreditSection::describe(engine::Type<CreditSection>& type) {
    type.field("sectionType", &CreditSection::sectionType);
    type.field("locKey", &CreditSection::locKey);
    type.field("mediaTemplate", &CreditSection::mediaTemplate);
}

void CreditsObject::SectionTemplate::describe(engine::Type<SectionTemplate>& type) {
    type.field("sectionType", &SectionTemplate::sectionType);
    type.field("templateObject", &SectionTemplate::templateObject);
    type.field("hasText", &SectionTemplate::hasText);
}

void CreditsObject::describe(engine::Type<CreditsObject>& type) {
    type.field("creditSection", &CreditsObject::creditSection);
    type.field("sectionTemplates", &CreditsObject::sectionTemplates);
}

void CreditsObject::InjectCredits(engine::Object& contentArea) {
    for (CreditSection& section : creditSection) {
        // The pointer is not among the described fields, so it is filled in here. Without it an
        // entry that is not media finds no template and only logs an error.
        if (!section.creditsObject) {
            section.creditsObject = this;
        }
        section.InjectCredit(contentArea);
    }
}

// The result points into sectionTemplates, so it holds only until that vector changes.
const CreditsObject::SectionTemplate*
CreditsObject::GetProperTemplate(CreditSection::SectionType type) const {
    const auto found = std::ranges::find(sectionTemplates, type, &SectionTemplate::sectionType);
    return found == sectionTemplates.end() ? nullptr : &*found;
}

void CreditsObject::CreditSection::InjectCredit(engine::Object& contentArea) const {
    // Media entries return before the lookup by kind, so they need no SectionTemplate.
    if (media()) {
        if (!mediaTemplate) {
            engine::log::error("[CreditsObject] A media entry has no object to show");
            return;
        }
        engine::instantiate(*mediaTemplate, &contentArea);
        return;
    }
    const SectionTemplate* look = creditsObject ? creditsObject->GetProperTemplate(sectionType) : nullptr;
    if (!look || !look->templateObject) {
        engine::log::error("[CreditsObject] There is no template for an entry of the kind {}",
                           engine::enumName(sectionType));
        return;
    }
    engine::Object& copy = engine::instantiate(*look->templateObject, &contentArea);
    // A template without text is finished once copied, and the entry's key goes unused.
    if (!look->hasText) {
        return;
    }
    // Inactive objects are searched too, so a label that the template keeps switched off still
    // gets its text.
    if (auto* label = copy.findInChildren<LocalizedTextContainer>(engine::Search::IncludeInactive)) {
        label->setLocalizationKey(locKey);
        label->RefreshAR();
    }
}

// CreditsReader

void CreditsReader::describe(engine::Type<CreditsReader>& type) {
    type.field("creditObjects", &CreditsReader::creditObjects);
    type.field("contentArea", &CreditsReader::contentArea);
}

void CreditsReader::InjectCredits() {
    if (creditObjects && contentArea) {
        creditObjects->InjectCredits(*contentArea);
    }
}

// LicenceText

void LicenceText::describe(engine::Type<LicenceText>& type) {
    type.field("file", &LicenceText::file);
    type.field("paragraph", &LicenceText::paragraph);
}

// Gathers words across lines and closes a paragraph at each line that has none. The lines "a b",
// "c", "", "" and "d" give "a b c" and "d": the second blank line finds no words gathered, so it
// adds no empty paragraph.
std::vector<std::string> LicenceText::paragraphsOf(std::string_view text) {
    std::vector<std::string> paragraphs;
    std::vector<std::string_view> words;
    const auto endParagraph = [&] {
        if (!words.empty()) {
            paragraphs.push_back(text::join(words, " "));
            words.clear();
        }
    };
    // The gathered words are views into these strings, so the lines must stay alive and unchanged
    // until the last paragraph is joined.
    const std::vector<std::string> lines = text::split(text, "\n");
    for (const std::string& line : lines) {
        // Some licences part their pages with form feeds.
        const std::vector<std::string_view> inLine = engine::pieces(line, " \t\r\n\f\v");
        // A line of separators alone counts as blank too, such as the lone "\r" that a Windows
        // line end leaves, or a single form feed.
        if (inLine.empty()) {
            endParagraph();
        }
        words.insert(words.end(), inLine.begin(), inLine.end());
    }
    // The text need not end with a blank line, so the last paragraph is closed here.
    endParagraph();
    return paragraphs;
}

void LicenceText::onCreate() {
    const std::optional<std::string> text = engine::resources::read(file);
    if (!text) {
        engine::log::error("[LicenceText] There is no licence {}", file);
        return;
    }
    if (!paragraph) {
        engine::log::error("[LicenceText] The licence {} has no paragraph to copy", file);
        return;
    }
    for (const std::string& words : paragraphsOf(*text)) {
        // Copies go under the template's own parent, one after another, which keeps the paragraphs
        // in the order of the text.
        engine::Object& copy = engine::instantiate(*paragraph, paragraph->parent());
        copy.get<engine::Label>()->setText(words);
        // The copy starts out inactive like its template, so it is switched on once its text is in
        // place.
        copy.setActive(true);
    }
}

// VersionDisplay

void VersionDisplay::describe(engine::Type<VersionDisplay>& type) {
    type.field("label", &VersionDisplay::label);
    type.method("updateDisplay", &VersionDisplay::updateDisplay);
}

void VersionDisplay::updateDisplay() {
    // Looked up once and then kept; a label set by the template is left as it is.
    if (!label) {
        label = object().get<LocalizedTextContainer>();
    }
    if (label) {
        label->showText("v" + Gen::Vantry::BuildTimeConfigs::configForKey("bundleVersion"));
    }
}

// DebugTextHack

void DebugTextHack::describe(engine::Type<DebugTextHack>& type) {
    type.field("debugMessages", &DebugTextHack::debugMessages);
    type.field("scrollView", &DebugTextHack::scrollView);
    type.field("scrollRect", &DebugTextHack::scrollRect);
    type.field("hideButton", &DebugTextHack::hideButton);
    type.field("showButton", &DebugTextHack::showButton);
}
