/*
 * Starts no store, but can decode reported contents and pass them to `storeDidChangeAction`.
 */
#include "core/bridges/ZiOSCloudKeystore.h"

#include "core/json/GenericsJSONParser.h"
#include "core/logging/ZDebug.h"

std::unique_ptr<ZiOSCloudKeystore> ZiOSCloudKeystore::startCloudKeystore() {
    ZDebug::LogBlue("[ZiOSCloudKeystore] startCloudKeystore");
    return nullptr;
}

void ZiOSCloudKeystore::cloudStoreDidChange(std::string_view json) const {
    ZDebug::Log("[ZiOSCloudKeystore] cloudStoreDidChange: {}", json);
    if (storeDidChangeAction) {
        // Empty text counts as an empty object, so the action does not get null for it.
        const JsonValue contents = json.empty() ? JsonObject() : GenericsJSONParser::JsonDecode(json);
        storeDidChangeAction(contents.asObject());
    }
}
