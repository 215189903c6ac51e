// Reminiscence entries: the raw record, its handle with the event's fields and the ruled-city flags,
// and the table of 120.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SKaisouDataSaveData : TRawRecord<232> {
    static constexpr uint32_t kCityNum = 40;
    static constexpr uint32_t kTextNum = 3;
    static constexpr uint32_t kTextBytes = 13;
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 23);  // stays with the slot
    static constexpr SRawField kKind = RawSignedBits(0, 22, 15);    // -1: the slot is free
    static constexpr SRawField kTurn = RawI16(4);
    static constexpr SRawField kForce = RawSignedBits(4, 15, 9);
    static constexpr SRawArray kShihaiCity = RawArray(RawI32(8), kCityNum);  // 1: the player's force held it
    static constexpr SRawField kCity = RawSignedBits(168, 31, 25);
    static constexpr SRawField kPerson = RawSignedBits(168, 24, 13);
    static constexpr SRawField kUserKanyo = RawBits(168, 12, 12);  // the player was involved
    static constexpr SRawField kValue = RawI16(172);
    static constexpr SRawBytes kText = RawBytes(174, kTextNum * kTextBytes);  // three texts side by side
};
static_assert(sizeof(SKaisouDataSaveData) == 232);

using SKaisouDataInit = TRecordInit<SKaisouDataSaveData>;

class CKaisouData : public TRawHandle<SKaisouDataSaveData, OBJECT_KIND_KAISOU_DATA> {
public:
    static constexpr int32_t kKaisouDataNum = 120;

    constexpr CKaisouData() = default;

    // The kind field is not -1.
    bool IsDataValid() const override { return eGetKind() != -1; }

    EKaisouData eGetIndex() const { return static_cast<EKaisouData>(m_pRecord->nGet<SKaisouDataSaveData::kNumber>()); }
    EKaisouDataKind eGetKind() const {
        return static_cast<EKaisouDataKind>(m_pRecord->nGet<SKaisouDataSaveData::kKind>());
    }
    int32_t nGetTurn() const { return m_pRecord->nGet<SKaisouDataSaveData::kTurn>(); }
    EForce eGetForce() const { return static_cast<EForce>(m_pRecord->nGet<SKaisouDataSaveData::kForce>()); }
    ECity eGetCity() const { return static_cast<ECity>(m_pRecord->nGet<SKaisouDataSaveData::kCity>()); }
    EPerson eGetPerson() const { return static_cast<EPerson>(m_pRecord->nGet<SKaisouDataSaveData::kPerson>()); }
    bool IsUserKanyo() const { return m_pRecord->isSet<SKaisouDataSaveData::kUserKanyo>(); }
    int32_t nGetValue() const { return m_pRecord->nGet<SKaisouDataSaveData::kValue>(); }
    // Text i (0..2); the empty text for i of 3 or more.
    const char* strGetText(uint32_t i) const;

    // Setters: -1 is stored as it is, other values clamped (kind 0..99, force and city 0..39, officer
    // 0..1499); turn and value keep the low 16 bits of the value held to at least 0. The entry number
    // is never changed.
    void SetKind(EKaisouDataKind kind) { m_pRecord->SetMinMaxKeepNone<SKaisouDataSaveData::kKind, 0, 99>(kind); }
    void SetTurn(int32_t turn) { m_pRecord->Set<SKaisouDataSaveData::kTurn>(turn < 0 ? 0 : turn); }
    void SetForce(EForce f) { m_pRecord->SetMinMaxKeepNone<SKaisouDataSaveData::kForce, 0, 39>(f); }
    void SetCity(ECity c) { m_pRecord->SetMinMaxKeepNone<SKaisouDataSaveData::kCity, 0, 39>(c); }
    void SetPerson(EPerson p) { m_pRecord->SetMinMaxKeepNone<SKaisouDataSaveData::kPerson, 0, 1499>(p); }
    void SetUserKanyo(bool on) { m_pRecord->Set<SKaisouDataSaveData::kUserKanyo>(on ? 1 : 0); }
    void SetValue(int32_t value) { m_pRecord->Set<SKaisouDataSaveData::kValue>(value < 0 ? 0 : value); }
    // Copies at most 12 bytes of text and a terminator into text field i (0..2); a null text or an i
    // of 3 or more changes nothing.
    void SetText(uint32_t i, const char* text);

    // Ruled-city flag c: stores 1 for any non-zero on, else 0; c of 40 or more changes nothing.
    void SetShihaiCities(uint32_t c, int32_t on) {
        m_pRecord->SetAt<SKaisouDataSaveData::kShihaiCity>(c, on != 0 ? 1 : 0);
    }
    // All 40 ruled-city flags to 0.
    void ClearShihaiCities();
    // Ruled-city flag c; 0 for c of 40 or more.
    int32_t IsGetShihaiCities(uint32_t c) const { return m_pRecord->nGetAt<SKaisouDataSaveData::kShihaiCity>(c); }
};

inline constexpr SRawTableForm kKaisouDataTableForm{.eKind = DATA_KIND_KAISOU_DATA};

class CKaisouDataElement : public TRawTable<CKaisouData, 120, kKaisouDataTableForm> {
public:
    CKaisouData* pcGetKaisouData(EKaisouData n) { return pcGet(static_cast<uint32_t>(n)); }
    const CKaisouData* pcGetKaisouData(EKaisouData n) const { return pcGet(static_cast<uint32_t>(n)); }

    // Clears the user-involvement flag of all 120 entries.
    void ClearAllUserKanyo();
};

using SKaisouDataElementBackup = CKaisouDataElement::SBackup;
static_assert(sizeof(SKaisouDataElementBackup) == 27840);

// Clears the user-involvement flag of every reminiscence entry of the game data.
void ClearAllUserKanyo();
