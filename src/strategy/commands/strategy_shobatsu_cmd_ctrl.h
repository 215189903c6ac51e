// The judgement command: its parameter record (one verdict for a list of officers) and its commit step.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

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

class CStrategyShobatsuCmdCtrl {
public:
    // Commits the verdict for each listed officer (the count held to 0..1,300): verdict 1 executes
    // him, verdict 0 releases him when he is a prisoner and dismisses him otherwise; numbers that name
    // no officer are passed over. The record goes to the commit journal first as verdict, count, city
    // and then the officers (as many as the journal keeps). Least form until the judgement command is
    // built: no narrations, voices or sounds.
    static void PostProcess(SStrategyShobatsuCmdParam& param);
};
