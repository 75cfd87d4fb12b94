#pragma once

#include "model/Translation.h"

// The model's texts in the language the program speaks, from Qt's translations.
const Translation& ModelTexts();
