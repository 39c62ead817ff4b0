#include "wheel_spread.h"

#include <algorithm>
#include <numeric>

#include "engine/angles.h"

namespace quorvane::gui {
namespace {

using core::NormalizeDegrees;

constexpr int kRounds = 4;
constexpr int kRelaxationSweeps = 5000;
constexpr double kTolerance = 1e-9;

// The items in counter-clockwise order, starting after the widest empty gap between wanted
// angles, so that a group never straddles the cut if it can be helped.
std::vector<std::size_t> OrderFromWidestGap(const std::vector<double>& wanted) {
  std::vector<std::size_t> order(wanted.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return NormalizeDegrees(wanted[a]) < NormalizeDegrees(wanted[b]);
  });
  std::size_t start = 0;
  double widest = -1.0;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const double here = NormalizeDegrees(wanted[order[k]]);
    const double previous = NormalizeDegrees(wanted[order[(k + order.size() - 1) % order.size()]]);
    const double gap = k == 0 ? here + 360.0 - previous : here - previous;
    if (gap > widest) {
      widest = gap;
      start = k;
    }
  }
  std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(start), order.end());
  return order;
}

struct Group {
  std::size_t first = 0;  // positions in the ordered list
  std::size_t last = 0;
  double start = 0;  // angle of the first member
};

// Spreads items along a line: `wanted` increasing, `separation[k]` between k and k + 1. Each
// group of touching items is placed so that its members' mean offset from where they want to
// be is zero.
std::vector<double> SpreadAlongLine(const std::vector<double>& wanted,
                                    const std::vector<double>& separation) {
  const std::size_t n = wanted.size();
  std::vector<double> offset(n, 0.0);  // from the first item of the list
  for (std::size_t k = 1; k < n; ++k) offset[k] = offset[k - 1] + separation[k - 1];
  const auto place = [&](Group& group) {
    double sum = 0.0;
    for (std::size_t k = group.first; k <= group.last; ++k)
      sum += wanted[k] - (offset[k] - offset[group.first]);
    group.start = sum / static_cast<double>(group.last - group.first + 1);
  };
  std::vector<Group> groups;
  for (std::size_t k = 0; k < n; ++k) {
    Group group{k, k, wanted[k]};
    groups.push_back(group);
    while (groups.size() >= 2) {
      Group& left = groups[groups.size() - 2];
      const Group& right = groups.back();
      const double left_end = left.start + offset[left.last] - offset[left.first];
      if (left_end + separation[left.last] <= right.start + kTolerance) break;
      left.last = right.last;
      groups.pop_back();
      place(groups.back());
    }
  }
  std::vector<double> angle(n);
  for (const Group& group : groups) {
    for (std::size_t k = group.first; k <= group.last; ++k)
      angle[k] = group.start + offset[k] - offset[group.first];
  }
  return angle;
}

// Pushes neighbours apart around the whole circle until every gap holds its separation.
void RelaxAroundCircle(std::vector<double>& angle, const std::vector<double>& separation) {
  const std::size_t n = angle.size();
  for (int sweep = 0; sweep < kRelaxationSweeps; ++sweep) {
    bool moved = false;
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t next = (k + 1) % n;
      const double gap = angle[next] + (next == 0 ? 360.0 : 0.0) - angle[k];
      if (gap < separation[k] - kTolerance) {
        const double half = (separation[k] - gap) / 2.0;
        angle[k] -= half;
        angle[next] += half;
        moved = true;
      }
    }
    if (!moved) return;
  }
}

}  // namespace

std::vector<double> SpreadAround(const std::vector<double>& wanted, const NeededSeparation& needed) {
  const std::size_t n = wanted.size();
  std::vector<double> result(n);
  for (std::size_t i = 0; i < n; ++i) result[i] = NormalizeDegrees(wanted[i]);
  if (n < 2) return result;

  const std::vector<std::size_t> order = OrderFromWidestGap(wanted);
  std::vector<double> unwrapped(n);  // increasing from the first of the order
  unwrapped[0] = NormalizeDegrees(wanted[order[0]]);
  for (std::size_t k = 1; k < n; ++k) {
    double a = NormalizeDegrees(wanted[order[k]]);
    while (a < unwrapped[k - 1]) a += 360.0;
    unwrapped[k] = a;
  }

  std::vector<double> current = unwrapped;
  for (int round = 0; round < kRounds; ++round) {
    // separation[k]: between ordered items k and k + 1; the last one closes the circle.
    std::vector<double> separation(n);
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t next = (k + 1) % n;
      separation[k] = std::max(
          0.0, needed(order[k], order[next], NormalizeDegrees(current[k]), NormalizeDegrees(current[next])));
    }
    const double total = std::accumulate(separation.begin(), separation.end(), 0.0);
    if (total > 360.0) {
      for (double& s : separation) s *= 360.0 / total;
    }
    current = SpreadAlongLine(unwrapped, separation);
    if (current.front() + 360.0 - current.back() < separation.back() - kTolerance)
      RelaxAroundCircle(current, separation);
  }
  for (std::size_t k = 0; k < n; ++k) result[order[k]] = NormalizeDegrees(current[k]);
  return result;
}

}  // namespace quorvane::gui
