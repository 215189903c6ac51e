// The game-data object of the fuzz targets that load outside bytes into its tables: set up once per
// process, then before every input the parts an input may change are copied back from their bytes as
// they stood after the set-up, so that no input sees what an earlier one left. (Building and
// initialising the whole object for every input costs some ten milliseconds, which starves the
// fuzzer.) In the seed replays of the test build every reset is also checked against the whole
// object: a part that an input changed but the target does not keep fails the replay.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

#include "gamedata/element.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"

namespace fuzz_env {

// Whether every reset compares the whole game data with its set-up bytes: in the replays, not in
// the fuzzing build, where the four-megabyte comparison would cost more than the input itself.
#if defined(__has_feature)
#if __has_feature(coverage_sanitizer)
#define QUOR_FUZZ_COVERAGE_BUILD 1
#endif
#endif
#ifdef QUOR_FUZZ_COVERAGE_BUILD
inline constexpr bool kCheckWholeReset = false;
#else
inline constexpr bool kCheckWholeReset = true;
#endif

class CGameDataReset {
public:
    CGameDataReset() = default;
    CGameDataReset(CGameDataReset&&) = default;
    // The replays check the last input's changes too, at exit.
    ~CGameDataReset()
    {
        if (!m_aWhole.empty()) {
            Restore();
        }
    }

    // Keeps a copy of a part of the game data as it stands now (a table, the scenario header, the
    // game block, the whole object); Restore copies it back. A table's bytes are its records, counts
    // and handles: the handles' pointers lead into the same global object, so the copy restores them
    // exactly as they were bound.
    template <class TPart>
    void Keep(TPart* part)
    {
        const CElement* table = nullptr;
        if constexpr (std::is_base_of_v<CElement, TPart>) {
            table = part;
        }
        uint8_t* at = reinterpret_cast<uint8_t*>(part);
        const uint8_t* whole = reinterpret_cast<const uint8_t*>(&g_GameData);
        if (at < whole || at + sizeof(TPart) > whole + sizeof(CGameData)) {
            std::fprintf(stderr, "fuzz: a kept part lies outside the game data\n");
            std::abort();
        }
        m_aPart.push_back(SPart{at, std::vector<uint8_t>(at, at + sizeof(TPart)), table});
    }

    // Takes the whole object's bytes as the set-up left them, for the replays' check.
    void Seal()
    {
        if constexpr (kCheckWholeReset) {
            const uint8_t* whole = reinterpret_cast<const uint8_t*>(&g_GameData);
            m_aWhole.assign(whole, whole + sizeof(CGameData));
        }
    }

    // Copies every kept part back and empties the stand-in journal. In the replays, the whole object
    // must then equal its set-up bytes; the first byte that differs is named.
    void Restore()
    {
        for (const SPart& part : m_aPart) {
            std::memcpy(part.pAt, part.bytes.data(), part.bytes.size());
        }
        g_StandInJournal.Clear();
        CheckWhole();
    }

    // Copies back only the given parts (each inside a kept part) and empties the stand-in journal,
    // for an input known to have changed nothing else. The replays check the whole object as after
    // Restore.
    template <class... TParts>
    void RestoreParts(TParts*... parts)
    {
        (RestoreRange(reinterpret_cast<uint8_t*>(parts), sizeof(TParts)), ...);
        g_StandInJournal.Clear();
        CheckWhole();
    }

    // Initialises the kept tables that changed since Restore, in the order the game data's
    // Initialize binds them, without the derived data Initialize rebuilds after. The officers' item
    // chains are built from the items, so changed items re-initialise the officers too. A table that
    // did not change is left as restored: initialising it again would give the same bytes.
    void InitializeChangedTables() const
    {
        const CElement* items = g_GameData.cGetItemElement();
        const CElement* persons = g_GameData.cGetPersonElement();
        const bool itemsChanged = bChanged(items);
        CElement* order[CGameData::kTableNum];
        g_GameData.GetInitializeOrder(order);
        for (CElement* table : order) {
            if (bChanged(table) || (table == persons && itemsChanged && bKept(persons))) {
                table->Initialize();
            }
        }
    }

    // Whether a kept part differs from its kept bytes: false right after Restore, and after an input
    // that left every kept part as the set-up made it (work that depends only on those parts then
    // gives what it gave for the set-up itself).
    bool bAnyChanged() const
    {
        return std::any_of(m_aPart.begin(), m_aPart.end(), [](const SPart& part) {
            return std::memcmp(part.pAt, part.bytes.data(), part.bytes.size()) != 0;
        });
    }

    // Whether a kept table's bytes differ from the kept ones (false for a table not kept).
    bool bChanged(const CElement* table) const
    {
        const SPart* part = pFind(table);
        return part != nullptr && std::memcmp(part->pAt, part->bytes.data(), part->bytes.size()) != 0;
    }

private:
    // In the replays, the whole object must equal its set-up bytes; the first byte that differs is
    // named.
    void CheckWhole() const
    {
        if constexpr (kCheckWholeReset) {
            const uint8_t* whole = reinterpret_cast<const uint8_t*>(&g_GameData);
            if (std::memcmp(whole, m_aWhole.data(), m_aWhole.size()) != 0) {
                size_t at = 0;
                while (whole[at] == m_aWhole[at]) {
                    ++at;
                }
                std::fprintf(stderr, "fuzz: game-data byte %zu was changed by the last input and is not kept\n", at);
                std::abort();
            }
        }
    }

    // Copies size bytes at at back from the kept part that holds them.
    void RestoreRange(uint8_t* at, size_t size) const
    {
        for (const SPart& part : m_aPart) {
            if (at >= part.pAt && at + size <= part.pAt + part.bytes.size()) {
                std::memcpy(at, part.bytes.data() + (at - part.pAt), size);
                return;
            }
        }
        std::fprintf(stderr, "fuzz: a part to restore is not kept\n");
        std::abort();
    }

    struct SPart {
        uint8_t* pAt;
        std::vector<uint8_t> bytes;
        const CElement* pTable;  // null for a part that is not a table
    };

    const SPart* pFind(const CElement* table) const
    {
        for (const SPart& part : m_aPart) {
            if (part.pTable == table) {
                return &part;
            }
        }
        return nullptr;
    }
    bool bKept(const CElement* table) const { return pFind(table) != nullptr; }

    std::vector<SPart> m_aPart;
    std::vector<uint8_t> m_aWhole;
};

// The process's reset, made on the first call: the stand-in journal is emptied, then setUp prepares
// the game data (as the program starts it: constant-initialised, nothing bound) and names the parts
// an input may change.
inline CGameDataReset* pGameDataReset(void (*setUp)(CGameDataReset&))
{
    static CGameDataReset reset = [setUp] {
        CGameDataReset made;
        g_StandInJournal.Clear();
        setUp(made);
        made.Seal();
        return made;
    }();
    return &reset;
}

// Whether the record repeats the one passed before (then remembered in previous). Accessors that
// depend only on the record answer for it as they did for that one, so a run of equal records (the
// zeros after a short input) need be read only once.
template <class TRecord>
bool bRepeatsPrevious(const TRecord* record, const TRecord*& previous)
{
    const bool same = previous != nullptr && std::memcmp(previous->aby, record->aby, sizeof(record->aby)) == 0;
    previous = record;
    return same;
}

// Every table's Initialize in the game data's order: the binding part of its Initialize, without
// the derived data it rebuilds after.
inline void InitializeAllTables()
{
    CElement* order[CGameData::kTableNum];
    g_GameData.GetInitializeOrder(order);
    for (CElement* table : order) {
        table->Initialize();
    }
}

}  // namespace fuzz_env
