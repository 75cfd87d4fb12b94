#pragma once

#include <optional>

// A state of the lesson, as --voltage and --tick name it, and the page's
// address with ?voltage= and &tick=: the window led there as a student leads
// it (LeadToState).
struct LessonState {
    // The bar's position once the junction has formed; none: no voltage given.
    std::optional<int> position;
    // Ticks of the current (with a position), else of the formation after
    // START; none: not one tick, and without a position the state before START.
    std::optional<int> ticks;
};
