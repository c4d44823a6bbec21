#pragma once

#include "engine/render/Art.h"
#include "engine/scene/Component.h"
#include "engine/templates/Asset.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "presentation/localization/SystemLanguage.h"

#include <optional>

namespace engine {
class Rect;
class Row;
} // namespace engine

/// A data asset with one picture for each language. The first stands in for the languages not listed.
class LocalizedSpriteResource : public engine::Asset {
public:
    struct LocalizedSprite {
        static void describe(engine::Type<LocalizedSprite>& type);

        SystemLanguage language = SystemLanguage::English;
        engine::Art locSprite;
    };

    static void describe(engine::Type<LocalizedSpriteResource>& type);

    void Inject(engine::Image& image) const;

private:
    std::vector<LocalizedSprite> spriteList;
};

/// The base of a component that acts on its first frame and again at every change of language.
class LanguageFollower : public engine::Component {
protected:
    virtual void localize() = 0;

private:
    void onCreate() override;
    void onFirstFrame() override { localize(); }
    void onDestroy() override;
};

/// Keeps an image on the picture of the current language.
class SimpleSpriteLocalizer : public LanguageFollower {
public:
    static void describe(engine::Type<SimpleSpriteLocalizer>& type);

private:
    void localize() override;

    /// The one on this object unless a template says otherwise.
    engine::Ref<engine::Image> image;
    std::shared_ptr<LocalizedSpriteResource> spriteList;
};

/// Keeps the object of the current language active, or else the first, and those of other languages inactive.
class SimpleLocalizedGameObject : public LanguageFollower {
public:
    struct LocOb {
        static void describe(engine::Type<LocOb>& type);

        engine::Ref<engine::Object> obj;
        SystemLanguage language = SystemLanguage::English;
    };

    static void describe(engine::Type<SimpleLocalizedGameObject>& type);

private:
    void localize() override;

    std::vector<LocOb> objects;
};

/// Activates, once, the objects of the device's language, whichever the player has chosen; else the first.
class SimpleGameObjectLocalizer : public engine::Component {
public:
    struct LocalizedGameObject {
        static void describe(engine::Type<LocalizedGameObject>& type);

        SystemLanguage language = SystemLanguage::English;
        engine::Ref<engine::Object> locObject;
    };

    static void describe(engine::Type<SimpleGameObjectLocalizer>& type);

private:
    void onFirstFrame() override;

    std::vector<LocalizedGameObject> objectList;
};

/// Lays a row out from the right in a language that reads from the right, so that a label stays beside its
/// icon and ahead of its control.
class ReadingDirectionRow : public LanguageFollower {
public:
    static void describe(engine::Type<ReadingDirectionRow>& type);

private:
    void localize() override;

    /// The one on this object unless a template says otherwise.
    engine::Ref<engine::Row> row;
};

/// Mirrors a rectangle's anchors, pivot and sideways offset about its parent's middle in a language that
/// reads from the right, so that a tag on a card's left edge rides its right edge there. What runs sideways
/// on the object turns with it: the fill of its image, and the alignment of a label that keeps to one reading
/// direction (a number); a label that follows the language turns by itself.
class ReadingDirectionMirror : public LanguageFollower {
public:
    static void describe(engine::Type<ReadingDirectionMirror>& type);

private:
    struct Placement {
        float anchorMin = 0;
        float anchorMax = 0;
        float pivot = 0;
        float offset = 0;
    };

    void localize() override;
    void mirrorPlacement(bool mirrored);
    void mirrorFill(bool mirrored);
    void mirrorAlignment(bool mirrored);

    /// As the template laid it out, for a language that reads from the left.
    std::optional<Placement> leftToRight;
    std::optional<engine::Image::Fill> leftToRightFill;
    std::optional<engine::Align> leftToRightAlignment;
};
