// The batched report of transports: the deliveries and returns of one force's move pass, gathered by
// city into at most four messages, with the soldiers and arms carried.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/turn/strategy_idou_cmd_msg_manager.h"

// One block of the transport report: the movement block's fields, then the totals carried.
struct SYusouCmdMsgData : SIdouCmdMsgData {
    static constexpr int32_t kHeisouNum = 7;
    int32_t nSoldier;               // soldiers carried by all entries
    int32_t anHeisou[kHeisouNum];   // soldiers per arm, summed over all entries
};

class CStrategyYusouCmdMsgManager {
public:
    using EBlock = CStrategyIdouCmdMsgManager::EBlock;
    static constexpr int32_t kBlockNum = CStrategyIdouCmdMsgManager::BLOCK_NUM;

    // Constructed empty.
    CStrategyYusouCmdMsgManager();

    // Empties the report: no sovereign, every block cleared.
    void AllClear();
    // Adds one transport that delivered to the city (sentBack kMoveMsgArrived) or was sent back
    // towards it (kMoveMsgSentBack), with its soldiers and its seven per-arm counts (null: none). An
    // officer or city outside the tables adds nothing.
    void AddData(EPerson person, ECity city, int32_t soldier, const int32_t* heisou, int32_t sentBack);
    // Shows one message for each block with data, in block order; nothing while the report is empty.
    // The report is left as it is.
    void Action();

    EPerson eGetSovereign() const { return m_eSovereign; }
    // Block b (0..3); block 0 for any other value.
    const SYusouCmdMsgData& GetData(int32_t block) const;

    // All fields 0, then the first-city slots and the first officer -1.
    static void ClearData(SYusouCmdMsgData& data);
    // Counts one entry in the block as the movement report does, and adds its soldiers and arms to
    // the block's totals.
    static void AddData(SYusouCmdMsgData* data, EPerson person, ECity city, int32_t soldier, const int32_t* heisou);

private:
    EPerson m_eSovereign;
    SYusouCmdMsgData m_aData[kBlockNum];
};
