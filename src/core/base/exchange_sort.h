#pragma once

#include <cstddef>
#include <utility>

namespace quorvane::core {

// The program's one sort, over `count` entries known by their index: entry i is compared with
// every later entry j, and `exchange(i, j)` swaps the two (in every array that holds them) when
// `goes_before(j, i)` says entry j goes before entry i. Reports print bodies in the order it
// leaves ties in (an exchange on "smaller or equal" reorders equal keys), so no standard sort
// stands in for it.
template <typename GoesBefore, typename Exchange>
void ExchangeSortByIndex(std::size_t count, GoesBefore goes_before, Exchange exchange) {
  for (std::size_t i = 0; i + 1 < count; ++i) {
    for (std::size_t j = i + 1; j < count; ++j) {
      if (goes_before(j, i)) exchange(i, j);
    }
  }
}

// The same over the entries of one container: `goes_before(entry j, entry i)`.
template <typename Items, typename GoesBefore>
void ExchangeSort(Items& items, GoesBefore goes_before) {
  ExchangeSortByIndex(
      items.size(), [&](std::size_t j, std::size_t i) { return goes_before(items[j], items[i]); },
      [&](std::size_t i, std::size_t j) { std::swap(items[i], items[j]); });
}

}  // namespace quorvane::core
