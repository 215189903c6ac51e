// The scenario builder: every data kind of a scenario file as raw records in the game's own layout,
// edited record by record and written as a scenario-format file.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <type_traits>
#include <vector>

#include "content_builder/link_file_writer.h"
#include "gamedata/data_kind.h"
#include "gamedata/game_block.h"

namespace content_builder {

// One data kind the scenario loader reads: the size of one record, how many records the table holds
// and whether the table takes its count from the link size.
struct SKindForm {
    EDataKind eKind;
    uint32_t uiRecordBytes;
    uint32_t uiCapacity;
    bool bCounted;
};

// Every table kind of a scenario (the header and the game block excepted), in ascending kind order;
// the forms come from the game's own tables.
std::span<const SKindForm> GetTableKindForms();
// The form of a table kind; null for any other kind.
const SKindForm* pFindKindForm(EDataKind kind);

// A scenario file under construction. It starts with every kind present: the header with the
// scenario number, a game block with no force order, no petitions and no union, every fixed table
// at its capacity with records cleared (action units at their defaults, numbered by slot), counted
// tables with no records. Links are written header first, game block second, then the tables in kind
// order, then any extra links in the order they were added.
class CScenarioBuilder {
public:
    explicit CScenarioBuilder(int32_t scenario);

    SScenarioHeader& Header() { return m_Header; }
    const SScenarioHeader& Header() const { return m_Header; }
    SGameBlock& GameBlock() { return m_GameBlock; }
    const SGameBlock& GameBlock() const { return m_GameBlock; }

    // A copy of a record of a table kind; TRecord is the kind's raw record type.
    template <class TRecord>
    TRecord GetRecord(EDataKind kind, uint32_t slot) const {
        static_assert(std::is_trivially_copyable_v<TRecord>);
        TRecord record{};
        std::memcpy(&record, pRecordBytes(kind, slot, sizeof(TRecord)), sizeof(TRecord));
        return record;
    }
    template <class TRecord>
    void PutRecord(EDataKind kind, uint32_t slot, const TRecord& record) {
        static_assert(std::is_trivially_copyable_v<TRecord>);
        std::memcpy(pRecordBytes(kind, slot, sizeof(TRecord)), &record, sizeof(TRecord));
    }
    // Edits a record in place through f(TRecord&).
    template <class TRecord, class F>
    void EditRecord(EDataKind kind, uint32_t slot, F&& f) {
        TRecord record = GetRecord<TRecord>(kind, slot);
        f(record);
        PutRecord(kind, slot, record);
    }
    // Every record of a kind edited by f(TRecord&, slot).
    template <class TRecord, class F>
    void EditAllRecords(EDataKind kind, F&& f) {
        const uint32_t count = uiGetRecordCount(kind);
        for (uint32_t slot = 0; slot < count; ++slot) {
            EditRecord<TRecord>(kind, slot, [&](TRecord& r) { f(r, slot); });
        }
    }

    // Records in the kind's link: the capacity of a fixed table, the count of a counted one.
    uint32_t uiGetRecordCount(EDataKind kind) const;
    // The count of a counted table (new records cleared); held to the capacity.
    void SetCount(EDataKind kind, uint32_t count);
    // The link's bytes as they stand, or replaced by any bytes (to make malformed files).
    const Bytes& GetLink(EDataKind kind) const;
    void SetLink(EDataKind kind, Bytes data);
    // Leaves a kind (the header and the game block included) out of the file.
    void Remove(EDataKind kind);
    bool isPresent(EDataKind kind) const;
    // Adds a link of any kind number after the others (kinds the loader ignores, a kind twice).
    void AddExtraLink(uint32_t kind, Bytes data);

    // The scenario-format file.
    Bytes Build(uint32_t headerWord = 0) const;
    // The kind list Build writes, in file order.
    std::vector<uint32_t> GetKindList() const;

private:
    // The bytes of record slot of a table kind, which must exist and be recordBytes long.
    uint8_t* pRecordBytes(EDataKind kind, uint32_t slot, uint32_t recordBytes);
    const uint8_t* pRecordBytes(EDataKind kind, uint32_t slot, uint32_t recordBytes) const;

    SScenarioHeader m_Header;
    SGameBlock m_GameBlock;
    bool m_bHeader = true;
    bool m_bGameBlock = true;
    std::map<uint32_t, Bytes> m_Tables;  // present table kinds, in kind order
    std::vector<SKindLink> m_Extra;
};

}  // namespace content_builder
