#pragma once

#include "model/SimulationState.h"

#include <cstdint>
#include <optional>

// Pixels the band edges are raised under a carrier picture whose left edge is at this Panel1 column.
std::int32_t BandDisplacement(const SimulationState& state, int left);
// Pixels the Fermi level is raised under a picture whose left edge is at this Panel1 column.
std::int32_t FermiDisplacement(const SimulationState& state, int left);

// Top of an electron on the conduction-band edge at this Left.
int ConductionLevel(const SimulationState& state, int left);
// Top of an electron or hole on the valence-band edge at this Left.
int ValenceLevel(const SimulationState& state, int left);
// Top of an acceptor ion just above the Fermi level at this Left.
int AcceptorLevel(const SimulationState& state, int left);
// Top of a donor ion just below the Fermi level at this Left.
int DonorLevel(const SimulationState& state, int left);

// How far right of its hole each junction electron may stand and still be drawn on the valence level.
constexpr int Image41ValenceDistance = 15;
constexpr int Image42ValenceDistance = 10;

// Whether an electron has passed its hole, moving left, and the pair has met.
bool ElectronPassedHole(int electronLeft, int holeLeft);
// Whether a roster electron is drawn on the valence level, given its own Left and its hole's.
bool RosterElectronOnValenceLevel(int electronLeft, int holeLeft);
// Whether a junction electron is drawn on the valence level: at most valenceDistance right of its hole.
bool JunctionElectronOnValenceLevel(int electronLeft, int holeLeft, int valenceDistance);
// Whether a roster electron is shown while the forward current flows.
bool RosterElectronVisible(int electronLeft, int holeLeft);
// Whether a roster hole is shown while the forward current flows.
bool RosterHoleVisible(int holeLeft, int electronLeft);

// The runs of the forward current, in Panel1 columns: electrons enter on the N side at
// ElectronRunStart and move left as far as ElectronRunEnd; holes enter on the P side at
// HoleRunStart and move right as far as HoleRunEnd. A carrier beyond the start of its run is
// out of the picture.
inline constexpr int ElectronRunStart = 800;
inline constexpr int ElectronRunEnd = 360;
inline constexpr int HoleRunStart = 20;
inline constexpr int HoleRunEnd = 460;

// The distance an electron or hole travels at each step of the current.
inline constexpr int CurrentStep = 4;

// Where an electron or hole stands after one step of the current: one step on, or back at the
// start of its run once the step takes it past the end.
int NextElectronLeft(int left);
int NextHoleLeft(int left);

// How many steps of the current, from the electrons' and holes' equilibrium places (home) and
// the strips' phase 0, bring them to these places and this phase: the fewest, all within the
// first run and eight more, after which both come round. Where none gives the phase too (the
// current began at another phase and has not yet come round), the fewest that give the
// places; none where no count does.
std::optional<int> CurrentStepsTo(const MobileLefts& home, const MobileLefts& lefts, int flowPhase);

