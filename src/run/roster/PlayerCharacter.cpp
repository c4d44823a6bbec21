/*
 * Builds roster entries from definition rows and answers lookups on them. The level count is read
 * first, because it sizes the vector that readList then fills, one field across all levels per
 * list. A row succeeds or fails as a whole: one unreadable list gives no entry at all. What
 * follows the lists stays as plain arguments, which hasFlag searches.
 */
#include "run/roster/PlayerCharacter.h"

#include "core/config/Command.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"

#include <algorithm>

namespace {

constexpr int levelCountPosition = 7;
constexpr int firstListPosition = 8;
/// In the order of the row.
constexpr int CharacterLevel::* listedFields[] = {&CharacterLevel::xpCost,   &CharacterLevel::levelUpCost,
                                                  &CharacterLevel::lives,    &CharacterLevel::restoreCost,
                                                  &CharacterLevel::cooldown, &CharacterLevel::abilityLevel,
                                                  &CharacterLevel::lifeCost};

/// Sets one field of every level. The last entry of a short list serves the remaining levels.
bool readList(std::string_view list, int CharacterLevel::* field, std::vector<CharacterLevel>& levels) {
    const std::vector<std::string> entries = text::split(list, ",");
    for (std::size_t index = 0; index < levels.size(); ++index) {
        // With four levels, the list "5,10" gives 5, 10, 10, 10. Entries beyond the level count
        // are not read, so a bad value there goes unnoticed.
        const auto value = text::toPlainInt(entries[std::min(index, entries.size() - 1)]);
        if (!value) {
            return false;
        }
        levels[index].*field = *value;
    }
    return true;
}

} // namespace

std::optional<PlayerCharacter> PlayerCharacter::fromCommand(const Command& command,
                                                            engine::Ref<engine::Object> prefab) {
    const int levelCount = command.intForArg(levelCountPosition);
    if (levelCount < 1) {
        return std::nullopt;
    }
    std::vector<CharacterLevel> levels(levelCount);
    int position = firstListPosition;
    for (const auto field : listedFields) {
        // The seven lists take positions 8 to 14, which leaves `position` at 15 for the arguments.
        // Another entry in listedFields moves that start by one in every row.
        if (!readList(command[position++], field, levels)) {
            return std::nullopt;
        }
    }
    return PlayerCharacter{.id = command[1],
                           .prefab = prefab,
                           .unlockCost = command.intForArg(2),
                           .unlockReq = command[3],
                           .themeName = command[5],
                           .abilityName = command[6],
                           .levels = std::move(levels),
                           .args = command.slicedArgList(position)};
}

const CharacterLevel& PlayerCharacter::levelAt(int index) const {
    // With three levels, -1 gives the first and 5 the third. The clamp needs at least one level,
    // which fromCommand ensures.
    return levels[std::clamp(index, 0, levelCount() - 1)];
}

bool PlayerCharacter::hasFlag(std::string_view flag) const {
    // Matches a whole argument exactly, including case.
    return std::ranges::find(args, flag) != args.end();
}
