// The editors' and the records' data lists: the city editor's technologies (one troop-type technology),
// the officer editor's secret plans (three per group of plan types), the secret-plan achievement and
// activation lists, the officer dictionary's achievements and the campaign's officer collection.
#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/adjust_param.h"
#include "gamedata/person.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/force.h"
#include "modes/campaign/campaign_data.h"
#include "params/param_force.h"
#include "shell/game_system.h"
#include "text/msg_args.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_base_variants.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace list_base_records_cpp {

// The troop-type technology's type and the plans' types counted per group.
constexpr int32_t kTroopTechType = 2;
constexpr int32_t kPlanTypes = 4;
// Types 0 and 1 draw on one shared allowance of this size, while types 2 and 3 have an allowance
// each.
constexpr int32_t kPlansPerGroup = 3;
// The officer editor's decide text while a choice is not allowed.
constexpr uint32_t kPlanDisabledMessage = 5277;
// Exclusive upper bound of the plan numbers walked by HisakuCounts, so the last one looked up is
// 59.
constexpr int32_t kPlanNum = 60;
constexpr int32_t kDefensivePlanType = 3;
// This is the index handed to nAdjustParam, not the cap itself; the limit is whatever that
// parameter returns.
constexpr int32_t kActivationCap = 428;
// Parts groups that the gauge-drawing methods pass to LoadParts before and after making their
// sprites.
constexpr int32_t kGroups[] = {82, 150};

}  // namespace list_base_records_cpp

// ======== line sources ========

bool CListCityTechDL::IsSelectable(uint32_t row) const
{
    using namespace list_base_records_cpp;
    if (!CListBaseDL::IsSelectable(row)) {
        return false;
    }
    const CCityTech* tech = static_cast<const CCityTech*>(pRecord(row));
    if (tech == nullptr) {
        return false;
    }
    // Technologies of another type are not limited against each other, so they pass without
    // looking at the rest of the selection.
    if (tech->nGetType() != kTroopTechType) {
        return true;
    }
    // The smaller of the two counts bounds the walk, so the index stays within both the list and
    // its data.
    const uint32_t count = m_uiCount < m_pData->m_uiCount ? m_uiCount : m_pData->m_uiCount;
    for (uint32_t i = 0; i < count; ++i) {
        // The row in question is skipped, so a troop-type technology that is already selected does
        // not block itself. Without this it would turn unselectable the moment it was chosen.
        if (i == row || !m_pData->m_pRows[i].isSelected()) {
            continue;
        }
        const CCityTech* other = static_cast<const CCityTech*>(m_pData->m_pRows[i].pGetData());
        // A selected row without a record cannot be shown to be of another type, so it refuses the
        // choice just as a second troop-type technology does.
        if (other == nullptr || other->nGetType() == kTroopTechType) {
            return false;
        }
    }
    return true;
}

// Tallies the plans selected in the other rows by type, then tests the group of the asked plan.
// Because the row itself is left out, the test is "fewer than three others". With two of type 0
// and one of type 1 selected elsewhere, another of type 0 or 1 is refused (3 < 3 fails), while a
// plan of type 2 still passes.
bool CListHisakuDL::IsSelectable(uint32_t row) const
{
    using namespace list_base_records_cpp;
    if (!CListBaseDL::IsSelectable(row)) {
        return false;
    }
    const CHisaku* plan = static_cast<const CHisaku*>(pRecord(row));
    if (plan == nullptr) {
        return false;
    }
    int32_t chosen[kPlanTypes] = {};
    const uint32_t count = m_uiCount < m_pData->m_uiCount ? m_uiCount : m_pData->m_uiCount;
    for (uint32_t i = 0; i < count; ++i) {
        if (i == row || !m_pData->m_pRows[i].isSelected()) {
            continue;
        }
        const CHisaku* other = static_cast<const CHisaku*>(m_pData->m_pRows[i].pGetData());
        if (other == nullptr) {
            return false;
        }
        const int32_t type = other->eGetType();
        // The type indexes the tally array, so a value outside 0 to 3 is left uncounted instead of
        // writing past its ends.
        if (type >= 0 && type < kPlanTypes) {
            ++chosen[type];
        }
    }
    switch (plan->eGetType()) {
    case 0:
    case 1:
        return chosen[0] + chosen[1] < kPlansPerGroup;
    case 2:
    case 3:
        return chosen[plan->eGetType()] < kPlansPerGroup;
    // A plan whose type belongs to no group has no limit.
    default:
        return true;
    }
}

// ======== counts ========

CEditRecordListBase::SHisakuCounts CEditRecordListBase::HisakuCounts()
{
    using namespace list_base_records_cpp;
    SHisakuCounts counts;
    const CGame* game = pGetGame();
    int32_t currentTotal = 0;
    for (int32_t k = 0; k < kPlanNum; ++k) {
        // Added before the checks below, so the sum covers all 60 numbers, including defensive
        // plans and numbers without a valid plan. The two kind counts leave those out, so the
        // figures rest on different sets.
        currentTotal += g_GameData.nGetHisakuNumber(k);
        const CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(k)));
        if (plan == nullptr || plan->eGetType() == kDefensivePlanType) {
            continue;
        }
        ++counts.nKindsInAll;
        if (game != nullptr && game->GetCntHisaku(static_cast<EHisaku>(k)) > 0) {
            ++counts.nKindsActivated;
        }
    }
    // The total kept by the game is used if the list manager's flag is set and a game exists;
    // otherwise the sum from the loop stands in.
    const int32_t activations = CListManager::IsListCtrlShoki() != 0 && game != nullptr
                                    ? static_cast<int32_t>(game->GetCntHisakuTotal())
                                    : currentTotal;
    const int32_t cap = nAdjustParam(kActivationCap);
    // Capping here keeps the figure within the cap shown beside it. If the parameter were 999, a
    // total of 1200 would be reported as 999.
    counts.nActivations = activations < cap ? activations : cap;
    return counts;
}

// Tells whether a person number counts for the dictionary. Two bands have gaps: 750 to 785 is left
// out entirely, and within 1150 to 1299 the numbers 1232 to 1259 and 1297 to 1299 are left out.
// Any other number passes, even one far out of range, so the caller has to bound what it asks.
bool CEditRecordListBase::IsDictionaryPerson(int32_t n)
{
    if (n >= 750 && n <= 785) {
        return false;
    }
    if (n >= 1150 && n <= 1299) {
        return (n >= 1150 && n <= 1231) || (n >= 1260 && n <= 1296);
    }
    return true;
}

void CEditRecordListBase::PersonCounts(bool campaign, int32_t& counted, int32_t& met)
{
    // Both results are cleared first, so absent campaign data yields 0 of 0, which nGaugeWidth
    // turns into an empty gauge.
    counted = 0;
    met = 0;
    const CGame* game = pGetGame();
    if (campaign) {
        const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
        if (data == nullptr) {
            return;
        }
        // The campaign count takes every valid person from 0 to 898 and does not apply
        // IsDictionaryPerson, so its total is not comparable with the dictionary's.
        for (int32_t n = 0; n <= 898; ++n) {
            if (pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n))) == nullptr) {
                continue;
            }
            ++counted;
            met += data->IsGetNakama(static_cast<EPerson>(n)) ? 1 : 0;
        }
        return;
    }
    // The ranges are inclusive and do not overlap, so no index is visited twice. A range added
    // here must keep clear of the others or its persons would be counted double.
    static constexpr int32_t kRanges[4][2] = {{0, 799}, {800, 899}, {1300, 1349}, {1150, 1299}};
    for (const auto& range : kRanges) {
        for (int32_t n = range[0]; n <= range[1]; ++n) {
            const CPerson* person = pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
            // The filter looks at the number the person itself reports, whereas the flag below is
            // looked up by the loop index.
            if (person == nullptr || !IsDictionaryPerson(static_cast<int32_t>(person->eGetNumber()))) {
                continue;
            }
            ++counted;
            // The conditional applies to the whole && expression. Without a game the person still
            // counts towards the total but not as met.
            met += game != nullptr && game->IsFlagBushou(static_cast<EPerson>(n)) ? 1 : 0;
        }
    }
}

// Scales part of total to pixels within room, dropping the fraction. A room of 400 with 200 of 800
// gives 100. A part above the total is held at the full room, and a zero or negative total or part
// gives 0, which also avoids the division by zero.
int32_t CEditRecordListBase::nGaugeWidth(int32_t room, int32_t total, int32_t part)
{
    if (total <= 0 || part <= 0) {
        return 0;
    }
    const int32_t width = static_cast<int32_t>(static_cast<float>(room) / static_cast<float>(total) *
                                               static_cast<float>(part));
    return width < room ? width : room;
}

// ======== windows ========

bool CEditRecordListBase::Create(ovra::IMemoryAllocator* allocator, int32_t minimum, int32_t maximum, ELBMode mode,
                                 CView* /*parent*/, eIMAGE_LIST_TYPE imageType, uint32_t priority, ECancel cancel,
                                 uint32_t lineHeight, uint32_t currentLine, int32_t /*background*/)
{
    using namespace list_base_records_cpp;
    ovra::IMemoryAllocator* a = pWidgetAllocator(allocator);
    const uint32_t count = m_pData != nullptr ? m_pData->m_uiCount : 0;
    CListBaseDL* source = nullptr;
    if (a != nullptr && m_eKind == KIND_CITY_EDIT_CITY_TECH) {
        source = pNewWidgetObject<CListCityTechDL>(a, m_pData, count);
    } else if (a != nullptr && m_eKind == KIND_PERSON_EDIT_HISAKU) {
        source = pNewWidgetObject<CListHisakuDL>(a, m_pData, count);
    }
    // For these two kinds a null source means that it could not be made, so creation fails before
    // bPrepare is called. For the other kinds null is the normal value and is passed on.
    const bool own = m_eKind == KIND_CITY_EDIT_CITY_TECH || m_eKind == KIND_PERSON_EDIT_HISAKU;
    if ((own && source == nullptr) || !bPrepare(a, m_eKind == KIND_CITY_EDIT_CITY_TECH ? IMAGE_LIST_NONE : imageType,
                                                source)) {
        // On this path the source made above is given back here, with the same allocator that
        // created it.
        DeleteWidgetObject(source, a);
        return false;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // The margin is added to the left edge and taken off the width below, so the right edge of the
    // list stays put with or without images.
    const int32_t margin = IsImgList() ? ptImageArea(m_eImageType).x : kMargin;
    if (m_eKind == KIND_HISAKU_HATSUDOU) {
        // A line height of 0 is taken as 1 for this placement; bCreateBox further down still
        // receives the caller's value.
        const int32_t lh = static_cast<int32_t>(lineHeight != 0 ? lineHeight : 1);
        // The list gives up one line of height and moves down by it. On a screen 720 high with
        // lines of 36, h is 350 and the top is (754 - 350) / 2 + 36 = 238. With a line of 0 the
        // formula would equal the one in the other branch.
        const int32_t h = 386 - lh;
        m_rgList = CREGION((screen.x - kPageWidth) / 2 + margin, (screen.y + 34 - h) / 2 + lh, kPageWidth - margin, h);
    } else {
        m_rgList = CREGION((screen.x - kPageWidth) / 2 + margin, (screen.y - 352) / 2, kPageWidth - margin, 386);
    }
    m_uiPriority = priority;
    if (!bCreateChildren(priority, m_rgList, maximum)) {
        return false;
    }
    // The panels and gauges made here are placed relative to m_rgList, so the region has to be set
    // before this point. The two editor kinds get none.
    switch (m_eKind) {
    case KIND_HISAKU_JISSEKI:
        CreateHisakuJisseki();
        break;
    case KIND_HISAKU_HATSUDOU:
        CreateHisakuHatsudou();
        break;
    case KIND_PERSON_JISSEKI:
    case KIND_PERSON_CAMPAIGN:
        CreatePersonCounts(m_eKind == KIND_PERSON_CAMPAIGN);
        break;
    default:
        break;
    }
    if (!bCreateBox(m_rgList, minimum, maximum, mode, priority, cancel, lineHeight, currentLine, 1)) {
        return false;
    }
    CompleteCreate();
    if (m_eKind == KIND_PERSON_EDIT_HISAKU) {
        if (CQuorNarButton* decide = pcGetButtonState(BTN_DECIDE)) {
            const CMsgArgs args(kPlanDisabledMessage);
            decide->SetDisableMsg(CreateMessage(args));
        }
    }
    return true;
}

void CEditRecordListBase::CreateHisakuJisseki()
{
    using namespace list_base_records_cpp;
    const SHisakuCounts counts = HisakuCounts();
    const int32_t x = m_rgList.x;
    const int32_t y = m_rgList.y;
    const int32_t cap = nAdjustParam(kActivationCap);
    char text[32] = {};
    if (CParamView2* panel = pMakePanel(0, CREGION(x + 12, y - 112, 120, 36), 110)) {
        panel->set_left("\x94\xad\x93\xae\x8d\xcf\x8e\xed\x97\xde");  // "発動済種類"
    }
    if (CParamView2* panel = pMakePanel(1, CREGION(x + 272, y - 112, 80, 36), 70)) {
        std::snprintf(text, sizeof(text), "%d/%d", counts.nKindsActivated, counts.nKindsInAll);
        panel->set_left(text);
    }
    if (CParamView2* panel = pMakePanel(2, CREGION(x + 372, y - 112, 140, 36), 130)) {
        // The caption turns on the same flag that picks the source of the total in HisakuCounts,
        // so a change to one test belongs in the other too.
        panel->set_left(CListManager::IsListCtrlShoki() != 0 ? "\x8d\xc5\x8d\x82\x94\xad\x93\xae\x89\xf1\x90\x94" : "\x8c\xbb\x8d\xdd\x94\xad\x93\xae\x89\xf1\x90\x94");
    }
    if (CParamView2* panel = pMakePanel(3, CREGION(x + 692, y - 112, 80, 36), 70)) {
        std::snprintf(text, sizeof(text), "%d/%d", counts.nActivations, cap);
        panel->set_left(text);
    }
    // The calls with 1 here are matched by calls with 0 over the same groups once the sprites are
    // made. An early return added in between would leave the pair unbalanced.
    for (int32_t group : kGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    pMakeSprite(0, CREGION(x + 136, y - 112, 132, 36), false);
    const int32_t width1 = nGaugeWidth(130, counts.nKindsInAll > 0 ? counts.nKindsInAll : 1, counts.nKindsActivated);
    // The bar starts one pixel inside the 132 wide frame and is at most 130 wide, leaving a pixel
    // free at either side. At width 0 no bar sprite is made, so its slot is not filled.
    if (CImageSprite* bar = width1 > 0 ? pMakeSprite(1, CREGION(x + 137, y - 112, width1, 36), true) : nullptr) {
        bar->SetVisible(1);
    }
    pMakeSprite(2, CREGION(x + 516, y - 112, 172, 36), false);
    // The total here is the cap, and the count was already limited to it, so a full bar means that
    // the cap is reached.
    const int32_t width2 = nGaugeWidth(170, cap, counts.nActivations);
    if (CImageSprite* bar = width2 > 0 ? pMakeSprite(3, CREGION(x + 517, y - 112, width2, 36), true) : nullptr) {
        bar->SetVisible(1);
    }
    for (int32_t group : kGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 0);
    }
}

void CEditRecordListBase::CreateHisakuHatsudou()
{
    CParamView2* panel = pMakePanel(0, CREGION(m_rgList.x + 133, m_rgList.y - 112, 260, 36), 160);
    CForce* force = pcValid(cGetForceElement()->pcGetForce(CListManager::eGetListCtrlForce()));
    // The panel is made before the force is checked, so an invalid force leaves it without text
    // and the window is still created.
    if (panel == nullptr || force == nullptr) {
        return;
    }
    char text[96] = {};
    std::snprintf(text, sizeof(text), "%s\x81\x40\x94\xe9\x8d\xf4\x82\x6f", SParamForce::str_kingdom_name(force));  // "%s　秘策Ｐ"
    panel->set_left(text);
    panel->set_right(SParamForce::str_hisaku_point(force));
}

void CEditRecordListBase::CreatePersonCounts(bool campaign)
{
    using namespace list_base_records_cpp;
    int32_t counted = 0;
    int32_t met = 0;
    PersonCounts(campaign, counted, met);
    const int32_t x = m_rgList.x;
    const int32_t y = m_rgList.y;
    if (CParamView2* panel = pMakePanel(0, CREGION(x + 64, y - 112, 80, 36), 70)) {
        panel->set_left(campaign ? "\x8e\xfb\x8f\x57\x93\x78" : "\x92\x42\x90\xac\x93\x78");  // "収集度", "達成度"
    }
    if (CParamView2* panel = pMakePanel(1, CREGION(x + 554, y - 112, 120, 36), 110)) {
        char text[32] = {};
        // Both numbers are padded to three places so the text keeps its width as the counts grow:
        // 7 of 750 is written with two leading spaces.
        std::snprintf(text, sizeof(text), "%3d/%3d", met, counted);
        panel->set_left(text);
    }
    for (int32_t group : kGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    pMakeSprite(0, CREGION(x + 148, y - 112, 402, 36), false);
    // When nobody is counted or met the width is 0 and the frame stays empty.
    const int32_t width = nGaugeWidth(400, counted, met);
    if (CImageSprite* bar = width > 0 ? pMakeSprite(1, CREGION(x + 149, y - 112, width, 36), true) : nullptr) {
        bar->SetVisible(1);
    }
    for (int32_t group : kGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 0);
    }
}
