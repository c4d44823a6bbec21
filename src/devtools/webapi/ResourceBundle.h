#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Texts by name, as a server publishes them for `GoogleDocConfig`. The file is JSON:
///
///     {"orvelBundle": 1, "texts": {"Config/config.json": "…the whole text…"}}
///
/// Any other version, or any other shape, is no bundle.
class ResourceBundle {
public:
    static constexpr int formatVersion = 1;

    /// Nothing when `bytes` are not a bundle.
    static std::optional<ResourceBundle> read(std::string_view bytes);
    /// The file of a bundle that holds these texts.
    static std::string write(const std::map<std::string, std::string>& texts);

    std::optional<std::string> text(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, std::string, std::less<>> texts;
};
