#pragma once

#include "model/Bias.h"
#include "model/Translation.h"

#include <string>

// What a screen reader says about the lesson, in the language of the translation.

// How far the junction has come.
enum class JunctionStage {
    Apart,   // before START
    Forming, // between START and the end of the formation
    Formed,  // the voltage can be set
};

// The band diagram in one or two sentences.
std::string BandDiagramDescription(JunctionStage stage, int position, const Translation& translation);

// The operating point on the current-voltage graph: "Pracovní bod při napětí -1,5 V."
std::string OperatingPointDescription(int position, const Translation& translation);

// Which case a concentration chart shows: before contact, near equilibrium, reverse or
// forward voltage.
std::string ConcentrationDescription(ConcentrationChart chart, const Translation& translation);
