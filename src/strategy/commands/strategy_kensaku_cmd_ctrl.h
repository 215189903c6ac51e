// The proposal (search) command of the strategy screen: its parameter record, its commit step and the
// effects a proposal of the plan's own kind carries out.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "rules/quorfunc_kensaku.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

class CCity;
class CDistrict;
namespace ovra {
class IMemoryAllocator;
}
class CForce;
class CPerson;

// Up to three proposals for the acting force's active plan and the one chosen: nineteen 32-bit words
// in this order.
struct SStrategyKensakuCmdParam {
    static constexpr int32_t kEntryNum = cmdctrl_util::kKensakuPersonMax;

    ECity eCity;                        // the city the command was given for
    int32_t nSeed;                      // the key the proposals were drawn with
    int32_t nSelect;                    // the chosen proposal, 0..2
    EPerson aePerson[kEntryNum];        // the proposing officer of each proposal
    int32_t nNum;                       // proposals listed, 0..3
    EKensakuKind aeKind[kEntryNum];     // the kind of each
    int32_t anPoint[kEntryNum];         // its cost in secret-plan points
    int32_t anProb[kEntryNum];          // its success chance in percent
    int32_t anPower[kEntryNum];         // for kind 1 the months added to the plan, else 0

    // The seed and the choice -1, every officer and kind -1, every cost, chance and power and the
    // count 0; the city is left as it is.
    void init();
};

class CStrategyKensakuCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // The record cleared (city -1) and no city or force.
    CStrategyKensakuCmdCtrl();

    // Prepares the record for the force's proposals at the city and tells whether the command can be
    // given: false without the force, the city or its force, or when the city's force is another;
    // refused with a reason (message 10225 no plan months left, 10224 a proposal already made for
    // this plan, 10229 the force sealed by another's plan, in that order); then the proposals are
    // gathered from the city's district with a seed keyed by the force's points, and false (without a
    // reason) when nobody proposes.
    bool IsDoCommand(const CForce* force, ECity city);
    // Each affordable proposer of the prepared record speaks his offer, in order (before the dialog).
    void DisplayKensakuDialog();
    // For the city of the last IsDoCommand: the offers, the proposal dialog (allocator null: the
    // system's default one) and, when a card was decided, its commit.
    void DoCommand(ovra::IMemoryAllocator* allocator, ECity city);
    // The record the last IsDoCommand prepared.
    const SStrategyKensakuCmdParam& rGetParam() const { return m_cParam; }

    // Commits the chosen proposal. The record's nineteen words go to the commit journal
    // ("CStrategyKensakuCmdCtrl::PostProcess") first. Nothing more unless the choice is 0..2 and the
    // city, its force, the force's active plan, the chosen officer and the city's district exist.
    // Otherwise the force's proposal-made flag is set and the cost paid (points not below 0, paid on
    // failure too); the proposal succeeds when its chance is above RandI(100, proposer, 0, 0, 0). On
    // success kind 1 lengthens the plan by its power (at most 12 months), kind 2 sets the plan-boost
    // flag and rebuilds the tables of plans run against each force; kind 0 calls the active plan's
    // effect, success or not. Only for the player's directly ruled district the proposer speaks the
    // outcome of kinds 1 and 2 with its sound.
    static void PostProcess(SStrategyKensakuCmdParam& param);

    // The effects of a proposal of the plan's own kind, by plan number (proposer, his district, the
    // draw succeeded, the player rules the district directly). Each does nothing without the
    // proposer, the district or its force; on success it changes the realm; for the player's own
    // district the proposer reports with its sound; some warn the player's side through its adviser.
    static void PostProsessEnkakuTansaku(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser);
    static void PostProsessTeigiriTouyou(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser);
    static void PostProsessToshiHakai(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser);
    static void PostProsessShoheiKaifuku(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser);
    static void PostProsessYusouHyourou(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser);
    static void PostProsessHyourouKounyuu(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser);
    static void PostProsessHeikougeki(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser);
    static void PostProsessShinsyouSaidai(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser);
    static void PostProsessChiryokuSeijiKyouka(CPerson* proposer, CDistrict* district, int32_t success,
                                               int32_t toUser);
    static void PostProsessChuuseiJoushou(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser);
    static void PostProsessHeiShougai(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser);
    static void PostProsessBougyoKaifuku(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser);
    static void PostProsessTekiheiToubou(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser);
    static void PostProsessSeisanJyakutai(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser);
    static void PostProsessShisetsuHakai(CPerson* proposer, CDistrict* district, int32_t success, int32_t toUser);

private:
    SStrategyKensakuCmdParam m_cParam;
    CCity* m_pCity;
    CForce* m_pForce;
};

// A defence worn down by a destroying proposal: values below 1 (destroyed, absent) stay; otherwise
// the tuned percentage (parameter 329) is lost, at least 1, and at least 1 is left.
int32_t nRetNewDeffence(int32_t v);
// The food the district's gold above reserve buys (parameter 330 per 100 gold), at most the room left
// below 10,000,000; 0 without the district.
int32_t nGetAddFood(const CDistrict* district, int32_t reserve);

// The screen's one proposal controller.
extern CStrategyKensakuCmdCtrl g_StrategyKensakuCmdCtrl;
