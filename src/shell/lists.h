/*
 * Index-based helpers for vectors. Contains and Remove both rest on the linear search in IndexOf,
 * so they compare with == and stop at the first match.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace spud {

template <class T>
int Count(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

/// -1 when it is not there.
template <class T>
int IndexOf(const std::vector<T>& list, const typename std::vector<T>::value_type& wanted) {
    const auto found = std::find(list.begin(), list.end(), wanted);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T>
bool Contains(const std::vector<T>& list, const typename std::vector<T>::value_type& wanted) {
    return IndexOf(list, wanted) >= 0;
}

/// Removes the first match, if there is one.
template <class T>
void Remove(std::vector<T>& list, const typename std::vector<T>::value_type& unwanted) {
    // Removing 7 from {5, 7, 7} erases index 1 and leaves {5, 7}. Later elements move down by one,
    // so indices held past that point are stale.
    if (const int index = IndexOf(list, unwanted); index >= 0) list.erase(list.begin() + index);
}

}  // namespace spud
