#include "tools/stages/frame/StageMaker.h"

#include "engine/core/Format.h"
#include "engine/system/Files.h"

namespace mirvel::stages {

Result<std::string> StageMaker::FromEditorFile(const std::filesystem::path& file) const {
    const Result<std::string> bytes = ReadFile(file);
    if (!bytes)
        return bytes;
    return std::string(Trim(bytes->substr(bytes->starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0)));
}

} // namespace mirvel::stages
