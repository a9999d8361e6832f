#pragma once

#include "engine/system/Files.h"
#include "engine/system/Resources.h"
#include "tests/support/TempFolder.h"

namespace mirvel {

// Resources that a test writes itself. They hide the shipped ones of the same name.
class ResourceOverlay {
public:
    ResourceOverlay() { Resources::AddOverlay(_folder.path()); }

    void Write(std::string_view file, std::string_view text) const {
        if (const Result<> written = WriteFile(_folder.path() / file, text); !written)
            throw std::runtime_error(written.error());
    }

private:
    TempFolder _folder;
};

} // namespace mirvel
