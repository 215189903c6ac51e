// The batched report of movements: the arrivals and returns of one force's move pass, gathered by
// city into at most four messages (the counting and the summary arguments are shared with the
// transport report).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CMsgArgs;

// The third argument of AddData.
inline constexpr int32_t kMoveMsgArrived = 0;
inline constexpr int32_t kMoveMsgSentBack = 1;

// One block of the movement report.
struct SIdouCmdMsgData {
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kFirstCityNum = 4;
    int32_t nIsData;                     // 1 once an entry took a first-city slot
    int32_t anCityFlag[kCityNum];        // 1 once the city has been counted in this block
    ECity aeFirstCity[kFirstCityNum];    // in order of first appearance, -1 free
    int32_t anCount[kFirstCityNum];      // entries for each first-city slot
    EPerson eFirstPerson;                // the officer whose entry set nIsData, -1 none
    int32_t nCityNum;                    // distinct cities in the block
    int32_t nNum;                        // entries in the block
};

class CStrategyIdouCmdMsgManager {
public:
    // The blocks, in the order they are shown.
    enum EBlock : int32_t {
        BLOCK_SOVEREIGN_ARRIVED = 0,  // the sovereign's group arrived
        BLOCK_OTHER_ARRIVED = 1,      // other officers arrived
        BLOCK_SOVEREIGN_BACK = 2,     // the sovereign's group sent back
        BLOCK_OTHER_BACK = 3,         // other officers sent back
        BLOCK_NUM = 4,
    };
    // The speaker of the reports of officers outside the sovereign's group.
    static constexpr int32_t kReportSpeaker = 1350;

    // Constructed empty.
    CStrategyIdouCmdMsgManager();

    // Empties the report: no sovereign, every block cleared.
    void AllClear();
    // Adds one officer who arrived in the city (sentBack kMoveMsgArrived) or was sent back towards it
    // (kMoveMsgSentBack). An officer or city outside the tables adds nothing.
    void AddData(EPerson person, ECity city, int32_t sentBack);
    // Shows one message for each block with data, in block order; nothing while the report is empty.
    // The report is left as it is.
    void Action();

    EPerson eGetSovereign() const { return m_eSovereign; }
    // Block b (0..3); block 0 for any other value.
    const SIdouCmdMsgData& GetData(int32_t block) const;

    // ---- shared with the transport report ----

    // All fields 0, then the first-city slots and the first officer -1.
    static void ClearData(SIdouCmdMsgData& data);
    // The block an entry goes to: the sovereign's group (A or C) for the sovereign himself, and for
    // others when that block already has data and its first first-city slot is the entry's city;
    // else the other officers' block (B or D). blocks points to the report's four blocks.
    static int32_t nChooseBlock(const SIdouCmdMsgData* const* blocks, EPerson person, ECity city, int32_t sentBack);
    // Counts one entry in the block (city 0..39): its first-city slot and count, the distinct
    // cities, the entries and, for the block's first entry with a slot, the first officer.
    static void AddData(SIdouCmdMsgData* data, EPerson person, ECity city);
    // Whether the officer and the city are in their tables.
    static bool IsValidEntry(EPerson person, ECity city);
    // The arguments of a summary message (blocks B and D of both reports): persons 0..2 the report
    // speaker, the sovereign and the first officer; cities 0..2 the first three first-city slots;
    // numbers 0..2 their counts, 3 the distinct cities, 4 the entries.
    static void SetSummaryArgs(CMsgArgs& args, EPerson sovereign, const SIdouCmdMsgData& data);
    // The arguments of a sovereign's-group message (blocks A and C of both reports): persons 0 and 1
    // the sovereign, city 0 the first first-city slot, number 0 its count.
    static void SetSovereignArgs(CMsgArgs& args, EPerson sovereign, const SIdouCmdMsgData& data);
    // Plays the block's sound effect, then shows the message spoken by the officer (null: as a
    // narration) and waits for the player.
    static void ShowMessage(int32_t sound, EPerson speaker, const CMsgArgs& args);

private:
    EPerson m_eSovereign;
    SIdouCmdMsgData m_aData[BLOCK_NUM];
};
