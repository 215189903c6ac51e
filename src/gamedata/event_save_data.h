// Event save data: the one raw record of the historical-event system's done flags and counters, its
// handle and its table; loaded from the scenario and saved with the game.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SEventSaveData : TRawRecord<1016> {
    static constexpr SRawArray kIdentify = RawArray(RawU32(0), 200);  // done flags of events 0..199
    static constexpr SRawArray kFlag = RawArray(RawI32(800), 50);     // counters 0..49
    static constexpr SRawBytes kReserved = RawBytes(1000, 16);
};
static_assert(sizeof(SEventSaveData) == 1016);

class CEventSaveData : public TRawHandle<SEventSaveData, OBJECT_KIND_EVENT_SAVE_DATA> {
public:
    static constexpr uint32_t kIdentifyNum = 200;
    static constexpr uint32_t kFlagNum = 50;

    // The done flag of event id; 0 for an id of 200 or more.
    int32_t IsGetIdentify(uint32_t id) const { return m_pRecord->nGetAt<SEventSaveData::kIdentify>(id); }
    // The done flag := 1 when on is non-zero, else 0; nothing for an id of 200 or more.
    void SetIdentify(uint32_t id, int32_t on) const { m_pRecord->SetAt<SEventSaveData::kIdentify>(id, on != 0 ? 1 : 0); }
    // Counter i; 0 for i outside 0..49.
    int32_t nGetFlag(int32_t i) const { return m_pRecord->nGetAt<SEventSaveData::kFlag>(static_cast<uint32_t>(i)); }
    // Counter i := value held to 0..2,147,483,647; nothing for i outside 0..49.
    void SetFlag(int32_t i, int32_t value) const {
        m_pRecord->SetMinMaxAt<SEventSaveData::kFlag, 0, INT32_MAX>(static_cast<uint32_t>(i), value);
    }
};

inline constexpr SRawTableForm kEventSaveDataTableForm{.eKind = DATA_KIND_EVENT_SAVE_DATA, .bCapLink = true};

class CEventSaveDataElement : public TRawTable<CEventSaveData, 1, kEventSaveDataTableForm> {
public:
    // The handle for n = 0, null otherwise.
    CEventSaveData* pcGetEventSaveData(EEventSaveData n) { return pcGet(static_cast<uint32_t>(n)); }
    const CEventSaveData* pcGetEventSaveData(EEventSaveData n) const { return pcGet(static_cast<uint32_t>(n)); }
};
