#pragma once

#include <atomic>

namespace platform {

/// Whether the game is online. It is until something says otherwise. Any thread may read or switch it.
class Reachability {
public:
    bool isReachable() const { return reachable; }
    void setReachable(bool value) { reachable = value; }

private:
    std::atomic<bool> reachable = true;
};

} // namespace platform
