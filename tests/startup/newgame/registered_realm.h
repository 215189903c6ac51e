// The sample realm made ready for the registries: registered officers made from a copy of a scenario
// officer's record, cities owned or set free, a new force founded through the lists as the player
// founds it (the lists answered by the picks), and the four tables the registries change as bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gamedata/game_data.h"
#include "startup/newgame/new_bushou.h"
#include "startup/newgame/new_force.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/lists/sel_data.h"

namespace registered_realm {

// The lists' answers in order: the row whose record is the one given (null: the first row); a list
// with no answer left is cancelled. Every list opened is recorded with the map target it saw.
struct SListSeen {
    E_LISTTYPE eType;
    uint32_t uiCount;
    const void* pTarget;
    EDataKind eTargetKind;
};
inline std::vector<const void*> g_Picks;
inline size_t g_uiNextPick = 0;
inline std::vector<SListSeen> g_Seen;

inline bool bPick(const list_run_log::SListCall& call, int32_t* result)
{
    g_Seen.push_back({call.eType, call.uiCount, CListManager::pGetMiddleMapTarget(),
                      CListManager::eGetMiddleMapTargetKind()});
    int32_t row = -1;
    if (g_uiNextPick < g_Picks.size()) {
        const void* wanted = g_Picks[g_uiNextPick++];
        for (uint32_t i = 0; i < call.uiCount && row < 0; ++i) {
            row = wanted == nullptr || call.pRows[i].pGetData() == wanted ? static_cast<int32_t>(i) : -1;
        }
    }
    if (CListCtrl* ctrl = CListManager::pGetActiveListCtrl()) {
        ctrl->SetListCmd(row >= 0 ? LISTCMD_DECIDE : LISTCMD_CANCEL);
    }
    if (row >= 0) {
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            call.pRows[i].SetSelected(static_cast<int32_t>(i) == row);
        }
    }
    *result = row;
    return true;
}

// Answers the lists (and the middle maps) with the picks from now on.
inline void AnswerLists()
{
    g_Picks.clear();
    g_uiNextPick = 0;
    g_Seen.clear();
    list_run_log::SetListAnswer(&bPick);
    list_run_log::SetMiddleMapAnswer(&bPick);
}
inline void StopAnswering()
{
    list_run_log::SetListAnswer(nullptr);
    list_run_log::SetMiddleMapAnswer(nullptr);
}

inline CPerson* pcPerson(int32_t p) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)); }
inline CCity* pcCity(int32_t c) { return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)); }

// Registered officer p, undiscovered and nowhere (a sovereign candidate), from the record of the
// first valid scenario officer who rules nothing.
inline CPerson* MakeRegistered(int32_t p)
{
    const SPersonSaveData* from = nullptr;
    for (int32_t n = 0; n < 1000 && from == nullptr; ++n) {
        const CPerson* person = pcPerson(n);
        if (person != nullptr && person->pGetRecord() != nullptr && person->IsDataValid() &&
            !person->IsSovereign()) {
            from = person->pGetRecord();
        }
    }
    EXPECT_NE(from, nullptr);
    SPersonSaveData* record = g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(p));
    std::memcpy(static_cast<void*>(record), from, sizeof(SPersonSaveData));
    record->Set<SPersonSaveData::kNumber>(p);
    record->Set<SPersonSaveData::kMibun>(kMibunMihakken);
    record->Set<SPersonSaveData::kDistrict>(-1);
    record->Set<SPersonSaveData::kScenarioReserved>(0);
    record->Set<SPersonSaveData::kDeathYear>(STARTUP_UTIL::nGetStartYear() + 60);
    pcPerson(p)->SetLocationCity(static_cast<ECity>(-1));
    return pcPerson(p);
}
// Every valid city owned (free ones given to the owner of city 0), or cities set free.
inline void OwnEveryCity()
{
    const CCity* first = pcCity(0);
    for (int32_t c = 0; c < 40; ++c) {
        CCity* city = pcCity(c);
        if (city != nullptr && city->pGetRecord() != nullptr && city->IsDataValid() && city->eGetForce() == -1) {
            city->SetDistrict(first->eGetDistrict());
        }
    }
    STARTUP_UTIL::ResetLists();
}
inline void FreeCities(std::initializer_list<int32_t> cities)
{
    for (const int32_t c : cities) {
        pcCity(c)->SetDistrict(static_cast<EDistrict>(-1));
    }
    STARTUP_UTIL::ResetLists();
}
// Slot k founded with sovereign p in city c, as the player founds it.
inline void Found(int32_t k, int32_t p, int32_t c, ovra::IMemoryAllocator* heap)
{
    g_Picks = {pcPerson(p), pcCity(c)};
    g_uiNextPick = 0;
    STARTUP_UTIL::MakeNewForce(STARTUP_UTIL::pcGetNewForce(static_cast<uint32_t>(k)), heap, nullptr);
    STARTUP_UTIL::InitNewForceCitySoldier();
    STARTUP_UTIL::ResetLists();
    ASSERT_TRUE(STARTUP_UTIL::pcGetNewForce(static_cast<uint32_t>(k))->IsDataValid());
    g_Picks.clear();
    g_uiNextPick = 0;
}
// The four tables as bytes.
inline std::vector<uint8_t> Image()
{
    std::vector<uint8_t> bytes(sizeof(SForceElementBackup) + sizeof(SDistrictElementBackup) +
                               sizeof(SCityElementBackup) + sizeof(SPersonElementBackup));
    uint8_t* at = bytes.data();
    g_GameData.cGetForceElement()->Backup(reinterpret_cast<SForceElementBackup*>(at));
    at += sizeof(SForceElementBackup);
    g_GameData.cGetDistrictElement()->Backup(reinterpret_cast<SDistrictElementBackup*>(at));
    at += sizeof(SDistrictElementBackup);
    g_GameData.cGetCityElement()->Backup(reinterpret_cast<SCityElementBackup*>(at));
    at += sizeof(SCityElementBackup);
    g_GameData.cGetPersonElement()->Backup(reinterpret_cast<SPersonElementBackup*>(at));
    return bytes;
}

}  // namespace registered_realm
