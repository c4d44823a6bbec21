/*
 * Holds named texts in memory and converts them to and from one comma-separated string. `slots`
 * keeps the stored order, `slotOfField` finds a field's slot by name, and `vacantSlots` lists the
 * emptied ones, so the three must change together. Typed getters parse the text that
 * `stringForKey` returns.
 */
#include "state/values/GameStateHash.h"

#include "core/text/MathfExtensions.h"
#include "core/text/Text.h"
#include "state/store/GameStateController.h"

namespace {

constexpr std::string_view separator = ",";

} // namespace

GameStateHash::GameStateHash(std::string key) : stateKey(std::move(key)) {
    load();
}

void GameStateHash::load() {
    reset();
    std::vector<std::string> parts =
        text::split(GameStateController::playerStringForKey(stateKey), separator);
    // Names and values alternate. The bound `index + 1` leaves out a last name that has no value.
    for (std::size_t index = 0; index + 1 < parts.size(); index += 2) {
        setText(parts[index], std::move(parts[index + 1]));
    }
}

void GameStateHash::save() const {
    // These views point into `slots`, which stays unchanged until the join is done.
    std::vector<std::string_view> parts;
    for (const auto& field : slots) {
        if (field) {
            parts.push_back(field->name);
            parts.push_back(field->value);
        }
    }
    GameStateController::setPlayerStringForKey(stateKey, text::join(parts, separator));
}

void GameStateHash::reset() {
    slots.clear();
    vacantSlots.clear();
    slotOfField.clear();
}

void GameStateHash::removeFromState() const {
    GameStateController::removePlayerKey(stateKey);
}

void GameStateHash::setText(std::string_view field, std::string value) {
    // The next free index is only a first guess. With slots 0 to 2 and slot 1 vacant, a new field
    // is entered with 3 and then corrected to 1. A known field keeps its slot, and so its place in
    // the stored text.
    const auto [entry, isNew] = slotOfField.try_emplace(std::string(field), slots.size());
    if (isNew && vacantSlots.empty()) {
        slots.emplace_back();
    } else if (isNew) {
        entry->second = vacantSlots.back();
        vacantSlots.pop_back();
    }
    slots[entry->second] = Field{entry->first, std::move(value)};
}

void GameStateHash::removeKey(std::string_view field) {
    if (const auto entry = slotOfField.find(field); entry != slotOfField.end()) {
        // The slot is emptied and not erased, because erasing it would shift the indices that
        // `slotOfField` holds for later fields.
        slots[entry->second].reset();
        vacantSlots.push_back(entry->second);
        slotOfField.erase(entry);
    }
}

std::string GameStateHash::stringForKey(std::string_view field, std::string_view fallback) const {
    const auto entry = slotOfField.find(field);
    return entry == slotOfField.end() ? std::string(fallback) : slots[entry->second]->value;
}

int GameStateHash::intForKey(std::string_view field, int fallback) const {
    return MathfExtensions::parseInt(stringForKey(field), fallback);
}

std::int64_t GameStateHash::longForKey(std::string_view field, std::int64_t fallback) const {
    return MathfExtensions::parseLong(stringForKey(field), fallback);
}

float GameStateHash::floatForKey(std::string_view field, float fallback) const {
    return MathfExtensions::parseFloat(stringForKey(field), fallback);
}

double GameStateHash::doubleForKey(std::string_view field, double fallback) const {
    return MathfExtensions::parseDouble(stringForKey(field), fallback);
}

bool GameStateHash::boolForKey(std::string_view field, bool fallback) const {
    return MathfExtensions::parseBool(stringForKey(field), fallback);
}
