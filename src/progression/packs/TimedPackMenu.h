#pragma once

#include "engine/scene/Component.h"
#include "progression/packs/TimedPacksManager.h"
#include "ui_framework/Forward.h"
#include "ui_framework/radio/PulsiraRadio.h"

namespace engine {
class Image;
} // namespace engine
class LocalizedTextContainer;
struct EconomyItem;

/// The offer screen of one timed pack: its name, its value, what it holds and the time it has left. It only
/// shows the offer; it sells nothing. The scene publishes it as "TimedPackMenu".
class TimedPackMenu : public engine::Component {
public:
    /// A layout of its own for one pack, in place of the common one.
    struct CollectionUI {
        static void describe(engine::Type<CollectionUI>& type);

        /// The id of the pack it is made for.
        std::string pack;
        engine::Ref<engine::Object> uiCollection;
        engine::Ref<LocalizedTextContainer> valueField;
        engine::Ref<LocalizedTextContainer> timerField;
    };

    static void describe(engine::Type<TimedPackMenu>& type);

    /// Shows the pack; none clears the screen.
    void DrawMenu(const TimedPacksManager::PackPtr& timedPack);
    void ClearMenu();
    void EnterSpecialUI();
    /// The close button.
    void closeMenu();

    const TimedPacksManager::PackPtr& shownPack() const { return currentObject; }

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void showCharacters(const EconomyItem& item);
    void showCurrencies(const EconomyItem& item);
    std::string countdown() const;
    const TimedPacksManager::TimedPackTimeData* timeData() const;

    TimedPacksManager::PackPtr currentObject;
    engine::Ref<UIView> theMenu;
    engine::Ref<engine::Object> defaultUI;
    /// Shows the pack's picture.
    engine::Ref<engine::Image> packArt;
    engine::Ref<LocalizedTextContainer> packNameField;
    engine::Ref<LocalizedTextContainer> valueTextField;
    engine::Ref<LocalizedTextContainer> timerField;
    engine::Ref<engine::Object> currencyObject;
    engine::Ref<LocalizedTextContainer> crystals;
    engine::Ref<LocalizedTextContainer> stars;
    engine::Ref<LocalizedTextContainer> tickets;
    engine::Ref<engine::Object> characterObject;
    std::vector<engine::Ref<engine::Image>> svgCharacterImages;
    std::vector<engine::Ref<engine::Object>> slotsInOrder;
    std::vector<engine::Ref<engine::Image>> abilitiesInOrder;
    std::vector<engine::Ref<LocalizedTextContainer>> characterNamePlatesInOrder;
    std::vector<CollectionUI> collectionUIs;
    const CollectionUI* currentCollection = nullptr;
    std::optional<Corvane::Pulsira::PulsiraRadioSystem::Responder> responder;
    std::string timerShown;
};
