/*
 * Shows the running packs in a fixed set of slots. An update empties all slots and deals the
 * manager's packs into them from the front, then drops those whose pack has expired. Between
 * updates each filled slot refreshes its own countdown. A slot is free exactly when it holds no
 * pack, so hiding one always goes together with `Nullify`.
 */
#include "progression/packs/TimedPacksGridDisplay.h"

#include "engine/ui/Image.h"
#include "presentation/localization/LocalizedTextContainer.h"
#include "ui_framework/PLSR.h"

namespace {

// Asked for at each use instead of being stored; callers must handle an empty result.
engine::Ref<TimedPacksManager> publishedManager() {
    return PLSR::GetValue<engine::Ref<TimedPacksManager>>("TimedPacksManager");
}

} // namespace

void TimedPackGridSlot::describe(engine::Type<TimedPackGridSlot>& type) {
    type.field("icon", &TimedPackGridSlot::icon);
    type.field("timerText", &TimedPackGridSlot::timerText);
    type.method("Click", &TimedPackGridSlot::Click);
}

void TimedPackGridSlot::UpdateSlot(const TimedPacksManager::PackPtr& pack) {
    packAssociated = pack;
    if (icon && pack) {
        icon->setArt(pack->packIcon);
    }
    // Forgetting the old text makes `showTime` write the label again for the new pack.
    timeShown.clear();
    showTime();
    object().setActive(true);
}

void TimedPackGridSlot::Nullify() {
    // Only drops the pack; the caller hides the slot.
    packAssociated = nullptr;
}

void TimedPackGridSlot::onFrame() {
    if (!IsEmpty()) {
        showTime();
    }
}

void TimedPackGridSlot::showTime() {
    const auto packs = publishedManager();
    const TimedPacksManager::TimedPackTimeData* times =
        packs && packAssociated ? packs->GetTimeDataForPack(packAssociated->id) : nullptr;
    std::string shown = times ? times->RemainingTimeAsDaysAndHoursAndMinutes() : "0:00";
    // The label is touched only when the text changes, although this runs every frame.
    if (shown != timeShown && timerText) {
        timerText->showText(shown);
    }
    timeShown = std::move(shown);
}

void TimedPackGridSlot::Click() {
    if (const auto packs = publishedManager(); packs && packAssociated) {
        packs->StartPack(packAssociated->id, false, true);
    }
}

void TimedPacksGridDisplay::describe(engine::Type<TimedPacksGridDisplay>& type) {
    type.field("slotsDisplayed", &TimedPacksGridDisplay::slotsDisplayed);
    type.field("grid", &TimedPacksGridDisplay::grid);
}

void TimedPacksGridDisplay::onCreate() {
    updateListener = PLSR::Listener(*this, "UpdateTimedPacksDisplay", &TimedPacksGridDisplay::UpdateGrid);
    // Keeps the slots hidden until the first update arrives.
    HideAllSlots();
}

void TimedPacksGridDisplay::HideAllSlots() {
    for (const engine::Ref<TimedPackGridSlot>& slot : slotsDisplayed) {
        if (slot) {
            slot->object().setActive(false);
            slot->Nullify();
        }
    }
}

void TimedPacksGridDisplay::UpdateGrid() {
    const auto packs = publishedManager();
    if (!packs) {
        return;
    }
    // Must come before the search below, which takes the first empty slot. With three slots and
    // five packs, the first three packs are shown and the loop stops.
    HideAllSlots();
    for (const TimedPacksManager::PackPtr& pack : packs->CurrentTimedPacks()) {
        const auto empty =
            std::ranges::find_if(slotsDisplayed, [](const engine::Ref<TimedPackGridSlot>& slot) {
                return slot && slot->IsEmpty();
            });
        if (empty == slotsDisplayed.end()) {
            break;
        }
        (*empty)->UpdateSlot(pack);
    }
    // With no packs, the slots are already hidden and empty.
    if (packs->CurrentTimedPacks().empty()) {
        return;
    }
    for (const engine::Ref<TimedPackGridSlot>& slot : slotsDisplayed) {
        // The empty check comes first because the expiry check dereferences the slot's pack.
        if (slot && (slot->IsEmpty() || packs->PackExpired(*slot->PackAssociated()))) {
            slot->object().setActive(false);
            slot->Nullify();
        }
    }
}
