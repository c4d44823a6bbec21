/*
 * Holds one set of flags built from the key GSUNLK: the constructor loads it, saveState writes it,
 * and loadState replaces the flags held with freshly built ones.
 */
#pragma once

#include "state/values/GameStateFlags.h"

/// The player's unlock flags, numbered 0 to 31.
class GameStateUnlocker {
public:
    GameStateUnlocker() { loadState(); }

    void loadState() { stateFlags = GameStateFlags("GSUNLK"); }
    void saveState() const { stateFlags.save(); }

    bool itemIsUnlocked(int flag) const { return stateFlags[flag]; }
    void unlockItem(int flag, bool isUnlocked = true) { stateFlags.setFlag(flag, isUnlocked); }
    void lockAll() { stateFlags.clear(); }

private:
    GameStateFlags stateFlags;
};
