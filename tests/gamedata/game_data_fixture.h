// Test support for the game-data object: a freshly constructed global game data for every test, the
// stepped clock, and raw-record fillers for forces, districts, cities and officers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "support/record_or_fail.h"

namespace gd_test {

// The stepped clock starts here: whole seconds, so the play-time arithmetic is exact.
inline constexpr int64_t kClockStartSeconds = 800'000'000;

// Constructs the global game data again, as the program's static initialiser does.
inline void ResetGlobalGameData() {
    std::destroy_at(&g_GameData);
    std::construct_at(&g_GameData);
}

// A realm without forces or districts, as a scenario leaves its unused slots (zeroed records
// would read as force 0 ruled by officer 0).
inline void EmptyRealm(CGameData& gd) {
    for (uint32_t f = 0; f < CForceElement::kCapacity; ++f) {
        gd.cGetForceElement()->pGetRecord(f)->Set<SForceSaveData::kSovereign>(-1);
    }
    for (uint32_t d = 0; d < CDistrictElement::kCapacity; ++d) {
        gd.cGetDistrictElement()->pGetRecord(d)->Set<SDistrictSaveData::kForce>(-1);
    }
}

// Every test starts from a new global game data with an empty realm, an empty journal and the
// stepped clock.
class CGameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobalGameData();
        EmptyRealm(g_GameData);
        g_StandInJournal.Clear();
        plat::SteppedClockStart(kClockStartSeconds * kTicksPerSecond);
    }
    void TearDown() override {
        plat::SteppedClockStop();
        ResetGlobalGameData();
        g_StandInJournal.Clear();
    }
    void AdvanceSeconds(int64_t seconds) { plat::SteppedClockAdvance(seconds * kTicksPerSecond); }
};

inline uint32_t uiNow() { return static_cast<uint32_t>(kClockStartSeconds); }

// Raw-record fillers, through the field toolkit.
inline void SetForce(CGameData& gd, int32_t f, int32_t sovereign, bool player = false, int32_t color = 0) {
    SForceSaveData* r = gd.cGetForceElement()->pGetRecord(static_cast<uint32_t>(f));
    r->Set<SForceSaveData::kNumber>(f);
    r->Set<SForceSaveData::kSovereign>(sovereign);
    r->Set<SForceSaveData::kPlayer>(player ? 1 : 0);
    r->Set<SForceSaveData::kColor>(color);
}

inline void SetDistrict(CGameData& gd, int32_t d, int32_t force) {
    SDistrictSaveData* r = gd.cGetDistrictElement()->pGetRecord(static_cast<uint32_t>(d));
    r->Set<SDistrictSaveData::kNumber>(d);
    r->Set<SDistrictSaveData::kForce>(force);
}

// Makes cities a and b neighbours of each other: each takes the first free neighbour slot, unless
// the other already stands there.
inline void LinkCities(CGameData& gd, int32_t a, int32_t b) {
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        SCitySaveData* r = gd.cGetCityElement()->pGetRecord(static_cast<uint32_t>(from));
        for (uint32_t n = 0; n < SCitySaveData::kNearby.uiCount; ++n) {
            const int32_t held = r->nGetAt<SCitySaveData::kNearby>(n);
            if (held == to) {
                break;
            }
            if (held == -1) {
                r->SetAt<SCitySaveData::kNearby>(n, to);
                break;
            }
        }
    }
}

inline void SetCity(CGameData& gd, int32_t c, int32_t district, int32_t taishu = -1) {
    SCitySaveData* r = gd.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
    r->Set<SCitySaveData::kNumber>(c);
    r->Set<SCitySaveData::kDistrict>(district);
    r->Set<SCitySaveData::kTaishu>(taishu);
}

// An officer with a name (so that the slot is valid), a status, a district and a location.
inline SPersonSaveData* SetPerson(CGameData& gd, int32_t p, int32_t mibun = 3, int32_t district = -1,
                                  int32_t location = -1, const char* sei = "\x92\xa3", const char* mei = "\x8e\x9c") {
    SPersonSaveData* r = testsupport::pRecordOrFail(gd.cGetPersonElement(), p);
    if (r == nullptr) {
        return nullptr;
    }
    r->Set<SPersonSaveData::kNumber>(p);
    std::memset(r->pbyGet<SPersonSaveData::kSeiName>(), 0, 5);
    std::memset(r->pbyGet<SPersonSaveData::kMeiName>(), 0, 5);
    std::memcpy(r->pbyGet<SPersonSaveData::kSeiName>(), sei, std::strlen(sei));
    std::memcpy(r->pbyGet<SPersonSaveData::kMeiName>(), mei, std::strlen(mei));
    r->Set<SPersonSaveData::kMibun>(mibun);
    r->Set<SPersonSaveData::kDistrict>(district);
    r->Set<SPersonSaveData::kLocation>(location);
    r->Set<SPersonSaveData::kHouse>(-1);
    r->Set<SPersonSaveData::kForeignerDistrict>(-1);
    return r;
}

// The names of the calls recorded since the journal was cleared, in order.
inline std::vector<std::string> JournalNames() {
    std::vector<std::string> names;
    for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
        names.emplace_back(call->pszName);
    }
    return names;
}

}  // namespace gd_test
