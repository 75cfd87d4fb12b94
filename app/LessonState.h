#pragma once

#include <optional>
#include <vector>

// A state of the lesson, as --voltage and --tick name it, and the page's
// address with ?voltage= and &tick=: the window led there as a student leads
// it (LeadToState).
struct LessonState {
    // The positions the bar walks to in turn once the junction has formed,
    // the last where it stands; none: no voltage given.
    std::vector<int> walk;
    // Ticks of the current (with a walk), else of the formation after START;
    // none: not one tick, and without a walk the state before START.
    std::optional<int> ticks;
};
