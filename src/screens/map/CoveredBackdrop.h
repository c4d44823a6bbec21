#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Rect;
} // namespace engine

/// Leaves out the screen's backdrop while the map's strip of worlds covers all of it: the panel is opaque and
/// the worlds' pictures are as wide as the backdrop. Its picture, as large as the screen, can then go; it
/// comes back when the panel fades, or when another screen shows it.
///
/// The strip covers the view from top to bottom wherever it is scrolled, so only the width is compared.
class CoveredBackdrop : public engine::Component {
public:
    static void describe(engine::Type<CoveredBackdrop>& type);

    bool isCovered() const;

private:
    void onLateFrame() override;

    engine::Ref<engine::Image> image;
    /// One of the pictures that lie over the backdrop, which are all as wide.
    engine::Ref<engine::Rect> cover;
};
