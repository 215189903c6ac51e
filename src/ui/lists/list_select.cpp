// The selection entry functions: the kinds' providers, carousels and modal functions.
#include "ui/lists/list_select.h"

#include "params/param_butai.h"
#include "params/param_city.h"
#include "params/param_city_tech.h"
#include "params/param_city_tech_entity.h"
#include "params/param_district.h"
#include "params/param_force.h"
#include "params/param_foreigner_force.h"
#include "params/param_heika.h"
#include "params/param_hisaku.h"
#include "params/param_house.h"
#include "params/param_item.h"
#include "params/param_kingdom.h"
#include "params/param_kizuna.h"
#include "params/param_net_card.h"
#include "params/param_net_history.h"
#include "params/param_net_user_card.h"
#include "params/param_person.h"
#include "params/param_petition.h"
#include "params/param_rank.h"
#include "params/param_result.h"
#include "params/param_skill.h"
#include "params/param_tactics.h"
#include "params/param_technology.h"
#include "ui/lists/list_base.h"
#include "ui/lists/list_base_variants.h"

namespace list_select_cpp {

// The line height of every data list.
constexpr uint32_t kLineHeight = 32;

}  // namespace list_select_cpp

// Gives each kind of record its own selection function with nearly the same signature, and
// forwards to a shared modal function declared elsewhere. A function adds only what is fixed for
// its kind: the GetListParam provider of its parameter struct, the image list and the common line
// height of 32. Most go to nSelectListBaseMain; the special lists go to a variant that takes no
// trailing arguments. The modal function's result is returned untouched, and no argument is
// checked here. Rows are CSelData whatever the kind, so the caller must pick the function that
// fits its records.
int32_t nSelectPersonList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator, const char* disabledMessage)
{
    // Arguments go by position, and several neighbours share a type, such as minimum and maximum,
    // so a swapped pair would still compile. The provider is passed as a function pointer and is
    // not called here.
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamPerson::GetListParam, tabs,
                               CListBase::IMAGE_LIST_PERSON, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, disabledMessage, 1);
}

// Shows the same person data as nSelectPersonList, with the same provider and image list; only the
// modal function differs, so a change to the provider affects both.
int32_t nSelectPersonJissekiList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    // The variants end at the line height: they take no disabled message and no background
    // argument, which is why this function offers neither.
    return nSelectPersonJissekiListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamPerson::GetListParam, tabs,
                               CListBase::IMAGE_LIST_PERSON, priority, cancel, allocator, list_select_cpp::kLineHeight);
}

// The third user of the person provider. The caller chooses the columns through tabs, as in the
// two functions above.
int32_t nSelectPersonCampaignList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectPersonCampaignListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamPerson::GetListParam, tabs,
                               CListBase::IMAGE_LIST_PERSON, priority, cancel, allocator, list_select_cpp::kLineHeight);
}

// Passes IMAGE_LIST_NONE, as do the other kinds here without an image list of their own.
int32_t nSelectCityList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    // The null is the disabled message that only nSelectPersonList lets its caller set, and the
    // closing 1 is the background that only nSelectOnlineHisakuList does.
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamCity::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// Uses the SParamCityTech provider, which nSelectCityEditCityTechList shares; the entity list
// below has a different one.
int32_t nSelectCityTechList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamCityTech::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// Differs from nSelectCityTechList in the provider alone. Both take CSelData rows, so the compiler
// will not notice if a caller mixes the two up.
int32_t nSelectCityTechEntityList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamCityTechEntity::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// Pairs the provider of nSelectCityTechList with the city-edit modal function, so the rows must
// suit SParamCityTech, not SParamCityTechEntity.
int32_t nSelectCityEditCityTechList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectCityEditCityTechListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamCityTech::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight);
}

// Follows the plain pattern: its own provider, no image list and the fixed trailing arguments 0,
// null and 1.
int32_t nSelectRankList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamRank::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// Has its own image list, unlike the city and district lists around it.
int32_t nSelectForceList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamForce::GetListParam, tabs,
                               CListBase::IMAGE_LIST_FORCE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// Differs from nSelectForceList in both provider and image list, so the two must be changed
// together if one is copied from the other.
int32_t nSelectDistrictList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamDistrict::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// The image list and the provider both belong to the item kind; neither is derived from the other,
// so they are matched by hand here.
int32_t nSelectItemList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamItem::GetListParam, tabs,
                               CListBase::IMAGE_LIST_ITEM, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// No image list is passed, so only the provider sets this list apart from the technology and unit
// lists below.
int32_t nSelectTacticsList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamTactics::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// Takes its own provider even though the call otherwise matches nSelectTacticsList argument for
// argument.
int32_t nSelectTechnologyList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamTechnology::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// A caller that wants a disabled message or another background cannot get it here, since both are
// fixed in the call.
int32_t nSelectButaiList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamButai::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// Goes to a modal function of its own although its provider has no other user here, so changes to
// nSelectListBaseMain's arguments do not touch this call.
int32_t nSelectHouseList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectHouseListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamHouse::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight);
}

// The plain form of five functions that share the SParamHisaku provider and the IMAGE_LIST_HISAKU
// images. The others differ in the modal function or the background, so a change to the provider
// reaches all five.
int32_t nSelectHisakuList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamHisaku::GetListParam, tabs,
                               CListBase::IMAGE_LIST_HISAKU, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// The caller's arguments are the same as for nSelectHisakuList, so switching a call between the
// two changes only which modal function runs.
int32_t nSelectHisakuHatsudouList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectHisakuHatsudouListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamHisaku::GetListParam, tabs,
                               CListBase::IMAGE_LIST_HISAKU, priority, cancel, allocator, list_select_cpp::kLineHeight);
}

// Mirrors nSelectPersonJissekiList: the kind's usual provider and images with a separate modal
// function.
int32_t nSelectHisakuJissekiList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectHisakuJissekiListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamHisaku::GetListParam, tabs,
                               CListBase::IMAGE_LIST_HISAKU, priority, cancel, allocator, list_select_cpp::kLineHeight);
}

// Despite the person in its name, the rows are read through the SParamHisaku provider, so they
// must not be person rows.
int32_t nSelectPersonEditHisakuList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectPersonEditHisakuListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamHisaku::GetListParam, tabs,
                               CListBase::IMAGE_LIST_HISAKU, priority, cancel, allocator, list_select_cpp::kLineHeight);
}

// Stays on nSelectListBaseMain, unlike the three variants above, because its one difference fits
// an existing argument.
int32_t nSelectOnlineHisakuList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator, int32_t background)
{
    // The caller's background replaces the 1 that the other calls to nSelectListBaseMain pass;
    // passing 1 here gives the same call as nSelectHisakuList.
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamHisaku::GetListParam, tabs,
                               CListBase::IMAGE_LIST_HISAKU, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, background);
}

// Skills have no image list, so a tab set made for the Hisaku lists should not be assumed to fit.
int32_t nSelectSkillList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamSkill::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// Like its neighbours, it hands rows on by pointer without a copy, so the array must last until
// the call returns.
int32_t nSelectPetitionList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamPetition::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// A null allocator or tab set is passed on as it is; any meaning it has is decided by the modal
// function.
int32_t nSelectKingdomList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamKingdom::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// The cancel setting goes through unchanged, so whether the player may leave without a choice is
// up to the caller.
int32_t nSelectHeikaList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamHeika::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// Uses a modal function of its own, so it has no trailing arguments to fill in.
int32_t nSelectResultList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectResultListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamResult::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight);
}

// Card lists come in two kinds with separate providers and image lists; this one uses the general
// modal function.
int32_t nSelectNetCardList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamNetCard::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NET_CARD, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// Differs from nSelectNetCardList in provider, image list and modal function, so changing one of
// the three alone would mix the two card kinds.
int32_t nSelectNetUserCardList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectNetUserCardListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamNetUserCard::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NET_USER_CARD, priority, cancel, allocator, list_select_cpp::kLineHeight);
}

// Belongs with the two card lists by name only: it takes no image list and uses the general modal
// function.
int32_t nSelectNetHistoryList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamNetHistory::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// Has a provider separate from SParamForce and, unlike nSelectForceList, passes no image list.
int32_t nSelectForeignerForceList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamForeignerForce::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}

// Shows the least a new plain kind needs: a provider, an image list or IMAGE_LIST_NONE, and the
// trailing 0, null and 1.
int32_t nSelectKizunaList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator)
{
    return nSelectListBaseMain(rows, count, minimum, maximum, mode, parent, &SParamKizuna::GetListParam, tabs,
                               CListBase::IMAGE_LIST_NONE, priority, cancel, allocator, list_select_cpp::kLineHeight, 0, nullptr, 1);
}
