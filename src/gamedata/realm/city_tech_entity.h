// City-technique entities (the techniques held by each city's 12 slots): the raw entity record, the
// entity handle with its two monthly work members, and the table of 480 with its loaded count.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

class CCityTech;

struct SCityTechEntitySaveData : TRawRecord<20> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 20);  // the city is this number / 12
    static constexpr SRawField kCityTech = RawSignedBits(0, 19, 12);  // -1: none
};
static_assert(sizeof(SCityTechEntitySaveData) == 20);

using SCityTechEntityInit = TRecordInit<SCityTechEntitySaveData>;

class CCityTechEntity : public TRawHandle<SCityTechEntitySaveData, OBJECT_KIND_CITY_TECH_ENTITY> {
public:
    static constexpr int32_t kEntityNum = 480;
    static constexpr int32_t kSlotPerCity = 12;

    constexpr CCityTechEntity() = default;

    // Binds the record and resets the work members.
    void Initialize(const SCityTechEntityInit& init) {
        TRawHandle::Initialize(init);
        ResetChange();
    }

    // The base's answer (always true) stays for const handles; a non-const handle answers whether the
    // held technique, read as an unsigned byte, is a technique number (below 37).
    using CObject::IsDataValid;
    virtual bool IsDataValid();

    ECityTechEntity eGetIndex() const {
        return static_cast<ECityTechEntity>(m_pRecord->nGet<SCityTechEntitySaveData::kNumber>());
    }
    ECityTech eGetCityTech() const { return static_cast<ECityTech>(m_pRecord->nGet<SCityTechEntitySaveData::kCityTech>()); }
    // Stores -1 as it is, any other technique clamped to 0..36.
    void SetCityTech(ECityTech tech) { m_pRecord->SetMinMaxKeepNone<SCityTechEntitySaveData::kCityTech, 0, 36>(tech); }
    // The held technique's record, null when it does not exist.
    const CCityTech* pcGetCityTech() const;
    // Texts of the held technique; the empty string when it does not exist.
    const char* strGetName() const;
    const char* strGetRuby() const;
    const char* strGetExplain() const;
    // Entity number / 12 when that is below 40, else -1.
    ECity eGetCity() const;
    // The held technique's alert flag; false when it does not exist.
    bool IsAlertFlag() const;

    // What changed this month (derived data, never saved): the status a technique reached, -1 for
    // none, and whether it changed.
    int32_t nGetChangeStatus() const { return m_nChangeStatus; }
    int32_t nGetChangeFlag() const { return m_nChangeFlag; }
    void SetChange(int32_t status, int32_t flag) {
        m_nChangeStatus = status;
        m_nChangeFlag = flag;
    }
    // Status -1, flag 0.
    void ResetChange() { SetChange(-1, 0); }

private:
    int32_t m_nChangeStatus = 0;
    int32_t m_nChangeFlag = 0;
};

inline constexpr SRawTableForm kCityTechEntityTableForm{.eKind = DATA_KIND_CITY_TECH_ENTITY,
                                                         .eCount = ERecordCount::LOADED, .bCapLink = true};

// Lookups are bound by the loaded count; Save and Load move the loaded records, the save image the
// whole capacity.
class CCityTechEntityElement : public TRawTable<CCityTechEntity, 480, kCityTechEntityTableForm> {
public:
    CCityTechEntity* pcGetCityTechEntity(ECityTechEntity n) { return pcGet(static_cast<uint32_t>(n)); }
    const CCityTechEntity* pcGetCityTechEntity(ECityTechEntity n) const { return pcGet(static_cast<uint32_t>(n)); }

    // The monthly step: every slot of the capacity forgets what changed last month.
    void TurnOperation() override { ResetAllChange(); }

    // Resets the work members of every slot of the capacity, loaded or not.
    void ResetAllChange() {
        for (CCityTechEntity& entity : m_aHandle) {
            entity.ResetChange();
        }
    }
};

using SCityTechEntityElementBackup = CCityTechEntityElement::SBackup;
static_assert(sizeof(SCityTechEntityElementBackup) == 9600);
