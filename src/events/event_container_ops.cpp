// The set operations of the event id container: filling by record kind, limiting and searching by a
// condition on an attribute, cutting around the selection, sorting and pushing in front.
#include <algorithm>
#include <cstring>

#include "core/lowlib/int_math.h"
#include "core/lowlib/sort_check.h"
#include "events/event_container.h"
#include "events/event_merge_sort.h"
#include "events/event_valuate_data.h"

namespace {

// Fills the id list from a command and then narrows, searches or reorders it in place. Set, Limit
// and Search share one command layout: a comparison code in byte 2, a descriptor for the
// comparison value and one for the attribute. The value is worked out once per command, the
// attribute once for each id tested. Operations that rebuild the list also reset the selection, to
// 0 or, when nothing is left, to -1.
constexpr uint32_t kValueAt = 4;
// Two 8-byte descriptors after a 4-byte word: 4 + 8 = 12, and 12 + 8 = 20, which is
// kSetCommandBytes.
constexpr uint32_t kAttributeAt = 12;

// The number of ids of a data kind; 0 for kinds without records.
int32_t nIdsOfKind(uint32_t kind) {
    switch (kind) {
        case 0:
        case 2:
            return CEventContainer::kCapacity;
        case 1:
            return 256;
        case 28:
        case 35:
        case 43:
            return 40;
        case 78:
            return 1500;
        default:
            return 0;
    }
}

const SEvDescHead* pDesc(const uint8_t* command, uint32_t at) { return reinterpret_cast<const SEvDescHead*>(command + at); }

// An unknown code is never met, so a limit with it empties the list and an exclude keeps every id.
bool isMet(uint32_t comparison, int32_t v, int32_t r) {
    switch (comparison) {
        case 0:
            return v == r;
        case 1:
            return v != r;
        case 2:
            return v < r;
        case 3:
            return v <= r;
        case 4:
            return v >= r;
        case 5:
            return v > r;
        default:
            return false;
    }
}

// The comparison value R; false without a condition or with a non-standard attribute descriptor.
bool bComparisonValue(const uint8_t* command, int32_t& r) {
    // The first byte of the attribute's descriptor tells whether it is standard. On false r is
    // left untouched, so callers must stop there.
    if (command[2] == CEventContainer::kNoComparison || !isStandardDesc(command[kAttributeAt])) {
        return false;
    }
    CEventValuateData valuate;
    valuate.InspectData(pDesc(command, kValueAt));
    r = valuate.nGetValue();
    return true;
}

// Evaluates the descriptor at the given offset for one id. Callers check isStandardDesc first:
// Limit and Search through bComparisonValue, Sort by itself.
int32_t nAttribute(const uint8_t* command, uint32_t at, int16_t id) {
    CEventValuateData valuate;
    valuate.InspectStandardData(pDesc(command, at), id);
    return valuate.nGetValue();
}

}  // namespace

void CEventContainer::Set(const uint8_t* command) {
    m_nCount = 0;
    m_nSelect = -1;
    m_uiDataKind = command[1];
    const int32_t n = nIdsOfKind(m_uiDataKind);
    if (n == 0) {
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        // The ids are simply the record numbers from 0, so kind 28 gives 0 to 39. The largest
        // count, 1536, fits in 16 bits.
        m_ashId[i] = static_cast<int16_t>(i);
    }
    m_nCount = n;
    m_nSelect = 0;
    if (command[2] != kNoComparison) {
        // Limit reads the same command bytes and works on the full list, so the count must be set
        // before this call.
        Limit(command, 0);
    }
}

void CEventContainer::Limit(const uint8_t* command, int32_t exclude) {
    int32_t r = 0;
    if (!bComparisonValue(command, r)) {
        return;
    }
    int16_t old[kCapacity];
    const int32_t count = m_nCount;
    std::memcpy(old, m_ashId, sizeof old);
    m_nCount = 0;
    for (int32_t i = 0; i < count; ++i) {
        const bool met = isMet(command[2], nAttribute(command, kAttributeAt, old[i]), r);
        // With exclude 0 an id stays when the condition is met, with 1 when it is not: met and
        // exclude both true compare equal, and the id is dropped.
        if (met != (exclude != 0)) {
            m_ashId[m_nCount++] = old[i];
        }
    }
    m_nSelect = m_nCount > 0 ? 0 : -1;
}

void CEventContainer::Search(const uint8_t* command) {
    // Cleared first, so a command without a usable condition also ends with no selection.
    m_nSelect = -1;
    int32_t r = 0;
    if (!bComparisonValue(command, r)) {
        return;
    }
    for (int32_t i = 0; i < m_nCount; ++i) {
        // Only equality counts here; the comparison code matters just for being kNoComparison or
        // not.
        if (nAttribute(command, kAttributeAt, m_ashId[i]) == r) {
            m_nSelect = i;
            return;
        }
    }
}

void CEventContainer::Selection(EEventContainerSelectionKind kind, int32_t p) {
    const int32_t s = m_nSelect;
    const int32_t n = m_nCount;
    switch (kind) {
        case EVENT_CONTAINER_SELECT_AROUND:
            if (s == -1) {
                Reset();
                return;
            }
            switch (p) {
                case 0:
                    // The four cases keep what lies before the selection, up to it, from it on, or
                    // after it. With 10 ids and selection 3, p 0 clips to 0..2 and keeps 3 ids;
                    // with selection 0 it clips to 0..-1 and empties the list.
                    SelectionClip(0, s - 1);
                    break;
                case 1:
                    SelectionClip(0, s);
                    break;
                case 2:
                    SelectionClip(s, n - 1);
                    break;
                case 3:
                    SelectionClip(s + 1, n - 1);
                    break;
                default:
                    break;
            }
            return;
        case EVENT_CONTAINER_SELECT_HEAD:
            SelectionClip(0, p - 1);
            return;
        case EVENT_CONTAINER_SELECT_TAIL:
            SelectionClip(p, n - 1);
            return;
        case EVENT_CONTAINER_SELECT_ALTERNATE:
            if (p == 0 || p == 1) {
                int32_t kept = 0;
                for (int32_t i = p; i < n; i += 2) {
                    // Packing in place works because kept never passes i. Of 5 ids, p 0 keeps
                    // entries 0, 2 and 4, and p 1 keeps 1 and 3.
                    m_ashId[kept++] = m_ashId[i];
                }
                m_nCount = kept;
            }
            return;
        default:
            return;
    }
}

void CEventContainer::SelectionClip(int32_t first, int32_t last) {
    first = std::max(first, 0);
    last = std::min(last, m_nCount - 1);
    // A range that starts past the end gives a negative length, which becomes 0: first 2000 with
    // 10 ids gives 9 - 2000 + 1. The move is then skipped, so no address outside the array is
    // formed.
    const int32_t count = std::max(0, last - first + 1);
    if (count > 0) {
        std::memmove(m_ashId, m_ashId + first, static_cast<size_t>(count) * sizeof m_ashId[0]);
    }
    m_nCount = count;
    m_nSelect = count > 0 ? 0 : -1;
}

void CEventContainer::Sort(const uint8_t* command) {
    if (m_nCount < 2) {
        return;
    }
    const auto count = static_cast<uint32_t>(m_nCount);
    switch (command[1]) {
        case 0: {
            if (!isStandardDesc(command[4])) {
                return;
            }
            int32_t keys[kCapacity];
            for (uint32_t i = 0; i < count; ++i) {
                // Keys are evaluated once, before sorting, and stand at the same index as their
                // ids; the sort is handed both arrays.
                keys[i] = nAttribute(command, 4, m_ashId[i]);
            }
            CContainerMergeSort sort;
            sort.bMain(command[2], count, chkMergeSortOrderSigned, keys, m_ashId, static_cast<int32_t*>(nullptr));
            return;
        }
        case 1:
            for (uint32_t i = 0; i < count; ++i) {
                // Swapping only exchanges entries, so no id is lost or doubled.
                std::swap(m_ashId[i], m_ashId[ushRnd(static_cast<uint16_t>(count))]);
            }
            return;
        case 2:
            std::reverse(m_ashId, m_ashId + count);
            return;
        default:
            return;
    }
}

void CEventContainer::PushFront(int16_t id) {
    if (m_nCount >= kCapacity) {
        return;
    }
    // The ranges overlap, hence memmove. The shift writes entry m_nCount, which is why a full list
    // must be turned away first.
    std::memmove(m_ashId + 1, m_ashId, static_cast<size_t>(m_nCount) * sizeof m_ashId[0]);
    m_ashId[0] = id;
    ++m_nCount;
    m_nSelect = 0;
}
