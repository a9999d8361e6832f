/*
 * Gives makers the default way to take in an editor's file.
 */
#include "tools/stages/frame/StageMaker.h"

#include "framework/editing/EditorFiles.h"

namespace mirvel::stages {

Result<std::string> StageMaker::FromEditorFile(const std::filesystem::path& file) const {
    return EditorFiles::Read(file);
}

} // namespace mirvel::stages
