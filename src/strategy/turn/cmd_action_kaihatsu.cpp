// Secret-plan development: making the unit, the countdown, the plan gained with the player's
// presentation and discard dialog, the progress flags and their reward, and a developer's growth.
#include "strategy/turn/cmd_action_kaihatsu.h"

#include <algorithm>
#include <iterator>

#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_growth.h"
#include "rules/quorfunc_kaisou.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "strategy/commands/strategy_hisaku_cmd_ctrl.h"
#include "strategy/commands/strategy_hisaku_cmd_dialog.h"
#include "strategy/turn/tacs_allocator.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"

namespace {

using S = SActionUnitSaveData;

constexpr int32_t kKaihatsuPlanNum = CForce::kHisakuNum;

// The presentation: the UI-part groups it loads (unloaded in reverse), the card and its place beside
// the message window, the sound and the developer's words.
constexpr EG1T kKaihatsuGroups[] = {static_cast<EG1T>(304), static_cast<EG1T>(53), static_cast<EG1T>(22),
                                    static_cast<EG1T>(23),  static_cast<EG1T>(24), static_cast<EG1T>(25)};
constexpr int32_t kKaihatsuGroupNum = sizeof(kKaihatsuGroups) / sizeof(kKaihatsuGroups[0]);
constexpr int32_t kKaihatsuCardWidth = 240;
constexpr int32_t kKaihatsuCardHeight = 324;
constexpr CNPOINT kKaihatsuCardPosition{72, 40};
constexpr uint32_t kKaihatsuCardPriority = 0x10001000;
constexpr int32_t kKaihatsuSe = 128;
constexpr int32_t kKaihatsuSeFade = 500;
constexpr uint32_t kMsgKaihatsuDone = 10125;

// The growth at the end: its chance, the ability (intelligence) and what made the officer grow.
constexpr int32_t kParamKaihatsuGrow = 478;
constexpr EParamPerson kKaihatsuGrowAbility = static_cast<EParamPerson>(2);
constexpr EGrowUpTrigger kKaihatsuGrowTrigger = static_cast<EGrowUpTrigger>(4);
constexpr ESkill kKaihatsuNoSkill = static_cast<ESkill>(-1);

// The reward for all 60 plans: the ancient officers it makes available, its sound and message.
constexpr EPerson kKaihatsuRewardPersons[] = {static_cast<EPerson>(1159), static_cast<EPerson>(1160),
                                              static_cast<EPerson>(1161)};
constexpr int32_t kKaihatsuRewardSe = 23;
constexpr uint32_t kMsgKaihatsuReward = 10127;

// The discard dialog: its messages, its type and area (the whole screen).
constexpr uint32_t kMsgHaikiAsk = 10312;
constexpr uint32_t kMsgHaikiChosen = 10314;
constexpr int32_t kHaikiDlgType = 3;
constexpr CREGION kHaikiDlgArea{0, 0, 1024, 576};

const CHisaku* pcKaihatsuPlan(int32_t plan) {
    return pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(plan)));
}

// The force the officer serves, when it exists.
CForce* pcKaihatsuForceOf(const CPerson& person) { return pcValid(cGetForceElement()->pcGetForce(person.eGetForce())); }

bool bKaihatsuHolds(const CActionUnit& unit, const CPerson& person) {
    for (uint32_t slot = 0; slot < CActionUnit::kPersonSlots; ++slot) {
        if (unit.eGetPerson(slot) == person.eGetNumber()) {
            return true;
        }
    }
    return false;
}

// The plan's card, drawn into a surface of its own and shown as a sprite while it lives. Empty when
// the memory cannot be had.
class CKaihatsuCard {
public:
    explicit CKaihatsuCard(EHisaku plan) {
        ovra::IMemoryAllocator* allocator = pGetTacsAllocator();
        m_pSurface = allocator != nullptr ? CQuorSurface::pNewFromAllocator(allocator) : nullptr;
        if (m_pSurface == nullptr) {
            return;
        }
        if (!m_pSurface->bCreateEmptyImage(kKaihatsuCardWidth, kKaihatsuCardHeight, allocator,
                                           ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0)) {
            m_pSurface->Clear();
            m_pSurface = nullptr;
            return;
        }
        CreateHisakuSurface(m_pSurface, CREGION(0, 0, kKaihatsuCardWidth, kKaihatsuCardHeight), plan);
        if (m_Sprite.bCreate(m_pSurface, kKaihatsuCardPriority, nullptr, static_cast<DRAW_TYPE>(0))) {
            m_Sprite.SetAreaPos(kKaihatsuCardPosition);
            m_Sprite.SetVisible(1);
            m_Sprite.bAddToManager();
        }
    }
    ~CKaihatsuCard() {
        if (m_Sprite.isCreated()) {
            m_Sprite.bRemoveFromManager();
            m_Sprite.Destroy();
        }
        if (m_pSurface != nullptr) {
            m_pSurface->Clear();
        }
    }
    CKaihatsuCard(const CKaihatsuCard&) = delete;
    CKaihatsuCard& operator=(const CKaihatsuCard&) = delete;

private:
    CQuorSurface* m_pSurface = nullptr;
    CQuorSprite m_Sprite;
};

// The player's progress with the plan: its flag, unless the records are switched off, and once all
// 60 flags are set the ancient officers of the reward, when they are not all available yet.
void RecordKaihatsuProgress(EHisaku plan) {
    CGame* game = pGetGame();
    if (!quorfunc::IsCountingOff()) {
        game->SetFlagHisaku(plan, 1);
    }
    for (int32_t h = 0; h < kKaihatsuPlanNum; ++h) {
        if (!game->IsFlagHisaku(static_cast<EHisaku>(h))) {
            return;
        }
    }
    if (std::all_of(std::begin(kKaihatsuRewardPersons), std::end(kKaihatsuRewardPersons),
                    [game](EPerson p) { return game->IsFlagInishie(p); })) {
        return;
    }
    CMsgArgs args(kMsgKaihatsuReward);
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kKaihatsuRewardPersons)); ++i) {
        game->SetFlagInishie(kKaihatsuRewardPersons[i], 1);
        args.SetBase(i, cGetPersonElement()->pcGetPerson(kKaihatsuRewardPersons[i]));
    }
    sndmgrPlaySE(static_cast<eSE_ID>(kKaihatsuRewardSe), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    Narration(CreateMessage(args), nullptr, 1, 0);
}

}  // namespace

CActionUnit* CStraegyHisakuKaihatsuCmdAction::ExecuteCommand(const SStrategyHisakuKaihatsuCmdParam& param) {
    // The plan is checked before a unit or an officer is touched: a unit made for no plan would hold
    // its officers for ever.
    if (pcKaihatsuPlan(param.eHisaku) == nullptr) {
        return nullptr;
    }
    CActionUnit* unit = pcBound(cGetActionUnitElement()->pcGetEmptyActionUnit());
    if (unit == nullptr) {
        return nullptr;
    }
    unit->Clear();
    S* record = unit->pGetRecord();
    record->SetMinMaxKeepNone<S::kCommand, 0, 19>(kQuorCmdHisakuKaihatsu);
    record->SetMinMax<S::kTarget, -1, 1299>(param.eHisaku);
    const EActionUnit self = static_cast<EActionUnit>(unit->nGetSlot());

    // Only those who find a slot join; only their earlier units are stopped.
    const int32_t count = std::clamp(param.nPersonNum, 0, SStrategyHisakuKaihatsuCmdParam::kPersonMax);
    uint32_t joined = 0;
    for (int32_t i = 0; i < count && joined < CActionUnit::kPersonSlots; ++i) {
        CPerson* person = pcBound(param.apPerson[i]);
        if (person == nullptr || bKaihatsuHolds(*unit, *person)) {
            continue;
        }
        if (const CActionUnit* earlier = person->pGetLocationActionUnit(); earlier != nullptr && earlier != unit) {
            quorfunc::StopBushouUnit(static_cast<EActionUnit>(earlier->nGetSlot()), 0);
        }
        unit->SetPerson(person);
        person->SetLocationActionUnit(self);
        ++joined;
    }

    unit->SetCounter(param.nTurn);
    if (const CPerson* top = unit->pGetTopPerson(); top != nullptr) {
        if (CForce* force = pcKaihatsuForceOf(*top); force != nullptr) {
            force->SetHisakuUnit(self);
        }
    }
    return unit;
}

int32_t CStraegyHisakuKaihatsuCmdAction::Action(CActionUnit* unit, CTacMainBase* /*main*/) {
    if (pcBound(unit) == nullptr) {
        return kCmdResultNothing;
    }
    const EHisaku planNumber = static_cast<EHisaku>(unit->nGetTarget());
    const CHisaku* plan = pcKaihatsuPlan(planNumber);
    CPerson* developer = unit->pGetTopPerson();
    CForce* force = developer != nullptr ? pcKaihatsuForceOf(*developer) : nullptr;
    if (plan == nullptr || force == nullptr) {
        Clear(unit);
        return kCmdResultNothing;
    }

    // A force sealed by another force's plan 8 makes no progress.
    if (!force->bFuuinKouka()) {
        unit->SetCounter(std::max(0, unit->nGetCounter() - 1));
    }
    if (unit->nGetCounter() > 0) {
        return kCmdResultUnderWay;
    }

    if (force->IsPlayers()) {
        DoGetEffect(developer, plan);
        if (!force->bAddHisaku(planNumber)) {
            for (int32_t attempt = 0; attempt < kHaikiDlgTries && !bHisakuHaikiDlg(planNumber, force); ++attempt) {
            }
        }
        ExecuteGrow(unit);
        RecordKaihatsuProgress(planNumber);
    } else {
        ExecuteGrow(unit);
        // With its three slots full a computer force loses the new plan.
        force->bAddHisaku(planNumber);
    }
    Clear(unit);
    return kCmdResultDone;
}

void CStraegyHisakuKaihatsuCmdAction::DoGetEffect(const CPerson* developer, const CHisaku* plan) {
    if (developer == nullptr || plan == nullptr) {
        return;
    }
    CPartsMgr* parts = pGetPartsMgr();
    for (int32_t g = 0; parts != nullptr && g < kKaihatsuGroupNum; ++g) {
        parts->Load(kKaihatsuGroups[g], -1, nullptr);
    }
    {
        const CKaihatsuCard card(plan->eGetIndex());
        const int32_t volume = sndmgrGetVolumeBGM();
        sndmgrSetVolumeBGM(0);
        const int32_t slot =
            sndmgrPlaySE(static_cast<eSE_ID>(kKaihatsuSe), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
        CMesWin* window = pGetMesWin();
        window->Open(CMesWin::kPriorityFront, nullptr);
        const CPerson* sovereign = pcValid(cGetPersonElement()->pcGetPerson(developer->eGetSovereign()));
        const int32_t number = plan->eGetIndex();
        if (sovereign != nullptr && number >= 0 && number < kKaihatsuPlanNum) {
            CMsgArgs args(kMsgKaihatsuDone);
            args.SetBase(0, developer);
            args.SetBase(1, sovereign);
            args.SetBase(0, plan);
            args.SetNum(0, number);
            window->PersonMes(developer, CreateMessage(args), 1, 0, BUSTUP_POS_CENTRE, 1, -1);
        }
        sndmgrStopSE(slot, kKaihatsuSeFade);
        sndmgrSetVolumeBGM(volume);
        window->Close();
    }
    for (int32_t g = kKaihatsuGroupNum - 1; parts != nullptr && g >= 0; --g) {
        parts->UnLoad(kKaihatsuGroups[g], -1, nullptr);
    }
}

void CStraegyHisakuKaihatsuCmdAction::ExecuteGrow(CActionUnit* unit) {
    if (pcBound(unit) == nullptr || pcKaihatsuPlan(unit->nGetTarget()) == nullptr) {
        return;
    }
    const CDistrict* district = pcValid(cGetDistrictElement()->pcGetDistrict(unit->eGetDistrict()));
    const CForce* force =
        district != nullptr ? pcValid(cGetForceElement()->pcGetForce(district->eGetForce())) : nullptr;
    if (force == nullptr) {
        return;
    }
    const int32_t draw = quorfunc::RandI(99, force->eGetNumber(), force->nGetFaith(), 0, 0);
    if (nAdjustParam(kParamKaihatsuGrow) <= draw) {
        return;
    }
    EPerson candidates[CActionUnit::kPersonSlots];
    int32_t n = 0;
    for (uint32_t slot = 0; slot < CActionUnit::kPersonSlots; ++slot) {
        if (const CPerson* person = unit->pGetPerson(slot);
            person != nullptr && person->IsEnableGrow(kKaihatsuGrowAbility)) {
            candidates[n++] = person->eGetNumber();
        }
    }
    if (n == 0) {
        return;
    }
    const int32_t pick = n == 1 ? 0 : quorfunc::RandI(n - 1, unit->nGetTarget(), district->nGetGold(), 0, 0);
    const int32_t announce = force->IsPlayers() ? 1 : 0;
    quorfunc::DoBushouGrowUp(candidates[pick], kKaihatsuGrowAbility, 1, kKaihatsuNoSkill, kKaihatsuGrowTrigger,
                             announce, announce);
}

bool bHisakuHaikiDlg(EHisaku newPlan, CForce* force) {
    if (pcBound(force) == nullptr) {
        return false;
    }
    CMsgArgs ask(kMsgHaikiAsk);
    ask.SetBase(0, cGetHisakuElement()->pcGetHisaku(newPlan));
    Narration(CreateMessage(ask), nullptr, 1, 0);

    CHisakuCmdDialog dialog(kHaikiDlgArea, pGetTacsAllocator());
    dialog.SetDlgType(kHaikiDlgType);
    dialog.SetForce(force, 0, 0);
    // The question was narrated above.
    dialog.SetHaikiNarration(1, cGetHisakuElement()->pcGetHisaku(newPlan));
    EHisaku chosen = newPlan;
    if (dialog.DoModal(nullptr) == 0 || !dialog.GetParam(chosen)) {
        return false;
    }
    // A pick that is neither the new plan nor one the force holds settles nothing.
    if (chosen != newPlan && !force->IsHaveHisaku(chosen)) {
        return false;
    }
    CMsgArgs told(kMsgHaikiChosen);
    told.SetBase(0, cGetHisakuElement()->pcGetHisaku(chosen));
    Narration(CreateMessage(told), nullptr, 1, 0);
    if (chosen != newPlan && force->bRemoveHisaku(chosen)) {
        force->bAddHisaku(newPlan);
    }
    return true;
}
