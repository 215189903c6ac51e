// The generic record table: handles bound to a big-endian record array, an optional loaded count,
// bounded lookups, backups and the table's scrambled block of the save image.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/lowlib/raw_field.h"
#include "gamedata/element.h"
#include "gamedata/image_piece.h"
#include "gamedata/object.h"

// The init record that binds a handle: the address of its raw record.
template <class TRecord>
struct TRecordInit {
    TRecord* pRecord;
};

// A handle over one raw record: the record pointer after the virtual-table link. Handles that keep
// work data reset it in an Initialize of their own that also calls this one.
template <class TRecord, class TInit = TRecordInit<TRecord>>
class TRecordObject : public CObject {
public:
    using SRecord = TRecord;

    constexpr TRecordObject() = default;

    // Stores the record pointer; nothing else.
    void Initialize(const TInit& init) { m_pRecord = init.pRecord; }

    // The raw record, for the few readers that take its fields directly; null while unbound.
    TRecord* pGetRecord() { return m_pRecord; }
    const TRecord* pGetRecord() const { return m_pRecord; }

protected:
    TRecord* m_pRecord = nullptr;
};

// The handle when it exists and is bound to its record; null otherwise (a game-data object other
// than the global one leaves the global handles unbound).
template <class THandle>
THandle* pcBound(THandle* handle) {
    return handle != nullptr && handle->pGetRecord() != nullptr ? handle : nullptr;
}

// The handle when it is bound and its record is in use (IsDataValid); null otherwise.
template <class THandle>
THandle* pcValid(THandle* handle) {
    handle = pcBound(handle);
    return handle != nullptr && handle->IsDataValid() ? handle : nullptr;
}

// An image of a whole record array (the backup records of the tables).
template <class TRecord, uint32_t N>
struct TRecordArrayImage {
    TRecord aRecord[N];
};

// Whether the number of usable records is the capacity or the count loaded from the scenario file.
enum class ERecordCount { FIXED, LOADED };

// A table of N handles of type THandle over N raw records of type TRecord, in that order, followed
// for a LOADED table by the loaded-count word. Lookups compare the index unsigned against the bound:
// the capacity, lowered to Addressable for the few tables with a smaller fixed bound, and for a LOADED
// table to the loaded count. The records start zeroed, or with the record type's own default values.
// Derived tables add the lookup under the kind's name and the scenario and save-file operations.
template <class THandle, class TRecord, uint32_t N, ERecordCount Count = ERecordCount::FIXED,
          uint32_t Addressable = N, class TInit = TRecordInit<TRecord>>
class TRecordTable : public CElement {
    static_assert(N > 0 && Addressable <= N, "bound past the capacity");
    static_assert(std::is_trivially_copyable_v<TRecord> && alignof(TRecord) == 1,
                  "a raw record is a plain block of bytes");
    static_assert(std::is_base_of_v<CObject, THandle>, "a handle derives from CObject");

    static constexpr bool kLoaded = Count == ERecordCount::LOADED;
    struct SNoCount {};

public:
    static constexpr uint32_t kCapacity = N;
    static constexpr uint32_t kRecordBytes = sizeof(TRecord);
    static constexpr uint32_t kArrayBytes = N * kRecordBytes;
    using SBackup = TRecordArrayImage<TRecord, N>;
    static_assert(sizeof(SBackup) == kArrayBytes, "the backup image is the record array byte for byte");

    constexpr TRecordTable() : m_aHandle{}, m_aRecord{}, m_Count{} {}

    // Binds every handle to its record.
    void Initialize() override { Bind(); }
    // Most tables have no monthly work.
    void TurnOperation() override {}

    // Handle i to record i, for every slot; repeatable, never moves or clears a record.
    void Bind() {
        for (uint32_t i = 0; i < N; ++i) {
            m_aHandle[i].Initialize(TInit{&m_aRecord[i]});
        }
    }

    // The handle of slot n; null when n, taken unsigned, is at or past the bound (so -1 gives null).
    THandle* pcGet(uint32_t n) { return n < uiGetBound() ? &m_aHandle[n] : nullptr; }
    const THandle* pcGet(uint32_t n) const { return n < uiGetBound() ? &m_aHandle[n] : nullptr; }

    uint32_t uiGetBound() const {
        if constexpr (kLoaded) {
            return FuncMin(Addressable, static_cast<uint32_t>(m_Count));
        } else {
            return Addressable;
        }
    }

    int32_t nGetLoadedCount() const
        requires(kLoaded)
    {
        return m_Count;
    }
    // Stores count held to 0..capacity.
    void SetLoadedCount(int32_t count)
        requires(kLoaded)
    {
        m_Count = FuncMinMax(0, count, static_cast<int32_t>(N));
    }
    // The count of whole records in a scenario link of bytes bytes, held to the capacity.
    void SetLoadedCountFromBytes(uint32_t bytes)
        requires(kLoaded)
    {
        m_Count = static_cast<int32_t>(FuncMin(bytes / kRecordBytes, N));
    }

    // Bytes of the table's block in the save image: the loaded records, or the whole array.
    uint32_t uiGetImageBytes() const {
        if constexpr (kLoaded) {
            return static_cast<uint32_t>(m_Count) * kRecordBytes;
        } else {
            return kArrayBytes;
        }
    }

    // The record array as bytes (kArrayBytes of them), for scenario reads and save-file pieces.
    uint8_t* pbyGetRecordBytes() { return reinterpret_cast<uint8_t*>(m_aRecord); }
    const uint8_t* pbyGetRecordBytes() const { return reinterpret_cast<const uint8_t*>(m_aRecord); }
    // The raw record of slot n within the capacity, else null.
    TRecord* pGetRecord(uint32_t n) { return n < N ? &m_aRecord[n] : nullptr; }
    const TRecord* pGetRecord(uint32_t n) const { return n < N ? &m_aRecord[n] : nullptr; }

    // Copies the whole record array to or from a backup; a null backup does nothing.
    void Backup(SBackup* out) const {
        if (out != nullptr) {
            std::memcpy(out->aRecord, m_aRecord, kArrayBytes);
        }
    }
    void Restore(const SBackup* in) {
        if (in != nullptr) {
            std::memcpy(m_aRecord, in->aRecord, kArrayBytes);
        }
    }

    // The table's block of the save image: copies uiGetImageBytes() record bytes to out and scrambles
    // the copy there (the records are not changed); returns the block's size, 0 for a null out.
    uint32_t SaveSaveDataToMemory(uint8_t* out) const {
        return uiSaveImagePiece(out, m_aRecord, uiGetImageBytes());
    }
    // Copies the block from in over the records and unscrambles it there; in is not changed. Returns
    // the block's size, 0 for a null in. The caller has checked that in holds the block.
    uint32_t LoadSaveDataFromMemory(const uint8_t* in) {
        return uiLoadImagePiece(m_aRecord, in, uiGetImageBytes());
    }

    // The first slot below the bound whose field F holds -1 (a free slot), or -1 when none is free.
    template <SRawField F>
    int32_t nFindFreeSlot() const {
        const uint32_t bound = uiGetBound();
        for (uint32_t i = 0; i < bound; ++i) {
            if (m_aRecord[i].template nGet<F>() == -1) {
                return static_cast<int32_t>(i);
            }
        }
        return -1;
    }

protected:
    THandle m_aHandle[N];
    TRecord m_aRecord[N];
    [[no_unique_address]] std::conditional_t<kLoaded, int32_t, SNoCount> m_Count;
};
