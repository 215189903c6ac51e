// The reminiscence tables of the tests: every entry freed and every kind taken out of use, a kind and
// an entry put in, and the tables as they were put back when a test is done.
#pragma once

#include <cstdint>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/kaisou_data.h"
#include "gamedata/kaisou_data_kind.h"

namespace kaisou_records {

inline constexpr uint32_t kEntryNum = CKaisouData::kKaisouDataNum;
inline constexpr uint32_t kKindNum = CKaisouDataKind::kKaisouDataKindNum;

// Every entry free (numbered by its place), every kind out of use.
inline void Clear()
{
    for (uint32_t i = 0; i < kEntryNum; ++i) {
        SKaisouDataSaveData* r = g_GameData.cGetKaisouDataElement()->pGetRecord(i);
        *r = SKaisouDataSaveData{};
        r->Set<SKaisouDataSaveData::kNumber>(static_cast<int32_t>(i));
        r->Set<SKaisouDataSaveData::kKind>(-1);
    }
    for (uint32_t k = 0; k < kKindNum; ++k) {
        *g_GameData.cGetKaisouDataKindElement()->pGetRecord(k) = SKaisouDataKindSaveData{};
    }
}

// Kind k in use (named), of a category worth points; whether it counts for the player's entries only,
// its picture (a still, -1 none) and whether it shows the officer's portrait.
inline void Kind(int32_t k, int32_t category, int32_t points, bool needsPlayer = false, int32_t picture = -1,
                 bool portrait = false)
{
    SKaisouDataKindSaveData* r = g_GameData.cGetKaisouDataKindElement()->pGetRecord(static_cast<uint32_t>(k));
    r->Set<SKaisouDataKindSaveData::kNumber>(category);
    r->pbyGet<SKaisouDataKindSaveData::kName>()[0] = 'k';
    r->Set<SKaisouDataKindSaveData::kPoints>(points);
    r->Set<SKaisouDataKindSaveData::kImportantOnly>(needsPlayer ? 1 : 0);
    r->Set<SKaisouDataKindSaveData::kPresentation>(picture);
    r->Set<SKaisouDataKindSaveData::kPlayback>(portrait ? 1 : 0);
}

inline CKaisouData* Entry(int32_t place)
{
    return g_GameData.cGetKaisouDataElement()->pcGetKaisouData(static_cast<EKaisouData>(place));
}

// The entry at place: of kind, dated turn, the player's or not, about a force, an officer and a city.
inline CKaisouData* Put(int32_t place, int32_t kind, int32_t turn, bool player = false, int32_t force = -1,
                        int32_t officer = -1, int32_t city = -1)
{
    CKaisouData* e = Entry(place);
    e->SetKind(static_cast<EKaisouDataKind>(kind));
    e->SetTurn(turn);
    e->SetUserKanyo(player);
    e->SetForce(static_cast<EForce>(force));
    e->SetPerson(static_cast<EPerson>(officer));
    e->SetCity(static_cast<ECity>(city));
    return e;
}

// The two tables bound and kept while the object lives, and put back when it goes.
class CKeptTables {
public:
    CKeptTables()
    {
        g_GameData.cGetKaisouDataElement()->Bind();
        g_GameData.cGetKaisouDataKindElement()->Bind();
        for (uint32_t i = 0; i < kEntryNum; ++i) {
            m_Entries.push_back(*g_GameData.cGetKaisouDataElement()->pGetRecord(i));
        }
        for (uint32_t k = 0; k < kKindNum; ++k) {
            m_Kinds.push_back(*g_GameData.cGetKaisouDataKindElement()->pGetRecord(k));
        }
    }
    ~CKeptTables()
    {
        for (uint32_t i = 0; i < kEntryNum; ++i) {
            *g_GameData.cGetKaisouDataElement()->pGetRecord(i) = m_Entries[i];
        }
        for (uint32_t k = 0; k < kKindNum; ++k) {
            *g_GameData.cGetKaisouDataKindElement()->pGetRecord(k) = m_Kinds[k];
        }
    }
    CKeptTables(const CKeptTables&) = delete;
    CKeptTables& operator=(const CKeptTables&) = delete;

private:
    std::vector<SKaisouDataSaveData> m_Entries;
    std::vector<SKaisouDataKindSaveData> m_Kinds;
};

}  // namespace kaisou_records
