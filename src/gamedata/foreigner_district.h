// Foreign districts: the raw record, the foreign-district handle with its list of foreign cities, and
// the table of 6.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/foreigner_list.h"
#include "gamedata/raw_table.h"

class CForeignerCity;

struct SForeignerDistrictSaveData : TRawRecord<64> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 25);
    static constexpr SRawField kForeignerForce = RawSignedBits(0, 24, 18);  // -1: the district is empty
    static constexpr SRawField kRuler = RawSignedBits(0, 17, 6);
    static constexpr SRawField kGold = RawI32(4);
    static constexpr SRawField kFood = RawI32(8);
};
static_assert(sizeof(SForeignerDistrictSaveData) == 64);

class CForeignerDistrict : public TRawHandle<SForeignerDistrictSaveData, OBJECT_KIND_FOREIGNER_DISTRICT> {
    using S = SForeignerDistrictSaveData;

public:
    static constexpr int32_t kManagingCityMax = 6;
    static constexpr int32_t kGoldMax = 10'000'000;

    constexpr CForeignerDistrict() = default;

    // The district is in use: its foreign-force field is not -1.
    bool IsDataValid() const override { return eGetForeignerForce() != -1; }

    EForeignerDistrict eGetNumber() const { return static_cast<EForeignerDistrict>(m_pRecord->nGet<S::kNumber>()); }
    EForeignerForce eGetForeignerForce() const {
        return static_cast<EForeignerForce>(m_pRecord->nGet<S::kForeignerForce>());
    }
    EPerson eGetRuler() const { return static_cast<EPerson>(m_pRecord->nGet<S::kRuler>()); }
    // Stores -1 as it is, any other officer clamped to 0..1499.
    void SetRuler(EPerson p) { m_pRecord->SetMinMaxKeepNone<S::kRuler, 0, 1499>(p); }
    int32_t nGetGold() const { return m_pRecord->nGet<S::kGold>(); }
    int32_t nGetFood() const { return m_pRecord->nGet<S::kFood>(); }
    // Gold and food clamped to 0..10,000,000.
    void SetGold(int32_t v) { m_pRecord->SetMinMax<S::kGold, 0, kGoldMax>(v); }
    void SetFood(int32_t v) { m_pRecord->SetMinMax<S::kFood, 0, kGoldMax>(v); }

    // The ruler's full name and its reading; null when the ruler is no officer.
    const char* strGetName() const;
    const char* strGetRuby() const;

    // The managed foreign-city list (derived data, never saved): up to 6, null after the last.
    void ResetAllManagingCities() { m_Cities.Reset(); }
    // Appends city c when it exists, is not listed yet and fewer than 6 are listed.
    void AddManagingCities(EForeignerCity c);
    // Removes city c, moving later entries down; a city that is not listed leaves the list and its
    // count as they are.
    void RemoveManagingCities(EForeignerCity c);
    // Whether city c's object stands in the list before its first null entry.
    bool IsInManagingCities(EForeignerCity c) const;
    int32_t nGetManagingCityNum() const { return m_Cities.nGetCount(); }
    // Entry i; null at and past the count.
    CForeignerCity* pcGetManagingCity(int32_t i) const { return m_Cities.pGet(i); }
    // The sum of the stayer counts of the listed cities.
    int32_t CalcTotalPersonNum() const;

private:
    TForeignerHandleList<CForeignerCity, kManagingCityMax> m_Cities;
};

inline constexpr SRawTableForm kForeignerDistrictTableForm{.eKind = DATA_KIND_FOREIGNER_DISTRICT};

class CForeignerDistrictElement : public TRawTable<CForeignerDistrict, 6, kForeignerDistrictTableForm> {
public:
    CForeignerDistrict* pcGetForeignerDistrict(EForeignerDistrict n) { return pcGet(static_cast<uint32_t>(n)); }
    const CForeignerDistrict* pcGetForeignerDistrict(EForeignerDistrict n) const { return pcGet(static_cast<uint32_t>(n)); }
};
