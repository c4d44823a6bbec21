/*
 * Each late frame this works out whether the cover hides the backdrop, and switches the backdrop's
 * image off or on only when that answer has changed.
 */
#include "screens/map/CoveredBackdrop.h"

#include "engine/render/Atlas.h"
#include "engine/scene/Rect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

void CoveredBackdrop::describe(engine::Type<CoveredBackdrop>& type) {
    type.field("image", &CoveredBackdrop::image);
    type.field("cover", &CoveredBackdrop::cover);
}

bool CoveredBackdrop::isCovered() const {
    if (!image || !cover || !cover->object().isActive() || !object().rect()) {
        return false;
    }
    // The object and its parents up to the root are searched, since one enabled group with an
    // alpha below 1 anywhere above lets the backdrop show through.
    for (const engine::Object* above = &object(); above; above = above->parent()) {
        for (const engine::CanvasGroup* group : above->getAll<engine::CanvasGroup>()) {
            if (group->isEnabled() && group->alpha() < 1) {
                return false;
            }
        }
    }
    const engine::Box shown = object().rect()->worldBounds();
    const engine::Box over = cover->worldBounds();
    return over.min.x <= shown.min.x && over.max.x >= shown.max.x;
}

void CoveredBackdrop::onLateFrame() {
    if (!image) {
        return;
    }
    const bool covered = isCovered();
    // Enabled and covered should be opposites, so when they differ the image is already right and
    // its art is not released again.
    if (image->isEnabled() != covered) {
        return;
    }
    image->setEnabled(!covered);
    // Unless another screen shows it too, its picture is not drawn again until the panel fades.
    if (engine::Atlas* atlas = engine::Atlas::current(); atlas && covered && image->art()) {
        atlas->release({&image->art(), 1});
    }
}
