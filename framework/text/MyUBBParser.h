#pragma once

#include "ui/toolkit/controls/UBBParser.h"

namespace mirvel {

// The toolkit's rich text, plus [br] for a line break.
class MyUBBParser : public UBBParser {
public:
    MyUBBParser() { handlers["br"] = &MyUBBParser::onTag_Br; }

private:
    static std::string onTag_Br(const std::string& tagName, bool end, const std::string& /*attr*/) {
        return end ? "" : "<" + tagName + ">";
    }
};

} // namespace mirvel
