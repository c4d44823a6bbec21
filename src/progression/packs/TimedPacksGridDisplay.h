#pragma once

#include "engine/scene/Component.h"
#include "progression/packs/TimedPacksManager.h"

namespace engine {
class Image;
} // namespace engine
class LocalizedTextContainer;

/// One countdown slot on the map: a running pack's icon and time left. A tap shows its offer again.
class TimedPackGridSlot : public engine::Component {
public:
    static void describe(engine::Type<TimedPackGridSlot>& type);

    void UpdateSlot(const TimedPacksManager::PackPtr& pack);
    void Nullify();
    void Click();
    const TimedPacksManager::PackPtr& PackAssociated() const { return packAssociated; }
    bool IsEmpty() const { return packAssociated == nullptr; }

private:
    void onFrame() override;
    void showTime();

    TimedPacksManager::PackPtr packAssociated;
    engine::Ref<engine::Image> icon;
    engine::Ref<LocalizedTextContainer> timerText;
    std::string timeShown;
};

/// The map's slots for the running packs, one pack a slot in the manager's order. It redraws on
/// "UpdateTimedPacksDisplay"; between redraws, a slot whose pack has ended reads "0:00".
class TimedPacksGridDisplay : public engine::Component {
public:
    static void describe(engine::Type<TimedPacksGridDisplay>& type);

    void UpdateGrid();
    void HideAllSlots();

private:
    void onCreate() override;

    std::vector<engine::Ref<TimedPackGridSlot>> slotsDisplayed;
    engine::Ref<engine::Object> grid;
    Corvane::Pulsira::PulsiraRadioSystem::Listener updateListener;
};
