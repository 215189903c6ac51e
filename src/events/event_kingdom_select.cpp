// The kingdom choice of event scripts: the player picks one of the kingdoms no force holds from a
// list, confirms it with a yes/no question, and the force of the situation takes it.
#include <memory>

#include "events/event_command_handlers.h"
#include "events/event_list_select.h"
#include "events/event_manager.h"
#include "gamedata/game_data.h"
#include "params/param_kingdom.h"
#include "rules/quorfunc_other.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/lists/sel_data.h"

namespace event_kingdom_select_cpp {

constexpr int32_t kKingdomNum = 43;
constexpr uint32_t kPromptMessage = 25720;
constexpr uint32_t kConfirmMessage = 25721;
constexpr int32_t kConfirmNameSlot = 1;
constexpr auto kCaption = static_cast<E_DLGCAPTION>(44);
// The variables of the choice: the kingdom taken, and the force that takes it.
constexpr auto kVarKingdom = static_cast<EEventScriptVariable>(11);
constexpr auto kVarForce = static_cast<EEventScriptVariable>(9);

// The message window's event mode, cleared while the choice runs and put back on every way out.
class CEventModeOff {
public:
    CEventModeOff() : m_nSaved(pGetMesWin()->nGetFastForwardEnabled()) { pGetMesWin()->SetFastForwardEnabled(0); }
    ~CEventModeOff() { pGetMesWin()->SetFastForwardEnabled(m_nSaved); }
    CEventModeOff(const CEventModeOff&) = delete;
    CEventModeOff& operator=(const CEventModeOff&) = delete;

private:
    int32_t m_nSaved;
};

// The list of rows; the row the player chose, or -1 when the list ended without a choice.
int32_t nChooseRow(CSelData* rows, int32_t count) {
    const int32_t row = event_list_select::nOpenList(event_list_select::SEventList{
        kListDataKingdom, rows, count, 1, 1, LBMODE_NORMAL, SParamKingdom::pGetTabSet(SParamKingdom::kTabSetFeature),
        kCaption});
    return row >= 0 && row < count ? row : -1;
}

}  // namespace event_kingdom_select_cpp

namespace event_commands {

uint32_t ActSelectKingdom(CEventScriptPlayer& /*player*/, const uint8_t* /*command*/, uint32_t length) {
    using namespace event_kingdom_select_cpp;
    EKingdom free[kKingdomNum];
    int32_t count = 0;
    quorfunc::CalcMishiyouKingdom(free, count, 1, 0);
    if (count <= 0) {
        return length;
    }
    count = count < kKingdomNum ? count : kKingdomNum;
    CKingdomElement* kingdoms = g_GameData.cGetKingdomElement();
    auto rows = std::make_unique<CSelData[]>(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        rows[i] = CSelData(kingdoms->pcGetKingdom(free[i]), 1, 0);
    }
    const CEventModeOff eventModeOff;
    CEventSceneManager* scene = EventSceneManager();
    scene->OpenMesWin();
    pGetMesWin()->EventPersonMes(static_cast<EPerson>(-1), CreateMessage(CMsgArgs(kPromptMessage)), 1, nullptr);
    scene->CloseMesWin();
    for (;;) {
        const int32_t row = nChooseRow(rows.get(), count);
        if (row < 0) {
            break;
        }
        CMsgArgs question(kConfirmMessage);
        CKingdom* kingdom = kingdoms->pcGetKingdom(free[row]);
        question.SetStr(kConfirmNameSlot, kingdom != nullptr ? SParamKingdom::str_name(kingdom) : "");
        if (!bYesNoNarration(CreateMessage(question), nullptr)) {
            rows[row].SetSelected(false);
            continue;
        }
        CEventEnvironment* env = EventEnvironmentUpdatable();
        env->SetVariable(kVarKingdom, free[row]);
        if (CForce* force = g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(env->GetVariable(kVarForce)));
            force != nullptr) {
            force->SetKingdom(free[row]);
        }
        break;
    }
    return length;
}

}  // namespace event_commands
