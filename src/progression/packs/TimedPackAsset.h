#pragma once

#include "engine/render/Art.h"
#include "engine/templates/Asset.h"

/// A shop item offered for a limited time once it starts: its own offer screen, and a countdown slot on the
/// map. Every asset of this type in "Timed Packs" is a pack.
class TimedPackAsset : public engine::Asset {
public:
    static void describe(engine::Type<TimedPackAsset>& type);

    /// "timed_pack_" and a random number below 9999.
    void GenerateID();
    /// Shows `hoursBeforeExpiry` as "{0}d {1}h {2}m".
    void UpdateExpirationTimePreview();
    /// A pack linked with the shop shows its item there only while it runs.
    bool CanShowInShop() const;

    /// Also the game-state key of its running record.
    std::string id;
    std::string shopItemID;
    std::string packLocKey;
    engine::Art packIcon;
    /// Fills "<1>" of "timed_pack_value_percent".
    std::string packValue;
    int hoursBeforeExpiry = 2;
    std::string expirationTime;
    engine::Art characterImageBack;
    engine::Art characterImageFront;
    engine::Art characterImageFrontShadow;
    /// The pack that starts at the next visit to the map after this one ends; empty for none.
    std::string interchangeablePackId;
    bool linkedWithShop = false;
};
