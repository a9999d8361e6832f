/*
 * Asks the shared LangueModel for the translation on every call.
 */
#include "framework/text/GameText.h"

#include "framework/text/LangueModel.h"

namespace mirvel {

std::string GameText::_(std::string_view source) {
    return LangueModel::inst().Translation(source);
}

} // namespace mirvel
