// The reward command: its parameter record (the items an officer receives or gives back, and the
// loyalty he gains) and its commit step.
#pragma once

#include <cstdint>

#include "ui/lists/sel_data.h"

class CPerson;

// The rows' objects are items (CItem*).
struct SStrategyHoubiCmdParam {
    static constexpr int32_t kRowMax = 300;

    CPerson* pPerson;
    CSelData aGive[kRowMax];  // items the officer receives
    int32_t nGiveNum;
    CSelData aTake[kRowMax];  // items taken back from him into the force's store
    int32_t nTakeNum;
    int32_t nChuuseiUp;       // loyalty gain
    int32_t nWord;
    int32_t nForce;           // the force the command is given for; -1 none

    // No officer; every row without an object, selectable and not chosen; counts, gain and word 0;
    // force -1.
    SStrategyHoubiCmdParam();
};

class CStrategyHoubiCmdCtrl {
public:
    // Commits a reward: each item of the first list (count held to 0..300) passes to the officer,
    // each item of the second list goes back to the store of the record's force (nothing for it
    // without a force), and the officer's loyalty rises by the gain (held to 0..255). Rows without an
    // item are passed over; without an officer the first list is passed over. The record goes to the
    // commit journal first as officer, gain, word, force, the two counts and then the items of the
    // first list and of the second (as many as the journal keeps). Least form until the reward command
    // is built: no speech, voice or sound.
    static void PostProcess(SStrategyHoubiCmdParam& param);
};
