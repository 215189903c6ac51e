// The officer tab sets in use: a related tab copied over the command set's first record, and the row
// hook that colours the lines of injured and sick officers.
#include "gamedata/game_data.h"
#include "params/param_person.h"
#include "params/param_person_detail.h"
#include "ui/lists/list_manager.h"

namespace {

// The line colour of an injured or sick officer.
constexpr int32_t kColourUnwell = 3;

}  // namespace

LIST_TAB_PARAM* SParamPerson::pUseRelatedTab(int32_t n)
{
    return pUseTabOverFirst(pGetTabSet(kTabSetCommand), pcGetRelatedTab(n));
}

int32_t SParamPerson::person_list_render(CSelArea* /*area*/, void* object, int32_t, int32_t, CNPOINT& /*point*/,
                                         uint32_t& /*value*/, EFontColor& colour)
{
    const CPerson* person = param_person_detail::pcOf(object);
    if (CListManager::IsListCtrlJisseki() != 0 || person == nullptr) {
        return 0;
    }
    const int32_t health = person->nGetHealth();
    if (health == 1 || health == 2) {
        colour = static_cast<EFontColor>(kColourUnwell);
    }
    return 0;
}
