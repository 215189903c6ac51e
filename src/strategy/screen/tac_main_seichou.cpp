// The strategy screen's growth sub-command: the petitions waiting for the city's force, else a talk
// with the city's officers.
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/record_table.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/turn/petition.h"
#include "strategy/turn/seichou_speaking.h"

// Answers the growth command for the current city by running the force's petitions if there are
// any, and otherwise a talk chosen by the city's talk count. It acts only in mode 0 with a valid
// city.
void CTacMainBase::SeichouSubCmd() {
    g_StandInJournal.Record("CTacMainBase::SeichouSubCmd", m_eCity);
    const CCity* city = pcValid(cGetCityElement()->pcGetCity(m_eCity));
    if (m_nMode != 0 || city == nullptr) {
        return;
    }
    HideSubCmdBtn();
    // The screen is inactive during the dialogue; the earlier state is kept and put back before
    // redrawing and refocusing.
    const int32_t active = SetActive(0);
    CForce* force = pcValid(cGetForceElement()->pcGetForce(city->eGetForce()));
    if (IsPetitionExisting(force, city)) {
        DoPetition(force);
    } else {
        const int32_t talk = FuncMinMax(0, static_cast<int32_t>(m_eCity), CTacDomainCity::kCityNum - 1);
        DoSeichouSpeaking(m_eCity, CTacDomainCity::GetSeichouTalkCount()[talk]);
    }
    SetActive(active);
    DrawAll();
    UpdateUI();
    SetUIVisible(1, 1, 1, 1, 1);
    FocusMainCommand();
}
