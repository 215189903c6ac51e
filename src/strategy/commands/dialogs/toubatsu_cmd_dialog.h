// The subjugation formation dialog: the sortie formation dialog against a foreign tribe's army (type 2)
// or as the reinforcement of such a fight (type 3), with the subjugation's own record, officers, reserve
// limit, automatic formation, request test and header.
#pragma once

#include <cstdint>

#include "strategy/commands/dialogs/shutsujin_cmd_dialog.h"
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"

class CForeignerGunzei;

class CToubatsuCmdDialog : public CShutsujinCmdDialog {
public:
    CToubatsuCmdDialog() = default;
    ~CToubatsuCmdDialog() override = default;

    void SetParam(const SStrategyToubatsuCmdParam& record);
    bool GetParam(SStrategyToubatsuCmdParam& record) const;
    // No limit: 500,000.
    int32_t nGetMaxYobihei(CCity** city) const override;
    const CForeignerGunzei* pcGetForeignerGunzei() const;

protected:
    bool bSubjugation() const override { return true; }
    bool bAskRequestedTarget() const override { return false; }
    int32_t nCountUnrequestedAllies(const ECity* candidates, int32_t count) const override;
    bool bCanAskCity(ECity city, int32_t& reason) const override;
    void CalcAutoBudget(int32_t& budget, CStrategyAlgoUtil::ESituation& situation,
                        const CGunzei*& opposed) const override;
    void MakeHeader() override;
    // The attacked tribe's army (eMainGunzei) in a subjugation, the army asking for help
    // (eEnemyEngunGunzei) in its reinforcement.
    const CGunzei* pcHeaderArmy() const override;
    // The main-army rows show the army that asked for help; the enemy's the attacked tribe's army
    // (eMainGunzei) when there is one, else the tribe's own army.
    SArmyFigures sMainArmyFigures() const override;
    SArmyFigures sEnemyFigures() const override;
    void RunStrategistAdvice() override;
    ETypeShutsuzin eCandidateType() const override;
    uint32_t uiKeyGuideMessage() const override;
    void GetBattlefield(ECity& attacking, ECity& defending, int32_t& attacker) const override;
    void ShowArmyRoster() override;
    // The subjugation's own record, which gives no staff bonus to the leadership column.
    void SetListArmy(bool open) override;
    CShutsujinPersonView* pcNewPersonView(ovra::IMemoryAllocator* allocator) const override;
    CShutsujinStrategistView* pcNewStrategistView(ovra::IMemoryAllocator* allocator) const override;

private:
    EForeignerForce m_eForeignerForce = static_cast<EForeignerForce>(-1);
    bool m_bAdvised = false;
    // The record the officer columns read while a list is open.
    SStrategyToubatsuCmdParam m_ListRecord;
};
