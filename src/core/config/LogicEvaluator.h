#pragma once

#include <functional>
#include <string_view>

/// Works out whole-number expressions such as "(level > 3) & (stars != 0)".
///
/// From the strongest, the operators bind: `& |`, then `< > <= >=`, then `* / = !=`, then `+ -`.
struct LogicEvaluator {
    /// Without it, every name is logged and counts as 0.
    std::function<int(std::string_view)> intForVariable;

    /// 0, with a log line, when an operator lacks an operand. Dividing by 0 gives 0.
    int evaluate(std::string_view expression) const;
};
