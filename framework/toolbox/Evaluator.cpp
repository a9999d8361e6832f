#include "framework/toolbox/Evaluator.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Format.h"

namespace mirvel {

namespace {

constexpr char NEGATE = '!';

bool IsNumberPart(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
}

// The precedence; 0 for what is no operator.
int Power(char opr) {
    switch (opr) {
        case NEGATE:
        case '%':
        case '^':
            return 3;
        case '*':
        case '/':
            return 2;
        case '+':
        case '-':
            return 1;
        default:
            return 0;
    }
}

// Drops what means nothing, and marks each minus that has no left operand and is not the last character.
std::string Tokens(std::string_view text) {
    std::string tokens(text);
    std::erase_if(tokens, [](char c) { return !IsNumberPart(c) && Power(c) == 0 && c != '(' && c != ')'; });
    for (size_t index = 0; index + 1 < tokens.size(); ++index) {
        if (tokens[index] == '-' && (index == 0 || tokens[index - 1] == '(' || Power(tokens[index - 1]) > 0))
            tokens[index] = NEGATE;
    }
    return tokens;
}

double ReadNumber(const std::string& token) {
    const auto number = ParseDouble(ReplaceAll(token, ",", "")); // Commas group thousands.
    if (!number)
        throw std::invalid_argument("bad number " + token);
    return *number;
}

double Apply(char opr, double left, double right) {
    switch (opr) {
        case '+':
            return left + right;
        case '-':
            return left - right;
        case '*':
            return left * right;
        case '/':
            return right == 0 ? left : left / right;
        case '%':
            return std::fmod(left, right);
        default:
            return std::pow(left, right);
    }
}

} // namespace

std::optional<double> Evaluator::Eval(std::string_view statement) {
    return GetFormulaResult(BuildingRPN(statement));
}

std::string Evaluator::BuildingRPN(std::string_view s) {
    std::string output;
    std::string stack;
    const auto popWhileAtLeast = [&](int power) {
        for (; !stack.empty() && Power(stack.back()) >= power; stack.pop_back())
            output += {' ', stack.back(), ' '};
    };
    for (const char token : Tokens(s)) {
        if (IsNumberPart(token)) {
            output += token;
        } else if (token == ')') {
            popWhileAtLeast(1);
            if (!stack.empty())
                stack.pop_back();
            output += ' ';
        } else {
            // A prefix has no left operand that the operators before it could be waiting for.
            if (token != '(' && token != NEGATE)
                popWhileAtLeast(Power(token));
            stack += token;
            output += ' ';
        }
    }
    popWhileAtLeast(0);
    return output;
}

std::optional<double> Evaluator::GetFormulaResult(std::string_view postfix) {
    std::vector<double> values;
    for (const std::string& token : Words(postfix)) {
        const char first = token.front();
        if (IsNumberPart(first)) {
            values.push_back(ReadNumber(token));
        } else if (first == NEGATE) {
            if (values.empty())
                throw std::invalid_argument("nothing to negate");
            values.back() = 0 - values.back();
        } else if (Power(first) > 0) {
            if (values.size() < 2)
                return values.empty() ? 0 : values.front();
            const double right = values.back();
            values.pop_back();
            values.back() = Apply(first, values.back(), right);
        }
    }
    return values.size() == 1 ? std::optional(values.front()) : std::nullopt;
}

} // namespace mirvel
