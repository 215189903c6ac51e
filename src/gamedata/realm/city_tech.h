// City techniques: the raw record, its handle with texts and house requirements, and the table of 37
// with its loaded count.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"
#include "gamedata/realm/house_design.h"

struct SCityTechSaveData : TRawRecord<216> {
    static constexpr uint32_t kNameBytes = 21;
    static constexpr SRawField kNumber = RawI8(0);
    static constexpr SRawBytes kName = RawBytes(1, kNameBytes);
    static constexpr SRawBytes kRuby = RawBytes(22, kNameBytes);
    static constexpr SRawArray kHouse = RawArray(RawI32(44), 3);       // required house kinds, -1 none
    static constexpr SRawArray kRequiredLv = RawArray(RawI32(56), 3);  // required level of each kind
    static constexpr SRawField kType = RawI8(68);
    static constexpr SRawBytes kExplain = RawBytes(69, 127);
    static constexpr SRawField kPriority = RawSignedBits(196, 23, 16);
    static constexpr SRawField kAlert = RawBits(196, 15, 15);
};
static_assert(sizeof(SCityTechSaveData) == 216);

using SCityTechInit = TRecordInit<SCityTechSaveData>;

class CCityTech : public TRawHandle<SCityTechSaveData, OBJECT_KIND_CITY_TECH> {
public:
    static constexpr int32_t kCityTechNum = 37;
    static constexpr int32_t kRequirementNum = 3;

    constexpr CCityTech() = default;

    // Both the name and the reading are non-empty.
    bool IsDataValid() const override;

    ECityTech eGetIndex() const { return static_cast<ECityTech>(m_pRecord->nGet<SCityTechSaveData::kNumber>()); }
    void SetIndex(ECityTech n) { m_pRecord->SetMinMax<SCityTechSaveData::kNumber, 0, kCityTechNum - 1>(n); }
    const char* strGetName() const;
    const char* strGetRuby() const;
    const char* strGetExplain() const;
    // Bounded copies into the 21-byte fields (at most 20 bytes and the terminator); null stores "".
    void SetName(const char* name);
    void SetRuby(const char* ruby);
    // Required kind n (0..2); 0 for n outside.
    EHouseDesignKind eGetHouse(uint32_t n) const {
        return static_cast<EHouseDesignKind>(m_pRecord->nGetAt<SCityTechSaveData::kHouse>(n));
    }
    // Required level n (0..2); 0 for n outside.
    int32_t nGetRequiredLv(int32_t n) const {
        return m_pRecord->nGetAt<SCityTechSaveData::kRequiredLv>(static_cast<uint32_t>(n));
    }
    // One of the three required kinds is kind.
    bool bNeedHouse(EHouseDesignKind kind) const;
    // The level paired with the first requirement of that kind; -1 when none matches.
    int32_t nGetRequiredLvByKind(EHouseDesignKind kind) const;
    int32_t nGetType() const { return m_pRecord->nGet<SCityTechSaveData::kType>(); }
    int32_t nGetPriority() const { return m_pRecord->nGet<SCityTechSaveData::kPriority>(); }
    bool IsAlertFlag() const { return m_pRecord->isSet<SCityTechSaveData::kAlert>(); }
};

inline constexpr SRawTableForm kCityTechTableForm{.eKind = DATA_KIND_CITY_TECH, .eCount = ERecordCount::LOADED, .bCapLink = true};

// Lookups are bound by the loaded count; Save and Load move the loaded records, the save image the
// whole capacity.
class CCityTechElement : public TRawTable<CCityTech, 37, kCityTechTableForm> {
public:
    CCityTech* pcGetCityTech(ECityTech n) { return pcGet(static_cast<uint32_t>(n)); }
    const CCityTech* pcGetCityTech(ECityTech n) const { return pcGet(static_cast<uint32_t>(n)); }
};

using SCityTechElementBackup = CCityTechElement::SBackup;
static_assert(sizeof(SCityTechElementBackup) == 7992);
