#include "driver/commands/Conditions.h"

#include "core/json/GenericsJSONParser.h"
#include "core/text/Text.h"
#include "driver/Playthrough.h"
#include "driver/commands/Reports.h"
#include "driver/commands/StoredState.h"
#include "driver/player/RunReport.h"
#include "driver/player/Sight.h"
#include "engine/base/Color.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "platform/Platform.h"
#include "presentation/sound/SoundController.h"
#include "progression/wallet/WealthController.h"
#include "run/roster/CharacterSaveController.h"
#include "screens/panels/PanelHelper.h"
#include "services/age_gate/GDPRConsentManager.h"
#include "services/haptics/HapticsController.h"
#include "terrain/catalogue/LevelSaveController.h"
#include "ui_framework/views/UIView.h"

namespace play {
namespace {

Condition object(Call& call) {
    return {
        [name = call.arguments.word("an object's name")] { return !objectsNamed(name).empty(); }, {}, true};
}

/// A panel counts from the end of its move in to the end of its move out, so that a tap can follow either.
Condition panel(Call& call) {
    return {[path = call.arguments.word("a panel's path")] {
                const PanelMover* mover = PanelHelper::instance()->panelWithResourcePath(path);
                return mover && (mover->panelState() == PanelMoverState::onscreen ||
                                 mover->panelState() == PanelMoverState::movingOffscreen);
            },
            [] { return "the open panels are " + text::bracketed(PanelMover::GetOpenPanels()); }, true};
}

/// A tap by name would get through to the object: it is on the screen, uncovered and enabled.
Condition tappable(Call& call) {
    const auto obstacle = [](const std::string& name) -> std::optional<std::string> {
        try {
            pointToTap(name);
            return std::nullopt;
        } catch (const Failure& failure) {
            return failure.what();
        }
    };
    const std::string name = call.arguments.word("an object's name");
    return {[obstacle, name] { return !obstacle(name); },
            [obstacle, name] { return obstacle(name).value_or("a tap gets through"); }, true};
}

/// The pixels that an object's rectangle covers in a screenshot, for the one active object of that name; none
/// when there is none, or more than one.
std::optional<engine::Box> onlyPlaceOf(const Playthrough& game, const std::string& name) {
    const std::vector<engine::Object*> found = objectsNamed(name);
    if (found.size() != 1) {
        return std::nullopt;
    }
    return pixelsOf(engine::screenBoundsOf(*found.front()), game.screenArea());
}

std::string placeOf(const Playthrough& game, const std::string& name) {
    const std::optional<engine::Box> box = onlyPlaceOf(game, name);
    return box ? fmt::format("{} stands at {:.0f},{:.0f} to {:.0f},{:.0f}", name, box->min.x, box->min.y,
                             box->max.x, box->max.y)
               : fmt::format("{} is not one active object", name);
}

/// The first object's rectangle stands round the second's, as a frame round what it points at: it holds all
/// of it, and their middles are within two pixels.
Condition frames(Call& call) {
    const std::string outer = call.arguments.word("the framing object's name");
    const std::string inner = call.arguments.word("the framed object's name");
    return {[=, &game = call.game] {
                const std::optional<engine::Box> around = onlyPlaceOf(game, outer);
                const std::optional<engine::Box> within = onlyPlaceOf(game, inner);
                if (!around || !within) {
                    return false;
                }
                const engine::Vec2 apart = glm::abs(around->center() - within->center());
                return around->contains(within->min) && around->contains(within->max) && apart.x <= 2 &&
                       apart.y <= 2;
            },
            [=, &game = call.game] { return placeOf(game, outer) + ", " + placeOf(game, inner); }, true};
}

/// The frame as drawn has this colour at a pixel, within 2 in each channel. The colour is written RRGGBB,
/// since a script's "#" starts a comment.
Condition colour(Call& call) {
    const glm::ivec2 pixel{call.arguments.count("a pixel's x"), call.arguments.count("a pixel's y")};
    const engine::Color expected = engine::Color::parse("#" + call.arguments.word("a colour, RRGGBB"));
    const auto drawn = [&game = call.game, pixel] { return game.pixelAt(pixel); };
    return {[=] {
                const std::uint32_t value = drawn();
                const std::array<float, 3> channels{expected.r, expected.g, expected.b};
                for (int channel = 0; channel < 3; ++channel) {
                    const int got = static_cast<int>((value >> (16 - 8 * channel)) & 0xFF);
                    if (std::abs(got - static_cast<int>(std::lround(channels[channel] * 255))) > 2) {
                        return false;
                    }
                }
                return true;
            },
            [=] { return fmt::format("the pixel is #{:06X}", drawn()); }, true};
}

/// The two objects' rectangles on the screen share no pixel.
Condition apart(Call& call) {
    const std::string first = call.arguments.word("an object's name");
    const std::string second = call.arguments.word("another object's name");
    return {[=, &game = call.game] {
                const std::optional<engine::Box> one = onlyPlaceOf(game, first);
                const std::optional<engine::Box> other = onlyPlaceOf(game, second);
                return one && other && !one->overlaps(*other);
            },
            [=, &game = call.game] { return placeOf(game, first) + ", " + placeOf(game, second); }, true};
}

Condition shownText(Call& call) {
    return {[words = call.arguments.word("a text")] { return isTextOnScreen(words); },
            [] { return "the screen reads " + text::bracketed(textsOnScreen()); }, true};
}

/// A view counts from the end of its show to the end of its hide.
std::vector<std::string> shownMenus() {
    std::vector<std::string> menus;
    for (const UIView* view : engine::scenes().findAll<UIView>()) {
        if (view->isShown()) {
            menus.push_back(view->MenuDefinition());
        }
    }
    return menus;
}

Condition shownView(Call& call) {
    return {
        [menu = call.arguments.word("a menu's name")] { return std::ranges::count(shownMenus(), menu) > 0; },
        [] { return "the views shown are " + text::bracketed(shownMenus()); }, true};
}

Condition heard(Call& call) {
    return {
        [&game = call.game, name = call.arguments.word("a notification")] { return game.takeHeard(name); }};
}

/// The game has asked the desktop to open an address that holds this text.
Condition opened(Call& call) {
    return {[&game = call.game, wanted = call.arguments.word("a part of an address")] {
                return std::ranges::any_of(game.openedAddresses(), [&wanted](const std::string& address) {
                    return address.find(wanted) != std::string::npos;
                });
            },
            [&game = call.game] {
                return "the addresses opened are " + text::bracketed(game.openedAddresses());
            }};
}

/// The game has asked to end, by its own doing.
Condition quitting(Call& call) {
    return {[&game = call.game] { return game.isQuitting(); }};
}

/// The game has left this many reminders on the device.
Condition reminderCount(Call& call) {
    return {[wanted = call.arguments.count("a number of reminders")] {
                return std::ssize(platform::localNotifications().pending()) == wanted;
            },
            [] { return "the reminders are " + text::bracketed(pendingReminders()); }};
}

/// A reminder is left whose text holds this.
Condition reminder(Call& call) {
    return {[wanted = call.arguments.word("a part of a reminder")] {
                return std::ranges::any_of(pendingReminders(), [&wanted](const std::string& line) {
                    return line.find(wanted) != std::string::npos;
                });
            },
            [] { return "the reminders are " + text::bracketed(pendingReminders()); }};
}

/// Something has popped up on the desktop that holds this.
Condition notified(Call& call) {
    const auto popups = [&game = call.game] {
        std::vector<std::string> lines;
        for (const platform::DesktopNotifier::Popup& popup : game.desktopPopups()) {
            lines.push_back(text::join(std::array{popup.summary, popup.body, popup.iconPath}, " | "));
        }
        return lines;
    };
    return {[popups, wanted = call.arguments.word("a part of a notification")] {
                return std::ranges::any_of(popups(), [&wanted](const std::string& line) {
                    return line.find(wanted) != std::string::npos;
                });
            },
            [popups] { return "the desktop has shown " + text::bracketed(popups()); }};
}

/// What the consent file says, as the game reads it: "true", "false" or "none".
std::string storedConsent() {
    const std::optional<GDPRConsentManager::ConsentSaveData> answer = GDPRConsentManager::readConsentFile(
        platform::files(), platform::dataFolder().pathOf(GDPRConsentManager::consentSavePath));
    return answer ? (answer->didConsent ? "true" : "false") : "none";
}

Condition consent(Call& call) {
    return {[wanted = call.arguments.word("true, false or none")] { return storedConsent() == wanted; },
            [] { return "the consent file says " + storedConsent(); }};
}

/// The events of the hosted analytics, by their ids, in which the important fields are joined to the name.
std::vector<std::string> analyticsEvents() {
    const std::string file = platform::dataFolder().pathOf("analytics-hosted.jsonl");
    std::vector<std::string> events;
    for (const std::string& line :
         text::split(platform::files().read(file).value_or(""), "\n", text::EmptyPieces::Drop)) {
        const JsonValue record = GenericsJSONParser::JsonDecode(line);
        const JsonValue* event = record.asObject() ? record.asObject()->find("event") : nullptr;
        if (event && event->asString()) {
            events.push_back(*event->asString());
        }
    }
    return events;
}

Condition analytics(Call& call) {
    return {[wanted = call.arguments.word("an event")] {
                return std::ranges::count(analyticsEvents(), wanted) > 0;
            },
            [] { return "the events sent are " + text::bracketed(analyticsEvents()); }};
}

Condition state(Call& call) {
    const std::string key = call.arguments.word("a key");
    const std::string wanted = call.arguments.word("a value");
    return {[=] { return wanted == "*" ? storedValue(key).has_value() : storedValue(key) == wanted; },
            [=] {
                const std::optional<std::string> value = storedValue(key);
                return value ? "the value is " + inQuotes(*value) : "the game state has no such key";
            }};
}

/// The player's switches as their services hold them.
constexpr std::pair<std::string_view, bool (*)()> settings[] = {
    {"sound", SoundController::isSoundOn},
    {"music", SoundController::isMusicOn},
    {"haptics", HapticsController::areHapticsEnabled},
};

/// `setting sound on`: the sound effects, the music or the haptics are switched on, or `off`. The sound
/// service holds its switches only once the game has booted.
Condition setting(Call& call) {
    const std::string name = call.arguments.word("sound, music or haptics");
    const auto* found = std::ranges::find(settings, name, &std::pair<std::string_view, bool (*)()>::first);
    if (found == std::end(settings)) {
        throw Failure("a setting is sound, music or haptics");
    }
    const std::string wanted = call.arguments.word("on or off");
    if (wanted != "on" && wanted != "off") {
        throw Failure("a setting is on or off");
    }
    const auto read = found->second;
    return {[read, wanted] { return read() == (wanted == "on"); },
            [read, name] { return fmt::format("{} is {}", name, read() ? "on" : "off"); }, true};
}

/// An item of `print run`, such as `outcome won` or `member "2 of 3"`.
Condition runItem(Call& call) {
    std::string item = call.arguments.word("an item of the run");
    item += " " + call.arguments.word("its value");
    const auto itemKey = [](std::string_view line) { return line.substr(0, line.find(' ')); };
    return {[item] { return std::ranges::count(runReport(), item) > 0; },
            [item, itemKey] {
                std::vector<std::string> alike;
                for (const std::string& line : runReport()) {
                    if (itemKey(line) == itemKey(item)) {
                        alike.push_back(line);
                    }
                }
                return "the run has " + text::bracketed(alike);
            }};
}

/// The backend account as it last answered; asked again each time that the answer is in.
class BackendAccount {
public:
    const platform::Json* latest() {
        if (!asking && platform::backend().isLoggedIn()) {
            asking = true;
            platform::backend().send({platform::BackendCall::GetInventory},
                                     [self = shared()](const platform::BackendReply& reply) {
                                         self->asking = false;
                                         if (reply.succeeded()) {
                                             self->answer = reply.result;
                                         }
                                     });
        }
        return answer ? &*answer : nullptr;
    }

    static std::shared_ptr<BackendAccount> shared() {
        static const auto account = std::make_shared<BackendAccount>();
        return account;
    }

private:
    std::optional<platform::Json> answer;
    bool asking = false;
};

std::string walletBalances() {
    const auto wallet = WealthController::instance();
    if (!wallet) {
        return "none";
    }
    return fmt::format("CR {} WS {} TI {} TK {}", wallet->crystalCount(), wallet->starCount(),
                       wallet->ticketCount(), wallet->tokenCount());
}

std::string backendBalances(const platform::Json& account) {
    const platform::Json& balances = account["virtualCurrency"];
    return fmt::format("CR {} WS {} TI {} TK {}", balances["CR"].integerOr(0), balances["WS"].integerOr(0),
                       balances["TI"].integerOr(0), balances["TK"].integerOr(0));
}

std::vector<std::string> backendItems(const platform::Json& account) {
    std::vector<std::string> items;
    for (const platform::Json& item : account["inventory"].elements()) {
        items.push_back(item["itemId"].stringOr());
    }
    return items;
}

/// Where the roster's experience and levels, and the levels' records, differ from the backend's: one text a
/// difference.
std::vector<std::string> progressDifferences(const platform::Json& account) {
    const auto record = [&account](std::string_view itemId) -> const platform::Json* {
        for (const platform::Json& each : account["inventory"].elements()) {
            if (each["itemId"].stringOr() == itemId) {
                return &each["customData"];
            }
        }
        return nullptr;
    };
    std::vector<std::string> differences;
    if (const auto roster = CharacterSaveController::instance()) {
        for (const CharacterPtr& character : roster->charactersInOrder()) {
            if (!roster->IsCharacterUnlocked(character)) {
                continue;
            }
            const std::string local = fmt::format("XP {} Level {}", roster->GetCharacterXP(character),
                                                  roster->GetCharacterLevel(character));
            const platform::Json* data = record("character_" + character->id);
            const std::string held =
                data ? fmt::format("XP {} Level {}", (*data)["XP"].stringOr(), (*data)["Level"].stringOr())
                     : "nothing";
            if (local != held) {
                differences.push_back(fmt::format("{}: {} here, {} there", character->id, local, held));
            }
        }
    }
    if (const auto levels = LevelSaveController::instance()) {
        for (const LevelItem& level : levels->levelsInOrder) {
            const platform::Json* data = record("level_" + level.levelId);
            if (!data || !levels->IsLevelCompleted(level.levelId)) {
                continue;
            }
            const std::string local =
                fmt::format("HighScore {}", levels->GetLevelInt(level.levelId, "highscore"));
            const std::string held = fmt::format("HighScore {}", (*data)["HighScore"].stringOr());
            if (local != held || (*data)["CompletedCount"].stringOr("0") == "0") {
                differences.push_back(fmt::format("{}: {} here, {} CompletedCount {} there", level.levelId,
                                                  local, held, (*data)["CompletedCount"].stringOr()));
            }
        }
    }
    return differences;
}

/// `backend item ID [FIELD VALUE]`: the account holds the item, with that value in its record. `backend
/// wallet`: its balances are the wallet's. `backend progress`: the experience and level of each character
/// that the player owns, and the record of each level completed, are the same on both sides.
Condition backend(Call& call) {
    if (call.arguments.accept("progress")) {
        return {[] {
                    const platform::Json* account = BackendAccount::shared()->latest();
                    return account && progressDifferences(*account).empty();
                },
                [] {
                    const platform::Json* account = BackendAccount::shared()->latest();
                    return account ? text::join(progressDifferences(*account), "; ")
                                   : std::string("the backend has not answered");
                }};
    }
    if (call.arguments.accept("wallet")) {
        return {[] {
                    const platform::Json* account = BackendAccount::shared()->latest();
                    return account && backendBalances(*account) == walletBalances();
                },
                [] {
                    const platform::Json* account = BackendAccount::shared()->latest();
                    return fmt::format("the wallet holds {} and the backend {}", walletBalances(),
                                       account ? backendBalances(*account) : "nothing known");
                }};
    }
    if (!call.arguments.accept("item")) {
        throw Failure("a backend condition is \"item ID\", \"wallet\" or \"progress\"");
    }
    const std::string item = call.arguments.word("an item");
    std::optional<std::pair<std::string, std::string>> field;
    // A lone word after the item is the patience of `until`.
    if (call.arguments.remaining() >= 2) {
        std::string key = call.arguments.word("a field of the item");
        field.emplace(std::move(key), call.arguments.word("its value"));
    }
    const auto record = [item](const platform::Json& account) -> const platform::Json* {
        for (const platform::Json& each : account["inventory"].elements()) {
            if (each["itemId"].stringOr() == item) {
                return &each["customData"];
            }
        }
        return nullptr;
    };
    return {[record, field] {
                const platform::Json* account = BackendAccount::shared()->latest();
                const platform::Json* data = account ? record(*account) : nullptr;
                return data && (!field || (*data)[field->first].stringOr() == field->second);
            },
            [record] {
                const platform::Json* account = BackendAccount::shared()->latest();
                if (!account) {
                    return std::string("the backend has not answered");
                }
                const platform::Json* data = record(*account);
                return data ? "the backend's record is " + data->toText()
                            : "the backend holds " + text::bracketed(backendItems(*account));
            }};
}

/// `wallet at-least N`: every balance of the wallet is N or more.
Condition walletAtLeast(Call& call) {
    if (!call.arguments.accept("at-least")) {
        throw Failure("a wallet condition is \"at-least N\"");
    }
    return {[least = static_cast<std::int64_t>(call.arguments.number("a balance"))] {
                const auto wallet = WealthController::instance();
                constexpr WealthController::Currency currencies[] = {
                    WealthController::Crystals, WealthController::Stars, WealthController::Tickets,
                    WealthController::Tokens};
                return wallet && std::ranges::all_of(currencies, [&](WealthController::Currency currency) {
                           return wallet->balanceOf(currency) >= least;
                       });
            },
            [] { return "the wallet holds " + walletBalances(); }};
}

/// The game last put a text that holds these words on the clipboard.
Condition copied(Call& call) {
    return {[&game = call.game, wanted = call.arguments.word("a text")] {
                return text::contains(game.clipboardText(), wanted);
            },
            [&game = call.game] { return "the clipboard holds " + inQuotes(game.clipboardText()); }};
}

constexpr Word<Condition> conditions[] = {
    {"object", object},        {"panel", panel},       {"view", shownView},
    {"text", shownText},       {"heard", heard},       {"state", state},
    {"run", runItem},          {"opened", opened},     {"consent", consent},
    {"analytics", analytics},  {"backend", backend},   {"setting", setting},
    {"copied", copied},        {"quitting", quitting}, {"reminders", reminderCount},
    {"reminder", reminder},    {"notified", notified}, {"tappable", tappable},
    {"wallet", walletAtLeast}, {"frames", frames},     {"apart", apart},
    {"colour", colour},
};

} // namespace

Condition takeCondition(Call& call) {
    const bool negated = call.arguments.accept("not");
    Condition condition = dispatch(conditions, "condition", call);
    if (negated) {
        condition.holds = std::not_fn(condition.holds);
    }
    if (condition.needsBoot) {
        condition.holds = [&game = call.game, holds = std::move(condition.holds)] {
            return game.showsScreen() && holds();
        };
    }
    return condition;
}

} // namespace play
