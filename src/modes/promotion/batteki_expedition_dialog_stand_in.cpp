// The least destination dialog of the expedition's start: the scripted destination buttons pushed in
// turn in place of the player's.
#include <vector>

#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "modes/promotion/batteki_expedition_start.h"
#include "modes/promotion/batteki_select.h"

namespace {

// Replaces the player's choice with a queue: PushDestination fills it, and DoModal takes it whole
// and pushes each province until one decides. The queue is one static list shared by every dialog.
std::vector<int32_t>& Destinations() {
    static std::vector<int32_t> destinations;
    return destinations;
}

}  // namespace

int32_t CBattekiExpeditionStartStartCmdDialog::DoModal() {
    int32_t pushes[8];
    const uint32_t n = batteki_select_script::uiTakeDestinations(pushes, 8);
    // Pushes after the deciding one are neither recorded nor carried out.
    for (uint32_t i = 0; i < n && !m_bDecided; ++i) {
        g_StandInJournal.Record("CBattekiExpeditionStartStartCmdDialog::DoModal",
                                m_pcForce != nullptr ? m_pcForce->eGetNumber() : -1, pushes[i]);
        bPushDestination(pushes[i]);
    }
    return m_bDecided ? 1 : 0;
}

namespace batteki_select_script {

void PushDestination(int32_t province) { Destinations().push_back(province); }

void Clear() { Destinations().clear(); }

uint32_t uiTakeDestinations(int32_t* out, uint32_t capacity) {
    std::vector<int32_t>& list = Destinations();
    // An empty script counts as a single push of province 0.
    if (list.empty()) {
        list.push_back(0);
    }
    uint32_t n = 0;
    for (; n < capacity && n < list.size(); ++n) {
        out[n] = list[n];
    }
    // Entries beyond the capacity go too: of ten queued with room for eight, two are dropped.
    list.clear();
    return n;
}

}  // namespace batteki_select_script
