#pragma once

#include "model/Descriptions.h"
#include "model/Translation.h"

#include <string>

// The name a picture of the window is offered under, without its ending: the
// program's name and the state it shows, in letters, digits and dashes only:
// "pn-prechod-pred-startem" before START, "pn-prechod-vznik-prechodu" while
// the junction forms, and after it the voltage, "pn-prechod-minus-1-5-V",
// "pn-prechod-0-0-V", "pn-prechod-plus-0-8-V", in every language.
std::string PictureName(JunctionStage stage, int position, const Translation& translation);
