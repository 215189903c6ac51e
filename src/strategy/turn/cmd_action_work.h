// The facility-work actions (gold, food, conscription, patrol: codes 0, 1, 2, 9) and the assignment
// action. A facility-work unit is a standing post: every run credits one turn's production of the
// facility its officer works at, by the facility design's production type, not by the command code.
#pragma once

#include <cstdint>

#include "strategy/turn/cmd_action_base.h"
#include "strategy/turn/cmd_params.h"

class CStraegyGetMoneyCmdAction : public CCmdActionBase {
public:
    ~CStraegyGetMoneyCmdAction() override = default;
    // 3 (after cancelling the unit) without top officer or facility, else 0 after crediting.
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
    // Takes and fills a free unit: code 0, the officer at his facility, target -1, counter 0. Null
    // when none is free or the officer is missing.
    static CActionUnit* ExecuteCommand(const SStrategyGetMoneyCmdParam& param);
};

class CStraegyGetFoodCmdAction : public CCmdActionBase {
public:
    ~CStraegyGetFoodCmdAction() override = default;
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
    // Code 1, otherwise as GetMoney.
    static CActionUnit* ExecuteCommand(const SStrategyGetFoodCmdParam& param);
};

class CStraegyBoheiCmdAction : public CCmdActionBase {
public:
    ~CStraegyBoheiCmdAction() override = default;
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
    // Code 2, otherwise as GetMoney.
    static CActionUnit* ExecuteCommand(const SStrategyBoheiCmdParam& param);
};

class CStraegyJyunsatsuCmdAction : public CCmdActionBase {
public:
    ~CStraegyJyunsatsuCmdAction() override = default;
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
    // Code 9, otherwise as GetMoney.
    static CActionUnit* ExecuteCommand(const SStrategyJyunsatsuCmdParam& param);
};

// Assignment itself is the facility commands above; this action is held by the command manager
// outside its command table and does nothing.
class CStraegyHaizokuCmdAction : public CCmdActionBase {
public:
    ~CStraegyHaizokuCmdAction() override = default;
    // Returns 0.
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
};
