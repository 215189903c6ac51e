// The two-array record table of the forces and the foreign forces: one handle per slot bound to a
// record of each of two parallel record arrays, each array a piece of its own in files and images.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/lowlib/raw_field.h"
#include "gamedata/data_kind.h"
#include "gamedata/element.h"
#include "gamedata/image_piece.h"
#include "gamedata/object.h"
#include "gamedata/table_io.h"

// The init record of a two-record handle: the addresses of its two raw records.
template <class TRecord, class TRecord2>
struct TDualRecordInit {
    TRecord* pRecord;
    TRecord2* pRecord2;
};

// A handle over one record of each array (null pointers until bound).
template <class TRecord, class TRecord2>
class TDualRecordObject : public CObject {
public:
    using SRecord = TRecord;
    using SRecord2 = TRecord2;
    using SInit = TDualRecordInit<TRecord, TRecord2>;

    constexpr TDualRecordObject() = default;

    void Initialize(const SInit& init) {
        m_pRecord = init.pRecord;
        m_pRecord2 = init.pRecord2;
    }
    TRecord* pGetRecord() { return m_pRecord; }
    const TRecord* pGetRecord() const { return m_pRecord; }
    TRecord2* pGetRecord2() { return m_pRecord2; }
    const TRecord2* pGetRecord2() const { return m_pRecord2; }

protected:
    TRecord* m_pRecord = nullptr;
    TRecord2* m_pRecord2 = nullptr;
};

// The two record arrays byte for byte, first then second (the backup records of these tables).
template <class TRecord, class TRecord2, uint32_t N>
struct TDualRecordArrayImage {
    TRecord aRecord[N];
    TRecord2 aRecord2[N];
};

// N handles, then the N first records, then the N second records, all zeroed at construction.
// LoadScenario reads Kind then, when that succeeded, Kind2 (each link fitting as LinkFit asks); Save, Load and the image block move the
// first array and then the second as two pieces, each scrambled on its own.
template <class THandle, uint32_t N, EDataKind Kind, EDataKind Kind2, EScenarioLink LinkFit = EScenarioLink::WHOLE>
class TDualRecordTable : public CElement {
public:
    using SRecord = typename THandle::SRecord;
    using SRecord2 = typename THandle::SRecord2;
    static_assert(std::is_trivially_copyable_v<SRecord> && alignof(SRecord) == 1, "a raw record is a plain block of bytes");
    static_assert(std::is_trivially_copyable_v<SRecord2> && alignof(SRecord2) == 1, "a raw record is a plain block of bytes");

    static constexpr uint32_t kCapacity = N;
    static constexpr uint32_t kArrayBytes = N * sizeof(SRecord);
    static constexpr uint32_t kArray2Bytes = N * sizeof(SRecord2);
    static constexpr EDataKind kDataKind = Kind;
    static constexpr EDataKind kDataKind2 = Kind2;
    static constexpr EScenarioLink kLinkFit = LinkFit;
    using SBackup = TDualRecordArrayImage<SRecord, SRecord2, N>;
    static_assert(sizeof(SBackup) == kArrayBytes + kArray2Bytes, "the backup image is the two arrays byte for byte");

    constexpr TDualRecordTable() : m_aHandle{}, m_aRecord{}, m_aRecord2{} {}

    void Initialize() override { Bind(); }
    void TurnOperation() override {}

    void Bind() {
        for (uint32_t i = 0; i < N; ++i) {
            m_aHandle[i].Initialize(typename THandle::SInit{&m_aRecord[i], &m_aRecord2[i]});
        }
    }

    bool LoadScenario(CScenarioFile& file) override {
        uint32_t linkBytes = 0;
        if (!bReadScenarioKind(file, Kind, m_aRecord, kArrayBytes, LinkFit, linkBytes)) {
            return false;
        }
        return bReadScenarioKind(file, Kind2, m_aRecord2, kArray2Bytes, LinkFit, linkBytes);
    }
    bool Save(CSaveDataFile& file) const override {
        return bWriteSaveDataPiece(file, m_aRecord, kArrayBytes) && bWriteSaveDataPiece(file, m_aRecord2, kArray2Bytes);
    }
    bool Load(CSaveDataFile& file) override {
        return bReadSaveDataPiece(file, m_aRecord, kArrayBytes) && bReadSaveDataPiece(file, m_aRecord2, kArray2Bytes);
    }

    // The handle of slot n; null when n, taken unsigned, is N or more.
    THandle* pcGet(uint32_t n) { return n < N ? &m_aHandle[n] : nullptr; }
    const THandle* pcGet(uint32_t n) const { return n < N ? &m_aHandle[n] : nullptr; }

    uint8_t* pbyGetRecordBytes() { return reinterpret_cast<uint8_t*>(m_aRecord); }
    const uint8_t* pbyGetRecordBytes() const { return reinterpret_cast<const uint8_t*>(m_aRecord); }
    uint8_t* pbyGetRecord2Bytes() { return reinterpret_cast<uint8_t*>(m_aRecord2); }
    const uint8_t* pbyGetRecord2Bytes() const { return reinterpret_cast<const uint8_t*>(m_aRecord2); }
    SRecord* pGetRecord(uint32_t n) { return n < N ? &m_aRecord[n] : nullptr; }
    SRecord2* pGetRecord2(uint32_t n) { return n < N ? &m_aRecord2[n] : nullptr; }

    void Backup(SBackup* out) const {
        if (out != nullptr) {
            std::memcpy(out->aRecord, m_aRecord, kArrayBytes);
            std::memcpy(out->aRecord2, m_aRecord2, kArray2Bytes);
        }
    }
    void Restore(const SBackup* in) {
        if (in != nullptr) {
            std::memcpy(m_aRecord, in->aRecord, kArrayBytes);
            std::memcpy(m_aRecord2, in->aRecord2, kArray2Bytes);
        }
    }

    uint32_t uiGetImageBytes() const { return kArrayBytes + kArray2Bytes; }
    // The first array then the second, each copied to out and scrambled there as its own piece;
    // returns both sizes together, 0 for a null out.
    uint32_t SaveSaveDataToMemory(uint8_t* out) const {
        if (out == nullptr) {
            return 0;
        }
        const uint32_t first = uiSaveImagePiece(out, m_aRecord, kArrayBytes);
        return first + uiSaveImagePiece(out + first, m_aRecord2, kArray2Bytes);
    }
    uint32_t LoadSaveDataFromMemory(const uint8_t* in) {
        if (in == nullptr) {
            return 0;
        }
        const uint32_t first = uiLoadImagePiece(m_aRecord, in, kArrayBytes);
        return first + uiLoadImagePiece(m_aRecord2, in + first, kArray2Bytes);
    }

protected:
    THandle m_aHandle[N];
    SRecord m_aRecord[N];
    SRecord2 m_aRecord2[N];
};
