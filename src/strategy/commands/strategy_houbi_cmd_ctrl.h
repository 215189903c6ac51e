// The reward command: its parameter record (the items an officer receives or gives back, and the
// loyalty he gains) and its commit step.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"
#include "ui/lists/sel_data.h"

class CPerson;
namespace ovra {
class IMemoryAllocator;
}

// The rows' objects are items (CItem*).
struct SStrategyHoubiCmdParam {
    static constexpr int32_t kRowMax = 300;

    CPerson* pPerson;
    CSelData aGive[kRowMax];  // items the officer receives
    int32_t nGiveNum;
    CSelData aTake[kRowMax];  // items taken back from him into the force's store
    int32_t nTakeNum;
    int32_t nChuuseiUp;       // loyalty change
    int32_t nWord;            // the worth of the exchange as the officer sees it: decides the report
    int32_t nForce;           // the force whose store receives the taken items; -1 none

    // No officer; every row without an object, selectable and not chosen; counts, change and worth 0;
    // force -1.
    SStrategyHoubiCmdParam();
};

class CStrategyHoubiCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // Whether the city's force can reward: with items in its store, when some city of the force has a
    // serving officer (else message 10626); without, when its officers hold items (else message
    // 10625; 10626 when the store could not be read). False without the city, or when an item or an
    // owner's record is missing (no reason).
    bool IsDoCommand(ECity city);

    // Runs the reward dialog for the city, one reward after another (each committed as it is decided),
    // until the player cancels.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* work, ECity city);

    // Commits one reward. The record goes to the commit journal first as officer, change, worth,
    // force, the two counts and the items of the given and the taken rows (as many as the journal
    // keeps). Nothing more without the officer, his district, its force or its ruler, or when a counted
    // row (counts held to 0..300) holds no item. Then, in the player's own district, the officer
    // reports the worth he sees; his loyalty moves by the change (held to 0..255); the given items
    // become his and the taken ones go to the record force's store.
    static void PostProcess(SStrategyHoubiCmdParam& param);
};
