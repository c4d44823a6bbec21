#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Object;

/// The objects that one file declares, and the paths by which its fields refer to them.
///
/// A path starts with a name that is unique in the file, with "." or ".." from the referring object, or is
/// "@" and the path of another template. Each further step after a "/" names a child or else a unique
/// descendant, which is how a path enters an included template.
class ObjectNames {
public:
    void declare(Object& object);

    /// Throws `std::invalid_argument` when the path leads nowhere or to several objects. Null only for a
    /// template whose own fault has been logged.
    Object* resolve(std::string_view path, Object* from) const;

    /// Follows the steps of `path` down from `start`, and throws likewise.
    static Object& descend(Object& start, std::string_view path);

private:
    Object& declared(std::string_view name) const;

    std::multimap<std::string, Object*, std::less<>> objects;
};

} // namespace engine
