#include "model/PictureName.h"

#include "model/Bias.h"
#include "model/TextMark.h"

#include <cstdlib>

namespace {

const char* const Program = "pn-prechod";
//: A part of a file name: ASCII letters and dashes only.
const char* const BeforeStart = QT_TRANSLATE_NOOP("PictureName", "pred-startem");
//: A part of a file name: ASCII letters and dashes only.
const char* const Forming = QT_TRANSLATE_NOOP("PictureName", "vznik-prechodu");

} // namespace

std::string PictureName(JunctionStage stage, int position, const Translation& translation)
{
    std::string name = Program;
    name += '-';
    switch (stage) {
    case JunctionStage::Apart:
        return name + translation("PictureName", BeforeStart);
    case JunctionStage::Forming:
        return name + translation("PictureName", Forming);
    case JunctionStage::Formed:
        break;
    }
    const int tenths = std::abs(position);
    name += position < 0 ? "minus-" : position > 0 ? "plus-" : "";
    name += std::to_string(tenths / PositionsPerVolt) + '-' + std::to_string(tenths % PositionsPerVolt) + "-V";
    return name;
}
