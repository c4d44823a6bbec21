#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// A store of texts by key, outside the game, to which the game state can be mirrored.
class ICloudSaveProvider {
public:
    using Completion = std::function<void(bool success)>;

    virtual ~ICloudSaveProvider() = default;

    virtual bool CloudSaveIsReady() const = 0;
    virtual void SetCloudSaveStringForKey(std::string_view key, std::string_view value) = 0;
    virtual std::optional<std::string> GetCloudSaveStringForKey(std::string_view key) const = 0;
    /// `completion` may be empty.
    virtual void UploadCloudSave(Completion completion) = 0;
};
