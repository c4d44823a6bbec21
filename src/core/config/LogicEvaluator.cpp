/*
 * Turns the text of an expression into a number in three passes: the text is cut into tokens, the
 * tokens are put into postfix order, and a stack of values works them out. The operator table
 * drives the passes with its symbols, strengths and functions. Tokens are views into the caller's
 * text, which must stay alive until the result is returned. Comparisons and logic give 1 or 0, so
 * their results can feed further operators.
 */
#include "core/config/LogicEvaluator.h"

#include "core/logging/ZDebug.h"
#include "core/text/Numbers.h"

#include <vector>

namespace {

using Tokens = std::vector<std::string_view>;
/// Wide enough that no operation on two `int`s overflows.
using Wide = std::int64_t;

struct Operator {
    std::string_view symbol;
    int strength;
    Wide (*apply)(Wide, Wide);
};

template <class Operation>
Wide apply(Wide a, Wide b) {
    return Operation()(a, b);
}

// A symbol stands before any shorter one that it starts with.
constexpr Operator operators[] = {
    {"&", 4, apply<std::logical_and<>>}, {"|", 4, apply<std::logical_or<>>},
    {"<=", 3, apply<std::less_equal<>>}, {">=", 3, apply<std::greater_equal<>>},
    {"<", 3, apply<std::less<>>},        {">", 3, apply<std::greater<>>},
    {"*", 2, apply<std::multiplies<>>},  {"/", 2, [](Wide a, Wide b) { return b == 0 ? 0 : a / b; }},
    {"=", 2, apply<std::equal_to<>>},    {"!=", 2, apply<std::not_equal_to<>>},
    {"+", 1, apply<std::plus<>>},        {"-", 1, apply<std::minus<>>},
};

const Operator* operatorAtStart(std::string_view source) {
    const auto* found = std::ranges::find_if(
        operators, [source](const Operator& candidate) { return source.starts_with(candidate.symbol); });
    return found == std::end(operators) ? nullptr : found;
}

const Operator* asOperator(std::string_view token) {
    const Operator* found = operatorAtStart(token);
    return found && found->symbol == token ? found : nullptr;
}

/// The length of the operator, bracket or space that `source` starts with, or 0.
std::size_t separatorLength(std::string_view source) {
    const Operator* found = operatorAtStart(source);
    return found ? found->symbol.size() : source.find_first_of("() ") == 0;
}

// Spaces only separate tokens and are not kept. "a>=-2" becomes "a", ">=", "-2".
Tokens tokenize(std::string_view rest) {
    Tokens tokens;
    while (!rest.empty()) {
        // A minus at the start, after "(" or after another operator belongs to the number behind
        // it. In "3 - -2" the first is an operator and the second a sign.
        const bool isSign =
            rest.front() == '-' && (tokens.empty() || tokens.back() == "(" || asOperator(tokens.back()));
        std::size_t length = isSign ? 0 : separatorLength(rest);
        if (length == 0) {
            // Takes one character before testing for a separator, so a sign is not mistaken for an
            // operator and every round of the outer loop shortens `rest`.
            do {
                ++length;
            } while (length < rest.size() && separatorLength(rest.substr(length)) == 0);
        }
        if (rest.front() != ' ') {
            tokens.push_back(rest.substr(0, length));
        }
        rest.remove_prefix(length);
    }
    return tokens;
}

// The stack holds just operators and "(", so `asOperator` finds an entry for whatever lies above a
// bracket.
Tokens toPostfix(const Tokens& infix) {
    Tokens postfix;
    Tokens stack;
    const auto popOperators = [&](int strength) {
        // Equal strength pops too, which groups from the left: "8 - 3 - 2" becomes 8 3 - 2 - and
        // gives 3, not 7.
        while (!stack.empty() && stack.back() != "(" && asOperator(stack.back())->strength >= strength) {
            postfix.push_back(stack.back());
            stack.pop_back();
        }
    };
    for (const std::string_view token : infix) {
        if (const Operator* operation = asOperator(token)) {
            popOperators(operation->strength);
            stack.push_back(token);
        } else if (token == ")") {
            popOperators(0);
            // A ")" without a partner finds the stack empty and is ignored.
            if (!stack.empty()) {
                stack.pop_back();
            }
        } else {
            (token == "(" ? stack : postfix).push_back(token);
        }
    }
    popOperators(0);
    return postfix;
}

int valueOf(std::string_view token, const LogicEvaluator& evaluator) {
    if (const std::optional<int> literal = text::toInt(token)) {
        return *literal;
    }
    if (evaluator.intForVariable) {
        return evaluator.intForVariable(token);
    }
    ZDebug::Log("CANNOT PARSE TOKEN: {}", token);
    return 0;
}

} // namespace

int LogicEvaluator::evaluate(std::string_view expression) const {
    std::vector<int> values;
    for (const std::string_view token : toPostfix(tokenize(expression))) {
        const Operator* operation = asOperator(token);
        if (!operation) {
            values.push_back(valueOf(token, *this));
            continue;
        }
        if (values.size() < 2) {
            ZDebug::Log("Cannot evaluate expression. Syntax Error.");
            return 0;
        }
        // The right operand was pushed last, so it comes off first; the result then replaces the
        // left one.
        const int right = values.back();
        values.pop_back();
        // A result outside the range of `int` wraps: 2147483647 + 1 gives -2147483648.
        values.back() = static_cast<int>(operation->apply(values.back(), right));
    }
    return values.empty() ? 0 : values.back();
}
