#pragma once

#include <string_view>

// TODO: the account deletion panel itself; for now only what the settings screen needs to open it.
class DeleteAccountPanel {
public:
    static constexpr std::string_view resourcePath = "UI/DeleteAccountPanel";
};
