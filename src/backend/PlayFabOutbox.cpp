/*
 * Keeps backend calls on disk until they are answered, so that a call still open when the game
 * quits can be sent again in the next run. A call comes in through add and leaves through
 * answered, and each of these rewrites the whole file from memory. Answered ids move to a bounded
 * history, which lets add refuse a call that has already been dealt with. The remaining queries
 * scan the waiting calls afresh each time, to tell what they charge, earn or touch.
 */
#include "backend/PlayFabOutbox.h"

#include "core/logging/ZDebug.h"
#include "platform/Platform.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"

#include <algorithm>

namespace {

using platform::Json;

constexpr std::string_view fileName = "backend-outbox.json";
constexpr int formatVersion = 1;

/// Besides the run report and the rewards, every operation in the outbox charges a price, but for the
/// exchange, which the backend alone carries out.
constexpr std::string_view earningOperations[] = {"CallLevelCompletedFunction",
                                                  "CallTryRedeemGenericRewardFunction"};
constexpr std::string_view exchangeOperation = "CallExchangeCurrency";

} // namespace

PlayFabOutbox::PlayFabOutbox() : PlayFabOutbox(platform::dataFolder().pathOf(fileName)) {}

PlayFabOutbox::PlayFabOutbox(std::string path) : file(std::move(path)) {
    load();
}

bool PlayFabOutbox::isEarning(std::string_view operation) {
    return std::ranges::find(earningOperations, operation) != std::end(earningOperations);
}

// Starts with an empty outbox when the file cannot be read or parsed. The file itself is left as
// it is until the next write replaces it.
void PlayFabOutbox::load() {
    std::optional<std::string> text;
    try {
        text = platform::files().read(file);
    } catch (const platform::FileError& failure) {
        ZDebug::LogWarning("[PlayFabOutbox] Cannot read the outbox: {}", failure.what());
    }
    if (!text) {
        return;
    }
    const std::optional<Json> stored = Json::parse(*text);
    if (!stored || !stored->asObject()) {
        // Written whole or not at all, so this was never the game's.
        ZDebug::LogWarning("[PlayFabOutbox] The outbox at {} cannot be read, and is ignored", file);
        return;
    }
    for (const Json& element : (*stored)["waiting"].elements()) {
        Entry entry{.id = element["id"].stringOr(),
                    .operation = element["operation"].stringOr(),
                    .function = element["function"].stringOr(),
                    .arguments = element["arguments"],
                    .player = element["player"].stringOr(),
                    // The backend may have carried out what an earlier run sent.
                    .sent = true};
        // An entry without an id could not be matched to its answer, and one without a function or
        // an arguments object could not be sent as stored. Of two entries with the same id, the
        // first is kept.
        if (!entry.id.empty() && !entry.function.empty() && entry.arguments.asObject() && !find(entry.id)) {
            waiting.push_back(std::move(entry));
        }
    }
    for (const Json& id : (*stored)["answered"].elements()) {
        if (const std::string* text = id.asString()) {
            answeredIds.push_back(*text);
        }
    }
    // Must follow the loop over the answered ids, since wasAnswered looks there. An id outside
    // that history would never reach its front, so answered could not trim it away.
    for (const Json& id : (*stored)["doneAlready"].elements()) {
        if (const std::string* text = id.asString(); text && wasAnswered(*text)) {
            doneAlreadyIds.push_back(*text);
        }
    }
    if (!waiting.empty()) {
        ZDebug::Log("[PlayFabOutbox] {} backend calls wait to be sent again", waiting.size());
    }
}

// Leaves out sent and queued, which hold for this run alone; load marks every restored entry as
// sent.
void PlayFabOutbox::write() {
    Json entries = Json::array();
    for (const Entry& entry : waiting) {
        entries.append(Json::object({{"id", entry.id},
                                     {"operation", entry.operation},
                                     {"function", entry.function},
                                     {"arguments", entry.arguments},
                                     {"player", entry.player}}));
    }
    const auto listOf = [](const std::deque<std::string>& ids) {
        Json list = Json::array();
        for (const std::string& id : ids) {
            list.append(Json(id));
        }
        return list;
    };
    const Json stored = Json::object({{"version", formatVersion},
                                      {"waiting", std::move(entries)},
                                      {"answered", listOf(answeredIds)},
                                      {"doneAlready", listOf(doneAlreadyIds)}});
    try {
        platform::files().writeAtomically(file, stored.toText());
        // Arms the warning again, so a row of failures is logged once: fail, fail, succeed, fail
        // gives two warnings.
        reportedWriteFailure = false;
    } catch (const platform::FileError& failure) {
        // Kept in memory: it is still sent, but a quit before its answer loses it.
        if (!std::exchange(reportedWriteFailure, true)) {
            ZDebug::LogWarning("[PlayFabOutbox] Cannot write the outbox: {}", failure.what());
        }
    }
}

// The entry needs an id, a function and an arguments object, or load will drop it in the next run.
// Added::added means that the call is held in memory; a failed write is only logged.
PlayFabOutbox::Added PlayFabOutbox::add(Entry entry) {
    if (find(entry.id)) {
        return Added::waiting;
    }
    if (wasAnswered(entry.id)) {
        return Added::answered;
    }
    waiting.push_back(std::move(entry));
    write();
    return Added::added;
}

// The pointer leads into waiting itself, so do not keep it across add or answered, which change
// that list.
PlayFabOutbox::Entry* PlayFabOutbox::find(std::string_view id) {
    const auto found = std::ranges::find(waiting, id, &Entry::id);
    return found == waiting.end() ? nullptr : &*found;
}

void PlayFabOutbox::markSent(std::string_view id) {
    if (Entry* entry = find(id)) {
        entry->sent = true;
    }
}

// The entry stays in waiting and keeps its sent mark; only answered removes it.
void PlayFabOutbox::markUnqueued(std::string_view id) {
    if (Entry* entry = find(id)) {
        entry->queued = false;
    }
}

// An id that is not waiting changes nothing, so a second answer to the same call neither enters
// the history twice nor rewrites the file.
void PlayFabOutbox::answered(std::string_view id, bool doneAlready) {
    const auto found = std::ranges::find(waiting, id, &Entry::id);
    if (found == waiting.end()) {
        return;
    }
    waiting.erase(found);
    answeredIds.emplace_back(id);
    if (doneAlready) {
        doneAlreadyIds.emplace_back(id);
    }
    // Both lists grow at the back in the same order, so comparing their fronts is enough. With A,
    // B, C answered and only B done already, dropping A leaves the second list alone, and dropping
    // B next removes it from both.
    while (answeredIds.size() > answeredKept) {
        if (!doneAlreadyIds.empty() && doneAlreadyIds.front() == answeredIds.front()) {
            doneAlreadyIds.pop_front();
        }
        answeredIds.pop_front();
    }
    write();
}

// Also false for an id that has since been trimmed from the history; add would take such a call as
// new.
bool PlayFabOutbox::wasAnswered(std::string_view id) const {
    return std::ranges::find(answeredIds, id) != answeredIds.end();
}

bool PlayFabOutbox::wasDoneAlready(std::string_view id) const {
    return std::ranges::find(doneAlreadyIds, id) != doneAlreadyIds.end();
}

// Sums either the sent or the unsent charges, not both. With 30 sent and 20 unsent in one
// currency, true gives 30 and false gives 20.
std::int64_t PlayFabOutbox::charges(std::string_view currencyCode, bool sent) const {
    std::int64_t total = 0;
    for (const Entry& entry : waiting) {
        if (entry.sent == sent && !isEarning(entry.operation) &&
            entry.arguments["currencyCode"].stringOr() == currencyCode) {
            total += entry.arguments["currencyAmount"].integerOr(0);
        }
    }
    return total;
}

// Holds for sent and unsent exchanges alike, until their answer arrives.
bool PlayFabOutbox::holdsExchange() const {
    return std::ranges::any_of(waiting,
                               [](const Entry& entry) { return entry.operation == exchangeOperation; });
}

bool PlayFabOutbox::touches(std::string_view itemId) const {
    return std::ranges::any_of(waiting, [itemId](const Entry& entry) {
        const Json& arguments = entry.arguments;
        for (const std::string_view key : {"characterId", "levelId", "narrativeId"}) {
            if (arguments[key].stringOr() == itemId) {
                return true;
            }
        }
        // The run report is JSON text inside the JSON arguments, so it has to be parsed a second
        // time. A call without it, or with text that does not parse, can match by the three keys
        // above only.
        const std::string* report = arguments["data"].asString();
        if (!report) {
            return false;
        }
        const std::optional<Json> data = Json::parse(*report);
        if (!data) {
            return false;
        }
        // The report names the level without the prefix that item ids carry: a LevelName of "7"
        // matches the item "level_7".
        if ("level_" + (*data)["LevelName"].stringOr() == itemId) {
            return true;
        }
        return std::ranges::any_of((*data)["CharactersUsed"].elements(),
                                   [itemId](const Json& member) { return member.stringOr() == itemId; });
    });
}

bool PlayFabOutbox::holdsEarnings() const {
    return std::ranges::any_of(waiting, [](const Entry& entry) { return isEarning(entry.operation); });
}
