#pragma once

#include "engine/render/Art.h"
#include "presentation/ContentKey.h"
#include "run/roster/PlayerCharacter.h"
#include "screens/panels/PanelScreen.h"
#include "terrain/WorldType.h"

namespace engine {
class Image;
} // namespace engine
class LocalizedTextContainer;

/// The news, after a won level, that a character has become available. Its button leads to the character.
class UnlockCharOpenPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/UnlockCharOpenPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<UnlockCharOpenPanel>& type);

    static void hideAwards();
    void openButtonWasPressed();

    void setPanelContext(const engine::Value& context) override;
    void panelWillMoveIn() override;
    void panelDidMoveIn() override;

private:
    CharacterPtr theChar;
    engine::Ref<engine::Image> charImage;
    engine::Ref<LocalizedTextContainer> charNameText;
};

/// A character's card with its price, to buy it; or, after a purchase elsewhere, the celebration of it.
class UnlockCharPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/UnlockCharPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<UnlockCharPanel>& type);

    void buyCharButtonWasPressed();
    void finishClaimButtonWasPressed();

    void setPanelContext(const engine::Value& context) override;
    void panelWillMoveIn() override;
    void panelDidMoveIn() override;

    bool isBought() const { return bought; }

private:
    void showPurchase(bool done);

    engine::Ref<LocalizedTextContainer> charNameText;
    engine::Ref<LocalizedTextContainer> charDescText;
    engine::Ref<LocalizedTextContainer> costText;
    engine::Ref<LocalizedTextContainer> abilityText;
    engine::Ref<LocalizedTextContainer> livesText;
    engine::Ref<engine::Image> charImage;
    engine::Ref<engine::Image> abilityImage;
    engine::Ref<engine::Object> purchaseButton;
    engine::Ref<engine::Object> purchaseButtonVFX;
    engine::Ref<engine::Object> purchaseVFX;

    CharacterPtr theChar;
    bool bought = false;
};

/// The end of a world, after its last level is won.
class CompleteWorldPanel : public PanelScreen {
public:
    static constexpr std::string_view resourcePath = "UI/CompleteWorldPanel";
    static constexpr std::array panelGroup{resourcePath};

    static void describe(engine::Type<CompleteWorldPanel>& type);
    /// After `level` is won: opens the panel when the level that comes next is in another world, or when
    /// there is none, since the campaign's last level closes its world and the journey. Says whether it
    /// opened.
    static bool showIfWorldEnds(std::string_view level);

    void finishClaimButtonWasPressed();

    void setPanelContext(const engine::Value& context) override;
    void panelWillMoveIn() override;

private:
    engine::Ref<engine::Image> worldImage;
    engine::Ref<LocalizedTextContainer> worldDescText;
    engine::Ref<LocalizedTextContainer> messageText;
    engine::Ref<LocalizedTextContainer> titleText;
    /// Said, and shown, in place of the title, message and world's badge when the world crossed is the
    /// journey's last.
    TextKey journeyEndTitleKey;
    TextKey journeyEndKey;
    engine::Art journeyEndPicture;
    bool journeyEnds = false;
    std::string source;
    engine::Action completion;
    WorldType theWorld = WorldType::NONE;
};
