// The foreign-tribe dialog: the tribes an envoy may visit, the views of the chosen tribe and envoy,
// the tribes' first-time explanation, the front-line question, and the foreign-tribe command's run.
#include "strategy/commands/dialogs/iminzoku_cmd_dialog.h"

#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "params/param_foreigner_force.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "shell/game_system.h"
#include "shell/tuto_still.h"
#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "strategy/turn/tutorial_jogen.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"

namespace iminzoku_cmd_dialog_cpp {

constexpr int32_t kDialogHeight = 486;
constexpr int32_t kDecideY = 423;
constexpr int32_t kCaption = 147;
constexpr EHelpId kHelpTopic = static_cast<EHelpId>(16);
constexpr uint32_t kMsgKeyGuide = 7243;
constexpr uint32_t kMsgTutorial = 11439;
constexpr int32_t kTutorialFlag = 2;
constexpr int32_t kRuleWithoutExplanation = 1;
constexpr int32_t kDataKindForeignerForce = 186;
// Shift-JIS escapes, indexed by view number: 0 target tribe, 1 affinity, 2 turns, 3 the player's
// side, 4 envoy, 5 the envoy's politics. FillViews writes 0 to 3 itself and passes 4 and 5 to
// FillEnvoyViews.
const char* const kLabels[CIminzokuCmdDialog::kViewNum] = {
    "\x96\xda\x95\x57\x90\xa8\x97\xcd",  // 目標勢力
    "\x91\x8a\x90\xab",                  // 相性
    "\x8e\xc0\x8d\x73\x8a\xfa\x8a\xd4",  // 実行期間
    "\x8e\xc0\x8d\x73\x90\xa8\x97\xcd",  // 実行勢力
    "\x8e\xc0\x8d\x73\x95\x90\x8f\xab",  // 実行武将
    "\x90\xad\x8e\xa1",                  // 政治
};
// Three rows: the tribe's views at y 16, the acting force at y 204, the envoy's two at y 400.
constexpr CParamView2::SLayoutParamBase kRegions[CIminzokuCmdDialog::kViewNum] = {
    {24, 16, 330, 36}, {360, 16, 200, 36}, {566, 16, 220, 36}, {24, 204, 330, 36}, {24, 400, 330, 36},
    {596, 400, 200, 36}};
// Given to the base class by the constructor. It refers to the label and region arrays above, so
// their length must match kViewNum.
constexpr CEnvoyCmdDialog::SEnvoyLayout kLayout{CIminzokuCmdDialog::kViewNum, kLabels, kRegions, 136, kMsgKeyGuide,
                                                kDataKindForeignerForce};

}  // namespace iminzoku_cmd_dialog_cpp

using namespace iminzoku_cmd_dialog_cpp;

void CStrategyIminzokuCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2,
                                        ECity city) {
    SQuorDialogParam param =
        cmd_dialog_frame::MakeParam(allocator, kDialogHeight, kDecideY, static_cast<E_DLGCAPTION>(kCaption));
    CIminzokuCmdDialog dialog;
    dialog.SetListAllocator(allocator2);
    SStrategyIminzokuCmdParam record;
    if (cmd_dialog_frame::bRun(dialog, param, kHelpTopic, [city](CIminzokuCmdDialog& d) { d.SetCity(city); },
                               record)) {
        PostProcess(record);
    }
}

CIminzokuCmdDialog::CIminzokuCmdDialog() : CEnvoyCmdDialog(kLayout) {}

// Always succeeds. Person, city and tribe are set by EnterDecideButton, while the turns are kept
// current by FillViews.
bool CIminzokuCmdDialog::GetParam(SStrategyIminzokuCmdParam& record) const {
    record = m_Record;
    return true;
}

void CIminzokuCmdDialog::SetCity(ECity city) {
    // If the base cannot take the city, no tribe is added and the target list stays empty.
    if (!bSetCityBase(city)) {
        return;
    }
    TellListColumns(true);
    EForeignerForce tribes[CForeignerForceElement::kCapacity];
    const int32_t count = m_pcForce->nCalcForeignerGaikouTarget(tribes);
    // Both keys ascend: a tribe 1 turn away comes before one 3 turns away, and equal terms are
    // ordered by number.
    const E_FOREIGNERFORCESORT keys[2] = {FOREIGNERFORCESORT_GAIKOU_TERM, FOREIGNERFORCESORT_NUMBER};
    const int32_t ascending[2] = {1, 1};
    sort_func::bForeignerForceSort(tribes, static_cast<uint32_t>(count), keys, ascending, 2,
                                   static_cast<EForeignerForce>(-1));
    for (int32_t i = 0; i < count; ++i) {
        CForeignerForce* tribe = pcValid(cGetForeignerForceElement()->pcGetForeignerForce(tribes[i]));
        // Invalid tribes are skipped and the array is never filled past kTargetMax; with more
        // tribes than that, the sort has already put the nearest first.
        if (tribe != nullptr && nGetTargetNum() < kTargetMax) {
            // The tribe is stored at the current count before its leader is added, so the tribe
            // and its leader share one row number. ReadTarget and pTargetRecord look tribes up by
            // that row.
            m_apcTarget[nGetTargetNum()] = tribe;
            AddTargetLeader(tribe->eGetSovereign());
        }
    }
}

void CIminzokuCmdDialog::ReadTarget(int32_t row) {
    // A row outside the list, such as -1, means no tribe is chosen and yields null, which
    // FillViews and EnterDecideButton both test for.
    m_pcTarget = row >= 0 && row < nGetTargetNum() ? m_apcTarget[row] : nullptr;
}

void* CIminzokuCmdDialog::pTargetRecord(int32_t row) const {
    return row >= 0 && row < nGetTargetNum() ? m_apcTarget[row] : nullptr;
}

LIST_TAB_PARAM* CIminzokuCmdDialog::pPrepareTargetTabs() { return SParamForeignerForce::pUseDealingsTabs(); }

// The list columns read their context from static fields, so the values apply to one dialog at a
// time and must be set before the columns are used.
void CIminzokuCmdDialog::TellListColumns(bool set) {
    if (set) {
        SParamForeignerForce::pcCity = m_pcCity;
        SParamForeignerForce::pcForce = m_pcForce;
    } else {
        SParamForeignerForce::pcForce = nullptr;
    }
}

void CIminzokuCmdDialog::FillViews() {
    // Reset first, so that losing the target cannot leave the previous tribe's turns in the
    // record.
    m_Record.nTurn = 0;
    if (m_pcTarget != nullptr && m_pcForce != nullptr) {
        SetViewValue(0, m_pcTarget->strGetName());
        SetViewValue(1, str::strGetAffiny(quorfunc::CalcAffinity(m_pcTarget->eGetSovereign(), m_pcForce->eGetSovereign())));
        // Counted from the city the envoy leaves. The same value goes into the record and onto the
        // view, so what is shown is what gets executed.
        m_Record.nTurn = m_pcTarget->nCalcGaikouMoveTerm(m_eCity);
        SetViewNumber(2, m_Record.nTurn);
    } else {
        for (int32_t i = 0; i <= 2; ++i) {
            SetViewValue(i, "");
        }
    }
    SetViewValue(3, m_pcForce != nullptr ? m_pcForce->strGetName() : "");
    FillEnvoyViews(4, 5);
}

void CIminzokuCmdDialog::AfterOpen() {
    if (m_pcForce != nullptr) {
        DoForeignerGaikouTutorial(m_pcForce->eGetNumber());
    }
}

void CIminzokuCmdDialog::DoForeignerGaikouTutorial(EForce force) {
    const CForce* user = quorfunc::pGetUserForce();
    const CGame* game = pGetGame();
    // The explanation is for the player's own force only, once per game data flag, and not under
    // the rule that omits it.
    if (user == nullptr || user->eGetNumber() != force || g_GameData.IsSenryakuKaisetsu2(kTutorialFlag) != 0 ||
        (game != nullptr && game->nGetGameRule() == kRuleWithoutExplanation)) {
        return;
    }
    CPerson* ruler = realm_lookup::pcValidPerson(user->eGetSovereign());
    // Leaves before the flag is set, so the explanation can still come at a later opening.
    if (ruler == nullptr) {
        return;
    }
    CPerson* adviser = realm_lookup::pcValidPerson(quorfunc::eGetAdviserPerson(force));
    CTutoStill still;
    StartTutorialCommon();
    CMsgArgs args(kMsgTutorial);
    // Argument 0 is the adviser, who also delivers the message; argument 1 is the ruler.
    args.SetBase(0, adviser);
    args.SetBase(1, ruler);
    DoTutorialMes(adviser, still, CreateMessage(args), static_cast<eTUTOSTILL>(kNoIndex));
    EndTutorialCommon(still);
    // Set only after the explanation has been shown; from then on the check at the top returns
    // early.
    g_GameData.SetSenryakuKaisetsu2(kTutorialFlag, 1);
    DoSaishuuTutorialJogen(force);
}

void CIminzokuCmdDialog::EnterDecideButton() {
    UpdateAll(0);
    // The confirmation stands last, so the player is asked only when both an envoy and a tribe are
    // chosen. Refusing leaves the dialog undecided.
    if (m_pcEnvoy == nullptr || m_pcTarget == nullptr || !bConfirmFrontLine()) {
        return;
    }
    // The record carries pointers to the live objects, not their numbers. The turns are not
    // written here because FillViews has already stored them.
    m_Record.pPerson = m_pcEnvoy;
    m_Record.pCity = m_pcCity;
    m_Record.pForeignerForce = m_pcTarget;
    CQuorDialog::EnterDecideButton();
}
