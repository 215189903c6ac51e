// The reward dialog: the officer list, the give and take tabs over the two item lists, the rows of
// the preview (counts, abilities, loyalty, item powers), the decide button and the commit of the
// reward decided.
#include "strategy/commands/dialogs/houbi_cmd_dialog.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/skill.h"
#include "params/param_item.h"
#include "params/param_person.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_other.h"
#include "rules/quorfunc_search.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/commands/dialogs/cmd_dialog_key_guide.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_typed.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace houbi_cmd_dialog_cpp {

// Lets the player pick an officer, mark items to give him or take from him, see the result and
// commit it. GatherOfficers fills the officer rows, TakeOfficerChoice turns the selected row into
// m_pcCurrent, and UpdateItemData then builds the give and take rows for him. The image lists and
// the full-size lists work on the same row arrays, so a choice made in either is read back from
// the rows. UpdateParam derives the preview from them and keeps the loyalty figures, which
// EnterDecideButton puts into the record for PostProcess. SetCity has to come before Open, which
// otherwise stops after creating the base.
constexpr uint32_t kMsgKeyGuide = 7119;
constexpr int32_t kTabPart[2] = {315, 339};
constexpr int32_t kFontSize = 20;
constexpr int32_t kCityMax = 40;
// GatherOfficers passes over this item when it looks for owners, so holding nothing else doesn't
// put an officer on the list.
constexpr EItem kSeal = static_cast<EItem>(178);
constexpr int32_t kShownLoyaltyMax = 100;
// The item effects the preview reads: the four abilities' rises, sure retreat and longer life.
constexpr int32_t kEffectAbilityLast = 3;
constexpr int32_t kEffectRetreat = 4;
constexpr int32_t kEffectLife = 6;
constexpr CREGION kTabArea{102, 189, 210, 36};
constexpr CREGION kPersonListRegion{24, 52, 732, 124};
// The faces the officer list shows at once: seven fill the officer frame (780 wide, as the strip of
// seven with its margins, 7 x 98 + 94), left of the rows and badges from x 838; nine reached over them.
constexpr int32_t kPersonListVisible = 7;
constexpr CREGION kItemListRegion{2, 279, 520, 166};
// How far inside its plate's right edge a row's value ends (the plate's rim is about 3 wide).
constexpr int32_t kValueRim = 10;
// The items the list shows at once: three fill its 520 (3 x 136 with the gaps and margins, 508); six
// reached to x 924, over the longer-life and sure-retreat rows at 838.
constexpr int32_t kItemListVisible = 3;
// The index is the row number that kRowLabels and UpdateParam use as well: 0 the officer, 1 the
// heading, 2 and 3 the chosen counts, 4 the items owned, 5 to 8 the abilities, 9 loyalty, 10 and
// 11 the two powers. Moving an entry means moving it in all three places.
constexpr CParamView2::SLayoutParamBase kRowRegions[CHoubiCmdDialog::kRowNum] = {
    {24, 15, 400, 36},  {2, 189, 100, 36},  {182, 237, 120, 36}, {302, 237, 120, 36},
    {422, 237, 170, 36}, {838, 29, 170, 36}, {838, 59, 170, 36},  {838, 89, 170, 36},
    {838, 119, 170, 36}, {838, 149, 170, 36}, {838, 330, 180, 36}, {838, 360, 180, 36}};
// "対象武将", "内容", "授与", "没収", "保有", "統率", "武力", "知力", "政治", "忠誠", "寿命延長",
// "退却確実".
const char* const kRowLabels[CHoubiCmdDialog::kRowNum] = {
    "\x91\xce\x8f\xdb\x95\x90\x8f\xab", "\x93\xe0\x97\x65", "\x8e\xf6\x97\x5e", "\x96\x76\x8e\xfb",
    "\x95\xdb\x97\x4c", "\x93\x9d\x97\xa6", "\x95\x90\x97\xcd", "\x92\x6d\x97\xcd", "\x90\xad\x8e\xa1",
    "\x92\x89\x90\xbd", "\x8e\xf5\x96\xbd\x89\x84\x92\xb7", "\x91\xde\x8b\x70\x8a\x6d\x8e\xc0"};
const char* const kTabLabels[2] = {"\x8e\xf6\x97\x5e", "\x96\x76\x8e\xfb"};
const char* const kHeld = "\x81\x9b";
const char* const kNotHeld = "\x81\x7e";
const char* const kArrow = "\x81\xa8";
const char* const kNoLoyalty = "    -    ";
// "神算".
const char* const kShinsan = "\x90\x5f\x8e\x5a";
constexpr int32_t kSkillShinsan = 18;
// The badge grid and the parts of each look: held (and to be gained), to be lost, not held, and the
// held look of the divine reckoning.
constexpr CNPOINT kBadgeOrigin{838, 182};
// The step equals the badge's width, so neighbours touch, while rows leave 2 pixels between them.
// Badge 5 is in column 1 of row 1, at (838 + 46, 182 + 30) = (884, 212).
constexpr CNPOINT kBadgeStep{46, 30};
constexpr CNPOINT kBadgeSize{46, 28};
constexpr int32_t kBadgeColumns = 4;
// Each pair names the first and the last part of a badge's look; the groups they come from are
// loaded together in UpdateTokugi.
constexpr int32_t kPartsHeld[2] = {483, 491};
constexpr int32_t kPartsLose[2] = {474, 482};
constexpr int32_t kPartsNone[2] = {519, 527};
constexpr int32_t kPartsShinsan[2] = {456, 464};
constexpr int32_t kBadgeGroups[4] = {37, 38, 42, 35};
// Its three low bytes are 0x40 = 64, the middle of the pulse range of 40 to 88, so a still badge
// has the brightness a pulsing one passes through halfway.
constexpr uint32_t kNeutralColour = 0x40404040u;
constexpr uint32_t kPulsePeriodMs = 1600;
// The full lists' priority above the dialog, and the item list's data kind.
constexpr uint32_t kListPriority = 4096;
// The officers' list opens with the rewards' related tab first.
constexpr int32_t kRelatedTabOfficers = 22;
constexpr int32_t kItemListKind = 61;
// The item catalogue's set of the reward's item list.
constexpr int32_t kItemTabSet = 1;
// The list guides over the officer list and over the item lists, the separator between the item area
// and the preview (parts 580 to 582 of group 51) and the bottom line's height in the background.
constexpr CREGION kGuideRegions[2] = {{697, 18, 108, 36}, {697, 237, 108, 36}};
constexpr CNPOINT kSeparatorAt{823, 15};
constexpr CNPOINT kSeparatorSize{10, 394};
constexpr int32_t kSeparatorGroup = 51;
constexpr int32_t kSeparatorParts[2] = {580, 582};
constexpr int32_t kBottomLineY = 456;

// An item without a record counts as no item, so callers need only one null test.
CItem* pcRowItem(const CSelData& row) {
    CItem* item = static_cast<CItem*>(row.pGetData());
    return item != nullptr && item->pGetRecord() != nullptr ? item : nullptr;
}

// The list's rows from the items, sorted by kind, then number; none chosen.
int32_t nFillItemRows(EItem* items, int32_t count, CSelData* rows) {
    // Kind comes first and the number breaks ties, so the same set of items is listed in the same
    // order each time.
    static const E_ITEMSORT kKeys[2] = {ITEMSORT_KIND, ITEMSORT_NUMBER};
    static const int32_t kAscending[2] = {1, 1};
    // Sorts the caller's array in place. The clamp matters because a negative count cast to
    // unsigned would become a huge length.
    sort_func::bItemSort(items, static_cast<uint32_t>(std::max(count, 0)), kKeys, kAscending, 2,
                         static_cast<EItem>(-1));
    int32_t filled = 0;
    for (int32_t i = 0; i < count; ++i) {
        // Items that don't resolve are skipped without leaving a gap, so the rows stay dense and
        // the returned count can be lower than the one passed in.
        if (CItem* item = pcValid(cGetItemElement()->pcGetItem(items[i])); item != nullptr) {
            rows[filled++] = CSelData(item, 1, 0);
        }
    }
    return filled;
}

}  // namespace houbi_cmd_dialog_cpp

using namespace houbi_cmd_dialog_cpp;

// Repeats the four deletions of bRemoveFromManager, for a dialog that is destroyed without having
// been removed first.
CHoubiCmdDialog::~CHoubiCmdDialog() {
    DeleteSprite();
    DeleteImageList();
    DeleteParam();
    DeleteButton();
}

// An unbound city leaves the force at -1 and the city null, and Open tests the city before it
// builds anything on the base.
void CHoubiCmdDialog::SetCity(ECity city) {
    m_pcCity = realm_lookup::pcBoundCity(city);
    m_eForce = m_pcCity != nullptr ? m_pcCity->eGetForce() : static_cast<EForce>(-1);
}

// Rows past m_nPersonRows may hold entries of an earlier fill, so the limit is the filled count
// and not the array's size.
EPerson CHoubiCmdDialog::eGetOfficer(int32_t row) const {
    const CPerson* person =
        row >= 0 && row < m_nPersonRows ? static_cast<const CPerson*>(m_aPersonRows[row].pGetData()) : nullptr;
    return person != nullptr ? person->eGetNumber() : static_cast<EPerson>(-1);
}

// ======== parts ========

void CHoubiCmdDialog::CreateButton() {
    CQuorDialog::CreateButton();
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    // An existing group means the tabs are already built, so a repeated call adds none.
    if (allocator == nullptr || view == nullptr || m_pcTabGroup != nullptr) {
        return;
    }
    m_pcTabGroup = facility_dialog_parts::pNewTabGroup(rGetParam().uiPriority + 1, kTabArea,
                                                       rGetParam().uiDialogId + kTabIdOffset, kTabPart, kTabLabels,
                                                       m_apcTab, view, allocator);
}

void CHoubiCmdDialog::DeleteButton() {
    // The tabs go before the base's buttons, the reverse of the order in CreateButton.
    facility_dialog_parts::DropTabGroup(m_pcTabGroup, m_apcTab, pAllocator());
    CQuorDialog::DeleteButton();
}

// Rows that exist are kept and one that can't be allocated stays null while the others are still
// made; the update methods test each row for that reason.
void CHoubiCmdDialog::CreateParam() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t r = 0; r < kRowNum; ++r) {
        if (m_apcRow[r] != nullptr) {
            continue;
        }
        m_apcRow[r] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcRow[r] == nullptr) {
            continue;
        }
        const CParamView2::SLayoutParamBase& region = kRowRegions[r];
        // The four-letter labels ("対象武将", "寿命延長", "退却確実") take a wider label slot than the
        // two-letter ones. A value ends kValueRim inside the plate's right edge, clear of its rim.
        const int32_t label = r == 0 || r >= 10 ? 84 : 56;
        // Row 1 is a heading: its label is centred over the whole plate and it has no value slot.
        // In the others the value takes what the label and the rim leave. Row 4 is 170 wide with a
        // label of 56, so its value starts at 60, is 170 - 70 = 100 wide and ends at 160.
        const CParamView2::SLayoutParam layout =
            r == 1 ? CParamView2::SLayoutParam{0, region.w, TEXT_LOCATE_CENTER, 0, 0, TEXT_LOCATE_LEFT,
                                               CParamView2::kStylePlate70}
                   : CParamView2::SLayoutParam{4, label, TEXT_LOCATE_LEFT, label + 4, region.w - (label + 4 + kValueRim),
                                               TEXT_LOCATE_RIGHT, CParamView2::kStylePlate68};
        m_apcRow[r]->Create(rGetParam().uiDialogId + 0x100 + static_cast<uint32_t>(r), rGetParam().uiPriority + 2,
                            &region, &layout, view, allocator, kFontSize);
        m_apcRow[r]->set_left(kRowLabels[r]);
    }
}

// Lists the officers for whom something can be done. If the force has items to give, that is
// everyone returned by pcGetStayer in its cities. If it has none, only taking is left, so the list
// shrinks to officers of the force who own an item.
void CHoubiCmdDialog::GatherOfficers() {
    // Static keeps an array of kPersonMax entries off the stack. It is shared between calls, but
    // count starts at 0, so entries of an earlier call are overwritten or ignored.
    static EPerson s_aeOfficer[kPersonMax];
    int32_t count = 0;
    EItem store[kItemMax];
    if (quorfunc::nGetJuyoItemKouhoArray(m_eForce, store) > 0) {
        for (int32_t c = 0; c < kCityMax; ++c) {
            const CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(c));
            if (city == nullptr || city->eGetForce() != m_eForce) {
                continue;
            }
            // The second test stops at the array's end, however many officers the cities report.
            for (int32_t i = 0; i < city->nGetStayerNum(CCity::STAYERS_GENEKI) && count < kPersonMax; ++i) {
                if (const CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, i); person != nullptr) {
                    s_aeOfficer[count++] = person->eGetNumber();
                }
            }
        }
    } else {
        // One flag per person makes the result free of duplicates: an owner of three items is
        // still listed once. Walking the flags afterwards also avoids a search for each item.
        bool owner[kPersonMax] = {};
        for (int32_t n = 0; n < kItemMax; ++n) {
            const CItem* item = pcValid(cGetItemElement()->pcGetItem(static_cast<EItem>(n)));
            const EPerson p = item != nullptr ? item->eGetOwner() : static_cast<EPerson>(-1);
            if (item != nullptr && item->eGetNumber() != kSeal && p >= 0 && p < kPersonMax) {
                owner[p] = true;
            }
        }
        for (int32_t p = 0; p < kPersonMax; ++p) {
            const CPerson* person = owner[p] ? realm_lookup::pcValidPerson(static_cast<EPerson>(p)) : nullptr;
            // Ownership alone isn't enough, since items may belong to people of other forces.
            if (person != nullptr && person->IsGeneki() && person->eGetForce() == m_eForce) {
                s_aeOfficer[count++] = static_cast<EPerson>(p);
            }
        }
    }
    // Most items first, then the highest sum of the four abilities, both descending. The number,
    // ascending, settles equal officers, so the order is the same on each opening.
    static const E_PERSONSORT kKeys[3] = {PERSONSORT_ITEM_NUM, PERSONSORT_4PARAM_SUM, PERSONSORT_NUMBER};
    static const int32_t kAscending[3] = {0, 0, 1};
    sort_func::bPersonSort(s_aeOfficer, static_cast<uint32_t>(count), kKeys, kAscending, 3, static_cast<EPerson>(-1),
                           nullptr, nullptr);
    m_nPersonRows = facility_dialog_parts::nFillOfficerRows(s_aeOfficer, count, m_aPersonRows);
}

void CHoubiCmdDialog::CreateImageList() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    // Runs before the checks, so m_nPersonRows is up to date even when no list can be made. With
    // no officers the list pointer stays null, which the later methods allow for.
    GatherOfficers();
    if (allocator == nullptr || view == nullptr || m_nPersonRows <= 0 || m_pcPersonList != nullptr) {
        return;
    }
    m_pcPersonList = pNewWidgetObject<CPersonImageListCtrl>(
        allocator, rGetParam().uiPriority + 2, kPersonListRegion, static_cast<uint32_t>(m_nPersonRows),
        static_cast<uint32_t>(kPersonMax), m_aPersonRows, 1U, nullptr, nullptr, kPersonListVisible,
        CImageListPersonBtn::MARKER_WORKPLACE, view, allocator, 0U);
    if (m_pcPersonList != nullptr) {
        m_pcPersonList->SetBalloonType(4);
        m_pcPersonList->SetBalloonPos(1);
        m_pcPersonList->SetBtnBalloonVisible(m_nBalloons);
        // Control 2 belongs to the officer list; 0 and 1 belong to the give and take lists and
        // share the tab's index.
        m_aListCtrl[2].SetImageList(m_pcPersonList);
    }
}

// Rebuilds the tab's list from the current rows. The old list is dropped first because it was made
// for another row count, and it goes even when the new count is 0, which leaves the tab with a
// null list.
void CHoubiCmdDialog::CreateItemImageList(int32_t tab) {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    facility_dialog_parts::DropCandidateList(m_apcItemList[tab], m_aListCtrl[tab], allocator);
    const int32_t count = m_anItemRows[tab];
    if (allocator == nullptr || view == nullptr || count <= 0) {
        return;
    }
    m_apcItemList[tab] = pNewWidgetObject<CItemImageListCtrl>(
        allocator, rGetParam().uiPriority + 2, kItemListRegion, static_cast<uint32_t>(count),
        static_cast<uint32_t>(kItemMax), m_aItemRows[tab], static_cast<uint32_t>(count), nullptr, nullptr,
        kItemListVisible, view,
        allocator, 0U);
    if (m_apcItemList[tab] != nullptr) {
        m_apcItemList[tab]->SetBalloonType(13);
        m_apcItemList[tab]->SetBalloonPos(1);
        m_apcItemList[tab]->SetBtnBalloonVisible(m_nBalloons);
        m_aListCtrl[tab].SetImageList(m_apcItemList[tab]);
        // Picking another officer rebuilds the lists while the dialog is already in the manager.
        // bAddToManager won't run again for them, so such a list has to join here.
        if (m_bAdded) {
            m_apcItemList[tab]->bAddToManager();
        }
    }
}

void CHoubiCmdDialog::DeleteImageList() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    for (int32_t tab = 0; tab < 2; ++tab) {
        facility_dialog_parts::DropCandidateList(m_apcItemList[tab], m_aListCtrl[tab], allocator);
    }
    facility_dialog_parts::DropCandidateList(m_pcPersonList, m_aListCtrl[2], allocator);
}

void CHoubiCmdDialog::CreateSprite() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    // Badges that exist are kept, so the method can run again without making doubles.
    for (int32_t n = 0; n < kSkillNum; ++n) {
        if (m_apcBadge[n] != nullptr) {
            continue;
        }
        m_apcBadge[n] = pNewWidgetObject<CImageSprite>(allocator);
        const CNPOINT at(kBadgeOrigin.x + kBadgeStep.x * (n % kBadgeColumns),
                         kBadgeOrigin.y + kBadgeStep.y * (n / kBadgeColumns));
        // A sprite that can't be initialised is deleted at once; UpdateTokugi then finds no
        // surface for that badge and still records its look.
        if (m_apcBadge[n] != nullptr &&
            !m_apcBadge[n]->bInitialize(at, rGetParam().uiPriority + 2, kBadgeSize, view, nullptr, nullptr, nullptr, 0,
                                        0, allocator, 1)) {
            DeleteWidgetObject(m_apcBadge[n], allocator);
        }
    }
    CreateBadgeViews();
    for (int32_t i = 0; i < 2; ++i) {
        if (m_apcGuide[i] == nullptr) {
            m_apcGuide[i] = cmd_dialog_key_guide::pcCreate(kGuideRegions[i], rGetParam().uiPriority + 2, view, allocator);
            if (m_apcGuide[i] != nullptr) {
                m_apcGuide[i]->SetText(LISTTYPE_NORMAL);
                if (m_bAdded) {
                    m_apcGuide[i]->bAddToManager();
                }
            }
        }
    }
    if (m_pcSeparator == nullptr) {
        m_pcSeparator = pNewWidgetObject<CImageSprite>(allocator);
        if (m_pcSeparator != nullptr && m_pcSeparator->bInitialize(kSeparatorAt, rGetParam().uiPriority + 2,
                                                                   kSeparatorSize, view, nullptr, nullptr, nullptr, 0,
                                                                   0, allocator, 1)) {
            CQuorSurface* surface = m_pcSeparator->pGetOwnSurface();
            // The parts are needed only while the separator is drawn into its own surface, so they
            // are loaded just before and released just after.
            LoadDialogParts(kSeparatorGroup, 1);
            LayoutHelper::bCreateFromParts(DialogPart(kSeparatorParts[0]), DialogPart(kSeparatorParts[1]), surface,
                                           CREGION(0, 0, kSeparatorSize.x, kSeparatorSize.y), 1, allocator,
                                           static_cast<DRAW_TYPE>(3), 0);
            LoadDialogParts(kSeparatorGroup, 0);
        } else {
            DeleteWidgetObject(m_pcSeparator, allocator);
        }
    }
}

// Places a plain view over each badge sprite, on the same grid. The sprite draws and the view
// receives the focus; its id, kBadgeIdBase + n, tells EventHandle which skill's balloon to show.
void CHoubiCmdDialog::CreateBadgeViews() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    for (int32_t n = 0; n < kSkillNum && allocator != nullptr && view != nullptr; ++n) {
        if (m_apcBadgeView[n] != nullptr) {
            continue;
        }
        m_apcBadgeView[n] = pNewWidgetObject<CView>(allocator);
        if (m_apcBadgeView[n] == nullptr) {
            continue;
        }
        const CREGION at(kBadgeOrigin.x + kBadgeStep.x * (n % kBadgeColumns),
                         kBadgeOrigin.y + kBadgeStep.y * (n / kBadgeColumns), kBadgeSize.x, kBadgeSize.y);
        m_apcBadgeView[n]->Create(kBadgeIdBase + static_cast<uint32_t>(n), rGetParam().uiPriority + 2, at, view,
                                  allocator);
        view->AddView(m_apcBadgeView[n]);
    }
}

void CHoubiCmdDialog::DeleteSprite() {
    for (CImageSprite*& badge : m_apcBadge) {
        DeleteWidgetObject(badge, pAllocator());
    }
    // These views were added to the dialog's view, so they leave through the helper for dialog
    // children and not by a plain delete as the sprites do.
    for (CView*& badge : m_apcBadgeView) {
        DropDialogChild(badge, pAllocator());
    }
    for (CKeyGuideHelper*& guide : m_apcGuide) {
        DeleteWidgetObject(guide, pAllocator());
    }
    DeleteWidgetObject(m_pcSeparator, pAllocator());
}

// skill holds the net change per skill from the chosen items, and null means no change. A skill
// held only through an item and taken away shows as lost. One that is also innate stays held,
// because losing the item doesn't remove it. A skill he lacks and is given shows as gained.
void CHoubiCmdDialog::UpdateTokugi(const int32_t* skill) {
    const CPerson* p = m_pcCurrent;
    // The four groups stay loaded for the whole loop, since neighbouring badges can need parts
    // from different ones.
    for (int32_t g : kBadgeGroups) {
        LoadDialogParts(g, 1);
    }
    for (int32_t n = 0; n < kSkillNum; ++n) {
        const bool has = p != nullptr && p->IsGetSkills(static_cast<ESkill>(n));
        const bool innate = p != nullptr && p->nGetSkillWord(static_cast<uint32_t>(n)) != 0;
        const int32_t delta = skill != nullptr ? skill[n] : 0;
        int32_t look = BADGE_NONE;
        if (has && (delta >= 0 || innate)) {
            look = BADGE_HELD;
        } else if (has) {
            look = BADGE_LOSE;
        } else if (p != nullptr && delta > 0) {
            look = BADGE_GAIN;
        }
        m_anBadge[n] = look;
        // Only a gain or a loss pulses; the timer reads this array and not the looks.
        m_abChanged[n] = look == BADGE_GAIN || look == BADGE_LOSE;
        CImageSprite* badge = m_apcBadge[n];
        CQuorSurface* surface = badge != nullptr ? badge->pGetOwnSurface() : nullptr;
        if (surface == nullptr) {
            continue;
        }
        // p needs no null test: the held look is given only when has is true, and that requires an
        // officer.
        const bool shinsan = look == BADGE_HELD && n == kSkillShinsan && p->IsGetShinsan();
        // A gained skill uses the same parts as a held one, so the pulse is what tells them apart.
        const int32_t* parts = shinsan ? kPartsShinsan
                                       : (look == BADGE_LOSE ? kPartsLose : (look == BADGE_NONE ? kPartsNone : kPartsHeld));
        const CREGION whole(0, 0, surface->nGetWidth(), surface->nGetHeight());
        // The surface is reused on each update, so the former look and name have to be wiped
        // first.
        surface->DrawFillClear(0);
        LayoutHelper::bCreateFromParts(DialogPart(parts[0]), DialogPart(parts[1]), surface, whole, 1, pAllocator(),
                                       static_cast<DRAW_TYPE>(2), 0);
        const CSkill* record = pcBound(cGetSkillElement()->pcGetSkill(static_cast<ESkill>(n)));
        LayoutHelper::DrawTextInRegion(surface, whole, shinsan ? kShinsan : (record != nullptr ? record->strGetName() : ""),
                                       TEXT_LOCATE_CENTER, static_cast<EFontColor>(look == BADGE_NONE ? 9 : 8),
                                       FONT_TYPE_20);
        // Resets the tint, or a badge that has just stopped changing would keep the brightness of
        // its last pulse.
        badge->SetColour(kNeutralColour);
    }
    for (int32_t g : kBadgeGroups) {
        LoadDialogParts(g, 0);
    }
}

// A triangle wave between 40 and 88, kept even by masking the lowest bit. At 0 ms it gives 40, at
// 400 ms 400 * 48 / 800 = 24 and so 64, at 800 ms 88, and at 1200 ms 64 again. The divisor 800 is
// half of kPulsePeriodMs and has to change with it.
int32_t CHoubiCmdDialog::nPulseLevel(uint32_t ms) {
    const uint32_t t = ms % kPulsePeriodMs;
    const uint32_t tri = t < kPulsePeriodMs / 2 ? t : kPulsePeriodMs - t;
    return static_cast<int32_t>((tri * 48 / 800) & ~1u) + 40;
}

void CHoubiCmdDialog::TimerEventHandle(uint32_t id, uint32_t count) {
    if (id != kPulseTimer) {
        CQuorDialog::TimerEventHandle(id, count);
        return;
    }
    // Read once per tick, so the changed badges pulse in step.
    const uint32_t level = static_cast<uint32_t>(nPulseLevel(uiOSGetTimeMs32()));
    for (int32_t n = 0; n < kSkillNum; ++n) {
        if (!m_abChanged[n]) {
            continue;
        }
        if (m_apcBadge[n] == nullptr) {
            break;
        }
        // The level goes into the three low bytes under a fixed top byte of 0x40: level 88, which
        // is 0x58, gives 0x40585858.
        m_apcBadge[n]->SetColour(0x40000000u | (level << 16) | (level << 8) | level);
    }
}

void CHoubiCmdDialog::DeleteParam() {
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, pAllocator());
    }
}

// ======== the officer and his items ========

void CHoubiCmdDialog::UpdateItemData() {
    // Cleared first, so without an officer both counts stay 0 and the calls at the end merely drop
    // the old lists.
    m_anItemRows[kTabGive] = 0;
    m_anItemRows[kTabTake] = 0;
    if (m_pcCurrent != nullptr) {
        // One buffer serves both tabs. That works because nFillItemRows has put the first set into
        // its rows before the second overwrites the numbers.
        EItem items[kItemMax];
        // A negative result is taken as an empty store.
        const int32_t store = std::max(quorfunc::nGetJuyoItemKouhoArray(m_eForce, items), 0);
        m_anItemRows[kTabGive] = nFillItemRows(items, store, m_aItemRows[kTabGive]);
        int32_t held = 0;
        for (int32_t n = 0; n < kItemMax; ++n) {
            const CItem* item = pcValid(cGetItemElement()->pcGetItem(static_cast<EItem>(n)));
            if (item != nullptr && item->eGetOwner() == m_pcCurrent->eGetNumber()) {
                items[held++] = static_cast<EItem>(n);
            }
        }
        m_anItemRows[kTabTake] = nFillItemRows(items, held, m_aItemRows[kTabTake]);
    }
    // Comes after both fills, because the list is built from m_anItemRows and the rows themselves.
    // The fresh rows are unselected, so earlier item choices are gone.
    CreateItemImageList(kTabGive);
    CreateItemImageList(kTabTake);
}

// A tab can be pushed only with an officer chosen and at least one row behind it. The disable
// message names the missing officer first, since without him both tabs are empty anyway.
void CHoubiCmdDialog::UpdateGiveTakeButton() {
    static constexpr uint32_t kWhyNone[2] = {kMsgNothingToGive, kMsgNothingToTake};
    for (int32_t i = 0; i < 2; ++i) {
        CQuorStrNarButton* tab = m_apcTab[i];
        if (tab == nullptr) {
            continue;
        }
        const bool able = m_pcCurrent != nullptr && m_anItemRows[i] > 0;
        tab->SetDisableMsg(CreateMessage(CMsgArgs(m_pcCurrent == nullptr ? kMsgNoOfficer : kWhyNone[i])));
        tab->SetPushable(able ? 1 : 0);
    }
    // The pressed tab stays pressed while it can be; else the other one.
    if (m_pcCurrent != nullptr && m_anItemRows[m_nTab] == 0 && m_anItemRows[1 - m_nTab] > 0) {
        // With the give tab pressed, nothing to give and two items to take, m_nTab goes from 0 to
        // 1. If both are empty it stays, so it is always a valid index.
        m_nTab = 1 - m_nTab;
    }
    if (m_pcTabGroup != nullptr && m_apcTab[m_nTab] != nullptr && m_pcCurrent != nullptr) {
        m_pcTabGroup->SetSelect(m_apcTab[m_nTab], 0);
    }
}

// Both item lists occupy the same region, so only the one of the given tab may be visible and
// enabled.
void CHoubiCmdDialog::UpdateItemImageList(int32_t tab) {
    // While the dialog itself is hidden the list stays hidden too; SetVisible calls this again
    // once the dialog's state has changed.
    const bool shown = pcGetDialogView() != nullptr && pcGetDialogView()->isVisible();
    for (int32_t i = 0; i < 2; ++i) {
        if (m_apcItemList[i] != nullptr) {
            m_apcItemList[i]->SetVisible(i == tab && shown ? 1 : 0);
            m_apcItemList[i]->SetEnable(i == tab ? 1 : 0);
        }
    }
}

// Each number is padded to three places, so 72 rising to 80 is shown as two equal columns around
// the arrow. The value's colour follows the direction of the change.
void CHoubiCmdDialog::UpdateParamText(int32_t row, int32_t now, int32_t after) {
    CParamView2* view = m_apcRow[row];
    if (view == nullptr) {
        return;
    }
    char text[32] = {};
    std::snprintf(text, sizeof(text), "%3d%s%3d", now, kArrow, after);
    view->SetSlotColourByChange(CParamView2::SPRITE_RIGHT, now, after);
    view->set_right(text);
}

// Takes counts and not flags: anything above 0 is shown as held, on either side of the arrow.
void CHoubiCmdDialog::UpdateItemEffect(int32_t row, int32_t before, int32_t after) {
    if (CParamView2* view = m_apcRow[row]; view != nullptr) {
        char text[32] = {};
        std::snprintf(text, sizeof(text), "%s%s%s", before > 0 ? kHeld : kNotHeld, kArrow, after > 0 ? kHeld : kNotHeld);
        view->set_right(text);
    }
}

// Computes the outcome from the selected rows in one pass over both lists, then writes the rows of
// the preview. It changes no game data, but m_nChuuseiUp and m_nReaction stay behind for
// EnterDecideButton, so it has to run after each change of selection.
void CHoubiCmdDialog::UpdateParam() {
    CPerson* p = m_pcCurrent;
    if (p == nullptr) {
        for (int32_t r = 0; r < kRowNum; ++r) {
            // Row 1 is the heading and has no value to clear.
            if (m_apcRow[r] != nullptr && r != 1) {
                m_apcRow[r]->set_right("");
            }
        }
        m_nChuuseiUp = m_nReaction = 0;
        UpdateTokugi(nullptr);
        return;
    }
    int32_t chosen[2] = {};
    // The strongest item for each ability after the reward. It is a maximum and not a sum, so a
    // weaker item beside a stronger one adds nothing.
    int32_t best[4] = {};
    int32_t held[2] = {};      // longer life, sure retreat held now
    int32_t moved[2][2] = {};  // [list][power]
    int32_t gain = 0;
    int32_t loss = 0;
    int32_t owned = 0;
    int32_t skill[kSkillNum] = {};
    for (int32_t list = 0; list < 2; ++list) {
        for (int32_t i = 0; i < m_anItemRows[list]; ++i) {
            const CItem* item = pcRowItem(m_aItemRows[list][i]);
            if (item == nullptr) {
                break;
            }
            const bool selected = m_aItemRows[list][i].isSelected();
            const bool mine = item->eGetOwner() == p->eGetNumber();
            // The take list holds exactly the officer's own items, so its length is the number he
            // owns.
            owned += list == kTabTake ? 1 : 0;
            const int32_t k = static_cast<int32_t>(item->eGetEffectTitle());
            // Counts the items he will have afterwards: those he keeps, being his and not
            // selected, and those selected on the give tab.
            if (k >= 0 && k <= kEffectAbilityLast && ((mine && !selected) || (list == kTabGive && selected))) {
                best[k] = std::max(best[k], item->nGetEffectValue());
            }
            if (k == kEffectLife || k == kEffectRetreat) {
                // Slot 0 is the longer life of row 10 and slot 1 the sure retreat of row 11.
                const int32_t power = k == kEffectLife ? 0 : 1;
                held[power] += mine ? 1 : 0;
                moved[list][power] += selected ? 1 : 0;
            }
            if (selected) {
                // Beside the count, the ranks of the chosen items add up to gain or loss, which
                // the loyalty calculation takes.
                ++chosen[list];
                (list == kTabGive ? gain : loss) += item->nGetRank();
                const int32_t s = static_cast<int32_t>(item->eGetSkill());
                if (s >= 0 && s < kSkillNum) {
                    // Giving one item and taking another with the same skill cancel to 0, so that
                    // badge shows no change.
                    skill[s] += list == kTabGive ? 1 : -1;
                }
            }
        }
    }
    char text[32] = {};
    if (m_apcRow[0] != nullptr) {
        m_apcRow[0]->set_right(p->strGetFullName());
    }
    for (int32_t list = 0; list < 2; ++list) {
        if (m_apcRow[2 + list] != nullptr) {
            std::snprintf(text, sizeof(text), "%3d", chosen[list]);
            m_apcRow[2 + list]->set_right(text);
        }
    }
    if (m_apcRow[4] != nullptr) {
        // Three items owned, two to give and one to take show 3 and then 3 + 2 - 1 = 4.
        std::snprintf(text, sizeof(text), "%3d%s%3d", owned, kArrow, owned + chosen[0] - chosen[1]);
        m_apcRow[4]->set_right(text);
    }
    const int32_t now[4] = {p->nGetTousotsu(), p->nGetBuryoku(), p->nGetChiryoku(), p->nGetSeiji()};
    for (int32_t k = 0; k < 4; ++k) {
        // Takes the present item bonus out and puts the best remaining one in. At 80 with a bonus
        // of 5, a gift worth 8 gives 80 - 5 + 8 = 83; taking the item worth 5 without a gift gives
        // 75.
        m_anAbilityAfter[k] = now[k] - p->nGetItemEffect(static_cast<EItemEffect>(k)) + best[k];
        UpdateParamText(5 + k, now[k], m_anAbilityAfter[k]);
    }
    int32_t change = 0;
    // On success one figure serves both as the loyalty change and as the reaction. On failure the
    // row shows no number, and a second call with a last argument of 1 supplies the reaction
    // alone.
    if (quorfunc::bGetChuuseiUp(p, gain, loss, chosen[1], change, 0)) {
        m_nChuuseiUp = change;
        m_nReaction = change;
        // Only the shown value is clamped. A base of 95 with a change of 12 shows 100, while
        // m_nChuuseiUp keeps 12.
        const int32_t after = std::clamp(p->nGetChuuseiBase() + change, 0, kShownLoyaltyMax);
        UpdateParamText(9, SParamPerson::i_chuusei(p), after);
    } else {
        m_nChuuseiUp = change;
        int32_t reaction = 0;
        quorfunc::bGetChuuseiUp(p, gain, loss, chosen[1], reaction, 1);
        m_nReaction = reaction;
        if (m_apcRow[9] != nullptr) {
            // The slot may still have the colour of an earlier rise or fall, which would be
            // misleading on the placeholder.
            m_apcRow[9]->SetSlotColour(CParamView2::SPRITE_RIGHT, static_cast<EFontColor>(0));
            m_apcRow[9]->set_right(kNoLoyalty);
        }
    }
    for (int32_t power = 0; power < 2; ++power) {
        // Counting keeps a swap right: with one such item held, taking it and giving another
        // leaves 1 + 1 - 1 = 1, still held, while only taking it leaves 0.
        m_anPowerAfter[power] = held[power] + moved[kTabGive][power] - moved[kTabTake][power] > 0 ? 1 : 0;
        UpdateItemEffect(10 + power, held[power], m_anPowerAfter[power]);
    }
    UpdateTokugi(skill);
}

// Looks through both lists, so a choice on the tab that isn't showing also enables the button.
// Without an officer the loop doesn't run and the message asks for him.
void CHoubiCmdDialog::UpdateDecideButton() {
    CQuorStrNarButton* decide = pcGetDecide();
    if (decide == nullptr) {
        return;
    }
    bool any = false;
    for (int32_t list = 0; list < 2 && m_pcCurrent != nullptr; ++list) {
        for (int32_t i = 0; i < m_anItemRows[list]; ++i) {
            any = any || m_aItemRows[list][i].isSelected();
        }
    }
    decide->SetDisableMsg(CreateMessage(CMsgArgs(m_pcCurrent == nullptr ? kMsgNoOfficer : kMsgNothingChosen)));
    decide->SetPushable(any ? 1 : 0);
}

// The order matters: the tab buttons need the new row counts, they may switch m_nTab, and only
// then is it known which list to show. The preview and the decide button read the finished rows.
void CHoubiCmdDialog::UpdateAll() {
    UpdateItemData();
    UpdateGiveTakeButton();
    UpdateItemImageList(m_nTab);
    UpdateParam();
    UpdateDecideButton();
}

// Makes the first selected officer row the current officer and rebuilds what depends on him.
void CHoubiCmdDialog::TakeOfficerChoice() {
    CPerson* chosen = nullptr;
    for (int32_t i = 0; i < m_nPersonRows && chosen == nullptr; ++i) {
        if (m_aPersonRows[i].isSelected()) {
            chosen = static_cast<CPerson*>(m_aPersonRows[i].pGetData());
        }
    }
    // The same officer again leaves the item rows alone; rebuilding them would wipe the items
    // already marked. With no officer selected the code goes on, so that the lists are emptied.
    if (chosen == m_pcCurrent && chosen != nullptr) {
        return;
    }
    m_pcCurrent = chosen;
    UpdateItemData();
    UpdateGiveTakeButton();
    UpdateItemImageList(m_nTab);
    // The item lists have just been replaced, so pad links to the old ones must not remain.
    LinkPads();
}

// Rebuilds the pad route from nothing, because it points at views that come and go. It runs from
// the officers to the pressed tab, its item list and the decide button; a missing list is bridged
// by linking the tab and the button directly.
void CHoubiCmdDialog::LinkPads() {
    AllDeletePadNode();
    CView* decide = pcGetDecide();
    CView* items = m_apcItemList[m_nTab];
    CView* tabs[2] = {m_apcTab[0], m_apcTab[1]};
    if (m_pcPersonList != nullptr) {
        AddPadInfo(m_pcPersonList, nullptr, tabs[m_nTab] != nullptr ? tabs[m_nTab] : decide, nullptr, nullptr, 0, 0, 0,
                   0, 0);
    }
    for (int32_t i = 0; i < 2; ++i) {
        if (tabs[i] != nullptr) {
            // The other tab is given for both sideways directions, so with two tabs either one
            // leads across.
            AddPadInfo(tabs[i], m_pcPersonList, items != nullptr ? items : decide, tabs[1 - i], tabs[1 - i], 0, 0, 0, 0,
                       0);
        }
    }
    if (items != nullptr) {
        AddPadInfo(items, tabs[m_nTab], decide, nullptr, nullptr, 0, 0, 0, 0, 0);
    }
    if (decide != nullptr) {
        AddPadInfo(decide, items != nullptr ? items : tabs[m_nTab], nullptr, nullptr, nullptr, 0, 0, 0, 0, 0);
    }
}

// ======== opening, closing, events ========

void CHoubiCmdDialog::Open() {
    CreateBase();
    // Without a city there is no force to list, so only the bare base exists from here on.
    if (m_pcCity == nullptr) {
        return;
    }
    CreateSprite();
    facility_dialog_parts::DrawBackground(pcGetBackground(), rcGetBaseRegion(), kBottomLineY, nullptr, 0, pAllocator());
    CreateButton();
    CreateParam();
    CreateImageList();
    // Needs the rows, tabs and officer list made above, since it fills and enables them.
    UpdateAll();
    // Drives the badge pulse until bRemoveFromManager stops it.
    g_WindowSystem.SetTimer(this, kPulseTimer, kPulseMs);
    CQuorDialog::Open();
    if (CView* cancel = pcGetCancel(); cancel != nullptr) {
        cancel->SetVisible(0);
    }
    DrawKeyGuide(CreateMessage(CMsgArgs(kMsgKeyGuide)));
    // Decides the item lists' visibility again now that the base has opened, as it depends on
    // whether the dialog's view is visible.
    UpdateItemImageList(m_nTab);
    LinkPads();
    if (m_pcPersonList != nullptr) {
        g_WindowSystem.SetFocusView(m_pcPersonList, 0);
    }
}

void CHoubiCmdDialog::Close() {
    // The links go before the base closes, so none of them outlasts the views it joins.
    AllDeletePadNode();
    CQuorDialog::Close();
    ReleaseFocus();
}

void CHoubiCmdDialog::SetVisible(int32_t visible) {
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetVisible(visible);
        }
    }
    if (m_pcPersonList != nullptr) {
        m_pcPersonList->SetVisible(visible);
    }
    for (CImageSprite* sprite : m_apcBadge) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible != 0 ? 1 : 0);
        }
    }
    for (CView* badge : m_apcBadgeView) {
        if (badge != nullptr) {
            badge->SetVisible(visible != 0 ? 1 : 0);
        }
    }
    for (CKeyGuideHelper* guide : m_apcGuide) {
        if (guide != nullptr) {
            guide->SetVisible(visible != 0 ? 1 : 0);
        }
    }
    if (m_pcSeparator != nullptr) {
        m_pcSeparator->SetVisible(visible != 0 ? 1 : 0);
    }
    CQuorDialog::SetVisible(visible);
    // Has to follow the base call, because it asks the dialog's view whether it is visible. The
    // item lists are therefore not switched with the other parts above.
    UpdateItemImageList(m_nTab);
    // Hiding skips this; on showing, the rows and the button are brought up to date with the
    // current selection.
    if (visible != 0) {
        UpdateParam();
        UpdateDecideButton();
    }
}

bool CHoubiCmdDialog::bAddToManager() {
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->bAddToManager();
        }
    }
    for (CKeyGuideHelper* guide : m_apcGuide) {
        if (guide != nullptr) {
            guide->bAddToManager();
        }
    }
    AdoptDialogChild(m_pcPersonList);
    // From here on, item lists and key guides that are created join the manager by themselves.
    m_bAdded = true;
    return CQuorDialog::bAddToManager();
}

bool CHoubiCmdDialog::bRemoveFromManager() {
    // Cleared first, so nothing created later takes the dialog for one still in the manager. The
    // timer stops before the badges it colours are deleted.
    m_bAdded = false;
    g_WindowSystem.KillTimer(this, kPulseTimer);
    DeleteSprite();
    DeleteImageList();
    DeleteParam();
    DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}

// The balloon is aimed at the badge's view in absolute coordinates. A number outside the skills or
// a view that wasn't made shows nothing.
void CHoubiCmdDialog::UpdateBalloon(int32_t n) {
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    const CView* badge = n >= 0 && n < kSkillNum ? m_apcBadgeView[n] : nullptr;
    if (balloon == nullptr || badge == nullptr) {
        return;
    }
    const CNPOINT at = badge->ptGetAreaPosAbs();
    balloon->SetTargetRegion(CREGION(at.x, at.y, badge->rcGetArea().width, badge->rcGetArea().height));
    balloon->SetData_Skill(static_cast<ESkill>(n));
    balloon->SetVisible(1);
}

void CHoubiCmdDialog::OpenItemList() {
    if (m_anItemRows[m_nTab] <= 0) {
        return;
    }
    PlayDialogSE(1);
    const uint32_t count = static_cast<uint32_t>(m_anItemRows[m_nTab]);
    // Anything from none to all of the items may be chosen. The list works on the same rows as the
    // image list, so the choice needs no copying back.
    m_aListCtrl[m_nTab].nOpen(LISTTYPE_NORMAL, static_cast<EDataKind>(kItemListKind), m_aItemRows[m_nTab], count, 0,
                              count, LBMODE_MULTI, this, SParamItem::pGetTabSet(kItemTabSet),
                              rGetParam().uiPriority + kListPriority,
                              static_cast<ECancel>(2), pAllocator(), nullptr, 0, 0, nullptr, 0);
    // The selection in the shared rows may have changed, so the image list's buttons have to be
    // redrawn from them.
    if (m_apcItemList[m_nTab] != nullptr) {
        m_apcItemList[m_nTab]->RefreshBtn();
    }
}

void CHoubiCmdDialog::EventHandle(SEventRecord& record) {
    // The view's id minus kBadgeIdBase is the skill number, so the badge ids must stay
    // consecutive.
    if (record.nType == SEventRecord::kTypeFocus && record.uiId >= kBadgeIdBase &&
        record.uiId < kBadgeIdBase + static_cast<uint32_t>(kSkillNum)) {
        UpdateBalloon(static_cast<int32_t>(record.uiId - kBadgeIdBase));
    } else if (record.nType == SEventRecord::kTypeKillFocus) {
        if (CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon(); balloon != nullptr) {
            balloon->SetVisible(0);
        }
    }
    // A pan record carries its flags where a push carries its sender: a list gesture opens the list of
    // the image list under the focus, a push of a list button the list of its image list.
    const bool push = record.nType == SEventRecord::kTypePush;
    const bool gesture = record.nType == SEventRecord::kTypePan && (record.uiId & kListGestureBit) != 0;
    if (push || gesture) {
        const uint32_t id = rGetParam().uiDialogId;
        // A push is told by the button's id, a gesture by which list has the focus, so a gesture
        // over neither list opens nothing.
        if (push ? record.uiId == id + kOfficerListBtnOffset : facility_dialog_parts::isListFocused(m_pcPersonList)) {
            OpenOfficerList();
        } else if (push ? record.uiId == id + kItemListBtnOffset
                        : facility_dialog_parts::isListFocused(m_apcItemList[m_nTab])) {
            OpenItemList();
        }
        // Asked after each push, since a push may have selected an officer in the image list. For
        // an unchanged officer it returns early and the item choices stay.
        TakeOfficerChoice();
        for (int32_t i = 0; i < 2; ++i) {
            // A tab without rows is ignored here as well, so m_nTab doesn't move to an empty list.
            if (push && m_apcTab[i] != nullptr && record.uiId == m_apcTab[i]->uiGetId() && m_anItemRows[i] > 0) {
                m_nTab = i;
                UpdateItemImageList(m_nTab);
            }
        }
        UpdateParam();
        UpdateDecideButton();
        // The pressed tab may have changed, and the pad route runs through that tab and its list.
        LinkPads();
    }
    // Runs for each record, the ones handled above included, and last, so the base's handling
    // finds the decide button up to date.
    CQuorDialog::EventHandle(record);
}

int32_t CHoubiCmdDialog::on_st_up(EVENT_DATA* /*event*/) {
    // The officer list is switched first; the item lists then take over the same m_nBalloons, so
    // the three agree. Lists created later read it too.
    facility_dialog_parts::ToggleBalloons(m_pcPersonList, m_nBalloons);
    for (CImageListCtrl* list : m_apcItemList) {
        if (list != nullptr) {
            list->SetBtnBalloonVisible(m_nBalloons);
            list->UpdateCursorBalloon();
        }
    }
    return 1;
}

void CHoubiCmdDialog::OpenOfficerList() {
    facility_dialog_parts::OpenOfficerList(m_aListCtrl[2], m_aPersonRows, m_nPersonRows, this,
                                           rGetParam().uiPriority + kListPriority, pAllocator(), false,
                                           SParamPerson::pUseRelatedTab(kRelatedTabOfficers));
}

int32_t CHoubiCmdDialog::on_l2_up(EVENT_DATA* /*event*/) {
    // The pad's way to the full lists. Only the officer list can change the current officer, so
    // only that branch reads the choice again.
    if (facility_dialog_parts::isListFocused(m_pcPersonList)) {
        OpenOfficerList();
        TakeOfficerChoice();
    } else if (facility_dialog_parts::isListFocused(m_apcItemList[m_nTab])) {
        OpenItemList();
    }
    UpdateParam();
    UpdateDecideButton();
    return 1;
}

void CHoubiCmdDialog::EnterDecideButton() {
    if (m_pcCurrent == nullptr) {
        return;
    }
    // A fresh record drops an earlier decision's entries, since the loop below appends from the
    // counts it finds.
    m_Param = SStrategyHoubiCmdParam();
    m_Param.pPerson = m_pcCurrent;
    for (int32_t list = 0; list < 2; ++list) {
        // n is a reference to the matching count, so filling the array and counting go together.
        // With rows 1 and 4 of the give list selected, aGive gets entries 0 and 1 and nGiveNum
        // rises by 2.
        CSelData* out = list == kTabGive ? m_Param.aGive : m_Param.aTake;
        int32_t& n = list == kTabGive ? m_Param.nGiveNum : m_Param.nTakeNum;
        for (int32_t i = 0; i < m_anItemRows[list]; ++i) {
            if (m_aItemRows[list][i].isSelected()) {
                // Stores a new row with the selection off instead of the list's own row, so the
                // record doesn't carry the dialog's marks.
                out[n++] = CSelData(pcRowItem(m_aItemRows[list][i]), 1, 0);
            }
        }
    }
    // The figures are those of the last UpdateParam and aren't computed again, so what is
    // committed is what the preview was based on.
    m_Param.nChuuseiUp = m_nChuuseiUp;
    m_Param.nWord = m_nReaction;
    m_Param.nForce = m_eForce;
    // The reward is committed while the officer and the rows are still in place; the base's decide
    // step follows.
    CStrategyHoubiCmdCtrl::PostProcess(m_Param);
    CQuorDialog::EnterDecideButton();
}

void CHoubiCmdDialog::EnterCancelButton() { CQuorDialog::EnterCancelButton(); }
