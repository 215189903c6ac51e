// The online configuration: 1,217 numbered entries that steer the card mode, one global table of its
// own (not part of the game data), read once at program start from the configuration file and partly
// replaced by a delivered table.
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"
#include "gamedata/element.h"
#include "gamedata/object.h"
#include "gamedata/record_table.h"

// One entry: a key word and a value; readers use the value only.
struct SNetConfigSaveData : TRawRecord<8> {
    static constexpr SRawField kKey = RawU32(0);
    static constexpr SRawField kValue = RawI32(4);
};
static_assert(sizeof(SNetConfigSaveData) == 8);

using SNetConfigInit = TRecordInit<SNetConfigSaveData>;

// The handle of one entry. Its readers of named entries read the global table; the object they are
// called on plays no part (the game data keeps one such object for them).
class CNetConfig : public TRecordObject<SNetConfigSaveData> {
public:
    constexpr CNetConfig() = default;
    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_NET_CONFIG; }

    // Binds the handle to its entry.
    void Initialize(const SNetConfigInit& init) { TRecordObject::Initialize(init); }
    // The game data's own object: nothing to do.
    void Initialize() {}
    // Nothing: the entries are taken in by the table.
    void LoadFromMemory(const void* /*data*/) {}

    // The entry's value; 0 while unbound.
    int32_t nGetValue() const { return m_pRecord != nullptr ? m_pRecord->nGet<SNetConfigSaveData::kValue>() : 0; }

    // Named entries (a missing entry counts 0).
    static uint32_t uGetMatchingNormalCostParam();     // entry 1: deck cost limit of normal matches
    static uint32_t uGetMatchingPlaypointCostParam();  // entry 3: play points a match costs
    static uint32_t uGetIntervalWinBonusParam();       // entry 5: every this many wins brings a bonus
    static uint32_t uGetMatchingBraveRangeParam();     // entry 72: how far an opponent's brave may lie
    static uint32_t uGetMatchingValueParam();          // entry 85: the value both players must share
    // Entry 6 + 4 x trained rarity + material rarity, the entry held to 6..21.
    static uint32_t uGetTrainingExpTable(int32_t rarity, int32_t materialRarity);
    static uint32_t uGetTrainingParam1();  // entry 22
    static uint32_t uGetTrainingParam2();  // entry 23
    // Level-up threshold T(i): entry 24 + i, held to 24..31.
    static uint32_t uGetLevelUpExperience(int32_t i);
    // The card level (1..9) of an experience: 1 + the thresholds T(0)..T(7) it reaches, counted up to
    // the first threshold above it.
    static int32_t nGetLevel(uint32_t experience);
    // Whether the battle's relationship combos are on in online battles: always.
    static bool isUxStart() { return true; }
};

// Where the ranges of a delivered table go: first delivered entry, first configuration entry, count.
struct SNetConfigDeliveredRange {
    uint32_t uiFrom;
    uint32_t uiTo;
    uint32_t uiCount;
};
inline constexpr SNetConfigDeliveredRange kNetConfigDeliveredRanges[] = {
    {0, 0, 108}, {108, 127, 16}, {124, 162, 16}, {140, 197, 20}, {160, 257, 20}, {180, 317, 78},
};

// The global table: 1,217 handles over 1,217 entries and a count word (0 after construction). The
// handles stay unbound until the configuration file has been read, and the lookup gives null for an
// unbound handle, so that every reader counts 0 when the file is missing.
class CNetConfigElement : public CElement {
public:
    static constexpr uint32_t kCapacity = 1217;
    static constexpr uint32_t kHeaderBytes = 24;      // before the entries of an in-memory or delivered table
    static constexpr uint32_t kDeliveredEntries = 258;

    constexpr CNetConfigElement() : m_aHandle{}, m_aRecord{}, m_nCount(0) {}
    ~CNetConfigElement() override;

    // Opens the configuration file; when it opens, every value becomes 0, every handle is bound and
    // the entries are read from it. Nothing changes when it does not open.
    void Initialize() override;
    // Reads the configuration kind of an opened file into the entries (a short link fills its part);
    // false when the kind is missing or unreadable.
    bool LoadScenario(CScenarioFile& file) override;
    // The configuration is never saved.
    bool Save(CSaveDataFile& file) const override;
    bool Load(CSaveDataFile& file) override;
    void TurnOperation() override {}

    // The handle of entry n; null for n of 1,217 or more (taken unsigned) and while unbound.
    CNetConfig* pcGetNetConfig(int32_t n);
    const CNetConfig* pcGetNetConfig(int32_t n) const;
    // The value of entry n; 0 when there is no such entry.
    int32_t nGetValue(int32_t n) const;

    // A whole table in memory: a 24-byte header, then the 1,217 entries (up to 7 trailing bytes are
    // ignored). Taken (the count word becomes 1,217) only when it has exactly that many entries;
    // otherwise false with nothing changed.
    bool LoadFromMemory(const void* data, uint32_t size);
    // A delivered table: a 24-byte header, then 258 entries, copied in six ranges over the entries.
    // Taken only when it has exactly 258 entries; otherwise false with nothing changed.
    bool LoadFromBossNetConfigForWiiU(const void* data, uint32_t size);
    // The configuration entry that delivered entry i replaces; -1 for i of 258 or more.
    static constexpr int32_t nDeliveredEntryTarget(uint32_t i)
    {
        for (const SNetConfigDeliveredRange& r : kNetConfigDeliveredRanges) {
            if (i >= r.uiFrom && i < r.uiFrom + r.uiCount) {
                return static_cast<int32_t>(r.uiTo + (i - r.uiFrom));
            }
        }
        return -1;
    }

    int32_t nGetCount() const { return m_nCount; }

private:
    CNetConfig m_aHandle[kCapacity];
    SNetConfigSaveData m_aRecord[kCapacity];
    int32_t m_nCount;
};

// The one table of the program, constant-initialised before any static initialiser runs.
extern constinit CNetConfigElement g_NetConfigElement;

CNetConfigElement* cGetNetConfigElement();
