#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Values that every shader of the drawing may read, each as the uniform float of its name, such as
/// "_GlobalTime" for looks that move by themselves. A shader that declares no such uniform is not touched.
class ShaderGlobals {
public:
    static void set(std::string_view name, float value);
    /// 0 for a value never set.
    static float get(std::string_view name);
    /// Every value set so far, by name.
    static const std::map<std::string, float, std::less<>>& all();

private:
    std::map<std::string, float, std::less<>> values;
};

} // namespace engine
