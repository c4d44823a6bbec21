#pragma once

#include "engine/base/Log.h"
#include "engine/templates/Asset.h"

#include <algorithm>
#include <iterator>

namespace Corvane::Pulsira {

/// A data asset that lists definitions. It is well formed when ids and names are unique and no name is empty.
template <class Entry>
class Catalogue : public engine::Asset {
public:
    /// The entries that have both an id and a name.
    std::vector<Entry> published() const {
        std::vector<Entry> result;
        std::ranges::copy_if(entries, std::back_inserter(result), &Entry::isPublished);
        return result;
    }

    /// The first published entry with that id, or null.
    const Entry* find(std::string_view id) const {
        const auto found = std::ranges::find_if(
            entries, [id](const Entry& entry) { return entry.id == id && entry.isPublished(); });
        return found == entries.end() ? nullptr : &*found;
    }

    /// Logs each entry whose id another entry holds too, id by id in the order in which they first stand.
    void FindDuplicateIDS() const {
        std::vector<std::string_view> ids;
        for (const Entry& entry : entries) {
            if (std::ranges::find(ids, entry.id) == ids.end()) {
                ids.push_back(entry.id);
            }
        }
        for (const std::string_view id : ids) {
            if (std::ranges::count(entries, id, &Entry::id) < 2) {
                continue;
            }
            for (const Entry& entry : entries) {
                if (entry.id == id) {
                    engine::log::error("{} {} has a duplicate id of {}", entryKind(), entry.name, id);
                }
            }
        }
    }

    bool DuplicateIDError() const { return repeats(&Entry::id); }
    bool DuplicateStringError() const { return repeats(&Entry::name); }
    /// False while there are duplicates, so that one fault is told at a time.
    bool EmptyStringError() const {
        return !DuplicateIDError() && !DuplicateStringError() &&
               std::ranges::any_of(entries, [](const Entry& entry) { return entry.name.empty(); });
    }

protected:
    /// How the messages call an entry: the sounds' catalogues call theirs events too.
    virtual std::string_view entryKind() const { return "Event"; }

    std::vector<Entry> entries;

private:
    bool repeats(std::string Entry::* text) const {
        return std::ranges::any_of(
            entries, [&](const Entry& entry) { return std::ranges::count(entries, entry.*text, text) > 1; });
    }
};

} // namespace Corvane::Pulsira
