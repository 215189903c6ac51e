// The free-element search the battle's element pools share: a block of elements made as the search
// first reaches them, looked through from a cursor, round the block once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>

#include "platform/kernel/os_heap_checker.h"

namespace btl_pool {

// The first free element from the cursor on, wrapping, over count elements of which the first made
// are made (the ones past them are free and are made, value-initialised, as the search reaches them):
// the cursor moves to it and stays there (it is free until the caller fills it). Null when all are
// filled. The made elements are looked at from the cursor, then the first not made is made, and only
// with all made does the search go round to the element before the cursor; the cursor never passes
// the first element not made.
// Where the address checker watches the pools, the elements not made and those given back are out of
// bounds: an element becomes usable as the search looks at it (one in use is usable already, and the
// first free one it finds is handed out).
template <class T, class TIsFree>
T* psFindFree(T* elements, uint32_t count, uint32_t& cursor, uint32_t& made, TIsFree isFree)
{
    const auto firstFree = [&](uint32_t from, uint32_t to) -> T* {
        for (uint32_t i = from; i < to; ++i) {
            plat::HeapCheckerAllow(&elements[i], sizeof(T));
            if (isFree(elements[i])) {
                cursor = i;
                return &elements[i];
            }
        }
        return nullptr;
    };
    if (T* element = firstFree(cursor, made)) {
        return element;
    }
    if (made < count) {
        const uint32_t i = std::max(cursor, made);
        for (; made <= i; ++made) {
            plat::HeapCheckerAllow(&elements[made], sizeof(T));
            new (&elements[made]) T();
            if (made != i) {
                plat::HeapCheckerForbid(&elements[made], sizeof(T));
            }
        }
        cursor = i;
        return &elements[i];
    }
    return firstFree(0, cursor);
}

}  // namespace btl_pool
