// The made-data slots that the made officers and the made items share: the slot link word, the slot
// handle (the record and biography that belong to the slot, and the reference) and the slot table
// (the free-slot search, the initialisation and the link words' blocks through files and buffers).
// Each kind names its types, tables and numbers in a kind class and instantiates both templates in its
// own source file; every other file sees them as explicitly instantiated.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/file/game_file.h"
#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

// The slot link word: the slot index, an 11-bit reference (all ones: none) and ten bits no one reads.
struct SMadeSlotSaveData : TRawRecord<4> {
    static constexpr SRawField kIndex = RawSignedBits(0, 31, 21);
    static constexpr SRawField kReference = RawBits(0, 20, 10);
    static constexpr int32_t kReferenceNone = 0x7FF;
};
static_assert(sizeof(SMadeSlotSaveData) == 4);

// The handle of slot s: record kFirstData + s of the kind's data table and biography s belong to it.
// TKind gives TData and TBiography (the handle types), kObjectKind, kFirstData, and the look-ups
// pcGetData(n) and pcGetBiography(n) (null outside their tables).
template <class TKind>
class TMadeSlot : public TRawHandle<SMadeSlotSaveData, TKind::kObjectKind> {
    using S = SMadeSlotSaveData;

public:
    using TData = typename TKind::TData;
    using TBiography = typename TKind::TBiography;

    constexpr TMadeSlot() = default;

    int32_t nGetIndex() const { return this->m_pRecord->template nGet<S::kIndex>(); }
    // The biography text, or the empty string without a valid biography.
    const char* strGetBiography() const;
    // Whether the slot's record is in use (holds a name); false without that record.
    bool IsDataValid() const override;

protected:
    // The slot's record and biography; null outside their tables.
    TData* pcGetSlotData() const;
    TBiography* pcGetSlotBiography() const;
    // The reference read unsigned, -1 for none; stored as given.
    int32_t nGetSlotReference() const;
    void SetSlotReference(int32_t n) { this->m_pRecord->template Set<S::kReference>(n); }
    // Reference none and the biography emptied.
    void InvalidateSlot();
};

// Made slots hold no scenario data and take no part in the save stream or the save image; their
// link words travel in the made data of their own.
inline constexpr SRawTableForm kMadeSlotTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

// N slot handles over N link words, of which slots 0..UsedSlots-1 hold made data.
template <class THandle, uint32_t N, uint32_t UsedSlots>
class TMadeSlotTable : public TRawTable<THandle, N, kMadeSlotTableForm> {
    static_assert(UsedSlots <= N);

public:
    static constexpr uint32_t kUsedSlots = UsedSlots;

    // Every link word gets its slot index and reference none (bits 9..0 kept), then the handles bind.
    void Initialize() override;

    // The link words to or from a file of their own; false when the file moves fewer bytes. A short
    // read changes nothing.
    bool Save(CFile& file) const;
    bool Load(CFile& file);
    using TRawTable<THandle, N, kMadeSlotTableForm>::Load;
    using TRawTable<THandle, N, kMadeSlotTableForm>::Save;

    // The link words' block of the made data, unscrambled, to or from a byte buffer; each returns the
    // bytes moved (the whole array), 0 for a null buffer. The caller has checked that the buffer holds
    // the block.
    uint32_t SaveSaveDataToMemory(uint8_t* out) const;
    uint32_t LoadSaveDataFromMemory(const uint8_t* in);

protected:
    // The first used slot without valid data; null when every one is in use.
    THandle* pcGetEmptySlot();
    // How many used slots hold valid data.
    uint32_t unGetValidSlotNum() const;
};

template <class TKind>
const char* TMadeSlot<TKind>::strGetBiography() const {
    const TBiography* biography = pcGetSlotBiography();
    if (biography == nullptr || !biography->IsDataValid()) {
        return "";
    }
    return biography->strGetText();
}

template <class TKind>
bool TMadeSlot<TKind>::IsDataValid() const {
    const TData* data = pcGetSlotData();
    return data != nullptr && data->IsDataValid();
}

template <class TKind>
typename TMadeSlot<TKind>::TData* TMadeSlot<TKind>::pcGetSlotData() const {
    return TKind::pcGetData(TKind::kFirstData + nGetIndex());
}

template <class TKind>
typename TMadeSlot<TKind>::TBiography* TMadeSlot<TKind>::pcGetSlotBiography() const {
    return TKind::pcGetBiography(nGetIndex());
}

template <class TKind>
int32_t TMadeSlot<TKind>::nGetSlotReference() const {
    const int32_t reference = this->m_pRecord->template nGet<S::kReference>();
    return reference == S::kReferenceNone ? -1 : reference;
}

template <class TKind>
void TMadeSlot<TKind>::InvalidateSlot() {
    SetSlotReference(S::kReferenceNone);
    if (TBiography* biography = pcGetSlotBiography()) {
        biography->Clear();
    }
}

template <class THandle, uint32_t N, uint32_t UsedSlots>
void TMadeSlotTable<THandle, N, UsedSlots>::Initialize() {
    for (uint32_t i = 0; i < N; ++i) {
        this->m_aRecord[i].template Set<SMadeSlotSaveData::kIndex>(static_cast<int32_t>(i));
        this->m_aRecord[i].template Set<SMadeSlotSaveData::kReference>(SMadeSlotSaveData::kReferenceNone);
    }
    this->Bind();
}

template <class THandle, uint32_t N, uint32_t UsedSlots>
bool TMadeSlotTable<THandle, N, UsedSlots>::Save(CFile& file) const {
    uint32_t written = 0;
    return file.bWrite(this->pbyGetRecordBytes(), this->kArrayBytes, &written) && written == this->kArrayBytes;
}

template <class THandle, uint32_t N, uint32_t UsedSlots>
bool TMadeSlotTable<THandle, N, UsedSlots>::Load(CFile& file) {
    uint8_t block[N * sizeof(SMadeSlotSaveData)];
    uint32_t read = 0;
    if (!file.bRead(block, sizeof(block), &read) || read != sizeof(block)) {
        return false;
    }
    std::memcpy(this->pbyGetRecordBytes(), block, sizeof(block));
    return true;
}

template <class THandle, uint32_t N, uint32_t UsedSlots>
uint32_t TMadeSlotTable<THandle, N, UsedSlots>::SaveSaveDataToMemory(uint8_t* out) const {
    if (out == nullptr) {
        return 0;
    }
    std::memmove(out, this->pbyGetRecordBytes(), this->kArrayBytes);
    return this->kArrayBytes;
}

template <class THandle, uint32_t N, uint32_t UsedSlots>
uint32_t TMadeSlotTable<THandle, N, UsedSlots>::LoadSaveDataFromMemory(const uint8_t* in) {
    if (in == nullptr) {
        return 0;
    }
    std::memmove(this->pbyGetRecordBytes(), in, this->kArrayBytes);
    return this->kArrayBytes;
}

template <class THandle, uint32_t N, uint32_t UsedSlots>
THandle* TMadeSlotTable<THandle, N, UsedSlots>::pcGetEmptySlot() {
    for (uint32_t i = 0; i < UsedSlots; ++i) {
        if (!this->m_aHandle[i].IsDataValid()) {
            return &this->m_aHandle[i];
        }
    }
    return nullptr;
}

template <class THandle, uint32_t N, uint32_t UsedSlots>
uint32_t TMadeSlotTable<THandle, N, UsedSlots>::unGetValidSlotNum() const {
    uint32_t valid = 0;
    for (uint32_t i = 0; i < UsedSlots; ++i) {
        valid += this->m_aHandle[i].IsDataValid() ? 1u : 0u;
    }
    return valid;
}
