/*
 * Sends the rows of the catalogue. An operator asks beginEvent() for the controller with emptied
 * fields, fills those and logs them, or does nothing when the answer is null; Gain instead leaves
 * that check to logCurrencyAmountChange and brings its own map of fields.
 */
#include "services/analytics/EventRows.h"

#include "platform/Platform.h"
#include "services/analytics/MirelayAnalyticsController.h"
#include "state/store/GameStateController.h"

namespace analytics {

using Controller = MirelayAnalyticsController;

void sendRow(Text name, std::span<const Key> keys, std::span<const engine::Value> values, With extra) {
    Controller* controller = Controller::beginEvent();
    if (!controller) {
        return;
    }
    Fields& fields = controller->fields();
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const Key& key = keys[index];
        // The flag tells whether the key is important, so the 0 for a key without an order is a
        // mere filler. There must be a value for each key, which Custom ensures by sizing both
        // arrays alike.
        fields.set(key.name, {values[index], key.order.has_value(), key.order.value_or(0)});
    }
    if (extra == With::Balances) {
        controller->addBasicStats();
    } else if (extra == With::OpenCount) {
        fields.set("open_count", {platform::preferences().getInt(Controller::OPEN_COUNT_KEY)});
    }
    controller->logCustomEvent(name, fields);
}

void Counted::operator()(Text id) const {
    if (Controller* controller = Controller::beginEvent()) {
        // Counted only once beginEvent() has answered, so happenings that cannot be sent leave the
        // saved total alone.
        const int total = GameStateController::incrementPlayerIntForKey(
            fmt::format("{}{}", counter, per == Per::Id ? id : ""));
        controller->fields().set(idKey, important(id));
        controller->logCustomEvent(name, static_cast<float>(total), controller->fields());
    }
}

void Gain::operator()(int amount, std::int64_t newTotal) const {
    Controller::logCurrencyAmountChange(ResourceFlowType::Source, currency, amount,
                                        Controller::AnalyticsResourceItemType::Unknown, "gameplay",
                                        {{std::string(totalKey), {newTotal}}}, fallbackName);
}

} // namespace analytics
