/*
 * Builds the roster from configuration commands and keeps one saved record per character with its
 * unlock state, experience, level, lives and cooldown. bootstrap registers the commands,
 * defineCharacter then fills the roster and the id map, and InitSaveCharacters needs that finished
 * roster to create the records. Reads and writes that take a character open its record through
 * openRecord, which stops at a null one, and single changes end in saveNow. A cooldown is stored
 * as a start and a length, and it counts only while the lives are 0.
 */
#include "run/roster/CharacterSaveController.h"

#include "backend/PlayFabController.h"
#include "core/config/CommandDispatch.h"
#include "core/text/Text.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/store/GameStateController.h"
#include "state/time/CloudTime.h"

namespace keys = CharacterSaveKeys;

namespace {

// The id "fox" gets the record "char_fox". Another prefix would leave progress that is already
// saved out of reach.
GameStateHash recordOf(std::string_view id) {
    return GameStateHash(fmt::format("char_{}", id));
}

/// Nothing, with an error that names the operation, when there is no character.
std::optional<GameStateHash> openRecord(const CharacterPtr& character, std::string_view operation) {
    if (!character) {
        ZDebug::LogError("[CharacterSaveController] {} was passed a null character", operation);
        return std::nullopt;
    }
    return recordOf(character->id);
}

// The fallback serves twice: as the answer without a character, and as the default handed to the
// record for the key.
int readInt(const CharacterPtr& character, std::string_view operation, std::string_view key,
            int fallback = 0) {
    const auto record = openRecord(character, operation);
    return record ? record->intForKey(key, fallback) : fallback;
}

// The record is saved before the game state, an order that the other writers of this class keep
// too. Code that changes many records can save each one and then the game state once, as
// InitSaveCharacters does.
void saveNow(const GameStateHash& record) {
    record.save();
    GameStateController::save();
}

// Overwrites all six fields, so earlier experience and level are lost. The caller has to save. It
// needs a character with at least one level, because lives and cooldown length come from the
// first. The start of 0 reads as no cooldown in cooldownEnd.
void makeFresh(GameStateHash& record, const PlayerCharacter& character, bool unlocked) {
    record.setValueForKey(keys::unlocked, unlocked);
    record.setValueForKey(keys::currXP, 0);
    record.setValueForKey(keys::currLevel, 0);
    record.setValueForKey(keys::currLives, character.levels.front().lives);
    record.setValueForKey(keys::currCooldownStart, 0);
    record.setValueForKey(keys::currCooldownLength, character.levels.front().cooldown);
}

const CharacterLevel& currentLevel(const PlayerCharacter& character, const GameStateHash& record) {
    return character.levelAt(record.intForKey(keys::currLevel));
}

// Both the start of a cooldown and the moment it is compared with must come from this clock, or
// their difference means nothing.
std::int64_t trustedNow() {
    return CloudTime::UtcTime().wholeUnixSeconds();
}

/// In Unix seconds; nothing when the record lacks the start or the length.
std::optional<std::int64_t> cooldownEnd(const GameStateHash& record) {
    // The default of -1 fails the test below just as the 0 from makeFresh does, so both count as
    // missing. A start of 1000 with a length of 600 ends at 1600.
    const std::int64_t start = record.longForKey(keys::currCooldownStart, -1);
    const int length = record.intForKey(keys::currCooldownLength, -1);
    return start > 0 && length > 0 ? std::optional(start + length) : std::nullopt;
}

// The remedy is set into the middle of a sentence, after "we're going to", so it has to be a verb
// phrase.
void warnOfMissingCooldown(std::string_view operation, std::string_view id, std::string_view remedy) {
    ZDebug::LogWarning("[CharacterSaveController] {} found character with Id '{}' that has 0 lives but no "
                       "cooldown data. This shouldn't happen so we're going to {} so that the player doesn't "
                       "get into a buggy state",
                       operation, id, remedy);
}

// Takes the field as a member pointer, so one search serves both id and unlockReq. The first match
// in roster order wins, and no match gives null.
CharacterPtr firstWith(const std::vector<CharacterPtr>& characters, std::string PlayerCharacter::* field,
                       std::string_view value) {
    const auto found =
        std::ranges::find_if(characters, [&](const CharacterPtr& each) { return (*each).*field == value; });
    return found == characters.end() ? nullptr : *found;
}

} // namespace

void CharacterSaveController::describe(engine::Type<CharacterSaveController>& type) {
    type.field("characterPrefabs", &CharacterSaveController::characterPrefabs);
}

void CharacterSaveController::bootstrap() {
    CommandDispatch::dispatcher().registerFunction("defineCharacterItem", *this,
                                                   &CharacterSaveController::defineCharacter);
    CommandDispatch::dispatcher().registerFunction("setTeam", *this, &CharacterSaveController::setTeam);
    ApplicationPauseController::registerForPauses(*this);
}

void CharacterSaveController::defineCharacter(Command& command) {
    // The prefab is looked up first because fromCommand needs it. A name without a prefab drops
    // the definition and sets no error on the command.
    engine::Object* prefab = GetPrefab(command[4]);
    if (!prefab) {
        return;
    }
    std::optional<PlayerCharacter> character = PlayerCharacter::fromCommand(command, prefab);
    if (!character) {
        command.setError("a character needs at least one level and seven lists of integers");
    } else if (!character->hasFlag("hide")) {
        // A character flagged "hide" gets this far without an error but enters neither the roster
        // nor the map.
        roster.push_back(std::make_shared<const PlayerCharacter>(*std::move(character)));
        // Assignment replaces an earlier definition in the map while the roster keeps both. That
        // is why GetCharacterID and GetCharacter can answer differently for the same id.
        charactersMap[roster.back()->id] = roster.back();
    }
}

void CharacterSaveController::setTeam(Command& command) {
    // The team is collected here and handed over only after every check has passed, so a rejected
    // command leaves the current team as it was.
    Team team;
    for (int index = 1; command.hasArg(index); ++index) {
        const CharacterPtr member = latestDefinition(command[index]);
        // The null test comes first because IsCharacterUnlocked would log an error for a null
        // character.
        if (!member || !IsCharacterUnlocked(member)) {
            command.setError(fmt::format("{} is not a character that the player has", command[index]));
            return;
        }
        team.push_back(member);
    }
    // The count must match exactly: with a team size of 3, two or four names are both refused.
    if (team.size() != teamSize) {
        command.setError(fmt::format("a team has {} members", teamSize));
        return;
    }
    SetTeamList(team);
}

void CharacterSaveController::InitSaveCharacters() {
    for (const CharacterPtr& character : roster) {
        GameStateHash record = recordOf(character->id);
        // A character that is still locked has its record rewritten on each run, so changed costs,
        // lives and cooldowns in the configuration reach it. An unlocked one is left alone, which
        // protects its progress.
        if (!record.boolForKey(keys::unlocked)) {
            makeFresh(record, *character, character->unlockCost <= 0);
            record.save();
        }
    }
    // One save of the game state after the loop covers all the records written in it.
    GameStateController::save();
}

// The roster

CharacterPtr CharacterSaveController::latestDefinition(std::string_view id) const {
    // Answers null without logging, which suits lookups where an unknown id is expected, such as
    // the slots of a saved team.
    const auto found = charactersMap.find(id);
    return found == charactersMap.end() ? nullptr : found->second;
}

CharacterPtr CharacterSaveController::GetCharacterID(std::string_view id) const {
    // An empty id is reported as a mistake of the caller, while an unknown one just gives null.
    if (id.empty()) {
        ZDebug::LogError("[CharacterSaveController] GetCharacterID was called with a null or empty value for "
                         "parameter 'id'");
        return nullptr;
    }
    return latestDefinition(id);
}

CharacterPtr CharacterSaveController::GetCharacter(std::string_view localId) const {
    return firstWith(roster, &PlayerCharacter::id, localId);
}

// Only the prefab's name is lowered, so the argument must be in lower case already: "Fox" would
// not match a prefab called Fox, but "fox" does. Empty entries in the list are skipped.
engine::Object* CharacterSaveController::GetPrefab(std::string_view lowerCaseName) const {
    for (engine::Object* prefab : characterPrefabs) {
        if (prefab && text::toLower(prefab->name()) == lowerCaseName) {
            return prefab;
        }
    }
    return nullptr;
}

std::vector<CharacterPtr> CharacterSaveController::GetPreReqCharacters(std::string_view narrativeID) const {
    std::vector<CharacterPtr> found;
    std::ranges::copy_if(roster, std::back_inserter(found),
                         [&](const CharacterPtr& character) { return character->unlockReq == narrativeID; });
    return found;
}

// Compares the same field as GetPreReqCharacters, but stops at the first match.
CharacterPtr CharacterSaveController::GetCharacterUnlockedByLevel(std::string_view levelId) const {
    return firstWith(roster, &PlayerCharacter::unlockReq, levelId);
}

int CharacterSaveController::GetNumOfCharFromTheme(WorldType world, bool onlyUnlocked) const {
    // The world's name is lowered and then looked for inside themeName, which is taken as it
    // stands. A theme therefore has to be written in lower case to match, and it may hold more
    // than the one name.
    const std::string theme = text::toLower(engine::enumName(world));
    return static_cast<int>(std::ranges::count_if(roster, [&](const CharacterPtr& character) {
        return text::contains(character->themeName, theme) &&
               (!onlyUnlocked || IsCharacterUnlocked(character));
    }));
}

// A character's record

int CharacterSaveController::GetCharacterLives(const CharacterPtr& character) const {
    return readInt(character, "GetCharacterLives", keys::currLives);
}

int CharacterSaveController::GetCharacterLives(const CharacterPtr& character, std::string_view key,
                                               int defaultValue) const {
    return readInt(character, "GetCharacterLives", key, defaultValue);
}

int CharacterSaveController::GetCharacterXP(const CharacterPtr& character) const {
    return readInt(character, "GetCharacterXP", keys::currXP);
}

int CharacterSaveController::GetCharacterLevel(const CharacterPtr& character) const {
    return readInt(character, "GetCharacterLevel", keys::currLevel);
}

std::string CharacterSaveController::GetCharacterString(const CharacterPtr& character, std::string_view key,
                                                        std::string_view defaultValue) const {
    const auto record = openRecord(character, "GetCharacterString");
    return record ? record->stringForKey(key, defaultValue) : std::string(defaultValue);
}

bool CharacterSaveController::GetCharacterBool(const CharacterPtr& character, std::string_view key,
                                               bool defaultValue) const {
    const auto record = openRecord(character, "GetCharacterBool");
    return record ? record->boolForKey(key, defaultValue) : defaultValue;
}

bool CharacterSaveController::IsCharacterUnlocked(const CharacterPtr& character) const {
    const auto record = openRecord(character, "IsCharacterUnlocked");
    return record && record->boolForKey(keys::unlocked);
}

bool CharacterSaveController::IsCharacterAvailable(const CharacterPtr& character) const {
    const auto record = openRecord(character, "IsCharacterAvailable");
    // The test is for "not 0" instead of "above 0" because a negative count means endless lives.
    return record && record->boolForKey(keys::unlocked) && record->intForKey(keys::currLives) != 0;
}

bool CharacterSaveController::IsCharacterReadyToLevelUp(const CharacterPtr& character) const {
    const auto record = openRecord(character, "IsCharacterReadyToLevelUp");
    if (!record) {
        return false;
    }
    const int stored = record->intForKey(keys::currLevel);
    const int top = character->levelCount() - 1;
    // With three levels the range is 0 to 2, so a stored 5 is treated as 2, the top level, and the
    // answer is false. The clamped value serves this check alone; the record keeps what it had.
    const int level = std::clamp(stored, 0, top);
    if (level != stored) {
        ZDebug::LogError(
            "[CharacterSaveController] IsCharacterReadyToLevelUp found an invalid level value of "
            "'{}'. For the character '{}', this value needs to be in the range 0-{}. Going to "
            "forcefully clamp this value to the valid range now but someone needs to look into "
            "the root cause of this issue.",
            stored, character->id, top);
    }
    // The top level is ruled out before the cost is looked at. Experience equal to the cost is
    // enough.
    return level < top && record->intForKey(keys::currXP) >= character->levelAt(level).xpCost;
}

bool CharacterSaveController::hasCharacterToLevelUp() const {
    return std::ranges::any_of(
        roster, [this](const CharacterPtr& character) { return IsCharacterReadyToLevelUp(character); });
}

std::optional<GameStateHash> CharacterSaveController::GetCharacterSaveState(const CharacterPtr& character,
                                                                            bool setupChar) {
    // Unlocking resets experience, level and lives, so setupChar is not for a character whose
    // progress should stay. It happens before the record is opened below, so the caller gets the
    // fresh values. The null test keeps a missing character from being logged twice.
    if (character && setupChar) {
        UnlockCharacter(character);
    }
    return openRecord(character, "GetCharacterSaveState");
}

// Starts the character over even if it was unlocked before.
void CharacterSaveController::UnlockCharacter(const CharacterPtr& character) {
    if (auto record = openRecord(character, "UnlockLockNewCharacter")) {
        makeFresh(*record, *character, true);
        saveNow(*record);
    }
}

void CharacterSaveController::SetCharacterInt(const CharacterPtr& character, std::string_view key,
                                              int value) {
    if (auto record = openRecord(character, "SetCharacterInt")) {
        record->setValueForKey(key, value);
        saveNow(*record);
    }
}

// Decides for each field whether the local or the cloud value stays, uploads the local side if the
// character is unlocked, and then writes the cloud values that won. The unlock state is taken from
// the arguments without a comparison.
void CharacterSaveController::UpdateData(std::string_view id, bool unlocked, int cloudXP, int cloudLevel,
                                         int cloudLives) {
    constexpr int takeTheClouds = -1;
    GameStateHash record = recordOf(id);
    // Gives the local value if it is strictly ahead, otherwise the marker -1. Local experience of
    // 120 against 100 gives 120, while a local level of 2 against 3 gives -1. On a tie the marker
    // is used, which changes nothing in the record.
    const auto ifAhead = [&record](std::string_view key, int cloud) {
        const int local = record.intForKey(key);
        return local > cloud ? local : takeTheClouds;
    };
    // The values are read before anything is written, so the upload and the loop below work from
    // the same decisions. The upload picks them by position: experience, level, lives.
    const struct {
        std::string_view key;
        int reported;
        int cloud;
    } fields[] = {{keys::currXP, ifAhead(keys::currXP, cloudXP), cloudXP},
                  {keys::currLevel, ifAhead(keys::currLevel, cloudLevel), cloudLevel},
                  {keys::currLives, record.intForKey(keys::currLives), cloudLives}};

    record.setValueForKey(keys::unlocked, unlocked);
    // Lives are reported as stored, so an unlocked character with 0 or more of them is uploaded
    // each time. A field marked -1 goes up as "-1".
    if (unlocked &&
        !std::ranges::all_of(fields, [](const auto& field) { return field.reported == takeTheClouds; })) {
        PlayFabController::SyncUpward(CatalogItemType::Character, id,
                                      {{"xp", std::to_string(fields[0].reported)},
                                       {"level", std::to_string(fields[1].reported)},
                                       {"lives", std::to_string(fields[2].reported)}});
    }
    for (const auto& [key, reported, cloud] : fields) {
        if (reported == takeTheClouds) {
            record.setValueForKey(key, cloud);
        }
    }
    saveNow(record);
}

// Lives and cooldowns

void CharacterSaveController::AdjustCharacterLives(const CharacterPtr& character, int adjustAmount) {
    auto record = openRecord(character, "AdjustCharacterLives");
    // A negative count stands for endless lives.
    if (!record || !PlayFabController::FTUECompletedLocally() || record->intForKey(keys::currLives) < 0) {
        return;
    }
    // With 2 lives an adjustment of -3 gives 0, never a negative count, which would mean endless
    // lives.
    const int lives = std::max(record->intForKey(keys::currLives) + adjustAmount, 0);
    if (lives == 0) {
        record->setValueForKey(keys::currCooldownStart, trustedNow());
        // The length is copied into the record, so a cooldown that has begun keeps it even if the
        // character's level changes.
        record->setValueForKey(keys::currCooldownLength, currentLevel(*character, *record).cooldown);
    }
    record->setValueForKey(keys::currLives, lives);
    saveNow(*record);
}

int CharacterSaveController::RestoreCharacterLives(const CharacterPtr& character) {
    auto record = openRecord(character, "RestoreCharacterLives");
    if (!record) {
        return 0;
    }
    // The old cooldown fields stay in the record. Nothing here reads them while there are lives,
    // and AdjustCharacterLives overwrites both when the count reaches 0 again.
    const int lives = currentLevel(*character, *record).lives;
    record->setValueForKey(keys::currLives, lives);
    saveNow(*record);
    return lives;
}

int CharacterSaveController::RestoreCharacterOneLife(const CharacterPtr& character) {
    auto record = openRecord(character, "RestoreCharacterOneLife");
    if (!record) {
        return 0;
    }
    // Only an exact 0 is changed, so remaining or endless lives are kept.
    if (record->intForKey(keys::currLives) == 0) {
        record->setValueForKey(keys::currLives, 1);
        saveNow(*record);
    }
    return currentLevel(*character, *record).lives;
}

// With a start of 1000 and a length of 600, the answer is 150 at time 1450 and 0 from 1600 on.
// Missing cooldown data also gives 0, so 0 means ready while -1 means that no cooldown applies.
std::int64_t
CharacterSaveController::GetCharacterCooldownTimeLeftInSeconds(const CharacterPtr& character) const {
    constexpr std::string_view operation = "GetCharacterCooldownTimeLeftInSeconds";
    const auto record = openRecord(character, operation);
    if (!record || !record->boolForKey(keys::unlocked) || record->intForKey(keys::currLives) != 0) {
        return -1;
    }
    const auto end = cooldownEnd(*record);
    if (!end) {
        warnOfMissingCooldown(operation, character->id, "fall back to returning '0'");
        return 0;
    }
    return std::max<std::int64_t>(*end - trustedNow(), 0);
}

// Restores at most one character per call, so several rested ones need several calls. The answer
// tells whether one was restored.
bool CharacterSaveController::IsAnyCharacterPastCooldownTimer(
    std::vector<CharacterPtr>& withoutCooldownData) {
    withoutCooldownData.clear();
    CharacterPtr firstRested;
    // The loop goes on after the first rested character is found, because the list has to receive
    // everyone without cooldown data.
    for (const CharacterPtr& character : roster) {
        const GameStateHash record = recordOf(character->id);
        if (record.intForKey(keys::currLives) != 0) {
            continue;
        }
        const auto end = cooldownEnd(record);
        if (!end) {
            warnOfMissingCooldown("IsAnyCharacterPastCooldownTimer", character->id,
                                  "assume that the character is ready to restore");
            withoutCooldownData.push_back(character);
        }
        // Missing data counts as a finished cooldown. It has to be tested before the end is read,
        // since there is no value then.
        if (!firstRested && (!end || trustedNow() >= *end)) {
            firstRested = character;
        }
    }
    if (firstRested) {
        RestoreCharacterLives(firstRested);
    }
    return firstRested != nullptr;
}

// The boot step

void CharacterSaveBooter::bootstrap(engine::Action completion) {
    const auto controller = CharacterSaveController::instance();
    if (!controller) {
        ZDebug::LogError("[CharacterSaveController] Cannot find CharacterSaveController to boot it.");
        return;
    }
    // Stays set until bootstrapDidComplete clears it.
    needsCompletion = true;
    controller->bootstrap();
    completion();
}

void CharacterSaveBooter::bootstrapDidComplete(engine::Action completion) {
    needsCompletion = false;
    // The roster must be filled by now, as records are created only for the characters in it. The
    // completion is called even if there is no controller.
    if (const auto controller = CharacterSaveController::instance()) {
        controller->InitSaveCharacters();
    }
    completion();
}
