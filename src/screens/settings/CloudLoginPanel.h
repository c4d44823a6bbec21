#pragma once

#include <string_view>

// TODO: the sign-in panel itself; for now only what the settings screen needs to open it.
class CloudLoginPanel {
public:
    static constexpr std::string_view resourcePath = "UI/CloudLoginPanel";

    /// True shows the panel with a back button instead of the start's skip button, for the next showing only.
    static inline bool _cloudLoginSettings = false;
};
