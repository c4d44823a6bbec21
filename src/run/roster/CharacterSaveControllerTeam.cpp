/*
 * Keeps the player's team in memory and in its own saved record, with one key per slot from "0"
 * upwards. GetTeamList loads the team when none is in memory, and the editing methods change that
 * list and pass it to updateSaveTeam, so memory and save stay in step. An empty slot is a null
 * pointer in memory and a missing key in the save.
 */
#include "run/roster/CharacterSaveController.h"
#include "state/store/GameStateController.h"

namespace {

constexpr const char* teamKey = "save_team";

} // namespace

CharacterSaveController::Team& CharacterSaveController::GetTeamList() {
    if (_teamList.empty()) {
        _teamList = getSaveTeam();
        // getSaveTeam returns exactly teamSize slots, so front() exists. Without a leader all
        // slots are emptied, even filled ones, because autoSelectTeam writes from slot 0 on.
        if (!_teamList.front()) {
            _teamList.assign(teamSize, nullptr);
            autoSelectTeam();
        }
    }
    return _teamList;
}

CharacterSaveController::Team CharacterSaveController::getSaveTeam() const {
    const GameStateHash saved(teamKey);
    Team team;
    for (std::size_t slot = 0; slot < teamSize; ++slot) {
        team.push_back(latestDefinition(saved.stringForKey(std::to_string(slot))));
    }
    return team;
}

void CharacterSaveController::SetTeamList(const std::optional<Team>& newTeam) {
    if (!newTeam) {
        // The next GetTeamList then reads the saved team again.
        _teamList.clear();
        return;
    }
    _teamList = *newTeam;
    // updateSaveTeam needs every slot to exist. A shorter team is padded with empty slots and a
    // longer one loses its tail.
    _teamList.resize(teamSize);
    for (const CharacterPtr& member : _teamList) {
        ZDebug::Log("{}", member ? std::string_view(member->id) : "empty");
    }
    updateSaveTeam(_teamList);
}

CharacterSaveController::Team& CharacterSaveController::InsertIntoTeamList(std::string_view newTeamMember,
                                                                           int position) {
    Team& team = GetTeamList();
    if (const CharacterPtr member = latestDefinition(newTeamMember)) {
        // A position outside the team throws std::out_of_range. An unknown id leaves the slot as
        // it was.
        team.at(position) = member;
    }
    updateSaveTeam(team);
    return team;
}

void CharacterSaveController::DeSelectTeamMember(std::string_view teamMember) {
    // Remembered even if no slot holds that id.
    tempDisabledChar = teamMember;
    Team& team = GetTeamList();
    const auto slot = std::ranges::find_if(
        team, [this](const CharacterPtr& member) { return member && member->id == tempDisabledChar; });
    if (slot != team.end()) {
        *slot = nullptr;
        updateSaveTeam(team);
    }
}

void CharacterSaveController::autoSelectTeam() {
    _teamList.resize(teamSize);
    std::size_t filled = 0;
    for (auto next = roster.begin(); next != roster.end() && filled < teamSize; ++next) {
        const CharacterPtr& candidate = *next;
        ZDebug::Log("{}", candidate->id);
        // By id, since a redefined character is in the roster twice.
        const bool isInTeam = std::ranges::any_of(
            _teamList, [&](const CharacterPtr& member) { return member && member->id == candidate->id; });
        // Fewer available characters than slots leave the last slots unfilled.
        if (!isInTeam && IsCharacterAvailable(candidate)) {
            _teamList[filled++] = candidate;
        }
    }
    updateSaveTeam(_teamList);
}

void CharacterSaveController::updateSaveTeam(const Team& team) {
    GameStateHash saved(teamKey);
    for (std::size_t slot = 0; slot < teamSize; ++slot) {
        if (const CharacterPtr& member = team.at(slot)) {
            ZDebug::Log("Save: {} / {}", slot, member->id);
            saved.setValueForKey(std::to_string(slot), member->id);
        } else {
            ZDebug::Log("Save: {} / null", slot);
            // Removing the key keeps a former member from coming back at the next load.
            saved.removeKey(std::to_string(slot));
        }
    }
    saved.save();
    GameStateController::save();
}

void CharacterSaveController::clearSaveTeam() {
    GameStateHash saved(teamKey);
    saved.reset();
    saved.save();
    GameStateController::save();
}
