// The regions list is the stacking order, first at the bottom. These operations change the list and say which item
// the moved one must be stacked below, so that what the canvas paints stays in the order that prints.
#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

namespace ov::app {

/// To the end of the list. False when it was there already or is not in the list.
template <typename T>
bool BringToFront(std::vector<T*>& list, T* item)
{
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end() || std::next(it) == list.end())
        return false;
    list.erase(it);
    list.push_back(item);
    return true;
}

/// To the start of the list. False when it was there already or is not in the list.
template <typename T>
bool SendToBack(std::vector<T*>& list, T* item)
{
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end() || it == list.begin())
        return false;
    list.erase(it);
    list.insert(list.begin(), item);
    return true;
}

/// Puts `item` back at `index` (kept within the list) and answers the item that it must be painted below: the one
/// after it, or none at the top.
template <typename T>
T* InsertAt(std::vector<T*>& list, T* item, int index)
{
    const auto at = static_cast<std::ptrdiff_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    const auto it = list.insert(list.begin() + at, item);
    return std::next(it) == list.end() ? nullptr : *std::next(it);
}

/// A boundary prints below what it encloses: when it stands above one of `enclosed`, it moves down to the lowest of
/// their places, and the one it must be painted below is answered. Otherwise nothing changes and none is answered.
template <typename T>
T* MoveBoundaryBelow(std::vector<T*>& list, T* boundary, std::span<T* const> enclosed)
{
    const auto own = std::find(list.begin(), list.end(), boundary);
    if (own == list.end())
        return nullptr;
    auto lowest = list.end();
    for (T* region : enclosed) {
        const auto it = std::find(list.begin(), list.end(), region);
        if (it != list.end() && (lowest == list.end() || it < lowest))
            lowest = it;
    }
    if (lowest == list.end() || lowest > own)
        return nullptr;
    const auto target = std::distance(list.begin(), lowest);
    list.erase(own);
    return InsertAt(list, boundary, static_cast<int>(target));
}

} // namespace ov::app
