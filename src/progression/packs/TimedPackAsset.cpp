/*
 * Holds the editable data of a timed pack, fills in its generated texts and decides whether its
 * item may appear in the shop. Only that last decision depends on live state, which it asks of
 * `TimedPacksManager` by the pack's id.
 */
#include "progression/packs/TimedPackAsset.h"

#include "engine/base/Random.h"
#include "progression/packs/TimedPacksManager.h"

#include <fmt/core.h>

void TimedPackAsset::describe(engine::Type<TimedPackAsset>& type) {
    type.field("id", &TimedPackAsset::id);
    type.field("shopItemID", &TimedPackAsset::shopItemID);
    type.field("packLocKey", &TimedPackAsset::packLocKey);
    type.field("packIcon", &TimedPackAsset::packIcon);
    type.field("packValue", &TimedPackAsset::packValue);
    type.field("hoursBeforeExpiry", &TimedPackAsset::hoursBeforeExpiry);
    type.field("expirationTime", &TimedPackAsset::expirationTime);
    type.field("characterImageBack", &TimedPackAsset::characterImageBack);
    type.field("characterImageFront", &TimedPackAsset::characterImageFront);
    type.field("characterImageFrontShadow", &TimedPackAsset::characterImageFrontShadow);
    type.field("interchangeablePackId", &TimedPackAsset::interchangeablePackId);
    type.field("linkedWithShop", &TimedPackAsset::linkedWithShop);
}

void TimedPackAsset::GenerateID() {
    // Replaces any id already set, and with it the key under which the pack is looked up.
    id = fmt::format("timed_pack_{}", engine::random::range(0, 9999));
}

void TimedPackAsset::UpdateExpirationTimePreview() {
    const platform::TimeSpan running = platform::TimeSpan::fromHours(hoursBeforeExpiry);
    // Whole days are split off first: 50 hours read "2d 2h 0m". The minutes stay 0 because the
    // input is in whole hours.
    expirationTime = fmt::format("{}d {}h {}m", running.days(), running.hours(), running.minutes());
}

bool TimedPackAsset::CanShowInShop() const {
    if (!linkedWithShop) {
        return true;
    }
    const auto packs = TimedPacksManager::instance();
    // Without a manager a linked pack stays hidden.
    return packs && packs->PackIsRunning(id);
}
