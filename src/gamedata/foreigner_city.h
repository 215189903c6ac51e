// Foreign cities: the raw record, the foreign-city handle with its list of staying officers, and the
// table of 6.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/foreigner_list.h"
#include "gamedata/raw_table.h"
#include "gamedata/realm/city.h"

class CPerson;

struct SForeignerCitySaveData : TRawRecord<272> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 25);
    static constexpr SRawField kForeignerDistrict = RawSignedBits(144, 31, 25);  // the managing foreign district
    static constexpr SRawField kTaishu = RawSignedBits(144, 24, 13);             // the mayor
};
static_assert(sizeof(SForeignerCitySaveData) == 272);

class CForeignerCity : public TRawHandle<SForeignerCitySaveData, OBJECT_KIND_FOREIGNER_CITY> {
    using S = SForeignerCitySaveData;

public:
    static constexpr int32_t kStayerMax = 1300;

    constexpr CForeignerCity() = default;

    EForeignerCity eGetNumber() const { return static_cast<EForeignerCity>(m_pRecord->nGet<S::kNumber>()); }
    EForeignerDistrict eGetForeignerDistrict() const {
        return static_cast<EForeignerDistrict>(m_pRecord->nGet<S::kForeignerDistrict>());
    }
    EPerson eGetTaishu() const { return static_cast<EPerson>(m_pRecord->nGet<S::kTaishu>()); }
    // Stores -1 as it is, any other officer clamped to 0..1499.
    void SetTaishu(EPerson p) { m_pRecord->SetMinMaxKeepNone<S::kTaishu, 0, 1499>(p); }
    // The foreign force of the managing foreign district; -1 when that district cannot be looked up.
    EForeignerForce eGetForeignerForce() const;
    // Foreign cities have no buildings.
    int32_t nGetHouseNum(int32_t) const { return 0; }

    // The stayer list (derived data, never saved): one list, whatever the type asked for, of up to
    // 1,300 officers.
    void ResetAllStayers() { m_Stayers.Reset(); }
    bool IsIncluded(CCity::ESTAYERSTYPE type, EPerson p) const;
    // Appends p when p is an officer of the table, not yet listed, and fewer than 1,300 are listed.
    void AddStayer(CCity::ESTAYERSTYPE type, EPerson p);
    // Removes p, moving later entries down; the count falls only when p was listed.
    void RemoveStayer(CCity::ESTAYERSTYPE type, EPerson p, int32_t arg);
    int32_t nGetStayerNum() const { return m_Stayers.nGetCount(); }
    // Stayer i; null at and past the count.
    CPerson* pcGetStayer(int32_t i) const { return m_Stayers.pGet(i); }

private:
    TForeignerHandleList<CPerson, kStayerMax> m_Stayers;
};

inline constexpr SRawTableForm kForeignerCityTableForm{.eKind = DATA_KIND_FOREIGNER_CITY};

class CForeignerCityElement : public TRawTable<CForeignerCity, 6, kForeignerCityTableForm> {
public:
    CForeignerCity* pcGetForeignerCity(EForeignerCity n) { return pcGet(static_cast<uint32_t>(n)); }
    const CForeignerCity* pcGetForeignerCity(EForeignerCity n) const { return pcGet(static_cast<uint32_t>(n)); }
};
