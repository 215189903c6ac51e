// Made-officer slots: the slot handle (the slot's officer, biography and affinity reference) and the
// table of 300, of which slots 0..149 hold the made officers.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/made_slot.h"

class CPerson;
class CPersonBiography;

using SMakePersonSaveData = SMadeSlotSaveData;

// Slot s belongs to officer 1000 + s and officer biography s.
struct SMakePersonKind {
    using TData = CPerson;
    using TBiography = CPersonBiography;
    static constexpr EObjectKind kObjectKind = OBJECT_KIND_MAKE_PERSON;
    static constexpr int32_t kFirstData = 1000;
    static CPerson* pcGetData(int32_t n);
    static CPersonBiography* pcGetBiography(int32_t n);
};

extern template class TMadeSlot<SMakePersonKind>;

class CMakePerson : public TMadeSlot<SMakePersonKind> {
public:
    using S = SMakePersonSaveData;
    static constexpr int32_t kFirstPerson = SMakePersonKind::kFirstData;

    constexpr CMakePerson() = default;

    // The officer of the slot; null when 1000 + slot lies outside the officer table.
    const CPerson* pcGetPersonDataConst() const { return pcGetSlotData(); }
    CPerson* pcGetPersonData() { return pcGetSlotData(); }
    // The biography of the slot; null when the slot lies outside the biography table.
    const CPersonBiography* pcGetPersonBiographyDataConst() const { return pcGetSlotBiography(); }
    CPersonBiography* pcGetPersonBiographyData() { return pcGetSlotBiography(); }
    // The officer whose affinity the made officer shares: the reference read unsigned, -1 for none.
    EPerson eGetAishou() const { return static_cast<EPerson>(nGetSlotReference()); }
    void SetAishou(EPerson p) { SetSlotReference(p); }
    // Reference none and the biography emptied.
    void InvalidateMakePerson() { InvalidateSlot(); }
};

extern template class TMadeSlotTable<CMakePerson, 300, 150>;

class CMakePersonElement : public TMadeSlotTable<CMakePerson, 300, 150> {
public:
    CMakePerson* pcGetMakePerson(EMakePerson n) { return pcGet(static_cast<uint32_t>(n)); }
    const CMakePerson* pcGetMakePerson(EMakePerson n) const { return pcGet(static_cast<uint32_t>(n)); }
    // The first of slots 0..149 without a valid officer; null when every one is in use.
    CMakePerson* pcGetEmptyMakePerson() { return pcGetEmptySlot(); }
    // How many of slots 0..149 hold a valid officer.
    uint32_t unGetValidMakePersonNum() const { return unGetValidSlotNum(); }

    // The block of the base edition's made-officer data: 300 link words, of which the first 150 are
    // taken into slots 0..149 and the rest passed over. Returns 1,200, or 0 for a null buffer.
    uint32_t LoadOriginal(const uint8_t* in);
};
