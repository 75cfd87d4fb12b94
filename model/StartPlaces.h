#pragma once

#include "model/Roster.h"

#include <array>
#include <cstddef>

// Where STOP puts the pictures of the band diagram, in Panel1 coordinates: the places of the
// stored layout, except that the holes Carriers[16] and Carriers[19] stand at 64 and 96
// instead of 63 and 93.

// Left of each electron and hole, Carriers[1..20].
inline constexpr std::array<int, 20> MobileStartLefts = {
    498, 536, 568, 608, 648, 688, 728, 768, 800, 840, // electrons
    256, 320, 288, 216, 176, 64,  144, 24,  96,  -8,  // holes
};
constexpr int StartLeft(int carrier)
{
    return MobileStartLefts[static_cast<std::size_t>(carrier - MobileCarriers.first)];
}

// Left of the four carriers at the junction, which are not in the roster.
struct JunctionLefts {
    int image41;
    int image42;
    int image43;
    int image44;
};
inline constexpr JunctionLefts JunctionStartLefts = {424, 460, 360, 392};

// Tops: electrons and holes on the conduction and valence levels of flat bands, the ions at
// the heights of the stored layout.
inline constexpr int ElectronStartTop = 100;
inline constexpr int HoleStartTop = 225;
inline constexpr int AcceptorStartTop = 174;
inline constexpr int DonorStartTop = 150;

struct StartTop {
    RosterRange carriers;
    int top;
};
inline constexpr StartTop RosterStartTops[] = {
    {RosterElectrons, ElectronStartTop},
    {RosterHoles, HoleStartTop},
    {AcceptorIons, AcceptorStartTop},
    {DonorIons, DonorStartTop},
};
