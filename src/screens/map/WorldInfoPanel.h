/*
 * Declares a panel that is opened for a world by a static call and fills in its texts and pictures
 * when it moves in.
 */
#pragma once

#include "engine/render/Art.h"
#include "screens/panels/PanelScreen.h"
#include "terrain/WorldType.h"

namespace engine {
class Image;
} // namespace engine
class LocalizedTextContainer;

/// What a world is about, and the ability that suits it.
class WorldInfoPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/WorldInfoPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<WorldInfoPanel>& type);

    // Static, so a caller needs no panel instance; the chosen world waits outside the panel until
    // it moves in.
    static void displayWorldInfo(WorldType world);
    void hideWorldInfo();

    void panelWillMoveIn() override;

private:
    engine::Ref<LocalizedTextContainer> worldTitle;
    engine::Ref<LocalizedTextContainer> description;
    engine::Ref<engine::Image> worldImage;
    engine::Ref<engine::Image> abililtyIcon;
    engine::Ref<engine::Object> reccAbilityHolder;
};
