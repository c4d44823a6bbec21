#pragma once

#include "engine/templates/Asset.h"

namespace engine {

/// A named set of sources that are turned up and down together. Naming a group is all it takes to make one.
class GainGroup {
public:
    /// No group: the gain is always 1.
    GainGroup() = default;
    explicit GainGroup(std::string_view name);
    static GainGroup parse(std::string_view name) { return GainGroup(name); }

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const GainGroup&) const = default;

    std::string_view name() const { return entry ? entry->first : std::string_view(); }
    /// A factor on the volume of the group's sources, 1 at first.
    float gain() const { return entry ? entry->second : 1; }
    void setGain(float gain) const;

private:
    std::pair<const std::string, float>* entry = nullptr;
};

/// A data asset that sets the gain of every group at once.
class AudioMix : public Asset {
public:
    static void describe(Type<AudioMix>& type);

    /// Groups that the mix does not name go back to 1.
    void apply() const;

private:
    std::map<std::string, float> gains;
};

} // namespace engine
