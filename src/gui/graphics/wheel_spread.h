#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace quorvane::gui {

// The separation (degrees) two neighbouring items need when item `first` stands at
// `first_angle` and item `second` just counter-clockwise of it at `second_angle`.
using NeededSeparation =
    std::function<double(std::size_t first, std::size_t second, double first_angle, double second_angle)>;

// Angles (0 <= a < 360, in the order of `wanted`) for items that want to stand at the `wanted`
// angles (degrees) around a circle, moved as little as possible so that every two neighbours
// stand at least their needed separation apart. Close items are spread as a group centred on
// where its members want to be; the zodiacal order of the items is kept. When the needed
// separations add up to more than the whole circle they are shrunk to fit it.
std::vector<double> SpreadAround(const std::vector<double>& wanted, const NeededSeparation& needed);

}  // namespace quorvane::gui
