// Least form of the middle map's choice of the city a foreign tribe is to raid, until the dialog that
// runs the middle map modally (and answers with the chosen row) exists: the answer comes from a script
// and every choice is recorded.
#include "gamedata/stand_in_journal.h"
#include "strategy/diplomacy/foreigner_gaikou_cmd_dialog.h"

namespace foreigner_gaikou_city_select_stand_in {

constexpr uint32_t kScriptMax = 8;
int32_t g_anScript[kScriptMax];
uint32_t g_uiCount = 0;
uint32_t g_uiNext = 0;

}  // namespace foreigner_gaikou_city_select_stand_in

int32_t nSelectForeignerAttackCity(const bool (&selectable)[40]) {
    using namespace foreigner_gaikou_city_select_stand_in;
    int32_t rows = 0;
    for (const bool row : selectable) {
        rows += row ? 1 : 0;
    }
    g_StandInJournal.Record("SelectForeignerAttackCity", rows);
    return g_uiNext < g_uiCount ? g_anScript[g_uiNext++] : -1;
}

namespace foreigner_city_script {

void PushChoice(int32_t city) {
    using namespace foreigner_gaikou_city_select_stand_in;
    if (g_uiCount < kScriptMax) {
        g_anScript[g_uiCount++] = city;
    }
}

void Clear() {
    foreigner_gaikou_city_select_stand_in::g_uiCount = 0;
    foreigner_gaikou_city_select_stand_in::g_uiNext = 0;
}

}  // namespace foreigner_city_script
