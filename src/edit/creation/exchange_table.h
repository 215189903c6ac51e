// The storage the exchange tables of officers and items share: N entries, each a record with the
// made-slot link word and the biography of its kind, made on request from an allocator and numbered by
// entry; the current stream form of an entry (record, link word, biography) and the copies between an
// entry and a made object of the game.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>

#include "core/file/game_file.h"
#include "core/memory/memory_allocator_if.h"
#include "gamedata/made_slot.h"

// Reads count bytes to dst; false for an error or fewer bytes.
inline bool bReadWholeFromFile(CFile& file, void* dst, uint32_t count)
{
    uint32_t got = 0;
    return file.bRead(dst, count, &got) && got == count;
}
inline bool bWriteWholeToFile(CFile& file, const void* src, uint32_t count)
{
    uint32_t put = 0;
    return file.bWrite(src, count, &put) && put == count;
}

// THandle is bound by THandle::Initialize(TInit{record, link, biography}) and emptied by Invalidate;
// TRecord has its number field kNumber; TBiography its text kText.
template <class THandle, class TInit, class TRecord, class TBiography, uint32_t N, void (THandle::*Invalidate)()>
class TExchangeTable {
public:
    static constexpr uint32_t kEntryNum = N;
    static constexpr uint32_t kStreamBytes = sizeof(TRecord) + sizeof(SMadeSlotSaveData) + sizeof(TBiography);
    // The biography's own number: its top 9 bits.
    static constexpr SRawField kBiographyNumber = RawBits(0, 31, 23);

    // Makes the N empty entries from heap (tag 40); false, the table absent, when heap is null, the
    // table exists already or an allocation fails.
    bool bCreate(ovra::IMemoryAllocator* heap)
    {
        if (heap == nullptr || isCreated()) {
            return false;
        }
        const ovra::S_MEM_ALLOC_INFO info = ovra::MakeAllocInfo(ovra::kAllocTagGame);
        void* handles = heap->Alloc(N * sizeof(THandle), info);
        void* records = heap->Alloc(N * sizeof(TRecord), info);
        void* links = heap->Alloc(N * sizeof(SMadeSlotSaveData), info);
        void* biographies = heap->Alloc(N * sizeof(TBiography), info);
        if (handles == nullptr || records == nullptr || links == nullptr || biographies == nullptr) {
            heap->Free(biographies);
            heap->Free(links);
            heap->Free(records);
            heap->Free(handles);
            return false;
        }
        m_pcHandles = static_cast<THandle*>(handles);
        m_pRecords = static_cast<TRecord*>(records);
        m_pLinks = static_cast<SMadeSlotSaveData*>(links);
        m_pBiographies = static_cast<TBiography*>(biographies);
        for (uint32_t n = 0; n < N; ++n) {
            new (&m_pcHandles[n]) THandle();
            std::memset(m_pRecords[n].aby, 0, sizeof(TRecord));
            std::memset(m_pLinks[n].aby, 0, sizeof(SMadeSlotSaveData));
            std::memset(m_pBiographies[n].aby, 0, sizeof(TBiography));
            SetNumbers(n);
            m_pcHandles[n].Initialize(TInit{&m_pRecords[n], &m_pLinks[n], &m_pBiographies[n]});
            (m_pcHandles[n].*Invalidate)();
        }
        return true;
    }
    // Frees the biographies, link words, records and handles; nothing without heap.
    void Delete(ovra::IMemoryAllocator* heap)
    {
        if (heap == nullptr) {
            return;
        }
        FreeArray(heap, m_pBiographies);
        FreeArray(heap, m_pLinks);
        FreeArray(heap, m_pRecords);
        if (m_pcHandles != nullptr) {
            for (uint32_t n = 0; n < N; ++n) {
                m_pcHandles[n].~THandle();
            }
        }
        FreeArray(heap, m_pcHandles);
    }
    bool isCreated() const { return m_pcHandles != nullptr; }

    THandle* pcGet(uint32_t n) { return m_pcHandles != nullptr && n < N ? &m_pcHandles[n] : nullptr; }
    void Clear()
    {
        for (uint32_t n = 0; m_pcHandles != nullptr && n < N; ++n) {
            (m_pcHandles[n].*Invalidate)();
        }
    }
    // The first entry not in use; -1 without a table or when all are.
    int32_t nGetEmpty() const
    {
        for (uint32_t n = 0; m_pcHandles != nullptr && n < N; ++n) {
            if (!m_pcHandles[n].IsDataValid()) {
                return static_cast<int32_t>(n);
            }
        }
        return -1;
    }

    // toExchange nonzero: record, link word and biography text into entry n, which keeps its
    // numbers; zero: the other way, the game's record and link keeping theirs. A missing biography
    // gives an empty text and takes none. Nothing without a table, for n of N or more, or without
    // the record or link.
    void Copy(uint32_t n, TRecord* record, SMadeSlotSaveData* link, TBiography* biography, int32_t toExchange)
    {
        if (m_pRecords == nullptr || n >= N || record == nullptr || link == nullptr) {
            return;
        }
        uint8_t* entryText = m_pBiographies[n].template pbyGet<TBiography::kText>();
        uint8_t* gameText = biography != nullptr ? biography->template pbyGet<TBiography::kText>() : nullptr;
        constexpr uint32_t kText = TBiography::kText.uiLength;
        if (toExchange != 0) {
            std::memcpy(m_pRecords[n].aby, record->aby, sizeof(TRecord));
            std::memcpy(m_pLinks[n].aby, link->aby, sizeof(SMadeSlotSaveData));
            if (gameText != nullptr) {
                std::memcpy(entryText, gameText, kText);
            } else {
                std::memset(entryText, 0, kText);
            }
            SetNumbers(n);
            return;
        }
        const int32_t number = record->template nGet<TRecord::kNumber>();
        const int32_t index = link->template nGet<SMadeSlotSaveData::kIndex>();
        std::memcpy(record->aby, m_pRecords[n].aby, sizeof(TRecord));
        record->template Set<TRecord::kNumber>(number);
        std::memcpy(link->aby, m_pLinks[n].aby, sizeof(SMadeSlotSaveData));
        link->template Set<SMadeSlotSaveData::kIndex>(index);
        if (gameText != nullptr) {
            std::memcpy(gameText, entryText, kText);
        }
    }

    // The current stream form of entry n: record, link word, biography. False for n of N or more or
    // without a table; a short write reports false; a short read empties the entry (numbers kept).
    bool bSave(CFile& file, uint32_t n) const
    {
        return m_pRecords != nullptr && n < N && bWriteWholeToFile(file, m_pRecords[n].aby, sizeof(TRecord)) &&
               bWriteWholeToFile(file, m_pLinks[n].aby, sizeof(SMadeSlotSaveData)) &&
               bWriteWholeToFile(file, m_pBiographies[n].aby, sizeof(TBiography));
    }
    bool bLoad(CFile& file, uint32_t n)
    {
        if (m_pRecords == nullptr || n >= N) {
            return false;
        }
        return bReadWholeFromFile(file, m_pRecords[n].aby, sizeof(TRecord)) ? bLoadTail(file, n) : bFailRead(n);
    }
    // The link word and biography of entry n, then its numbers; a short read empties the entry.
    bool bLoadTail(CFile& file, uint32_t n)
    {
        if (!bReadWholeFromFile(file, m_pLinks[n].aby, sizeof(SMadeSlotSaveData)) ||
            !bReadWholeFromFile(file, m_pBiographies[n].aby, sizeof(TBiography))) {
            return bFailRead(n);
        }
        SetNumbers(n);
        return true;
    }
    bool bFailRead(uint32_t n)
    {
        (m_pcHandles[n].*Invalidate)();
        SetNumbers(n);
        return false;
    }
    void SetNumbers(uint32_t n)
    {
        m_pRecords[n].template Set<TRecord::kNumber>(static_cast<int32_t>(n));
        m_pLinks[n].template Set<SMadeSlotSaveData::kIndex>(static_cast<int32_t>(n));
        SetRawField(m_pBiographies[n].aby, kBiographyNumber, static_cast<int32_t>(n));
    }

    TRecord* pGetRecord(uint32_t n) { return m_pRecords != nullptr && n < N ? &m_pRecords[n] : nullptr; }
    SMadeSlotSaveData* pGetLink(uint32_t n) { return m_pLinks != nullptr && n < N ? &m_pLinks[n] : nullptr; }
    TBiography* pGetBiography(uint32_t n) { return m_pBiographies != nullptr && n < N ? &m_pBiographies[n] : nullptr; }

private:
    template <class T>
    static void FreeArray(ovra::IMemoryAllocator* heap, T*& array)
    {
        if (array != nullptr) {
            heap->Free(array);
            array = nullptr;
        }
    }

    THandle* m_pcHandles = nullptr;
    TRecord* m_pRecords = nullptr;
    SMadeSlotSaveData* m_pLinks = nullptr;
    TBiography* m_pBiographies = nullptr;
};
