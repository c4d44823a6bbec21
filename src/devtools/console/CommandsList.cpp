/*
 * Builds the console's commands from a constant table whose rows pair a written grammar with a
 * function. TableCommand turns the grammar into elements, lets Command::Process match a typed
 * line, then hands the typed tokens to the row's function as Arguments. That function reads its
 * arguments and words the message at once, but leaves the change itself to the action in its
 * Reply, which runs later. Whatever an action needs is therefore captured by value, since
 * Arguments only refers to the command's own token list. An empty action marks a refusal, and a
 * missing manager or a token of the wrong type leaves as an exception.
 */
#include "devtools/console/CommandsList.h"

#include "core/logging/ZDebug.h"
#include "core/text/Numbers.h"
#include "core/text/Text.h"
#include "devtools/console/CLI.h"
#include "engine/base/Allocator.h"
#include "engine/render/VectorImage.h"
#include "engine/ui/Graphic.h"
#include "presentation/glue/FinderTag.h"
#include "progression/packs/TimedPacksManager.h"
#include "run/player/PlayerCharacterControl.h"
#include "screens/panels/PanelHelper.h"
#include "services/ads/MediatedAdsController.h"
#include "terrain/effects/WeatherManager.h"
#include "terrain/grid/TerrainSlice.h"
#include "terrain/grid/TerrainTile.h"
#include "ui_framework/PLSR.h"

#include <stdexcept>

namespace Corvane::Kelvix {
namespace {

using engine::Object;
using engine::Search;

// Commands call this inside their actions, so the console is looked up when the action runs, and
// its absence becomes an exception rather than a null pointer.
CLI& console() {
    CLI* console = CLI::instance();
    if (!console) {
        throw std::runtime_error("there is no console");
    }
    return *console;
}

// Looked up anew on each call, so a pack action works on the manager that exists when it runs, not
// when the line was matched.
TimedPacksManager& packs() {
    const engine::Ref<TimedPacksManager> manager = TimedPacksManager::instance();
    if (!manager) {
        throw std::runtime_error("there is no timed pack manager");
    }
    return *manager;
}

// The commands, in the order of the table.

Reply helpCommand(const Arguments&) {
    return {[] { console().AddHelpTexts(); }, ""};
}

Reply writeDebug(const Arguments& arguments) {
    // Read with any, so that a message which reads as a number or truth value is written too,
    // where text would throw.
    const std::string message = arguments.any(2);
    return {[message] { engine::log::info("{}", message); }, "Wrote debug message => " + message};
}

// Positions count the keywords as well: in "add up 2 and 3.5" the numbers are tokens 2 and 4, and
// the sum is 5.5.
Reply addTwoNumbers(const Arguments& arguments) {
    const float first = arguments.number(2);
    const float second = arguments.number(4);
    const float sum = first + second;
    return {[sum] { engine::log::info("{}", text::general(sum)); },
            fmt::format("Result for addition of {} and {} = {}", text::general(first), text::general(second),
                        text::general(sum))};
}

Reply clearConsole(const Arguments&) {
    return {[] { console().ClearConsole(); }, ""};
}

// The last line stands for "tagged", but it also catches an unknown method, which actOnObjects
// refuses after its search. For "oftype" only the two transform names can match: an object with a
// rect answers to "RectTransform" and not to "Transform".
bool fitsMethod(const Object& object, std::string_view method, std::string_view search) {
    if (method == "oftype") {
        return search == (object.rect() ? "RectTransform" : "Transform");
    }
    if (method == "containing") {
        return text::contains(object.name(), search);
    }
    if (method == "exact") {
        return object.name() == search;
    }
    return object.tag() == search;
}

// The grammar starts with "<s>", so the verb is token 0 and the word "objects" token 1. In
// "disable objects containing Slice all" the method is token 2, the search 3 and the scope 4. The
// search happens while the line is matched, so the message can give the count, and the action
// later works on that same list even if the scene has changed.
Reply actOnObjects(const Arguments& arguments) {
    const std::string& verb = arguments.text(0);
    const std::string& method = arguments.text(2);
    const std::string search = arguments.any(3);
    const std::string& scope = arguments.text(4);

    std::vector<engine::Ref<Object>> found;
    // Only the exact word "all" brings in inactive objects; any other scope, "n" included,
    // searches the active ones. Enabling objects that are switched off therefore needs "all".
    engine::scenes().visit(
        [&](Object& object) {
            if (fitsMethod(object, method, search)) {
                found.emplace_back(object);
            }
        },
        scope == "all" ? Search::IncludeInactive : Search::ActiveOnly);

    // The action below tests three verbs by name and treats whatever remains as "destroy". A verb
    // added here needs its own branch there, or it would destroy what it finds.
    static constexpr std::string_view verbs[] = {"disable", "enable", "toggle", "destroy"};
    static constexpr std::string_view methods[] = {"oftype", "containing", "exact", "tagged"};
    if (std::ranges::find(verbs, verb) == std::end(verbs)) {
        return {{}, "Invalid action '" + verb + "'"};
    }
    if (std::ranges::find(methods, method) == std::end(methods)) {
        return {{}, "Invalid method '" + method + "'"};
    }
    return {[verb, found] {
                for (const engine::Ref<Object>& each : found) {
                    // An object may have gone between the search and this turn of the loop,
                    // perhaps through an earlier turn that destroyed it.
                    if (!each) {
                        continue;
                    }
                    if (verb == "disable") {
                        each->setActive(false);
                    } else if (verb == "enable") {
                        each->setActive(true);
                    } else if (verb == "toggle") {
                        each->setActive(!each->isActiveSelf());
                    } else {
                        each->destroy();
                    }
                }
            },
            fmt::format("Performed {} on {} objects using '{}' method with comparitive {}", verb,
                        found.size(), method, search)};
}

Reply hearConsole(const Arguments& arguments) {
    const std::string& severity = arguments.text(2);
    const bool hear = arguments.truth(3);
    // The severity picks a setter now, so an unknown word can be refused before there is an
    // action. The words must match exactly: "warnings" is known, "warning" is not.
    void (CLI::*setter)(bool) = severity == "info"       ? &CLI::HearInfo
                                : severity == "warnings" ? &CLI::HearWarnings
                                : severity == "errors"   ? &CLI::HearErrors
                                                         : nullptr;
    if (!setter) {
        return {{}, "Invalid log type '" + severity + "'"};
    }
    return {[setter, hear] { (console().*setter)(hear); },
            fmt::format("{} to console {}!", hear ? "Listening" : "Not listening", severity)};
}

Reply setPassthrough(const Arguments& arguments) {
    // The value goes unchanged to setHitTarget, so true makes the backdrop take hits.
    const bool catches = arguments.truth(3);
    const std::vector<engine::Ref<Object>> tagged = TagFinder::GetWithFinderTag("KelvixBlackness");
    // Only the first tagged object counts, and it must carry a Graphic. Both conditions are
    // checked before the reply is made, so a failure throws instead of yielding an action.
    engine::Graphic* backdrop = tagged.empty() ? nullptr : tagged.front()->get<engine::Graphic>();
    if (!backdrop) {
        throw std::runtime_error("nothing carries the finder tag KelvixBlackness");
    }
    return {[backdrop = engine::Ref<engine::Graphic>(backdrop), catches] { backdrop->setHitTarget(catches); },
            fmt::format("Passthrough through CLI is {}!", text::flag(catches))};
}

Reply collectGarbage(const Arguments&) {
    return {[] { engine::allocator::returnFreePages(); }, "Collected garbage!"};
}

Reply disableInputBlocker(const Arguments&) {
    // The blocker is looked up when the action runs, so its absence throws at that point and not
    // while the line is being matched.
    return {[] {
                const engine::Ref<PanelHelper> panels = PanelHelper::instance();
                if (!panels || !panels->inputBlocker()) {
                    throw std::runtime_error("there is no input blocker");
                }
                panels->inputBlocker()->setActive(false);
            },
            "Disabled input blocker!"};
}

Reply disableAllTiles(const Arguments&) {
    return {[] {
                for (TerrainTile* tile : engine::scenes().findAll<TerrainTile>(Search::IncludeInactive)) {
                    tile->object().setActive(false);
                }
            },
            "Disabled all tiles!"};
}

// The names need only contain the word, so "SliceShadow" is spared. The player's component also
// counts when it sits on a parent, which spares the images beneath the player whatever their
// names; TerrainSlice counts only on the object itself.
bool isSliceOrPlayer(const Object& object) {
    return text::contains(object.name(), "Slice") || text::contains(object.name(), "Player") ||
           object.findInParents<PlayerCharacterControl>() || object.get<TerrainSlice>();
}

Reply disableAllImages(const Arguments&) {
    return {[] {
                for (engine::VectorImage* image :
                     engine::scenes().findAll<engine::VectorImage>(Search::IncludeInactive)) {
                    if (!isSliceOrPlayer(image->object())) {
                        image->object().setActive(false);
                    }
                }
            },
            "Disabled all images except slices and player!"};
}

Reply disableWeather(const Arguments&) {
    // Found while the line is matched, inactive objects included, so without a manager the command
    // throws and no action is made.
    WeatherManager* weather = engine::scenes().find<WeatherManager>(Search::IncludeInactive);
    if (!weather) {
        throw std::runtime_error("there is no weather manager");
    }
    return {[weather = engine::Ref<WeatherManager>(weather)] { weather->StopCurrentWeather(); },
            "Disabled weather!"};
}

Reply setZDebug(const Arguments& arguments) {
    const bool enabled = arguments.truth(2);
    // There are just two settings here: true logs at every level, false at none.
    return {[enabled] { ZDebug::SetLogLevel(enabled ? ZDebug::LogLevel::All : ZDebug::LogLevel::None); },
            fmt::format("Set ZDebugging to {}!", text::flag(enabled))};
}

Reply startTimedPack(const Arguments& arguments) {
    // The reference points into the command's tokens, but capturing it by value copies the string,
    // so the action keeps its own id. The other pack commands do the same.
    const std::string& id = arguments.text(2);
    return {[id] { packs().StartPack(id, false, false); }, "Started timed pack with id " + id + "!"};
}

Reply resetTimedPack(const Arguments& arguments) {
    const std::string& id = arguments.text(2);
    return {[id] { packs().ResetPack(id); }, "Reset timed pack with id " + id + "!"};
}

Reply stopTimedPack(const Arguments& arguments) {
    const std::string& id = arguments.text(2);
    return {[id] { packs().StopPack(id, false); }, "Stopped timed pack with id " + id + "!"};
}

Reply logTimedPacks(const Arguments&) {
    return {[] {
                // Each line reads localisation key first, then the id that the start, stop and
                // reset commands take.
                for (const TimedPacksManager::PackPtr& pack : packs().ResourcesTimedPacks()) {
                    engine::log::info("{} => {}", pack->packLocKey, pack->id);
                }
            },
            "Logged timed packs!"};
}

Reply skipFakeWaiting(const Arguments&) {
    return {[] { PLSR::Send("SkipFakeWaiting"); }, "Skipping virtual waiting on playfab!"};
}

Reply sendSignalEvent(const Arguments& arguments) {
    // The grammar has one keyword, so the name is token 1. It is sent as typed, without arguments.
    const std::string& name = arguments.text(1);
    return {[name] { PLSR::Send(name); }, "Sent event " + name + "!"};
}

Reply setForceAdInspector(const Arguments& arguments) {
    const bool on = arguments.truth(2);
    const auto act = [on] {
        // Without a controller the action does nothing and throws nothing.
        if (const engine::Ref<MediatedAdsController> ads = MediatedAdsController::instance()) {
            ads->forceDisplayAdInspector = on;
        }
    };
    return {act, fmt::format("Set Force AdInspector to {}!", on ? "True" : "False")};
}

// The views must point at text that lives as long as the program, as the literals below do,
// because TableCommand keeps the grammar as a view and not as a copy.
struct Row {
    std::string_view grammar;
    std::string_view description;
    TableCommand::Respond respond;
};

// The order here is the order in which commands() returns them. A function reads tokens by
// position, so changing a row's grammar means checking the positions in its function: one more
// keyword in front shifts them all by one. Where a function calls number or truth, the grammar
// must have "<number>" or "<bool>" at that position.
constexpr Row table[] = {
    {"help", "Help", helpCommand},
    {"write debug <s>", "Write debug", writeDebug},
    {"add up <number> and <number>", "Add two numbers", addTwoNumbers},
    {"clear", "Clears the console", clearConsole},
    {"<s> objects <s> <s> <s>",
     "Allows changing objects. First argument is either disable, enable, destroy, toggle. Second argument is "
     "either oftype, containing, exact, tagged. Third argument is the string we are searching for. Fourth "
     "argument is either all or n.",
     actOnObjects},
    {"hear console <s> <bool>", "Use First argument is either info, warnings, errors.", hearConsole},
    {"set cli passthrough <bool>", "Set whether the CLI is raycastable or not.", setPassthrough},
    {"gcc", "Collect GC memory now", collectGarbage},
    {"dib", "Disables Input Blocker", disableInputBlocker},
    {"dat", "Disables all tiles", disableAllTiles},
    {"dai", "Disables all images except slices and player.", disableAllImages},
    {"dw", "Disables weather", disableWeather},
    {"set zdebug <bool>", "Enable ZDebugging", setZDebug},
    {"start timedpack <s>", "Starts a timed pack with id", startTimedPack},
    {"reset timedpack <s>", "Erases claim history of a pack", resetTimedPack},
    {"stop timedpack <s>", "Stops a timed pack with id", stopTimedPack},
    {"log timedpacks", "Logs the timed packs loc id with their ids", logTimedPacks},
    {"cpf", "SkipFakeWaitingInPlayfab", skipFakeWaiting},
    {"sse <s>", "Send event in pulsira", sendSignalEvent},
};

// Built, but left out of the table, so that the console never offers it.
constexpr Row adInspector{"set adinspector <bool>", "Force the ad inspector to show with each ad",
                          setForceAdInspector};

} // namespace

// A word in the grammar's "<s>" can still have been typed as a number. For "start timedpack 42"
// the token at position 2 is a float, and the error counts from one: "argument 3 must be text, not
// 42". A position past the end throws from at.
const std::string& Arguments::text(std::size_t position) const {
    const auto* text = std::get_if<std::string>(&tokens.at(position));
    if (!text) {
        throw std::invalid_argument(
            fmt::format("argument {} must be text, not {}", position + 1, tokenText(tokens.at(position))));
    }
    return *text;
}

// Unlike text, this has no message of its own: a token of another type throws
// std::bad_variant_access. The grammar's "<number>" rules that out.
float Arguments::number(std::size_t position) const {
    return std::get<float>(tokens.at(position));
}

bool Arguments::truth(std::size_t position) const {
    return std::get<bool>(tokens.at(position));
}

std::string Arguments::any(std::size_t position) const {
    return tokenText(tokens.at(position));
}

// Splits the grammar by the same rules as a typed line, so "set zdebug <bool>" gives two keywords
// and a truth value. Elements are appended, so a second call would double the grammar and the line
// would no longer fit.
void TableCommand::SetExpectedStructure() {
    for (const std::string& word : splitIntoTokens(grammar)) {
        expectedStructure.push_back(GrammarElement::parse(word));
    }
}

// The base must run first, as it fills extractedStructure and words the message for a line that
// does not fit. If the row's function throws, neither the action nor the message is replaced.
bool TableCommand::Process(std::string_view cmd, engine::Action& action, std::string& logMessage) {
    if (!Command::Process(cmd, action, logMessage)) {
        return false;
    }
    Reply reply = respond(Arguments(extractedStructure));
    action = std::move(reply.action);
    logMessage = std::move(reply.message);
    return true;
}

std::unique_ptr<Command> CommandsList::adInspectorCommand() {
    return std::make_unique<TableCommand>(adInspector.grammar, std::string(adInspector.description),
                                          adInspector.respond);
}

// Each call makes new commands that the caller owns. Their grammar is still unparsed text until
// SetExpectedStructure is called on them.
std::vector<std::unique_ptr<Command>> CommandsList::commands() {
    std::vector<std::unique_ptr<Command>> made;
    for (const Row& row : table) {
        made.push_back(
            std::make_unique<TableCommand>(row.grammar, std::string(row.description), row.respond));
    }
    return made;
}

} // namespace Corvane::Kelvix
