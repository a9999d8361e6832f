#pragma once

// Everything a package can be made of, for the generated classes.
#include "ui/toolkit/controls/Button.h"
#include "ui/toolkit/controls/ComboBox.h"
#include "ui/toolkit/controls/Graph.h"
#include "ui/toolkit/controls/Image.h"
#include "ui/toolkit/controls/List.h"
#include "ui/toolkit/controls/Slider.h"
#include "ui/toolkit/controls/TextInput.h"
#include "ui/toolkit/package/UIPackage.h"
