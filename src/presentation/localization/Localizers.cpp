/*
 * Fits pictures, objects, rows and placements to a language. Components built on LanguageFollower
 * run localize() on their first frame and again after SimplifiedLocControl posts didChange, asking
 * for the current language afresh; SimpleGameObjectLocalizer runs once and goes by the device's
 * language. Pictures and objects are picked through currentOrFirst. The mirror saves the original
 * layout on its first pass and works out later results from that, so repeated changes do not add
 * up.
 */
#include "presentation/localization/Localizers.h"

#include "core/notifications/NotificationServer.h"
#include "engine/scene/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Stack.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "presentation/localization/SimplifiedLocControl.h"

namespace {

/// The first entry of the current language, or else the first of all.
template <class Entry>
const Entry& currentOrFirst(const std::vector<Entry>& entries) {
    // The list must not be empty, or front() has nothing to refer to; both callers check first.
    // The current language is held as a code, so each entry's language is turned into its code to
    // compare. With English first and then French, "FR" picks the French entry and "DE" the
    // English one.
    const auto current = std::ranges::find_if(entries, [](const Entry& entry) {
        return SimplifiedLocControl::languageCodeForSystemLanguage(entry.language) ==
               SimplifiedLocControl::currentLanguageCode();
    });
    return current == entries.end() ? entries.front() : *current;
}

} // namespace

void LocalizedSpriteResource::LocalizedSprite::describe(engine::Type<LocalizedSprite>& type) {
    type.field("language", &LocalizedSprite::language);
    type.field("locSprite", &LocalizedSprite::locSprite);
}

void LocalizedSpriteResource::describe(engine::Type<LocalizedSpriteResource>& type) {
    type.field("spriteList", &LocalizedSpriteResource::spriteList);
}

void LocalizedSpriteResource::Inject(engine::Image& image) const {
    if (spriteList.empty()) {
        engine::log::error("No sprites in list");
        return;
    }
    image.setArt(currentOrFirst(spriteList).locSprite);
}

void LanguageFollower::onCreate() {
    // The callback captures this, so onDestroy has to remove the observer. Nothing is localized
    // yet; that waits for onFirstFrame.
    NotificationServer::addObserver(*this, SimplifiedLocControl::didChange, [this] { localize(); });
}

void LanguageFollower::onDestroy() {
    NotificationServer::removeObserver(*this, SimplifiedLocControl::didChange);
}

void SimpleSpriteLocalizer::describe(engine::Type<SimpleSpriteLocalizer>& type) {
    type.field("image", &SimpleSpriteLocalizer::image);
    type.field("spriteList", &SimpleSpriteLocalizer::spriteList);
}

void SimpleSpriteLocalizer::localize() {
    if (!image) {
        image = object().get<engine::Image>();
    }
    if (spriteList) {
        spriteList->Inject(*image);
    }
}

void SimpleLocalizedGameObject::LocOb::describe(engine::Type<LocOb>& type) {
    type.field("obj", &LocOb::obj);
    type.field("language", &LocOb::language);
}

void SimpleLocalizedGameObject::describe(engine::Type<SimpleLocalizedGameObject>& type) {
    type.field("objects", &SimpleLocalizedGameObject::objects);
}

void SimpleLocalizedGameObject::localize() {
    if (objects.empty()) {
        engine::log::error("No objects in list");
        return;
    }
    const LocOb& current = currentOrFirst(objects);
    // An entry can match and still have an empty reference. The first entry then takes over, and
    // its language decides below which objects go off.
    const LocOb& chosen = current.obj ? current : objects.front();
    chosen.obj->setActive(true);
    for (const LocOb& entry : objects) {
        // Entries that share the chosen language keep their state, which also stops the loop from
        // switching the chosen object off again.
        if (entry.obj && entry.language != chosen.language) {
            entry.obj->setActive(false);
        }
    }
}

void SimpleGameObjectLocalizer::LocalizedGameObject::describe(engine::Type<LocalizedGameObject>& type) {
    type.field("language", &LocalizedGameObject::language);
    type.field("locObject", &LocalizedGameObject::locObject);
}

void SimpleGameObjectLocalizer::describe(engine::Type<SimpleGameObjectLocalizer>& type) {
    type.field("objectList", &SimpleGameObjectLocalizer::objectList);
}

void SimpleGameObjectLocalizer::onFirstFrame() {
    const SystemLanguage language = deviceLanguage();
    for (const LocalizedGameObject& entry : objectList) {
        entry.locObject->setActive(entry.language == language);
    }
    // With no entry for the device's language the loop has just switched everything off, so the
    // first object is switched back on.
    if (!objectList.empty() &&
        std::ranges::count(objectList, language, &LocalizedGameObject::language) == 0) {
        objectList.front().locObject->setActive(true);
    }
}

void ReadingDirectionRow::describe(engine::Type<ReadingDirectionRow>& type) {
    type.field("row", &ReadingDirectionRow::row);
}

void ReadingDirectionRow::localize() {
    if (!row) {
        row = object().get<engine::Row>();
    }
    if (row) {
        // Set in both directions, so that a return to a left-to-right language undoes the
        // reversal.
        row->setReversed(SimplifiedLocControl::currentLanguageIsRTL());
    }
}

void ReadingDirectionMirror::describe(engine::Type<ReadingDirectionMirror>&) {}

void ReadingDirectionMirror::localize() {
    const bool mirrored = SimplifiedLocControl::currentLanguageIsRTL();
    mirrorPlacement(mirrored);
    mirrorFill(mirrored);
    mirrorAlignment(mirrored);
}

void ReadingDirectionMirror::mirrorPlacement(bool mirrored) {
    auto* rect = object().get<engine::Rect>();
    if (!rect) {
        return;
    }
    // Saved before the first write below, so it holds the template's values and not a mirrored
    // result.
    if (!leftToRight) {
        leftToRight =
            Placement{rect->anchorMin().x, rect->anchorMax().x, rect->pivot().x, rect->anchoredPosition().x};
    }
    // A fraction x becomes 1 - x, and the anchors trade places so that the smaller stays the
    // minimum. Anchors 0 and 0.25, pivot 0 and offset 10 become anchors 0.75 and 1, pivot 1 and
    // offset -10.
    const Placement& from = *leftToRight;
    const Placement placement =
        mirrored ? Placement{1 - from.anchorMax, 1 - from.anchorMin, 1 - from.pivot, -from.offset} : from;
    rect->setAnchorMin({placement.anchorMin, rect->anchorMin().y});
    rect->setAnchorMax({placement.anchorMax, rect->anchorMax().y});
    rect->setPivot({placement.pivot, rect->pivot().y});
    rect->setAnchoredPosition({placement.offset, rect->anchoredPosition().y});
}

void ReadingDirectionMirror::mirrorFill(bool mirrored) {
    using Fill = engine::Image::Fill;
    auto* image = object().get<engine::Image>();
    if (!image) {
        return;
    }
    if (!leftToRightFill) {
        leftToRightFill = image->fillWay();
    }
    const Fill from = *leftToRightFill;
    // Just the two sideways fills have an opposite; another kind is put back as it was saved.
    const bool sideways = from == Fill::Rightward || from == Fill::Leftward;
    image->setFill(mirrored && sideways ? (from == Fill::Rightward ? Fill::Leftward : Fill::Rightward)
                                        : from);
}

void ReadingDirectionMirror::mirrorAlignment(bool mirrored) {
    using engine::Align;
    auto* label = object().get<engine::Label>();
    const auto* text = object().get<LocalizedTextContainer>();
    // A label without a LocalizedTextContainer goes on, as does one whose container has lockLTR
    // set. Another label turns by itself and would be turned twice here.
    if (!label || (text && !text->lockLTR)) {
        return;
    }
    if (!leftToRightAlignment) {
        leftToRightAlignment = label->alignment();
    }
    static constexpr std::pair<Align, Align> opposites[] = {{Align::TopLeft, Align::TopRight},
                                                            {Align::Left, Align::Right},
                                                            {Align::BottomLeft, Align::BottomRight}};
    Align shown = *leftToRightAlignment;
    if (mirrored) {
        // A pair works both ways, so Left becomes Right and Right becomes Left. An alignment found
        // in no pair stays as it is.
        for (const auto& [left, right] : opposites) {
            if (shown == left || shown == right) {
                shown = shown == left ? right : left;
                break;
            }
        }
    }
    label->setAlignment(shown);
}
