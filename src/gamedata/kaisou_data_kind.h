// Reminiscence kinds: the raw record, its handle with the kind's limit and flags, and the table of 100.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SKaisouDataKindSaveData : TRawRecord<52> {
    static constexpr SRawField kNumber = RawI8(0);
    static constexpr SRawBytes kName = RawBytes(1, 27);
    static constexpr SRawField kMaxNum = RawSignedBits(28, 31, 26);        // entries of the kind held at once
    static constexpr SRawField kReplace = RawBits(28, 25, 25);             // read when an entry is registered
    static constexpr SRawField kImportantOnly = RawBits(28, 24, 24);       // read when an entry is registered
    static constexpr SRawField kPlayback = RawBits(28, 23, 23);            // read by the playback
    static constexpr SRawField kPoints = RawSignedBits(28, 22, 13);        // the reminiscence's score
    static constexpr SRawField kPresentation = RawSignedBits(28, 12, 4);   // read by the playback, -1 none
};
static_assert(sizeof(SKaisouDataKindSaveData) == 52);

using SKaisouDataKindInit = TRecordInit<SKaisouDataKindSaveData>;

class CKaisouDataKind : public TRawHandle<SKaisouDataKindSaveData, OBJECT_KIND_KAISOU_DATA_KIND> {
public:
    static constexpr int32_t kKaisouDataKindNum = 100;

    constexpr CKaisouDataKind() = default;

    // The name is not empty.
    bool IsDataValid() const override;

    EKaisouDataKind eGetIndex() const {
        return static_cast<EKaisouDataKind>(m_pRecord->nGet<SKaisouDataKindSaveData::kNumber>());
    }
    // What sort of moment the kind records (the byte its number is kept in).
    int32_t nGetCategory() const { return m_pRecord->nGet<SKaisouDataKindSaveData::kNumber>(); }
    const char* strGetName() const;
    int32_t nGetMaxNum() const { return m_pRecord->nGet<SKaisouDataKindSaveData::kMaxNum>(); }
    bool IsReplace() const { return m_pRecord->isSet<SKaisouDataKindSaveData::kReplace>(); }
    bool IsImportantOnly() const { return m_pRecord->isSet<SKaisouDataKindSaveData::kImportantOnly>(); }
    bool IsPlayback() const { return m_pRecord->isSet<SKaisouDataKindSaveData::kPlayback>(); }
    int32_t nGetPresentation() const { return m_pRecord->nGet<SKaisouDataKindSaveData::kPresentation>(); }
    int32_t nGetPoints() const { return m_pRecord->nGet<SKaisouDataKindSaveData::kPoints>(); }
};

inline constexpr SRawTableForm kKaisouDataKindTableForm{.eKind = DATA_KIND_KAISOU_DATA_KIND};

class CKaisouDataKindElement : public TRawTable<CKaisouDataKind, 100, kKaisouDataKindTableForm> {
public:
    CKaisouDataKind* pcGetKaisouDataKind(EKaisouDataKind n) { return pcGet(static_cast<uint32_t>(n)); }
    const CKaisouDataKind* pcGetKaisouDataKind(EKaisouDataKind n) const { return pcGet(static_cast<uint32_t>(n)); }
};

using SKaisouDataKindElementBackup = CKaisouDataKindElement::SBackup;
static_assert(sizeof(SKaisouDataKindElementBackup) == 5200);
