#pragma once

namespace mirvel::one_stroke {

// Registers the objects and effects that OneLineCurveDefine names.
void RegisterCurveTemplates();

} // namespace mirvel::one_stroke
