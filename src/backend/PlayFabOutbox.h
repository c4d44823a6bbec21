#pragma once

#include "platform/backend/Json.h"

#include <cstdint>
#include <deque>
#include <string>

/// The backend calls that change what the player has: run reports, rewards and purchases. Each is kept in a
/// file beside the save from the moment it is made until the backend has answered it, and is sent again,
/// with the same request id, at the next start and whenever the backend is in reach again. The backend
/// carries out an id once, so a call whose answer was lost pays nothing twice. See docs/backend.md.
class PlayFabOutbox {
public:
    struct Entry {
        /// The request id, which every try sends.
        std::string id;
        /// The `PlayFabController` operation that made it, which says how to apply the reply.
        std::string operation;
        std::string function;
        platform::Json arguments = platform::Json::object();
        /// Whose it is; empty when nobody was logged in as it was made, when it goes to whoever logs in.
        std::string player;
        /// Sent since the game started, or in an earlier run: the backend may have carried it out.
        bool sent = false;
        /// In the queue or waiting for a retry; otherwise it waits for the backend to be in reach again.
        bool queued = false;
    };
    enum class Added {
        added,
        /// The id is in the outbox already.
        waiting,
        /// The backend has answered that id already.
        answered,
    };

    /// How many answered ids are remembered, so that a caller that repeats a call can tell.
    static constexpr std::size_t answeredKept = 200;

    /// The file beside the save.
    PlayFabOutbox();
    explicit PlayFabOutbox(std::string path);

    /// Written to the disk before it returns, unless the disk refuses; then it is kept in memory only.
    Added add(Entry entry);
    Entry* find(std::string_view id);
    void markSent(std::string_view id);
    void markUnqueued(std::string_view id);
    /// Removes it for good. `doneAlready`: the backend refused it as done by an earlier call, as a reward
    /// paid once that an older save claims again.
    void answered(std::string_view id, bool doneAlready = false);
    bool wasAnswered(std::string_view id) const;
    /// Answered, and refused as done by an earlier call: it paid or charged nothing.
    bool wasDoneAlready(std::string_view id) const;

    const std::deque<Entry>& entries() const { return waiting; }
    bool empty() const { return waiting.empty(); }
    /// What purchases in the outbox charge of a currency: those sent (`sent`) or those not yet sent.
    std::int64_t charges(std::string_view currencyCode, bool sent) const;
    /// A run report or a reward is waiting: the backend's balances may lack what it pays.
    bool holdsEarnings() const;

    static bool isEarning(std::string_view operation);
    /// An exchange is waiting: the backend may have traded one currency for another, which the wallet has
    /// not seen, so neither side's balances can be taken as they stand until it is answered.
    bool holdsExchange() const;
    /// A call waiting here will change that item ("character_delvi", "level_desertlevel01"): the backend's
    /// copy of it is behind the player's until the call is answered.
    bool touches(std::string_view itemId) const;

    const std::string& path() const { return file; }

private:
    void load();
    void write();

    std::string file;
    std::deque<Entry> waiting;
    std::deque<std::string> answeredIds;
    /// Those of `answeredIds` that were refused as done already.
    std::deque<std::string> doneAlreadyIds;
    bool reportedWriteFailure = false;
};
