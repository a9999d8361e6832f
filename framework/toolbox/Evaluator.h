#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirvel {

// Arithmetic on text: + - * / % ^, brackets and the unary minus. Every other character is ignored.
// All operators group from the left, % and the unary minus bind as tightly as ^, dividing by 0 leaves the dividend,
// and an operator that lacks an operand ends the evaluation with what there is.
class Evaluator {
public:
    // None when the text does not come to exactly one value.
    // Throws std::invalid_argument for a malformed number and for a minus with nothing to negate.
    static std::optional<double> Eval(std::string_view statement);

    // Postfix text with blanks between its tokens, in which "!" is the unary minus.
    static std::string BuildingRPN(std::string_view s);

private:
    static std::optional<double> GetFormulaResult(std::string_view postfix);
};

struct ExpressionReplaceStruct {
    std::string szWildcard;
    std::string value;
};

// Where named expressions would be looked up. There are none, so every result is 0.
struct ExpressionTool {
    static int GetResult(int /*id*/, std::string_view /*expressionName*/,
                         const std::vector<ExpressionReplaceStruct>& /*replaceList*/) {
        return 0;
    }
};

} // namespace mirvel
