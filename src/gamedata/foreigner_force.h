// Foreign forces (the political bodies of the foreign tribes): the two raw records, the handle with
// its list of foreign districts, and the table of 6 (first records, then second records).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/dual_record_table.h"
#include "gamedata/foreigner_list.h"

class CForeignerDistrict;

struct SForeignerForceSaveData : TRawRecord<800> {
    static constexpr int32_t kForceNum = 40;

    static constexpr SRawField kNumber = RawSignedBits(0, 31, 25);
    static constexpr SRawField kSovereign = RawSignedBits(0, 24, 13);  // -1: no such force
    static constexpr SRawField kNegotiation = RawBits(0, 12, 12);      // read by the diplomacy with the tribes
    static constexpr SRawField kColor = RawSignedBits(0, 11, 4);
    static constexpr SRawField kKingdom = RawI8(4);  // its record gives the force's name and reading
    static constexpr SRawArray kFriendship = RawArray(RawI32(316), kForceNum);
};
static_assert(sizeof(SForeignerForceSaveData) == 800);

struct SForeignerForceSaveData2 : TRawRecord<192> {
    static constexpr SRawField kMissionClient = RawSignedBits(0, 31, 25);  // the force that hired it
    static constexpr SRawField kMissionCity = RawSignedBits(0, 24, 18);    // the target city
    static constexpr SRawField kMissionCounter = RawBits(0, 17, 11);       // 0..60
    static constexpr SRawField kForeigner = RawSignedBits(172, 4, 1);      // the tribe of this force
};
static_assert(sizeof(SForeignerForceSaveData2) == 192);

using SForeignerForceInit = TDualRecordInit<SForeignerForceSaveData, SForeignerForceSaveData2>;

class CForeignerForce : public TDualRecordObject<SForeignerForceSaveData, SForeignerForceSaveData2> {
    using S = SForeignerForceSaveData;
    using S2 = SForeignerForceSaveData2;

public:
    static constexpr int32_t kManagingDistrictMax = 4;

    constexpr CForeignerForce() = default;

    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_FOREIGNER_FORCE; }
    // The force exists: its sovereign field is not -1.
    bool IsDataValid() const override { return eGetSovereign() != -1; }

    EForeignerForce eGetNumber() const { return static_cast<EForeignerForce>(m_pRecord->nGet<S::kNumber>()); }
    EPerson eGetSovereign() const { return static_cast<EPerson>(m_pRecord->nGet<S::kSovereign>()); }
    // Stores -1 as it is, any other officer clamped to 0..1499.
    void SetSovereign(EPerson p) { m_pRecord->SetMinMaxKeepNone<S::kSovereign, 0, 1499>(p); }
    bool IsNegotiation() const { return m_pRecord->isSet<S::kNegotiation>(); }
    int32_t nGetColor() const { return m_pRecord->nGet<S::kColor>(); }
    EKingdom eGetKingdom() const { return static_cast<EKingdom>(m_pRecord->nGet<S::kKingdom>()); }
    EForce eGetMissionClient() const { return static_cast<EForce>(m_pRecord2->nGet<S2::kMissionClient>()); }
    ECity eGetMissionCity() const { return static_cast<ECity>(m_pRecord2->nGet<S2::kMissionCity>()); }
    int32_t nGetMissionCounter() const { return m_pRecord2->nGet<S2::kMissionCounter>(); }
    EForeigner eGetForeigner() const { return static_cast<EForeigner>(m_pRecord2->nGet<S2::kForeigner>()); }

    // Friendship with force f: 0 for f outside 0..39; 100 while force f exists and runs secret plan 7;
    // otherwise the stored value.
    int32_t nGetFriendship(int32_t f) const;

    // The kingdom's name and reading; the empty text when the kingdom is missing.
    const char* strGetName() const;
    const char* strGetRuby() const;

    // The managed foreign-district list (derived data, never saved): up to 4, null after the last,
    // the sovereign's district first.
    CForeignerDistrict* const* pGetManagingDistrictsArray(int32_t* count) const {
        if (count != nullptr) {
            *count = m_Districts.nGetCount();
        }
        return m_Districts.pGetArray();
    }
    int32_t nGetManagingDistrictNum() const { return m_Districts.nGetCount(); }
    void ResetAllManagingDistricts() { m_Districts.Reset(); }
    // Appends district d when it exists and fewer than 4 are listed (no search for a double entry),
    // then brings the sovereign's district to the front.
    void AddManagingDistricts(EForeignerDistrict d);
    // Removes district d, moving later entries down, then brings the sovereign's district to the
    // front; a district that is not listed leaves the list and its count as they are.
    void RemoveManagingDistricts(EForeignerDistrict d);
    // Swaps the first listed district ruled by the sovereign with the first entry.
    void KeepSovDistTop();
    // Lists every valid foreign district 0..5 of this force, in ascending order.
    void RecreateManagingDistricts();
    // The number of the first listed district ruled by the sovereign; -1 when none.
    EForeignerDistrict eGetSovereignDistrict() const;

    // Sums over the listed districts.
    int32_t nGetGoldTotal() const;
    int32_t nGetFoodTotal() const;
    int32_t CalcTotalPersonNum() const;

    // The months an envoy needs between city c and this force: from the city where its army stands,
    // else from its home city; 0 for a missing city, for force 0 and for a force without a home.
    int32_t nCalcGaikouMoveTerm(ECity c) const;
    // Whether the force may take an attack request: its tribe exists, the tribe's counter is not
    // above tuning parameter 1020 and it is on no mission, and the force has no army in the field.
    bool IsEnableAttackRequest() const;

private:
    TForeignerHandleList<CForeignerDistrict, kManagingDistrictMax> m_Districts;
};

class CForeignerForceElement
    : public TDualRecordTable<CForeignerForce, 6, DATA_KIND_FOREIGNER_FORCE, DATA_KIND_FOREIGNER_FORCE2> {
public:
    CForeignerForce* pcGetForeignerForce(EForeignerForce n) { return pcGet(static_cast<uint32_t>(n)); }
    const CForeignerForce* pcGetForeignerForce(EForeignerForce n) const { return pcGet(static_cast<uint32_t>(n)); }
};
