// The diplomacy dialog: the forces an envoy may visit, the views of the chosen target and envoy, the
// audience and front-line questions, and the diplomacy command's run.
#include "strategy/commands/dialogs/gaikou_cmd_dialog.h"

#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "params/param_force.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/commands/dialogs/cmd_dialog_frame.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "text/yes_no_narration.h"

namespace gaikou_cmd_dialog_cpp {

// Runs the diplomacy command from the city's choice to the commit. DoCommand builds the frame
// parameters, lets cmd_dialog_frame::bRun drive the dialog, and passes the filled record to
// PostProcess when the run returns true. SetCity must come first, since it collects and sorts the
// forces whose rows ReadTarget and pTargetRecord later index. FillViews shows the current pick and
// stores the travel turns in m_Record, while EnterDecideButton asks its questions and adds the
// envoy, city and force. GetParam then copies that record out.
constexpr int32_t kDialogHeight = 486;
constexpr int32_t kDecideY = 423;
constexpr int32_t kCaption = 14;
constexpr EHelpId kHelpTopic = static_cast<EHelpId>(47);
constexpr uint32_t kMsgKeyGuide = 7119;
constexpr uint32_t kMsgNoAudience = 10296;
constexpr int32_t kDataKindForce = 43;
const char* const kLabels[CGaikouCmdDialog::kViewNum] = {
    "\x96\xda\x95\x57\x90\xa8\x97\xcd",  // 目標勢力
    "\x91\x8a\x90\xab",                  // 相性
    "\x90\x53\x8f\xd8",                  // 心証
    "\x96\xbc\x90\xba",                  // 名声
    "\x8e\xc0\x8d\x73\x8a\xfa\x8a\xd4",  // 実行期間
    "\x8e\xc0\x8d\x73\x90\xa8\x97\xcd",  // 実行勢力
    "\x96\xbc\x90\xba",                  // 名声
    "\x8e\xc0\x8d\x73\x95\x90\x8f\xab",  // 実行武将
    "\x90\xad\x8e\xa1",                  // 政治
};
constexpr CParamView2::SLayoutParamBase kRegions[CGaikouCmdDialog::kViewNum] = {
    {24, 16, 330, 36},  {360, 16, 150, 36}, {516, 16, 150, 36}, {672, 16, 150, 36}, {24, 204, 260, 36},
    {290, 204, 300, 36}, {596, 204, 200, 36}, {24, 420, 330, 36}, {596, 420, 200, 36}};
constexpr CEnvoyCmdDialog::SEnvoyLayout kLayout{CGaikouCmdDialog::kViewNum, kLabels, kRegions, 158, kMsgKeyGuide,
                                                kDataKindForce};

}  // namespace gaikou_cmd_dialog_cpp

using namespace gaikou_cmd_dialog_cpp;

void CStrategyGaikouCmdCtrl::DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2,
                                      ECity city) {
    SQuorDialogParam param =
        cmd_dialog_frame::MakeParam(allocator, kDialogHeight, kDecideY, static_cast<E_DLGCAPTION>(kCaption));
    CGaikouCmdDialog dialog;
    dialog.SetListAllocator(allocator2);
    SStrategyGaikouCmdParam record;
    // The lambda hands the city to the dialog as part of the run's setup. When bRun returns false,
    // PostProcess is skipped and the record is dropped.
    if (cmd_dialog_frame::bRun(dialog, param, kHelpTopic, [city](CGaikouCmdDialog& d) { d.SetCity(city); }, record)) {
        PostProcess(record);
    }
}

CGaikouCmdDialog::CGaikouCmdDialog() : CEnvoyCmdDialog(kLayout) {}

bool CGaikouCmdDialog::GetParam(SStrategyGaikouCmdParam& record) const {
    record = m_Record;
    return true;
}

void CGaikouCmdDialog::SetCity(ECity city) {
    // When the base cannot take the city, the target list stays unbuilt, so the code below may use
    // m_pcForce without a test.
    if (!bSetCityBase(city)) {
        return;
    }
    TellListColumns(true);
    EForce targets[CForce::kForceNum];
    const int32_t count = m_pcForce->nCalcGaikouTarget(targets);
    // The number is the second key, so forces with an equal term still come out in a fixed order.
    const E_FORCESORT keys[2] = {FORCESORT_GAIKOU_TERM, FORCESORT_NUMBER};
    const int32_t ascending[2] = {1, 1};
    sort_func::bForceSort(targets, static_cast<uint32_t>(count), keys, ascending, 2, m_pcForce->eGetNumber());
    for (int32_t i = 0; i < count; ++i) {
        CForce* force = realm_lookup::pcValidForce(targets[i]);
        if (force != nullptr && nGetTargetNum() < kTargetMax) {
            // The force goes into the slot before its ruler is added, because the loop relies on
            // AddTargetLeader to advance nGetTargetNum(). Force and ruler thus share one row
            // index, and a force that fails the lookup leaves no gap.
            m_apcTarget[nGetTargetNum()] = force;
            AddTargetLeader(force->eGetSovereign());
        }
    }
}

void CGaikouCmdDialog::ReadTarget(int32_t row) {
    // A row outside the list, such as -1, clears the target; FillViews then blanks views 0 to 4
    // and EnterDecideButton returns early.
    m_pcTarget = row >= 0 && row < nGetTargetNum() ? m_apcTarget[row] : nullptr;
}

void* CGaikouCmdDialog::pTargetRecord(int32_t row) const {
    return row >= 0 && row < nGetTargetNum() ? m_apcTarget[row] : nullptr;
}

LIST_TAB_PARAM* CGaikouCmdDialog::pPrepareTargetTabs() {
    // Every listed force's plans are read, so the whole table is built.
    SParamForce::CreateForceHisakuData(0);
    return SParamForce::pUseDiplomacyTabs();
}

void CGaikouCmdDialog::TellListColumns(bool set) {
    if (set) {
        SParamForce::pcCity = m_pcCity;
        SParamForce::pcForce = m_pcForce;
    } else {
        SParamForce::pcForce = nullptr;
    }
}

void CGaikouCmdDialog::FillViews() {
    // Zeroed first, so that losing the target does not leave the previous target's turns in the
    // record.
    m_Record.nTurn = 0;
    if (m_pcTarget != nullptr && m_pcForce != nullptr) {
        const CPerson* ruler = realm_lookup::pcValidPerson(m_pcTarget->eGetSovereign());
        SetViewValue(0, m_pcTarget->strGetName());
        SetViewValue(1, str::strGetAffiny(quorfunc::CalcAffinity(m_pcTarget->eGetSovereign(), m_pcForce->eGetSovereign())));
        SetViewNumber(2, m_pcTarget->nGetFriendship(m_pcForce->eGetNumber()));
        SetViewNumber(3, m_pcTarget->CalcMeisei());
        // The journey is measured between the command's city and the city where the target's ruler
        // is, so it depends on his location. It counts as 0 turns if he cannot be found.
        m_Record.nTurn = ruler != nullptr ? city_util::nGetIdouNeedTurnForGaikou(ruler->eGetLocationCity(), m_eCity, 0)
                                          : 0;
        SetViewNumber(4, m_Record.nTurn);
    } else {
        for (int32_t i = 0; i <= 4; ++i) {
            SetViewValue(i, "");
        }
    }
    SetViewValue(5, m_pcForce != nullptr ? m_pcForce->strGetName() : "");
    if (m_pcForce != nullptr) {
        SetViewNumber(6, m_pcForce->CalcMeisei());
    }
    FillEnvoyViews(7, 8);
}

void CGaikouCmdDialog::EnterDecideButton() {
    UpdateAll(0);
    if (m_pcEnvoy == nullptr || m_pcTarget == nullptr) {
        return;
    }
    EGaikouDenyReason reason = static_cast<EGaikouDenyReason>(0);
    // A result of 0 means the envoy would be refused, and reason then goes into the message as its
    // number. The refusal is a warning: answering yes carries on to the front-line question,
    // answering no leaves the dialog as it was.
    if (quorfunc::HanteiMenkai(m_pcForce, m_pcTarget, m_pcEnvoy->eGetNumber(), reason) == 0) {
        CMsgArgs args(kMsgNoAudience);
        args.SetBase(0, m_pcEnvoy);
        args.SetBase(1, realm_lookup::pcValidPerson(m_pcForce->eGetSovereign()));
        args.SetBase(2, realm_lookup::pcValidPerson(m_pcTarget->eGetSovereign()));
        args.SetNum(0, reason);
        if (!bYesNoNarration(CreateMessage(args), nullptr)) {
            return;
        }
    }
    if (!bConfirmFrontLine()) {
        return;
    }
    // The record is completed after both questions, before the base handles the decision. nTurn is
    // not set here because FillViews has already stored it.
    m_Record.pPerson = m_pcEnvoy;
    m_Record.pCity = m_pcCity;
    m_Record.pForce = m_pcTarget;
    CQuorDialog::EnterDecideButton();
}
