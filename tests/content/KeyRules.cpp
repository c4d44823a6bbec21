/*
 * Checks the sound keys, text keys, story rows, missions and languages of the content against one
 * another, and logs an error for each gap. Keys are compared in lower case, so the sets built here
 * hold them that way. Keys in templates are gathered through an inspector, a shared service whose
 * callback is set while the templates are checked and put back afterwards. Keys in the code come
 * from its source text, and those that the code pieces together come from a table of patterns. Two
 * rules ask opposite questions: whether each key in use exists, and whether each existing key is
 * in use.
 */
#include "content/KeyRules.h"

#include "content/SourceKeys.h"
#include "core/config/ConfigurationController.h"
#include "core/json/GenericsJSONParser.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "presentation/ContentKey.h"
#include "presentation/sound/SoundBank.h"
#include "progression/badges/BadgeSaveController.h"
#include "progression/missions/MissionController.h"
#include "progression/missions/MissionDefinition.h"
#include "progression/missions/MissionHandler.h"
#include "progression/wallet/WealthController.h"
#include "screens/story/VisualNovelEventDefinition.h"
#include "terrain/WorldType.h"
#include "tutorial/narrative/NarrativeBlock.h"
#include "tutorial/narrative/NarrativeCharacterDisplay.h"
#include "tutorial/narrative/NarrativePanel.h"

#include <set>

namespace {

using engine::resources::list;
using KeySet = std::set<std::string>;

/// Checks the keys of one kind in every template, and in `literals`.
template <class Key>
void requireKnown(std::string_view kind, const KeySet& known, const std::vector<KeyUse>& literals) {
    // Shared by both passes, so that a key in a template and one in the code are reported in the
    // same words.
    const auto fault = [kind](std::string_view key) { return fmt::format("there is no {} '{}'", kind, key); };
    auto& inspector = engine::service<typename Key::Inspector>();
    // Called with each key of this kind that a template check comes upon. It captures locals by
    // reference and must not outlive this call.
    inspector.inspect = [&](std::string_view key) {
        if (!known.contains(text::toLower(key))) {
            throw std::invalid_argument(fault(key));
        }
    };
    // An unknown key throws out of the callback, so the loop reaches the next template only
    // because check() deals with the exception.
    for (const std::string& path : list("", ".xml")) {
        engine::templates().check(path);
    }
    // Puts in a callback that does nothing, since the one above refers to `known` and `fault`,
    // which are gone once this function returns.
    inspector.inspect = [](std::string_view) {};

    // Literals have a place of their own to report. `known` must already be in lower case, because
    // only the key looked up is converted.
    for (const KeyUse& use : literals) {
        if (!known.contains(text::toLower(use.key))) {
            engine::log::error("{}: {}", use.place, fault(use.key));
        }
    }
}

// The bank's plain events and the parts inside its compounds, but not the compounds' own keys,
// which a caller has to add itself.
std::vector<SoundEvent> eventsOf(const SoundBank& bank) {
    std::vector<SoundEvent> events = bank.events();
    for (const CompoundSoundEvent& compound : bank.compoundEvents()) {
        for (const SoundEvent& part : {compound.backgroundLoop, compound.randomEvents}) {
            // A part whose key still begins with the key of a default-made compound is left out.
            // It then counts neither as a known key nor as a duplicate.
            if (!part.eventKey.starts_with(CompoundSoundEvent().eventKey)) {
                events.push_back(part);
            }
        }
    }
    return events;
}

/// The texts by their keys in lower case.
OrderedMap<std::string> textsOf(const std::string& language) {
    const JsonValue file =
        GenericsJSONParser::JsonDecode(engine::resources::read(language + ".json").value_or(""));
    OrderedMap<std::string> texts;
    // A missing file is read as empty text and ends up here too. The caller gets an empty map and
    // goes on, so each key it looks for will then be missing as well.
    if (!file.asObject()) {
        engine::log::error("{}.json is not a JSON object", language);
        return texts;
    }
    for (const auto& [key, value] : *file.asObject()) {
        texts.set(text::toLower(key), value.toText());
    }
    return texts;
}

// Works on the raw lines, since textsOf keeps one value for each key and so cannot show a repeat.
// It needs a file with one entry a line, and one that exists.
void requireEachKeyOnce(const std::string& language) {
    KeySet seen;
    for (const std::string& line : text::split(*engine::resources::read(language + ".json"), "\n")) {
        // A line such as an indented "play": "Play" splits at its quotes into five pieces, with
        // the key as pieces[1]. Lines with only a brace have a single piece and are skipped.
        const std::vector<std::string> pieces = text::split(line, "\"");
        if (pieces.size() > 2 && !seen.insert(text::toLower(pieces[1])).second) {
            engine::log::error("{}.json has '{}' twice", language, pieces[1]);
        }
    }
}

// Compares whether each placeholder occurs, not where or how often, since a translation may need
// another word order: "<1> of <2>" matches "<2>: <1>", but not "<1>".
bool haveSamePlaceholders(std::string_view a, std::string_view b) {
    return std::ranges::all_of(std::array{"<1>", "<2>", "<3>"}, [&](std::string_view placeholder) {
        return text::contains(a, placeholder) == text::contains(b, placeholder);
    });
}

} // namespace

// Both the events and the compounds that contain them can be played by key, so both go into the
// known set.
void everySoundKeyExists() {
    KeySet known;
    for (const auto& bank : SoundBank::loadAll("Audio")) {
        for (const SoundEvent& event : eventsOf(*bank)) {
            known.insert(text::toLower(event.eventKey));
        }
        for (const CompoundSoundEvent& compound : bank->compoundEvents()) {
            known.insert(text::toLower(compound.eventKey));
        }
    }
    // The search for literals covers the content's templates and data as well as the code, each
    // under its file name, so that an error can say where the key stands.
    std::vector<SourceFile> files = gameSources();
    for (const std::string extension : {".xml", ".json"}) {
        for (const std::string& path : list("", extension)) {
            files.push_back({path + extension, *engine::resources::read(path + extension)});
        }
    }
    requireKnown<SoundKey>("sound key", known, soundKeysIn(files));
}

void everySoundIsInTheLibrary() {
    // Both sets span all the banks, so a key that two banks share is reported at the second one.
    KeySet keys;
    KeySet clips;
    for (const auto& bank : SoundBank::loadAll("Audio")) {
        for (const SoundEvent& event : eventsOf(*bank)) {
            if (event.clipList.empty()) {
                engine::log::error("{}.xml: '{}' has no sound file", bank->path(), event.eventKey);
            }
            if (!keys.insert(text::toLower(event.eventKey)).second) {
                engine::log::error("{}.xml: '{}' is in the library twice", bank->path(), event.eventKey);
            }
            for (const engine::AudioClip& clip : event.clipList) {
                clips.emplace(clip.path());
            }
        }
    }
    // The other direction: a sound file on disk that no event plays. Paths are compared as they
    // are written, capitals included.
    for (const std::string& path : list("Audio", ".ogg")) {
        if (!clips.contains(path)) {
            engine::log::error("{}.ogg is in no sound bank", path);
        }
    }
}

namespace {

// Steps through the numeric values from FUTURE to JUNGLE, so the worlds must have consecutive
// values, and a new one must lie between those two to be included.
std::vector<std::string> worldNames() {
    std::vector<std::string> names;
    for (int world = static_cast<int>(WorldType::FUTURE); world <= static_cast<int>(WorldType::JUNGLE);
         ++world) {
        names.push_back(text::toLower(engine::enumName(static_cast<WorldType>(world))));
    }
    return names;
}

/// The roster of every configuration, since a folder laid over the game may bring one of its own.
std::vector<std::string> characterIds() {
    std::vector<std::string> ids;
    for (const std::string& file :
         engine::resources::readEach(ConfigurationController::configResourceLocation())) {
        const JsonValue config = GenericsJSONParser::JsonDecode(file);
        // Either branch of the conditional yields an object of its own, which the loop keeps
        // alive. Data of another shape counts as empty and is skipped without an error.
        for (const auto& [block, rows] : config.asObject() ? *config.asObject() : JsonObject()) {
            for (const JsonValue& row : rows.asArray() ? *rows.asArray() : JsonArray()) {
                const JsonArray* fields = row.asArray();
                // The size is tested first, since the id is read from the second field.
                if (fields && fields->size() > 1 && (*fields)[0].toText() == "defineCharacterItem") {
                    ids.push_back(text::toLower((*fields)[1].toText()));
                }
            }
        }
    }
    return ids;
}

std::vector<std::string> badgeIds() {
    std::vector<std::string> ids;
    const engine::Object* service = engine::loadTemplate("Templates/Services/Badges");
    for (const BadgeSaveController* badges :
         service->findAllInChildren<BadgeSaveController>(engine::Search::IncludeInactive)) {
        // The ids keep their capitals here. textKeysInUse lowers the whole key once the name is in
        // place.
        std::ranges::transform(badges->badges(), std::back_inserter(ids), &BadgeData::badgeID);
    }
    return ids;
}

std::vector<std::string> currencyCodes() {
    std::vector<std::string> codes;
    // A fixed list: a currency added to the wallet needs an entry here, or its error text will be
    // reported as unused.
    for (const auto currency : {WealthController::Crystals, WealthController::Stars,
                                WealthController::Tickets, WealthController::Tokens}) {
        codes.push_back(text::toLower(WealthController::codeOf(currency)));
    }
    return codes;
}

/// The keys that the code pieces together: each pattern with "*" in turn in place of each name that `names`
/// gives.
struct KeyFamily {
    // Holds exactly one "*" in each row of the table, as the place for the name.
    std::string_view pattern;
    std::vector<std::string> (*names)();
};

// Such keys appear nowhere as a whole literal, so without a row here everyTextKeyIsUsed would
// report them. A world named "jungle" turns "theme_*" into "theme_jungle".
constexpr KeyFamily keyFamilies[] = {
    {"theme_*", worldNames},     // a world's or a character's theme, on the map and the character panels
    {"worldinfo_*", worldNames}, // the world's information panel
    {"*_name", characterIds},    // PlayerCharacter::nameKey
    {"*_desc", characterIds},    // PlayerCharacter::descriptionKey
    {"badge_title_*", badgeIds}, // the badges of the collections panel
    {"not_enough_currency_error_*", currencyCodes}, // a purchase that the wallet cannot pay
};

/// Every text in a JSON value, its keys left out.
void addTextsOf(const JsonValue& value, KeySet& texts) {
    // Takes every string, whether it is a key or not. The extra words do no harm, as the set is
    // only asked whether it contains a given key.
    if (const std::string* text = value.asString()) {
        texts.insert(text::toLower(*text));
    } else if (const JsonArray* array = value.asArray()) {
        for (const JsonValue& item : *array) {
            addTextsOf(item, texts);
        }
    } else if (const JsonObject* object = value.asObject()) {
        for (const auto& [key, item] : *object) {
            addTextsOf(item, texts);
        }
    }
}

/// The text keys that the game uses, in lower case.
KeySet textKeysInUse() {
    KeySet used;
    auto& inspector = engine::service<TextKey::Inspector>();
    // Here the callback collects and does not judge, so an unknown key passes without an error.
    // everyTextKeyExists is the rule that reports those.
    inspector.inspect = [&](std::string_view key) { used.insert(text::toLower(key)); };
    for (const std::string& path : list("", ".xml")) {
        engine::templates().check(path);
    }
    // The collecting callback refers to `used`, which leaves with this function, so it is replaced
    // before anything else can call it.
    inspector.inspect = [](std::string_view) {};

    for (const KeyUse& use : textKeysIn(gameSources())) {
        used.insert(text::toLower(use.key));
    }
    // A folder laid over the game may bring a configuration of its own, which leaves the game's keys in use.
    std::vector<std::string> data =
        engine::resources::readEach(ConfigurationController::configResourceLocation());
    for (const std::string& path : list("LevelData", ".json")) {
        data.push_back(engine::resources::read(path + ".json").value_or(""));
    }
    for (const std::string& file : data) {
        addTextsOf(GenericsJSONParser::JsonDecode(file), used);
    }
    // The names are fetched only now, because the rosters of characters and badges come from the
    // loaded content.
    for (const KeyFamily& family : keyFamilies) {
        for (const std::string& name : family.names()) {
            used.insert(text::toLower(text::replace(family.pattern, "*", name)));
        }
    }
    return used;
}

} // namespace

void everyTextKeyExists() {
    // English is the measure for the text keys: a key that only a translation has counts as
    // unknown.
    const std::vector<std::string> keys = textsOf("Loc/EN").keys();
    requireKnown<TextKey>("text key", {keys.begin(), keys.end()}, textKeysIn(gameSources()));
}

namespace {

/// The emotes of each speaker of the dialogue panel, by the picture's name in lower case.
std::map<std::string, std::set<std::string>> speakersOfTheDialoguePanel() {
    std::map<std::string, std::set<std::string>> speakers;
    const std::string panel(NarrativePanel::resourcePath);
    // The panel is looked up before it is loaded. If it is missing, the map stays empty and each
    // line of dialogue will also report its speaker.
    const engine::Object* root = engine::templates().exists(panel) ? engine::loadTemplate(panel) : nullptr;
    if (!root) {
        engine::log::error("{}.xml is missing", panel);
        return speakers;
    }
    for (const NarrativeCharacterDisplay* display :
         root->findAllInChildren<NarrativeCharacterDisplay>(engine::Search::IncludeInactive)) {
        // Makes the entry even if the display has no pictures, so a speaker without emotes is
        // still known. Displays that share a name share one set.
        std::set<std::string>& emotes = speakers[text::toLower(display->object().name())];
        for (const NarrativeCharImage& image : display->emoteImages) {
            emotes.insert(text::toLower(image.emoteID));
        }
    }
    return speakers;
}

} // namespace

void everyStoryRowIsComplete() {
    const OrderedMap<std::string> english = textsOf("Loc/EN");
    // The key is looked up as the row gives it, without a change of case, while textsOf holds its
    // keys in lower case.
    const auto requireText = [&english](std::string_view kind, std::string_view id, const std::string& key) {
        if (!english.contains(key)) {
            engine::log::error("The {} of '{}' has no English text '{}'", kind, id, key);
        }
    };
    const auto speakers = speakersOfTheDialoguePanel();
    // Filled by the first loop and read by the second, so the lines must be gone through before
    // the story events.
    std::set<std::string> dialogues;
    for (const Command& row : ConfigurationController::hackParse("defineNarrative")) {
        const NarrativeLine line = NarrativeLine::fromCommand(row);
        dialogues.insert(line.narrativeID);
        // Names the line in the errors by its dialogue and its place in it, for example "intro 3".
        const std::string id = fmt::format("{} {}", line.narrativeID, line.order);
        requireText("line", id, line.locID);
        requireText("speaker", id, line.characterLocID);
        const auto speaker = speakers.find(line.characterID);
        if (speaker == speakers.end()) {
            engine::log::error("The line '{}' names the speaker '{}', whom {}.xml lacks", id,
                               line.characterID, NarrativePanel::resourcePath);
        } else if (!line.emote.empty() && !speaker->second.contains(line.emote)) {
            engine::log::error("The line '{}' names the emote '{}', which '{}' lacks", id, line.emote,
                               line.characterID);
        }
    }
    for (const Command& row : ConfigurationController::hackParse("defineVisualNovelEvent")) {
        const VisualNovelEventDefinition event = VisualNovelEventDefinition::fromCommand(row);
        // A hidden event is skipped before any check, so it may lack its title, its part and its
        // dialogue.
        if (event.vnHasArg("hide")) {
            continue;
        }
        requireText("title", event.narrativeID, event.locTitle);
        requireText("part", event.narrativeID, event.locPart);
        if (!dialogues.contains(event.narrativeID)) {
            engine::log::error("The story event '{}' has no dialogue", event.narrativeID);
        }
    }
}

void everyMissionRowIsComplete() {
    // Nothing in the game posts what these kinds count, so a mission of theirs could never be finished.
    const std::set<std::string> stalled{"missionwaterwalk", "missionclearbarrier", "missionshield"};
    std::set<std::string> kinds;
    const engine::Object* service = engine::loadTemplate("Templates/Services/Missions");
    for (const MissionHandler* handler :
         service->findAllInChildren<MissionHandler>(engine::Search::IncludeInactive)) {
        // The kinds that exist are those with a handler in the service's template, inactive ones
        // included.
        kinds.insert(text::toLower(handler->behaviourKey()));
    }
    const OrderedMap<std::string> english = textsOf("Loc/EN");
    for (const Command& row : ConfigurationController::hackParse("defineMission")) {
        const MissionDefinition mission = MissionDefinition::fromCommand(row);
        const std::string& id = mission.missionID;
        // A mission's id is itself a text key, so it needs an English text just as the flavour key
        // does.
        for (const std::string& key : {mission.missionID, mission.flavorLocKey}) {
            if (!english.contains(key)) {
                engine::log::error("The mission '{}' has no English text '{}'", id, key);
            }
        }
        const std::string kind = text::toLower(mission.behaviourKey);
        // One error for each kind at most: whether anything advances it matters only if it has a
        // template.
        if (!kinds.contains(kind)) {
            engine::log::error("The mission '{}' is of the kind '{}', which has no template", id, kind);
        } else if (stalled.contains(kind)) {
            engine::log::error("The mission '{}' is of the kind '{}', which nothing advances", id, kind);
        }
        // A goal or weight of 0 or less fails, and so does an unlock requirement that is not set.
        if (mission.goalCount <= 0 || mission.weight <= 0 || !mission.unlockReq) {
            engine::log::error("The mission '{}' needs a goal, a weight and a level to be open", id);
        }
        const auto pieces = MissionController::awardPieces(mission.reward);
        // A reward that gives no result and one that gives an empty list are reported alike.
        if (!pieces || pieces->empty()) {
            engine::log::error("The mission '{}' has no award", id);
        }
    }
}

void everyLanguageIsComplete() {
    const OrderedMap<std::string> english = textsOf("Loc/EN");
    // English is in this list too and is compared with itself, which brings out its own repeated
    // keys and empty texts.
    for (const std::string& language : list("Loc", ".json")) {
        requireEachKeyOnce(language);
        OrderedMap<std::string> texts = textsOf(language);
        for (const auto& [key, original] : english) {
            // An empty translation counts as a missing one. Placeholders are compared only when
            // there is a text to look at.
            if (const std::string* translation = texts.find(key); !translation || translation->empty()) {
                engine::log::error("{}.json lacks '{}'", language, key);
            } else if (!haveSamePlaceholders(original, *translation)) {
                engine::log::error("{}.json: '{}' has other placeholders than in English", language, key);
            }
        }
        // The reverse pass finds keys left in a translation that English does not have.
        for (const std::string& key : texts.keys()) {
            if (!english.contains(key)) {
                engine::log::error("{}.json has '{}', which English lacks", language, key);
            }
        }
    }
}

void everyTextKeyIsUsed() {
    const KeySet used = textKeysInUse();
    const std::string path = "Loc/EN.json";
    // Reads the file line by line rather than as JSON, to have a line number for each error. This
    // needs one entry a line, as in requireEachKeyOnce.
    const std::vector<std::string> lines = text::split(engine::resources::read(path).value_or(""), "\n");
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::vector<std::string> pieces = text::split(lines[index], "\"");
        if (pieces.size() > 2 && !used.contains(text::toLower(pieces[1]))) {
            engine::log::error("{}:{}: nothing uses the text key '{}'", path, index + 1, pieces[1]);
        }
    }
}
