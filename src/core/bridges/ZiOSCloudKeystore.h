#pragma once

#include "core/json/JsonValue.h"

#include <functional>
#include <memory>

/// The key/value cloud store of iOS. On other systems it cannot be started and keeps nothing.
class ZiOSCloudKeystore {
public:
    /// Null where there is no such store.
    static std::unique_ptr<ZiOSCloudKeystore> startCloudKeystore();

    void startCloud() {}
    void requestCloudStore() {}
    void setCloudString(std::string_view /*cloudKey*/, std::string_view /*cloudString*/) {}
    void clearCloudStore() {}

    /// The system reports the store's new contents here.
    void cloudStoreDidChange(std::string_view json) const;

    /// Gets null when the contents are not a JSON object.
    std::function<void(const JsonObject*)> storeDidChangeAction;
};
