#pragma once

// The roster Carriers[1..44] of electron, hole and ion pictures, by index.

// Indices first..last of the roster, for a range-for.
struct RosterRange {
    int first;
    int last;

    struct Iterator {
        int index;
        constexpr int operator*() const { return index; }
        constexpr Iterator& operator++()
        {
            ++index;
            return *this;
        }
        friend constexpr bool operator==(Iterator, Iterator) = default;
    };
    constexpr Iterator begin() const { return {first}; }
    constexpr Iterator end() const { return {last + 1}; }
};

inline constexpr RosterRange RosterElectrons{1, 10};  // mobile electrons, N side
inline constexpr RosterRange RosterHoles{11, 20};     // mobile holes, P side
inline constexpr RosterRange MobileCarriers{1, 20};   // the electrons, then the holes
inline constexpr RosterRange AcceptorIons{21, 32};    // fixed negative ions, P side
inline constexpr RosterRange DonorIons{33, 44};       // fixed positive ions, N side
inline constexpr RosterRange WholeRoster{1, 44};

// Electron Carriers[i] is paired with hole Carriers[i + 10].
inline constexpr int PairOffset = RosterHoles.first - RosterElectrons.first;
constexpr int PairedHole(int electron) { return electron + PairOffset; }
constexpr int PairedElectron(int hole) { return hole - PairOffset; }

// The electron and the hole whose places at rest lie outside the diagram; they are hidden until
// the current brings them in.
inline constexpr int OffDiagramElectron = 10;
inline constexpr int OffDiagramHole = 20;

// The carriers at the edges of the depletion strip, each chain from the junction outward:
// first the electron and the hole next to the strip, then their neighbours.
inline constexpr int EdgeElectronChain[] = {1, 2, 3};
inline constexpr int EdgeHoleChain[] = {12, 13, 11};
inline constexpr int EdgeElectron = EdgeElectronChain[0];
inline constexpr int EdgeHole = EdgeHoleChain[0];
