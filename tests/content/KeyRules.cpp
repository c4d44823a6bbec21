#include "content/KeyRules.h"

#include "content/SourceKeys.h"
#include "core/config/ConfigurationController.h"
#include "core/json/GenericsJSONParser.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "presentation/ContentKey.h"
#include "presentation/sound/SoundBank.h"
#include "progression/missions/MissionController.h"
#include "progression/missions/MissionDefinition.h"
#include "progression/missions/MissionHandler.h"
#include "tutorial/narrative/NarrativeBlock.h"
#include "tutorial/narrative/NarrativeCharacterDisplay.h"
#include "tutorial/narrative/NarrativePanel.h"
#include "tutorial/narrative/VisualNovelEventDefinition.h"

#include <set>

namespace {

using engine::resources::list;
using KeySet = std::set<std::string>;

/// Checks the keys of one kind in every template, and in `literals`.
template <class Key>
void requireKnown(std::string_view kind, const KeySet& known, const std::vector<KeyUse>& literals) {
    const auto fault = [kind](std::string_view key) { return fmt::format("there is no {} '{}'", kind, key); };
    auto& inspector = engine::service<typename Key::Inspector>();
    inspector.inspect = [&](std::string_view key) {
        if (!known.contains(text::toLower(key))) {
            throw std::invalid_argument(fault(key));
        }
    };
    for (const std::string& path : list("", ".xml")) {
        engine::templates().check(path);
    }
    inspector.inspect = [](std::string_view) {};

    for (const KeyUse& use : literals) {
        if (!known.contains(text::toLower(use.key))) {
            engine::log::error("{}: {}", use.place, fault(use.key));
        }
    }
}

std::vector<SoundEvent> eventsOf(const SoundBank& bank) {
    std::vector<SoundEvent> events = bank.events();
    for (const CompoundSoundEvent& compound : bank.compoundEvents()) {
        for (const SoundEvent& part : {compound.backgroundLoop, compound.randomEvents}) {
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
    if (!file.asObject()) {
        engine::log::error("{}.json is not a JSON object", language);
        return texts;
    }
    for (const auto& [key, value] : *file.asObject()) {
        texts.set(text::toLower(key), value.toText());
    }
    return texts;
}

void requireEachKeyOnce(const std::string& language) {
    KeySet seen;
    for (const std::string& line : text::split(*engine::resources::read(language + ".json"), "\n")) {
        const std::vector<std::string> pieces = text::split(line, "\"");
        if (pieces.size() > 2 && !seen.insert(text::toLower(pieces[1])).second) {
            engine::log::error("{}.json has '{}' twice", language, pieces[1]);
        }
    }
}

bool haveSamePlaceholders(std::string_view a, std::string_view b) {
    return std::ranges::all_of(std::array{"<1>", "<2>", "<3>"}, [&](std::string_view placeholder) {
        return text::contains(a, placeholder) == text::contains(b, placeholder);
    });
}

} // namespace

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
    std::vector<SourceFile> files = gameSources();
    for (const std::string extension : {".xml", ".json"}) {
        for (const std::string& path : list("", extension)) {
            files.push_back({path + extension, *engine::resources::read(path + extension)});
        }
    }
    requireKnown<SoundKey>("sound key", known, soundKeysIn(files));
}

void everySoundIsInTheLibrary() {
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
    for (const std::string& path : list("Audio", ".ogg")) {
        if (!clips.contains(path)) {
            engine::log::error("{}.ogg is in no sound bank", path);
        }
    }
}

void everyTextKeyExists() {
    const std::vector<std::string> keys = textsOf("Loc/EN").keys();
    requireKnown<TextKey>("text key", {keys.begin(), keys.end()}, textKeysIn(gameSources()));
}

namespace {

/// The emotes of each speaker of the dialogue panel, by the picture's name in lower case.
std::map<std::string, std::set<std::string>> speakersOfTheDialoguePanel() {
    std::map<std::string, std::set<std::string>> speakers;
    const std::string panel(NarrativePanel::resourcePath);
    const engine::Object* root = engine::templates().exists(panel) ? engine::loadTemplate(panel) : nullptr;
    if (!root) {
        engine::log::error("{}.xml is missing", panel);
        return speakers;
    }
    for (const NarrativeCharacterDisplay* display :
         root->findAllInChildren<NarrativeCharacterDisplay>(engine::Search::IncludeInactive)) {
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
    const auto requireText = [&english](std::string_view kind, std::string_view id, const std::string& key) {
        if (!english.contains(key)) {
            engine::log::error("The {} of '{}' has no English text '{}'", kind, id, key);
        }
    };
    const auto speakers = speakersOfTheDialoguePanel();
    std::set<std::string> dialogues;
    for (const Command& row : ConfigurationController::hackParse("defineNarrative")) {
        const NarrativeLine line = NarrativeLine::fromCommand(row);
        dialogues.insert(line.narrativeID);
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
        kinds.insert(text::toLower(handler->behaviourKey()));
    }
    const OrderedMap<std::string> english = textsOf("Loc/EN");
    for (const Command& row : ConfigurationController::hackParse("defineMission")) {
        const MissionDefinition mission = MissionDefinition::fromCommand(row);
        const std::string& id = mission.missionID;
        for (const std::string& key : {mission.missionID, mission.flavorLocKey}) {
            if (!english.contains(key)) {
                engine::log::error("The mission '{}' has no English text '{}'", id, key);
            }
        }
        const std::string kind = text::toLower(mission.behaviourKey);
        if (!kinds.contains(kind)) {
            engine::log::error("The mission '{}' is of the kind '{}', which has no template", id, kind);
        } else if (stalled.contains(kind)) {
            engine::log::error("The mission '{}' is of the kind '{}', which nothing advances", id, kind);
        }
        if (mission.goalCount <= 0 || mission.weight <= 0 || !mission.unlockReq) {
            engine::log::error("The mission '{}' needs a goal, a weight and a level to be open", id);
        }
        const auto pieces = MissionController::awardPieces(mission.reward);
        if (!pieces || pieces->empty()) {
            engine::log::error("The mission '{}' has no award", id);
        }
    }
}

void everyLanguageIsComplete() {
    const OrderedMap<std::string> english = textsOf("Loc/EN");
    for (const std::string& language : list("Loc", ".json")) {
        requireEachKeyOnce(language);
        OrderedMap<std::string> texts = textsOf(language);
        for (const auto& [key, original] : english) {
            if (const std::string* translation = texts.find(key); !translation || translation->empty()) {
                engine::log::error("{}.json lacks '{}'", language, key);
            } else if (!haveSamePlaceholders(original, *translation)) {
                engine::log::error("{}.json: '{}' has other placeholders than in English", language, key);
            }
        }
        for (const std::string& key : texts.keys()) {
            if (!english.contains(key)) {
                engine::log::error("{}.json has '{}', which English lacks", language, key);
            }
        }
    }
}
