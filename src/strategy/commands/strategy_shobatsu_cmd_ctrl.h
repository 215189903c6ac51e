// The judgement command: its parameter record (one verdict for a list of officers) and its commit step.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

class CCity;
class CPerson;
namespace ovra {
class IMemoryAllocator;
}

// One verdict for up to 1,300 officers, given in a city.
struct SStrategyShobatsuCmdParam {
    static constexpr int32_t kPersonMax = 1300;
    static constexpr int32_t kVerdictRelease = 0;  // release a prisoner, dismiss a subordinate
    static constexpr int32_t kVerdictExecute = 1;

    EPerson aePerson[kPersonMax];
    int32_t nVerdict;
    int32_t nCount;
    ECity eCity;

    // No officer, verdict 0, no city.
    void Clear() {
        nVerdict = kVerdictRelease;
        nCount = 0;
        eCity = static_cast<ECity>(-1);
    }
};

class CStrategyShobatsuCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // Whether the city's force has anybody to judge: false without the city (no reason), refused with
    // message 10607 when both candidate lists are empty.
    bool IsDoCommand(ECity city);
    // Runs the judgement dialog for the city (allocators null: the system's default one) and commits
    // its decision; one judgement per command.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, ECity city);

    // The officers the city's force may judge (each list room for 1,300): its captives in the
    // prisoner lists of the cities it manages (those still of a force first, then the weaker first,
    // then by number), and the subordinates there who can take orders, without the governors of its
    // districts and the sovereign's close kin (the weaker first, then by number). Both counts are 0
    // first; a city without a force leaves the lists as they are.
    static void GetEnableOrderPersonArray(CCity* city, EPerson* captives, int32_t& captiveCount,
                                          EPerson* subordinates, int32_t& subordinateCount);
    // The fame the officer's post brings his force: a working patrol station's level times parameter
    // 391; 0 for none.
    static int32_t nGetJunsatusPlus(const CPerson* person);

    // Commits the verdict on the listed officers (the count held to 0..1,300; numbers that name no
    // officer are passed over) given in the record's city, whose district and force judge. The record
    // goes to the commit journal first as verdict, count, city and the officers (as many as the journal
    // keeps). The officers are taken by natural rank, then number; the first speaks for them. Verdict
    // 1 executes them: the force gains parameter 50 of fame for every subordinate, the ruler is hated,
    // their items go to the force's store and recruitment orders aimed at them lose their target.
    // Verdict 0 releases captives (parameter 51 of fame each, they keep their items) and banishes
    // subordinates (their items go to the store). The player hears of it in his own district, or when
    // the officers came from his force; a player's force that lost fame is told the whole loss.
    static void PostProcess(SStrategyShobatsuCmdParam& param);
};
