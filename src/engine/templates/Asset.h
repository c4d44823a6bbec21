#pragma once

#include "engine/types/Type.h"

namespace engine {

/// The base of a data asset: described fields in an XML file of their own, whose root element names the type.
/// Fields and code hold one by `std::shared_ptr`; all who name one path share one instance.
class Asset {
public:
    virtual ~Asset() = default;

    /// Empty for an asset that was written out inside another file, or made by code.
    const std::string& path() const { return assetPath; }
    /// The last part of the path.
    std::string_view name() const { return std::string_view(assetPath).substr(assetPath.rfind('/') + 1); }

private:
    friend class Templates;
    std::string assetPath;
};

} // namespace engine
