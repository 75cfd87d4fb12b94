#pragma once

#include <array>
#include <cstddef>

// A fixed array indexed First..Last, so that tables read with the indices
// the simulation uses (Carriers[1..44], IvPoints[-30..10]).
template <typename T, int First, int Last>
class IndexedArray {
public:
    constexpr T& operator[](int index) { return items_[slot(index)]; }
    constexpr const T& operator[](int index) const { return items_[slot(index)]; }

    constexpr T* data() { return items_.data(); }
    constexpr const T* data() const { return items_.data(); }
    static constexpr int size() { return Last - First + 1; }

    friend constexpr bool operator==(const IndexedArray&, const IndexedArray&) = default;

private:
    static constexpr std::size_t slot(int index) { return static_cast<std::size_t>(index - First); }

    std::array<T, Last - First + 1> items_{};
};
