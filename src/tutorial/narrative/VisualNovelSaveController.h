#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"
#include "screens/story/VisualNovelEventDefinition.h"
#include "state/pause/IPauseable.h"

#include <map>

/// Knows the story events in the order the configuration defined them, and which one opens or closes a
/// level. A row with the argument "hide" is dropped; a later row of the same id replaces the event in place.
///
/// It keeps no saved state of its own: whether an event has been seen follows from the level's record.
class VisualNovelSaveController : public SingletonBehaviour<VisualNovelSaveController>, public IPauseable {
public:
    static void describe(engine::Type<VisualNovelSaveController>& type);

    void bootstrap();

    /// The first event, in definition order, that plays at the end (or else the start) of the level; the
    /// ids are compared lower-cased. Null when there is none.
    const VisualNovelEventDefinition* GetVisualNovelEventForLevel(std::string_view levelId,
                                                                  bool endLevel) const;
    /// The start event of the level while its saved high score is 0, which is on the way to its first clear;
    /// null otherwise, and without a controller.
    static const VisualNovelEventDefinition* startEventBeforeFirstClear(std::string_view levelId);
    const std::vector<VisualNovelEventDefinition>& GetNarrativesInOrder() const { return narrativesInOrder; }
    /// Null past the end.
    const VisualNovelEventDefinition* GetNarrativeAtIndex(std::size_t index) const;

    void prepareForPause() override {}
    void appDidReturnFromPause() override {}

private:
    void defineVisualNovelEvent(Command& command);

    std::vector<VisualNovelEventDefinition> narrativesInOrder;
    /// Only which ids are known; the events themselves are those of `narrativesInOrder`.
    std::map<std::string, std::size_t, std::less<>> narrativeMap;
};

/// Registers the story events' command before the configuration runs.
class VisualNovelSaveControllerBooter : public BootableBehaviour {
public:
    static void describe(engine::Type<VisualNovelSaveControllerBooter>& type);

    void bootstrap(engine::Action completion) override;

    /// The controller to boot; the scene's one when unset.
    engine::Ref<VisualNovelSaveController> itemToBoot;
};
