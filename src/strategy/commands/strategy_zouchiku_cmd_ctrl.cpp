// The facility-extension test, question, commit and cancellation: the district pays the investment
// and the extension span starts, or the span stops and the district is paid back.
#include "strategy/commands/strategy_zouchiku_cmd_ctrl.h"

#include <algorithm>
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/record_table.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"

namespace {

// Message numbers up to 10249 explain why the command is refused or already running and reach the
// screen through SetDisableMsg; those from 10483 on are questions put by bYesNoNarration.
constexpr uint32_t kZouchikuMsgNoBuilding = 10252;
constexpr uint32_t kZouchikuMsgBuilding = 10247;
constexpr uint32_t kZouchikuMsgRunning = 10248;
constexpr uint32_t kZouchikuMsgNoGold = 10246;
constexpr uint32_t kZouchikuMsgMaxLevel = 10249;
constexpr uint32_t kZouchikuMsgCancel = 10483;
// The extension questions by facility kind.
constexpr uint32_t kZouchikuMsgProduct = 10484;
constexpr uint32_t kZouchikuMsgBohei = 10485;
constexpr uint32_t kZouchikuMsgZinzai = 10486;
constexpr uint32_t kZouchikuMsgKoubou = 10487;
constexpr uint32_t kZouchikuMsgReibyou = 10488;
constexpr uint32_t kZouchikuMsgOther = 10489;
constexpr int32_t kZouchikuShrineParam = 391;
constexpr int32_t kZouchikuSoundEffect = 34;
constexpr int32_t kZouchikuSeCancelType = 3;

// Accepts a null house and answers null for it, so a district returned from here also proves that
// the house exists. The callers below test only the district and then use both.
CDistrict* pcZouchikuDistrict(const CHouse* house) {
    return house != nullptr ? realm_lookup::pcValidDistrict(house->eGetDistrict()) : nullptr;
}

// The design's name for a string slot.
void SetDesignName(CMsgArgs& args, const CHouse& house) {
    // copy() writes no terminating zero. The array is one byte longer than the longest copy and
    // starts zeroed, so a name that fills all kNameBytes still ends properly, and a longer one is
    // cut.
    char name[SHouseDesignSaveData::kNameBytes + 1] = {};
    house.strGetDesignName().copy(name, SHouseDesignSaveData::kNameBytes);
    args.SetStr(0, name);
}

// The yield of the house's design and of the design one level up (the same at the maximum level).
void SetProductYields(CMsgArgs& args, const CHouse& house) {
    const CHouseDesign* design = pcBound(house.pGetDesign());
    if (design == nullptr) {
        return;
    }
    const CHouseDesign* next = design;
    if (!house.IsMaxLevel()) {
        // Adding 1 to the design number gives the next level, so the designs of one facility must
        // stay numbered in level order. If no record is found there, the present design is used
        // and both yields come out the same.
        const CHouseDesign* up =
            pcBound(cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(house.eGetDesign() + 1)));
        next = up != nullptr ? up : design;
    }
    const EProductionType type = house.eGetProductionType();
    // Slots 2 and 3 are the yields now and after. Both use the same production type and city, so
    // the difference shown comes from the design alone.
    args.SetNum(2, design->CalcHouseKindProduct(type, house.eGetCity()));
    args.SetNum(3, next->CalcHouseKindProduct(type, house.eGetCity()));
}

}  // namespace

// The order of the tests decides which text appears. The answer and the disable text must be read
// together, since a true answer can also carry a text.
bool CStrategyZouchikuCmdCtrl::IsDoCommand(const CHouse* house) {
    house = pcBound(house);
    const CDistrict* district = pcZouchikuDistrict(house);
    if (district == nullptr) {
        return false;
    }
    if (house->eGetKind() == HOUSE_DESIGN_KIND_NONE) {
        SetDisableMsg(CreateMessage(CMsgArgs(kZouchikuMsgNoBuilding)));
        return false;
    }
    if (house->nGetStatus() == HOUSE_STATUS_BUILDING) {
        SetDisableMsg(CreateMessage(CMsgArgs(kZouchikuMsgBuilding)));
        return false;
    }
    // Tested before cost and level, so a running extension can still be cancelled when the
    // district has no gold left.
    if (house->nGetConstructCounter() > 0) {
        // An enabled explanation: the screen offers the running extension's cancellation.
        SetDisableMsg(CreateMessage(CMsgArgs(kZouchikuMsgRunning)));
        return true;
    }
    const int32_t cost = house->nGetToushiCost();
    // A negative cost means the house cannot be extended and ends in the maximum-level text, not
    // the gold one. Gold equal to the cost is enough: with a cost of 500, 500 gold passes and 499
    // is refused.
    if (cost >= 0 && !house->IsMaxLevel()) {
        if (district->nGetGold() >= cost) {
            return true;
        }
        SetDisableMsg(CreateMessage(CMsgArgs(kZouchikuMsgNoGold)));
        return false;
    }
    SetDisableMsg(CreateMessage(CMsgArgs(kZouchikuMsgMaxLevel)));
    return false;
}

bool CStrategyZouchikuCmdCtrl::DoCommand(ovra::IMemoryAllocator* /*allocator*/, CHouse* house) {
    house = pcBound(house);
    if (house == nullptr) {
        return false;
    }
    const int32_t cost = house->nGetToushiCost();
    const int32_t span = house->nGetToushiSpan();
    // Kinds not listed in the switch keep this general question, which gets cost, span and name
    // but no yields.
    uint32_t message = kZouchikuMsgOther;
    switch (house->eGetKind()) {
    case HOUSE_DESIGN_KIND_ICHIBA:
    case HOUSE_DESIGN_KIND_HATAKE:
        message = kZouchikuMsgProduct;
        break;
    case HOUSE_DESIGN_KIND_BOHEIJO:
        message = kZouchikuMsgBohei;
        break;
    case HOUSE_DESIGN_KIND_JUNSATSU:
        message = kZouchikuMsgReibyou;
        break;
    case HOUSE_DESIGN_KIND_TANSAKU:
        message = kZouchikuMsgZinzai;
        break;
    case HOUSE_DESIGN_KIND_KOUBOU:
    case HOUSE_DESIGN_KIND_GAKUSHA:
        message = kZouchikuMsgKoubou;
        break;
    default:
        break;
    }
    CMsgArgs args(message);
    args.SetNum(0, cost);
    args.SetNum(1, span);
    SetDesignName(args, *house);
    // The chosen message also decides which number slots are filled, so a kind moved to another
    // question changes its figures too.
    if (message == kZouchikuMsgProduct || message == kZouchikuMsgBohei) {
        SetProductYields(args, *house);
    } else if (message == kZouchikuMsgReibyou) {
        const int32_t level = house->nGetDesignLevel();
        const int32_t per = nAdjustParam(kZouchikuShrineParam);
        // The effect grows linearly with the level. If the parameter were 5, a level 2 house would
        // show 10 now and 15 after; at the maximum level both slots show the same number.
        args.SetNum(2, level * per);
        args.SetNum(3, (house->IsMaxLevel() ? level : level + 1) * per);
    }
    // Nothing has been changed up to this point, so a no leaves house and district as they were.
    if (!bYesNoNarration(CreateMessage(args), nullptr)) {
        return false;
    }
    SStrategyZouchikuCmdParam param;
    param.eHouse = house->eGetNumber();
    PostProcess(param);
    sndmgrPlaySE(static_cast<eSE_ID>(kZouchikuSoundEffect), false, static_cast<eSE_CANCEL_TYPE>(kZouchikuSeCancelType));
    return true;
}

// Works from the house number alone and looks the records up again, so it needs no state from the
// dialog. The journal entry is written before the lookup and therefore exists even when the house
// or district turns out to be missing.
void CStrategyZouchikuCmdCtrl::PostProcess(SStrategyZouchikuCmdParam& param) {
    g_CommitJournal.Append("CStrategyZouchikuCmdCtrl::PostProcess", {param.eHouse});
    CHouse* house = pcValid(cGetHouseElement()->pcGetHouse(param.eHouse));
    CDistrict* district = pcZouchikuDistrict(house);
    if (district == nullptr) {
        return;
    }
    // A counter above 0 is what IsDoCommand takes as a running extension.
    house->SetConstructCounter(house->nGetToushiSpan());
    // A house that cannot be extended any more answers -1: nothing to pay then.
    const int64_t cost = FuncMinMax<int64_t>(0, house->nGetToushiCost(), INT32_MAX);
    // Gold is not tested again here, so the difference may be negative: 300 gold against a cost of
    // 500 gives -200, which the next line stores as 0.
    const int64_t left = static_cast<int64_t>(district->nGetGold()) - cost;
    district->SetGold(static_cast<int32_t>(FuncMinMax<int64_t>(0, left, CDistrict::kGoldMax)));
}

// To be offered only while an extension runs, as IsDoCommand reports it; the counter is not tested
// here. The whole current cost is returned, however many months have passed.
bool CStrategyZouchikuCmdCtrl::CancelCommand(ovra::IMemoryAllocator* /*allocator*/, CHouse* house) {
    house = pcBound(house);
    CDistrict* district = pcZouchikuDistrict(house);
    if (district == nullptr) {
        return false;
    }
    const int32_t cost = house->nGetToushiCost();
    CMsgArgs args(kZouchikuMsgCancel);
    args.SetNum(0, cost);
    SetDesignName(args, *house);
    if (!bYesNoNarration(CreateMessage(args), nullptr)) {
        return false;
    }
    house->SetConstructCounter(0);
    // A cost of -1 adds nothing. The sum is made in 64 bits and then capped: 9,999,900 gold plus
    // 500 is stored as 10,000,000.
    const int64_t back = static_cast<int64_t>(district->nGetGold()) + std::max(cost, 0);
    district->SetGold(static_cast<int32_t>(FuncMinMax<int64_t>(0, back, CDistrict::kGoldMax)));
    return true;
}
