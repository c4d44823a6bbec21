#pragma once

#include "core/boot/BootableBehaviour.h"
#include "core/objects/SingletonBehaviour.h"
#include "tutorial/narrative/NarrativeBlock.h"

#include <map>

/// Knows every dialogue by its id. The configuration defines them line by line with "defineNarrative", and a
/// later row of the same dialogue and order replaces its line, so that remote configuration can rewrite one.
///
/// It is its own boot step, and belongs before the configuration.
class NarrativeController : public SingletonBehaviour<NarrativeController, BootableBehaviour> {
public:
    static void describe(engine::Type<NarrativeController>& type);

    void bootstrap(engine::Action completion) override;

    /// The dialogue under `id`, as written; asked for one nobody defined, an empty one is kept under it.
    NarrativeBlock& blockWithID(std::string_view id);
    /// Null for an id that has no dialogue yet.
    const NarrativeBlock* findBlock(std::string_view id) const;

private:
    void defineNarrative(Command& command);

    std::map<std::string, NarrativeBlock, std::less<>> blockMap;
};
