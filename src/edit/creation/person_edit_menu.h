// The made-officer operations the new-officer menu leads to.
#pragma once

#include <cstdint>

class CMakePerson;
class CView;
class CWindow;

namespace ovra {
class IMemoryAllocator;
}

namespace PERSON_EDIT_UTIL {

// Takes the backup and the first free made-officer slot, resets its officer with a random affinity and
// runs the creation dialog over him; a cancel restores the backup. True when decided; false, with
// nothing more, when no slot is free.
bool MakePersonCreate(ovra::IMemoryAllocator* heap, CWindow* parent);
// The creation dialog over the slot's officer; decided, the made-officer file is saved and the backup
// taken anew. False for a missing slot or officer, or when cancelled (the caller restores).
bool MakePersonEdit(CMakePerson* slot, ovra::IMemoryAllocator* heap, CWindow* parent);
// The made officers' list until it is cancelled, each chosen officer changed in the dialog.
void MakePersonEdit(ovra::IMemoryAllocator* heap, CWindow* parent);
// The chosen made officers deleted after a yes (no shows the list again): every relation to them is
// cleared, then the made-officer file saved once.
void MakePersonDelete(ovra::IMemoryAllocator* heap, CView* parent);
// A group of made officers and the first of them chosen, then the group dialog of birth and death
// years; decided, the file is saved.
void MakePersonBirthYear(ovra::IMemoryAllocator* heap, CView* parent);

}  // namespace PERSON_EDIT_UTIL
