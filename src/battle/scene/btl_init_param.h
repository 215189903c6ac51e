// The set-up record of one battle: everything the battle needs to know of the realm (both sides'
// commanders, strategists, secret plans, technologies and reserves, the 120 unit sources of up to 20
// armies with their deployment and names, the map, the kind of battle, the defended city's
// defences), filled by whoever starts a battle and stamped with its version and seed by the battle's
// start. A flat record without pointers: it can be copied and passed by value.
#pragma once

#include <cstdint>
#include <type_traits>

#include "battle/field/btl_types.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/data_index.h"

struct CBtlSceneManager::SInitParam {
    static constexpr uint32_t kVersion = 0x20120121u;
    static constexpr int32_t kTechnologyNum = 22;
    static constexpr int32_t kUnitSourceNum = btl::kArmyNum * btl::kUnitsPerArmy;  // 120
    static constexpr uint32_t kGunzeiNameBytes = 20;  // 19 bytes and the terminator
    static constexpr int32_t kGateNum = 3;
    static constexpr int32_t kKyoukaJinNum = 5;
    // Side flags, from the city technologies of the side's main army's city (strategy map only).
    static constexpr uint32_t kSideFlagHealing = 0x08;       // city technology 23, either side
    static constexpr uint32_t kSideFlagRecovery = 0x10;      // side 1: city technology 24
    static constexpr uint32_t kSideFlagCommandPoint = 0x20;  // side 1: city technology 25
    static constexpr uint32_t kSideFlagFortTech = 0x40;      // side 1: a hostile neighbour with technology 32
    // Deployment codes: 0 where the map puts the unit, 1 the side's headquarters, 2..7 fort 0..5.
    static constexpr int32_t kLocateMap = 0;
    static constexpr int32_t kLocateHeadQuarters = 1;
    static constexpr int32_t kLocateFortFirst = 2;
    // The versus maps of the battles against a player or a computer deck: 45 + 0..4.
    static constexpr int32_t kVersusStageFirst = 45;
    static constexpr int32_t kVersusStageSpan = 4;

    // The 120 unit sources empty; commanders, strategists and plans -1; tutorial type -1; every other
    // field 0. Recorded ("CBtlSceneManager::SInitParam::SInitParam") so that the callers that release
    // their records can be checked.
    SInitParam();
    // A record to be filled from scratch: every word 0, as Clear leaves it; recorded as the plain
    // construction is.
    enum EClearedTag { kCleared };
    explicit SInitParam(EClearedTag);
    SInitParam(const SInitParam&) = default;
    SInitParam& operator=(const SInitParam&) = default;

    // Every word 0, as the strategy, downloaded-deck, tutorial and campaign battles start their
    // records (commanders, strategists and plans then 0 until written).
    void Clear();
    // Both sides know technologies 2, 5 and 8 at level 2, as every battle against a player or a computer
    // deck has them.
    void SetOnlineTechnologies();
    // Empties the unit sources after a battle. Recorded ("CBtlSceneManager::SInitParam::ReleaseUnitSource").
    void ReleaseUnitSource();

    // Unit source k (0..5) of army 0..19; null, with a line in the error log, outside the record:
    // a writer with more units or armies than the record holds is clipped there.
    CUnitSrc* psGetUnitSrc(int32_t army, int32_t k);
    const CUnitSrc* pcGetUnitSrc(int32_t army, int32_t k) const;
    // The army's deployment code; null, with a line in the error log, outside the record.
    int32_t* pnGetLocateCode(int32_t army, int32_t k);
    // Army 0..19's name: text cut to 19 bytes (double-byte characters kept whole); nothing outside.
    void SetGunzeiName(int32_t army, const char* text);
    // The valid unit sources of a side.
    int32_t nGetUnitSrcCount(int32_t side) const;

    uint32_t uiVersion;
    EHisaku aeHisaku[btl::kSideNum];
    EPerson aeCommander[btl::kSideNum];
    int32_t anTechnologyLevel[btl::kSideNum][kTechnologyNum];
    int32_t anYobihei[btl::kSideNum];
    int32_t nStage;  // 0..44 the cities' maps, 45..49 the versus maps; -1 none
    int32_t eOnlineType;  // 0 offline; 1, 2 against a player; 3, 4, 5 against the computer
    int16_t sSeedHigh;
    int16_t sSeedLow;
    CUnitSrc aUnitSrc[btl::kArmyNum][btl::kUnitsPerArmy];
    int32_t anLocateCode[btl::kArmyNum][btl::kUnitsPerArmy];
    char aszGunzeiName[btl::kArmyNum][kGunzeiNameBytes];
    int32_t anGateDef[kGateNum];
    int32_t nBarrierDef;
    int32_t anKyoukaJinDef[kKyoukaJinNum];
    int32_t nHeihouJinDef;
    int32_t nTutorialType;  // TUTORIAL_TYPE 0..2, -1 none
    int32_t bForeignTribe;  // side 0's armies belong to a foreign tribe
    EPerson aeStrategist[btl::kSideNum];
    uint32_t auiSideFlags[btl::kSideNum];
};
static_assert(std::is_trivially_copyable_v<CBtlSceneManager::SInitParam>);
