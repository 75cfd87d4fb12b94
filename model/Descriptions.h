#pragma once

#include <string>

// What a screen reader says about the lesson: Czech texts, UTF-8.

// The voltage of a scroll position in the read-out's form: "-1,5 V", "0,0 V", "0,8 V".
std::string VoltageText(int position);

// How far the junction has come.
enum class JunctionStage {
    Apart,   // before START
    Forming, // between START and the end of the formation
    Formed,  // the voltage can be set
};

// The band diagram in one or two sentences.
std::string BandDiagramDescription(JunctionStage stage, int position);

// The operating point on the current-voltage graph: "Pracovní bod při napětí -1,5 V."
std::string OperatingPointDescription(int position);

// What a concentration chart shows.
enum class ConcentrationCase {
    BeforeContact,
    NearEquilibrium,
    Reverse,
    Forward,
};

std::string ConcentrationDescription(ConcentrationCase shown);
