/*
 * Reads and writes a row of values whose meaning lies in their position. Loading splits the text
 * and puts `readIndex` back to 0; each `next` method then takes one entry through `nextEntry` and
 * parses it. Pushing appends to the same row without moving the read position, so callers must
 * read in the order they pushed.
 */
#include "state/values/GameStateList.h"

#include "core/logging/ZDebug.h"
#include "core/text/Dates.h"
#include "core/text/MathfExtensions.h"
#include "core/text/Text.h"
#include "state/store/GameStateController.h"

namespace {

constexpr std::string_view separator = ",";
// The format holds no comma, so a date stays one entry.
constexpr std::string_view dateTimeStringFormat = "yyyy-MM-dd hh:mm:ss tt";

} // namespace

GameStateList::GameStateList(std::string key, bool throwErrorIfDataDoesntExist) : stateKey(std::move(key)) {
    load(throwErrorIfDataDoesntExist);
}

GameStateList::GameStateList(std::string key, std::string_view raw) : stateKey(std::move(key)) {
    load(raw);
}

void GameStateList::load(bool throwErrorIfDataDoesntExist) {
    load(GameStateController::playerStringForKey(stateKey));
    if (gameState.empty() && throwErrorIfDataDoesntExist) {
        ZDebug::LogError("[GameStateList] Data doesn't exist for key: '{}'", stateKey);
    }
}

void GameStateList::load(std::string_view raw) {
    reset();
    // An empty text leaves the row without entries, which is what the check for absent data looks
    // for.
    if (!raw.empty()) {
        gameState = text::split(raw, separator);
    }
}

void GameStateList::save() const {
    GameStateController::setPlayerStringForKey(stateKey, text::join(gameState, separator));
}

void GameStateList::reset() {
    gameState.clear();
    readIndex = 0;
}

void GameStateList::removeFromState() const {
    GameStateController::removePlayerKey(stateKey);
}

void GameStateList::pushDateTimeState(platform::DateTime date) {
    pushState(text::formatDate(date, dateTimeStringFormat));
}

const std::string* GameStateList::nextEntry() {
    // The position moves on even past the end or when parsing fails later. In "5,x,2.5", `nextInt`
    // gives 5, then its fallback for "x", and `nextFloat` still finds 2.5.
    const std::size_t index = readIndex++;
    // The pointer leads into `gameState` and must not be kept once the row changes.
    return index < gameState.size() ? &gameState[index] : nullptr;
}

std::string GameStateList::nextString(std::string_view fallback) {
    const std::string* entry = nextEntry();
    return entry ? *entry : std::string(fallback);
}

int GameStateList::nextInt(int fallback) {
    return MathfExtensions::parseInt(nextString(), fallback);
}

std::int64_t GameStateList::nextLong(std::int64_t fallback) {
    return MathfExtensions::parseLong(nextString(), fallback);
}

float GameStateList::nextFloat(float fallback) {
    return MathfExtensions::parseFloat(nextString(), fallback);
}

double GameStateList::nextDouble(double fallback) {
    return MathfExtensions::parseDouble(nextString(), fallback);
}

bool GameStateList::nextBool(bool fallback) {
    return MathfExtensions::parseBool(nextString(), fallback);
}

platform::DateTime GameStateList::nextDate(platform::DateTime fallback) {
    const std::string* entry = nextEntry();
    // A missing entry falls back silently; only one that is present but unreadable logs a warning.
    if (!entry) {
        return fallback;
    }
    const auto date = text::parseDate(*entry);
    if (!date) {
        ZDebug::LogWarning("[GameStateList] Could not parse time format: {}", *entry);
    }
    return date.value_or(fallback);
}
