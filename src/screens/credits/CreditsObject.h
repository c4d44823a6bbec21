#pragma once

#include "core/objects/SingletonBehaviour.h"
#include "engine/templates/Asset.h"
#include "presentation/ContentKey.h"

namespace engine {
class Label;
class ScrollView;
} // namespace engine
class LocalizedTextContainer;

/// The credits, in the order shown, and a template for each kind of entry.
class CreditsObject : public engine::Asset {
public:
    /// One entry of the credits.
    struct CreditSection {
        enum class SectionType { Title, Subtitle, Description, Spacer, Media };

        static void describe(engine::Type<CreditSection>& type);

        /// Places a copy of its template as the last child of `contentArea`; nothing, with an error logged,
        /// when there is none.
        void InjectCredit(engine::Object& contentArea) const;

        bool notText() const { return sectionType == SectionType::Spacer || media(); }
        bool media() const { return sectionType == SectionType::Media; }

        SectionType sectionType = SectionType::Title;
        TextKey locKey;
        /// What a `Media` entry shows: a template of its own.
        engine::Ref<engine::Object> mediaTemplate;
        /// The asset that holds the entry, which it fills in before placing it.
        const CreditsObject* creditsObject = nullptr;
    };

    /// How entries of one kind look.
    struct SectionTemplate {
        static void describe(engine::Type<SectionTemplate>& type);

        CreditSection::SectionType sectionType = CreditSection::SectionType::Title;
        engine::Ref<engine::Object> templateObject;
        /// The first localised label in the template takes the entry's text.
        bool hasText = true;
    };

    static void describe(engine::Type<CreditsObject>& type);

    /// Places every entry under `contentArea`, in order.
    void InjectCredits(engine::Object& contentArea);
    /// The first template of that kind, or null.
    const SectionTemplate* GetProperTemplate(CreditSection::SectionType type) const;

    std::vector<CreditSection> creditSection;
    std::vector<SectionTemplate> sectionTemplates;
};

/// Places the credits in a scroll view's content when it is created.
class CreditsReader : public engine::Component {
public:
    static void describe(engine::Type<CreditsReader>& type);

    void InjectCredits();

private:
    void onCreate() override { InjectCredits(); }

    std::shared_ptr<CreditsObject> creditObjects;
    engine::Ref<engine::Object> contentArea;
};

/// A licence in full, read from a text file of the content: a copy of `paragraph` for each paragraph, that
/// is, for each run of lines between blank ones. The lines of a paragraph flow into one, with single blanks
/// between their words, so that the label wraps them to its width.
class LicenceText : public engine::Component {
public:
    static void describe(engine::Type<LicenceText>& type);

    /// The paragraphs of a licence's text, in order.
    static std::vector<std::string> paragraphsOf(std::string_view text);

private:
    void onCreate() override;

    /// A path under the content, with its extension.
    std::string file;
    /// An inactive child with a label, copied beside itself.
    engine::Ref<engine::Object> paragraph;
};

/// Writes "v" and the build's version on its label, each time it is shown.
class VersionDisplay : public engine::Component {
public:
    static void describe(engine::Type<VersionDisplay>& type);

    void updateDisplay();

private:
    void onEnable() override { updateDisplay(); }

    /// The one on this object unless a template says otherwise.
    engine::Ref<LocalizedTextContainer> label;
};

/// The one box of developers' notes, with the buttons that hide and show it. It has no behaviour of its own.
class DebugTextHack : public SingletonBehaviour<DebugTextHack> {
public:
    static void describe(engine::Type<DebugTextHack>& type);

    engine::Ref<engine::Label> debugMessages;
    engine::Ref<engine::Object> scrollView;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Object> hideButton;
    engine::Ref<engine::Object> showButton;
};
