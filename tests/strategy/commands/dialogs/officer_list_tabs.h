// What the officer lists (data kind 78) a dialog opens are opened on: the tab record passed, the
// columns of its first tab and the officer columns' context at that moment, for the tests of the
// dialogs' tab sets and of what their columns read.
#pragma once

#include <functional>

#include "params/param_person.h"
#include "ui/lists/list_run_log.h"

namespace officer_list_tabs {

struct SSeen {
    int32_t nOpened = 0;
    const LIST_TAB_PARAM* pcTabs = nullptr;
    const int32_t* pnFirstColumns = nullptr;
    // The officer columns' context as the list opened.
    const CPerson* pcTouyouPerson = nullptr;
    const CHouseDesign* pcTouyouHouseDesign = nullptr;
    const CCity* pcYobiyoseCity = nullptr;
    const void* pShutsujinParam = nullptr;
    const void* pToubatsuParam = nullptr;
    int32_t bGaikouSeiji = 0;
};

inline SSeen& rSeen()
{
    static SSeen seen;
    return seen;
}

// Records an officer list and cancels it; any other list is cancelled too.
inline bool bSee(const list_run_log::SListCall& call, int32_t* result)
{
    if (call.eKind == static_cast<EDataKind>(78)) {
        SSeen& seen = rSeen();
        ++seen.nOpened;
        seen.pcTabs = call.pTabs;
        seen.pnFirstColumns = call.pTabs != nullptr ? call.pTabs[0].pnColumns : nullptr;
        seen.pcTouyouPerson = SParamPerson::pTouyouPerson;
        seen.pcTouyouHouseDesign = SParamPerson::pTouyouHouseDesign;
        seen.pcYobiyoseCity = SParamPerson::pYobiyoseCity;
        seen.pShutsujinParam = SParamPerson::pShutsujinParam;
        seen.pToubatsuParam = SParamPerson::pToubatsuParam;
        seen.bGaikouSeiji = SParamPerson::bGaikouSeiji;
    }
    *result = -1;
    return true;
}

// The last officer list open runs, with a stale first tab of the command set (related tab 2, as another
// dialog would have left it); the lists answered again as before afterwards.
inline SSeen Seen(const std::function<void()>& open)
{
    rSeen() = SSeen{};
    SParamPerson::pUseRelatedTab(2);
    list_run_log::SetListAnswer(&bSee);
    open();
    list_run_log::SetListAnswer(nullptr);
    return rSeen();
}

// Whether the seen list opened on the command set with related tab n first.
inline bool bOnRelatedTab(const SSeen& seen, int32_t n)
{
    const LIST_TAB_PARAM* related = SParamPerson::pcGetRelatedTab(n);
    return seen.nOpened > 0 && related != nullptr &&
           seen.pcTabs == SParamPerson::pGetTabSet(SParamPerson::kTabSetCommand) &&
           seen.pnFirstColumns == related->pnColumns;
}

}  // namespace officer_list_tabs
