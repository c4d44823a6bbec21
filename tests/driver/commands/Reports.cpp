/*
 * Answers a script's request for a report with a list of text items. takeReport looks up the next
 * word of the line in a table, and the function found there reads its own arguments, if it takes
 * them, and gathers its items. The sources are the live scenes, the engine's and game's shared
 * instances, the state store and the save files on disk. The call supplies the arguments and the
 * game. Items are put in a fixed order where their source may not give one, so that scripts can
 * compare reports.
 */
#include "driver/commands/Reports.h"

#include "core/text/Dates.h"
#include "driver/Playthrough.h"
#include "driver/commands/StoredState.h"
#include "driver/player/RunReport.h"
#include "driver/player/Sight.h"
#include "engine/render/Painter.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "progression/wallet/WealthController.h"
#include "screens/panels/PanelMover.h"
#include "state/saves/PersistentStorage.h"

#include <filesystem>
#include <fstream>

namespace play {
namespace {

using Items = std::vector<std::string>;

// Items read "PATH X Y WxH": the top left corner in pixels with y pointing down, then the size,
// all rounded to whole numbers. A control that cannot be tapped stays in the list, with its
// obstacle in brackets.
Items buttons(Call& call) {
    Items items;
    for (const Control& control : controlsOnScreen()) {
        const engine::Box box = pixelsOf(control.screenBox, call.game.screenArea());
        items.push_back(fmt::format("{} {} {} {}x{}{}", control.object->path(), std::lround(box.min.x),
                                    std::lround(box.min.y), std::lround(box.size().x),
                                    std::lround(box.size().y),
                                    control.reach.point ? "" : " (" + control.reach.obstacle + ")"));
    }
    return items;
}

Items panels(Call&) {
    Items items;
    for (const PanelMover* mover : engine::scenes().findAll<PanelMover>()) {
        if (mover->isOpen()) {
            items.push_back(mover->resourcePath);
        }
    }
    return items;
}

Items texts(Call&) {
    Items items = textsOnScreen();
    std::ranges::transform(items, items.begin(), inQuotes);
    return items;
}

Items stats(Call& call) {
    int objects = 0;
    int activeObjects = 0;
    // Inactive objects are visited too, so "objects" is the total and "active-objects" the part of
    // it that is active.
    engine::scenes().visit(
        [&](const engine::Object& object) {
            ++objects;
            activeObjects += object.isActive() ? 1 : 0;
        },
        engine::Search::IncludeInactive);
    // Asking for this report draws the game, because the number of draw calls comes from the draw
    // itself.
    const engine::DrawStats drawn = call.game.draw();
    return {
        "time " + platform::clock().utcNow().toIso8601(),
        fmt::format("frames {}", engine::time::frame()),
        fmt::format("objects {}", objects),
        fmt::format("active-objects {}", activeObjects),
        fmt::format("draw-calls {}", drawn.drawCalls),
    };
}

Items state(Call& call) {
    Items items;
    // A key on the line limits the report to that key, which is listed even when it is not set.
    // Without one, the keys come from storedKeys, which holds back those without a value.
    for (const std::string& key :
         call.arguments.atEnd() ? storedKeys() : Items{call.arguments.word("a key")}) {
        const std::optional<std::string> value = storedValue(key);
        items.push_back(fmt::format("{} {}", key, value ? inQuotes(*value) : "is not set"));
    }
    return items;
}

/// Every copy of the save on the disk, damaged ones too, as it would load: with one key, the key's value in
/// each copy; without, the number of its values.
Items saves(Call& call) {
    // The word is taken from the line once, before the loop, because all copies are asked for the
    // same key.
    const std::optional<std::string> key =
        call.arguments.atEnd() ? std::nullopt : std::optional(call.arguments.word("a key"));
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(call.game.dataFolder())) {
        // The text may stand anywhere in the file name, so copies with a prefix or a suffix are
        // found as well.
        if (entry.path().filename().string().find("core.dmp") != std::string::npos) {
            copies.push_back(entry.path());
        }
    }
    // Directory iteration promises no order; sorting the paths makes the report repeatable.
    std::ranges::sort(copies);
    Items items;
    for (const std::filesystem::path& copy : copies) {
        std::ifstream file(copy, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        // A new storage for each copy keeps the values of one file out of the answer for the next.
        PersistentStorage storage;
        const std::string name = copy.filename().string();
        // This call fills the storage as well as checking it, so it has to come before allKeys and
        // find.
        if (!storage.fillPrefMapAndVerify(bytes)) {
            items.push_back(name + " damaged");
        } else if (!key) {
            items.push_back(fmt::format("{} {} values", name, storage.allKeys().size()));
        } else {
            const std::string* value = storage.find(*key);
            items.push_back(fmt::format("{} {} {}", name, *key, value ? inQuotes(*value) : "is not set"));
        }
    }
    return items;
}

/// Each balance by its code: "CR 40".
Items wallet(Call&) {
    Items items;
    // Without a controller the report is empty, which differs from a list of zero balances.
    if (const auto found = WealthController::instance()) {
        for (const auto currency : {WealthController::Crystals, WealthController::Stars,
                                    WealthController::Tickets, WealthController::Tokens}) {
            items.push_back(
                fmt::format("{} {}", WealthController::codeOf(currency), found->balanceOf(currency)));
        }
    }
    return items;
}

// The words that a script can ask for. The lambdas fit functions that take no call to the
// signature that the table needs.
constexpr Word<Items> reports[] = {
    {"buttons", buttons}, {"panels", panels},
    {"texts", texts},     {"stats", stats},
    {"state", state},     {"run", [](Call&) { return runReport(); }},
    {"saves", saves},     {"reminders", [](Call&) { return pendingReminders(); }},
    {"wallet", wallet},
};

} // namespace

Items takeReport(Call& call) {
    return dispatch(reports, "report", call);
}

Items pendingReminders() {
    platform::LocalNotifications::Pending pending = platform::localNotifications().pending();
    // Sorts by fire time and then by id, so that reminders due at the same moment keep a fixed
    // order.
    std::ranges::sort(pending, {},
                      [](const auto& entry) { return std::pair(entry.second.fireTime, entry.first); });
    Items items;
    for (const auto& [id, reminder] : pending) {
        items.push_back(fmt::format("{} {} {}", text::formatDate(reminder.fireTime, "yyyy-MM-ddTHH:mm:ss"),
                                    reminder.smallIcon, inQuotes(reminder.text)));
    }
    return items;
}

} // namespace play
