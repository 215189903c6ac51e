// The record-handle base: the default validity and the handle-to-index helper.
#include "gamedata/object.h"

CObject::~CObject() = default;

bool CObject::IsDataValid() const {
    return true;
}

int32_t CObject::GetDataAddressIndex(const CObject* record, const CObject* first, int32_t size) {
    if (record == nullptr || first == nullptr || size <= 0) {
        return 0;
    }
    if (record->eGetObjectKind() != first->eGetObjectKind()) {
        return 0;
    }
    // Addresses as integers: the two handles need not lie in one array.
    const int64_t distance =
        static_cast<int64_t>(reinterpret_cast<uintptr_t>(record)) - static_cast<int64_t>(reinterpret_cast<uintptr_t>(first));
    return static_cast<int32_t>(distance / size);
}
