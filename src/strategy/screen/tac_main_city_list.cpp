// The city list both strategy screens open to switch cities: the valid cities in their three groups,
// caption 73 over it, the city under focus preselected, the switch lists' tab template, and the list
// type it was left in remembered for the next time.
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "params/param_city.h"
#include "strategy/screen/tac_main_base.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"

namespace {

constexpr uint32_t kCityListPriority = 2288;
constexpr int32_t kCityListCaption = 73;
// The list type of the city list that shows the cities on the middle map.
constexpr int32_t kCityListMapType = 1;

}  // namespace

int32_t CTacMainBase::nCitySwitchOrder(ECity (&out)[kCityNum])
{
    int32_t n = 0;
    for (int32_t group = 0; group < 3; ++group) {
        for (int32_t c = 0; c < kCityNum; ++c) {
            const CCity* city = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
            if (city == nullptr) {
                continue;
            }
            if ((city->IsUserDistricts() ? 0 : (city->IsPlayers() ? 1 : 2)) == group) {
                out[n++] = static_cast<ECity>(c);
            }
        }
    }
    return n;
}

ECity CTacMainBase::eChooseFromCityList(ECity preselect)
{
    ECity order[kCityNum] = {};
    const int32_t count = nCitySwitchOrder(order);
    CSelData rows[kCityNum];
    for (int32_t i = 0; i < count; ++i) {
        rows[i] = CSelData(cGetCityElement()->pcGetCity(order[i]));
    }
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(kCityListCaption));
    CCity* target = preselect >= 0 && preselect < kCityNum ? pcValid(cGetCityElement()->pcGetCity(preselect)) : nullptr;
    CListManager::SetMiddleMapTarget(target, kListDataCity);
    LIST_TAB_PARAM* tabs = SParamCity::pUseTemplateTab(SParamCity::kTemplateSwitch);
    CListCtrl list;
    const int32_t type = CListManager::nGetCitySwitchView() == kCityListMapType ? kCityListMapType : 0;
    const int32_t chosen = list.nOpen(static_cast<E_LISTTYPE>(type), kListDataCity, rows, static_cast<uint32_t>(count),
                                      1, 1, LBMODE_NORMAL, this, tabs, kCityListPriority, CANCEL_CLOSE, m_pAllocator,
                                      &m_cWorkHeap, -1, 0, nullptr, 0);
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(kCityListCaption));
    CListManager::SetCitySwitchView(list.eGetLastListType() == static_cast<E_LISTTYPE>(kCityListMapType) ? 1 : 0);
    CListManager::SetMiddleMapTarget(nullptr, kListDataCity);
    return chosen >= 0 && chosen < count ? order[chosen] : static_cast<ECity>(-1);
}
