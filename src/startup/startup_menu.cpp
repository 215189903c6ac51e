// The start-up menus in their least form: the main menu's scripted and run-script answers (with the
// checks of the scenario, force and slot the run script names), the campaign menu's scripted result,
// and the edit and option menus that return at once.
#include "startup/startup_menu.h"

#include <cstdio>

#include "gamedata/save_header.h"
#include "gamedata/stand_in_journal.h"
#include "platform/config/run_script.h"
#include "rules/realm_lookup.h"
#include "shell/app_end.h"
#include "shell/game_system.h"
#include "shell/save_load.h"
#include "text/yes_no_narration.h"

namespace {

struct SMenuAnswer {
    int32_t nEntry;
    ESTARTUP_STATUS eEndStatus;
    int32_t nScenario;
    int32_t nForce;
};

constexpr uint32_t kScriptMax = 32;

SMenuAnswer s_aAnswer[kScriptMax];
uint32_t s_uiAnswerNum = 0;
uint32_t s_uiAnswerNext = 0;
int32_t s_anCampaignResult[kScriptMax];
uint32_t s_uiCampaignNum = 0;
uint32_t s_uiCampaignNext = 0;
// The run script's answer was given (it is given once).
bool s_bRunScriptTaken = false;

// The quit entry; its question is to be answered yes when the menu chose it by itself.
SMenuAnswer QuitAnswer(bool answerYes)
{
    if (answerYes) {
        yes_no_script::PushAnswer(true);
    }
    return SMenuAnswer{STARTUP_ENTRY_QUIT, STARTUP_STATUS_CLOSED, -1, -1};
}

// Refuses the run script's answer (one line on standard error) and quits.
SMenuAnswer RefusedAnswer(const char* why)
{
    plat::RunScriptRefuse(why);
    return QuitAnswer(false);
}

// The first force of the loaded scenario that exists; -1 when none does.
int32_t nFirstExistingForce()
{
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (realm_lookup::pcValidForce(static_cast<EForce>(f)) != nullptr) {
            return f;
        }
    }
    return -1;
}

// --new: the scenario is loaded (as the scenario selection does) and the force checked.
SMenuAnswer NewGameAnswer(const plat::SRunScript& script)
{
    char why[96];
    if (!pGetGame()->LoadScenario(static_cast<EScenario>(script.nNewScenario))) {
        // The program's orderly end, begun in a frame the load's waits presented, cut the load short:
        // the scenario exists, and the run script is not refused.
        if (CheckExitGame()) {
            return QuitAnswer(false);
        }
        std::snprintf(why, sizeof(why), "scenario %d does not exist", static_cast<int>(script.nNewScenario));
        return RefusedAnswer(why);
    }
    int32_t force = script.nNewForce;
    if (force < 0) {
        force = nFirstExistingForce();
    } else if (force >= CForce::kForceNum || realm_lookup::pcValidForce(static_cast<EForce>(force)) == nullptr) {
        force = -1;
    }
    if (force < 0) {
        std::snprintf(why, sizeof(why), "force %d does not exist in scenario %d", static_cast<int>(script.nNewForce),
                      static_cast<int>(script.nNewScenario));
        return RefusedAnswer(why);
    }
    return SMenuAnswer{STARTUP_ENTRY_NEW, STARTUP_STATUS_SELECTED, script.nNewScenario, force};
}

// --load: the slot must be listed among the valid saves, as the load dialog lists them.
SMenuAnswer LoadAnswer(const plat::SRunScript& script)
{
    bool listed = false;
    if (script.nLoadSlot < CSaveLoad::kSlotNum) {
        if (CSaveLoad* service = CSaveLoad::pGetInstance()) {
            uint32_t mask = 0;
            SSaveHeader headers[CSaveLoad::kSlotNum] = {};
            uint64_t times[CSaveLoad::kSlotNum] = {};
            service->GetSaveHeaders(mask, headers, times);
            listed = ((mask >> script.nLoadSlot) & 1u) != 0;
        }
    }
    if (!listed) {
        char why[64];
        std::snprintf(why, sizeof(why), "save slot %d holds no game", static_cast<int>(script.nLoadSlot));
        return RefusedAnswer(why);
    }
    return SMenuAnswer{STARTUP_ENTRY_LOAD, STARTUP_STATUS_CLOSED, -1, -1};
}

SMenuAnswer NextAnswer()
{
    if (s_uiAnswerNext < s_uiAnswerNum) {
        return s_aAnswer[s_uiAnswerNext++];
    }
    if (s_bRunScriptTaken) {
        return QuitAnswer(true);
    }
    s_bRunScriptTaken = true;
    const plat::SRunScript& script = plat::GetRunScript();
    if (script.nLoadSlot >= 0) {
        return LoadAnswer(script);
    }
    if (script.nNewScenario >= 0) {
        return NewGameAnswer(script);
    }
    return QuitAnswer(true);
}

}  // namespace

void CDavrOpeningStartAnimeDialog::Initialize(ESTARTUP_STATUS status, SScenarioSelectParam* select)
{
    g_StandInJournal.Record("CDavrOpeningStartAnimeDialog::Initialize", status);
    m_eStatus = status;
    m_pSelect = select;
}

int32_t CDavrOpeningStartAnimeDialog::DoModal()
{
    const SMenuAnswer answer = NextAnswer();
    m_nEntry = answer.nEntry;
    m_eEndStatus = answer.eEndStatus;
    m_Select.nScenario = answer.nScenario;
    m_Select.nForce = answer.nForce;
    if (m_pSelect != nullptr && m_eEndStatus == STARTUP_STATUS_SELECTED) {
        *m_pSelect = m_Select;
    }
    g_StandInJournal.Record("CDavrOpeningStartAnimeDialog::DoModal", m_eStatus, m_nEntry, m_eEndStatus,
                            m_Select.nScenario);
    return 1;
}

void CDavrOpeningStartAnimeDialog::GetSelectParam(SScenarioSelectParam* out) const
{
    if (out != nullptr) {
        *out = m_Select;
    }
}

int32_t CampaignMenu(CWindow* /*parent*/)
{
    const int32_t result = s_uiCampaignNext < s_uiCampaignNum ? s_anCampaignResult[s_uiCampaignNext++] : 0;
    g_StandInJournal.Record("CampaignMenu", result);
    return result;
}

void EditMenu(CWindow* /*parent*/) { g_StandInJournal.Record("EditMenu"); }

void OptionMenu(CWindow* /*parent*/) { g_StandInJournal.Record("OptionMenu"); }

namespace startup_menu_script {

void PushAnswer(int32_t entry, ESTARTUP_STATUS endStatus, int32_t scenario, int32_t force)
{
    if (s_uiAnswerNum < kScriptMax) {
        s_aAnswer[s_uiAnswerNum++] = SMenuAnswer{entry, endStatus, scenario, force};
    }
}

void PushCampaignMenuResult(int32_t result)
{
    if (s_uiCampaignNum < kScriptMax) {
        s_anCampaignResult[s_uiCampaignNum++] = result;
    }
}

void Clear()
{
    s_uiAnswerNum = 0;
    s_uiAnswerNext = 0;
    s_uiCampaignNum = 0;
    s_uiCampaignNext = 0;
    s_bRunScriptTaken = false;
}

}  // namespace startup_menu_script
