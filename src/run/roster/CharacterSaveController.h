#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"
#include "run/roster/PlayerCharacter.h"
#include "state/pause/IPauseable.h"
#include "state/values/GameStateHash.h"
#include "terrain/WorldType.h"

#include <map>

/// The fields of a character's saved record.
namespace CharacterSaveKeys {
constexpr std::string_view unlocked = "unlocked";
constexpr std::string_view currXP = "currXP";
constexpr std::string_view currLevel = "currLevel";
constexpr std::string_view currLives = "currLives";
/// Trusted time, in Unix seconds.
constexpr std::string_view currCooldownStart = "currCooldownStart";
constexpr std::string_view currCooldownLength = "currCooldownLength";
} // namespace CharacterSaveKeys

/// Owns the roster, each character's saved progress, and the player's team.
///
/// Every write saves the game at once. An operation that is given no character logs an error and answers its
/// default.
class CharacterSaveController : public SingletonBehaviour<CharacterSaveController>, public IPauseable {
public:
    static constexpr std::size_t teamSize = 3;
    /// `teamSize` slots, of which any may be empty.
    using Team = std::vector<CharacterPtr>;

    static void describe(engine::Type<CharacterSaveController>& type);

    void bootstrap();
    /// Gives every character that is not unlocked its fresh record, which unlocks the free ones.
    void InitSaveCharacters();

    // The roster

    /// An id that was defined twice is in here twice.
    const std::vector<CharacterPtr>& charactersInOrder() const { return roster; }
    /// The latest definition of that id.
    CharacterPtr GetCharacterID(std::string_view id) const;
    /// The first definition of that id.
    CharacterPtr GetCharacter(std::string_view localId) const;
    engine::Object* GetPrefab(std::string_view lowerCaseName) const;
    /// Those whom that story event unlocks.
    std::vector<CharacterPtr> GetPreReqCharacters(std::string_view narrativeID) const;
    CharacterPtr GetCharacterUnlockedByLevel(std::string_view levelId) const;
    int GetNumOfCharFromTheme(WorldType world, bool onlyUnlocked) const;
    engine::Art GetCharacterDefaultVector(std::string_view characterId) const;

    // A character's record

    int GetCharacterLives(const CharacterPtr& character) const;
    /// Any integer of the record.
    int GetCharacterLives(const CharacterPtr& character, std::string_view key, int defaultValue) const;
    int GetCharacterXP(const CharacterPtr& character) const;
    /// As stored; look it up with `PlayerCharacter::levelAt`.
    int GetCharacterLevel(const CharacterPtr& character) const;
    std::string GetCharacterString(const CharacterPtr& character, std::string_view key,
                                   std::string_view defaultValue) const;
    bool GetCharacterBool(const CharacterPtr& character, std::string_view key, bool defaultValue) const;
    bool IsCharacterUnlocked(const CharacterPtr& character) const;
    /// Unlocked, and not out of lives.
    bool IsCharacterAvailable(const CharacterPtr& character) const;
    /// Never at the top level.
    bool IsCharacterReadyToLevelUp(const CharacterPtr& character) const;
    bool hasCharacterToLevelUp() const;
    /// For the caller to change and save. `setupChar` unlocks the character afresh first.
    std::optional<GameStateHash> GetCharacterSaveState(const CharacterPtr& character, bool setupChar);

    void UnlockCharacter(const CharacterPtr& character);
    void SetCharacterInt(const CharacterPtr& character, std::string_view key, int value);
    /// Merges the backend's copy. Local experience and level win where they are ahead; lives always do.
    void UpdateData(std::string_view id, bool unlocked, int cloudXP, int cloudLevel, int cloudLives);

    // Lives and cooldowns

    /// Does nothing before the first-time tutorial is complete. Reaching 0 starts the cooldown.
    void AdjustCharacterLives(const CharacterPtr& character, int adjustAmount);
    /// Answers the lives that the character now has.
    int RestoreCharacterLives(const CharacterPtr& character);
    /// Gives a character without lives a single one. Answers the most that its level allows.
    int RestoreCharacterOneLife(const CharacterPtr& character);
    /// -1 for a character that is locked or has lives.
    std::int64_t GetCharacterCooldownTimeLeftInSeconds(const CharacterPtr& character) const;
    /// Restores the first character whose cooldown is over. `withoutCooldownData` receives all who have
    /// neither lives nor a cooldown.
    bool IsAnyCharacterPastCooldownTimer(std::vector<CharacterPtr>& withoutCooldownData);

    // The team: CharacterSaveControllerTeam.cpp

    /// Loaded on first use, and picked from the roster if the saved one has no leader.
    Team& GetTeamList();
    Team getSaveTeam() const;
    /// Without a team it forgets the one in memory, and leaves the save alone.
    void SetTeamList(const std::optional<Team>& newTeam);
    Team& InsertIntoTeamList(std::string_view newTeamMember, int position);
    void DeSelectTeamMember(std::string_view teamMember);
    /// The character last taken out of the team.
    CharacterPtr GetTempPlayerChar() const { return GetCharacterID(tempDisabledChar); }
    void autoSelectTeam();
    void updateSaveTeam(const Team& team);
    void clearSaveTeam();

    void prepareForPause() override {}
    void appDidReturnFromPause() override {}

private:
    void defineCharacter(Command& command);
    /// Makes the named characters, which must be unlocked, the team, in that order.
    void setTeam(Command& command);
    CharacterPtr latestDefinition(std::string_view id) const;

    std::vector<engine::Ref<engine::Object>> characterPrefabs;

    std::vector<CharacterPtr> roster;
    std::map<std::string, CharacterPtr, std::less<>> charactersMap;
    /// Empty until it has been loaded.
    Team _teamList;
    std::string tempDisabledChar;
};

/// Registers the roster's command before the configuration runs, and creates the records after it.
class CharacterSaveBooter : public BootableBehaviour {
public:
    void bootstrap(engine::Action completion) override;
    void bootstrapDidComplete(engine::Action completion) override;
};
