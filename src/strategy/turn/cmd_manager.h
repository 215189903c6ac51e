// The command manager: the one object that carries out the action units at turn processing. It owns
// one action object per command code and hands every due unit to the object of its code, in a fixed
// order: gold and food income for the whole realm, then force by force the district commands of
// each district in fixed buckets, then the movement commands.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/turn/cmd_action_base.h"
#include "strategy/turn/cmd_action_district.h"
#include "strategy/turn/cmd_action_kikan.h"
#include "strategy/turn/cmd_action_move.h"
#include "strategy/turn/cmd_action_work.h"
#include "strategy/turn/strategy_idou_cmd_msg_manager.h"
#include "strategy/turn/strategy_rikan_manager.h"
#include "strategy/turn/strategy_yusou_cmd_msg_manager.h"

class CActionUnit;
class CPerson;
class CTacMainBase;
enum E_ACTIONUNITSORT : int32_t;

// The bucket a unit is carried out in (CActionUnit::nGetExecuteIndex): district commands fill
// buckets 1 to 9, movement commands 11 to 13; every other code gives 14.
enum E_EXECUTEINDEX : int32_t {
    EXECUTEINDEX_FORCE_NUM = 11,  // buckets 0..10: the district commands' lists
    EXECUTEINDEX_OTHER = 14,
};

class CCmdManager {
public:
    // Entries of the action table, indexed by command code; 14 to 19 stay empty.
    static constexpr int32_t kActionTableNum = 20;
    static constexpr int32_t kActionUnitNum = 1300;
    // Rounds of Clear(CPerson*) at most.
    static constexpr int32_t kClearPersonRounds = 256;
    // Sort keys a bucket uses at most.
    static constexpr int32_t kSortKeyMax = 2;

    // Fills the action table with the embedded action objects; the operation-pass flag cleared.
    CCmdManager();
    CCmdManager(const CCmdManager&) = delete;
    CCmdManager& operator=(const CCmdManager&) = delete;

    // Carries out one unit: 2 once the game is over or cleared (nothing done), 3 for a null unit, a
    // unit without a command or one whose code has no action object; otherwise the action's result,
    // after GrowUpPerson.
    int32_t Action(CActionUnit* unit, CTacMainBase* main);
    // Every gold unit (code 0), resp. every food unit (code 1), of the realm in unit order, without
    // a screen. The turn's income step runs the first, then the second.
    void GoldIncomeAction();
    void FoodIncomeAction();
    // The district commands (codes 2 to 9) of the force, district by district: the player's directly
    // ruled district first, the others in ascending number; the estrangement manager runs once
    // before any district, the district's construction and extension work around its units, and the
    // stopped production units are removed at the end. Nothing at all for a force without districts.
    void ForceAction(EForce force, CTacMainBase* main);
    // Carries out the gathered units of one district (count unit numbers) bucket by bucket, 0 to 10,
    // each bucket in the order given, then stably sorted by its keys; units of bucket 11 or above are
    // not carried out here.
    void ForceActionSub(EActionUnit* units, int32_t count, EDistrict district, CTacMainBase* main);
    // The sort keys of a bucket and their orders (1 ascending, 0 descending) into keys[0..1] and
    // orders[0..1]; returns how many (0: the bucket keeps its order).
    int32_t nGetActionSort(E_EXECUTEINDEX bucket, E_ACTIONUNITSORT* keys, int32_t* orders);
    // The movement commands (codes 10 to 13) of the force: by bucket, a unit carrying a sovereign
    // first within its bucket; the batched reports of moves and transports after them; the mayors
    // of the force's cities chosen again. While the operation-pass flag is set only units with no
    // turn left run. Nothing at all when no unit is due.
    void MoveAction(EForce force, CTacMainBase* main);
    // Ends the force's moves and returns at once (a sovereign's move is cancelled instead), then
    // chooses the mayors of the force's cities again.
    void DirectMoveAction(EForce force);
    // Cancels a unit through the action of its code; a null unit, a unit without a command or one
    // whose code has no action object is left alone.
    void Clear(CActionUnit* unit);
    // Cancels every unit the officer stands in, at most 256 rounds; nothing for a null officer.
    void Clear(CPerson* person);
    // Called after every action; changes nothing.
    void GrowUpPerson(CActionUnit* unit);

    // The operation-pass flag: 1 while the officers' operation step of a force runs MoveAction. It
    // keeps every movement unit with turns left out of the pass and freezes the diplomacy countdown.
    void SetOperationPass(int32_t on) { m_nOperationPass = on; }
    int32_t nGetOperationPass() const { return m_nOperationPass; }

    // The action object of a command code; null outside 0..19 and for codes 14 to 19.
    CCmdActionBase* pGetAction(EQuorCmd command) const;
    // The batched report of moves and returns, and of transports, of the running move pass.
    CStrategyIdouCmdMsgManager& GetIdouMsgManager() { return m_IdouMsgManager; }
    CStrategyYusouCmdMsgManager& GetYusouMsgManager() { return m_YusouMsgManager; }
    // The estrangement manager of the plot command.
    CStrategyRikanManager& GetRikanManager() { return m_RikanManager; }

private:
    // The force's cities choose their mayors again.
    static void UpdateForceMayors(EForce force);

    int32_t m_nOperationPass;
    CCmdActionBase* m_apAction[kActionTableNum];
    CStraegyHaizokuCmdAction m_Haizoku;
    CStraegyGetMoneyCmdAction m_GetMoney;
    CStraegyGetFoodCmdAction m_GetFood;
    CStraegyHisakuKaihatsuCmdAction m_HisakuKaihatsu;
    CStraegyBoheiCmdAction m_Bohei;
    CStraegySeizouCmdAction m_Seizou;
    CStraegyTouyouCmdAction m_Touyou;
    CStraegyTansakuCmdAction m_Tansaku;
    CStraegyGaikouCmdAction m_Gaikou;
    CStraegyYusouCmdAction m_Yusou;
    CStraegyKikanCmdAction m_Kikan;
    CStraegyIdouCmdAction m_Idou;
    CStraegyKenkyuuCmdAction m_Kenkyuu;
    CStraegyKeiryakuCmdAction m_Keiryaku;
    CStraegyJyunsatsuCmdAction m_Jyunsatsu;
    CStrategyIdouCmdMsgManager m_IdouMsgManager;
    CStrategyYusouCmdMsgManager m_YusouMsgManager;
    CStrategyRikanManager m_RikanManager;
};

// The one command manager, built before the program's entry and kept for its life.
extern CCmdManager g_CmdManager;
