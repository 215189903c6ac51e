// The basic training view: its rows, markers, buttons, key guides and tabs, the values of the working
// copy with the changes against the committed image coloured, the tab switch with its slide, and pad
// navigation.
#include "modes/campaign/campaign_ikusei_kihon_view.h"

#include <cstdio>
#include <cstring>

#include "edit/creation/edit_view_parts.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "gfx/resources/pixel_format.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_ikusei_dialog.h"
#include "modes/campaign/campaign_sprites.h"
#include "rules/skill_util.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_ikusei_kihon_view_cpp {

using S = SCampaignDataSaveData;
using Layout = CParamView2::SLayoutParam;

// One row of the screen: its place in the dialog's coordinates, its column layout and its caption.
// A null caption marks a row whose left text is set elsewhere or stays unused.
struct SRow {
    CParamView2::SLayoutParamBase rcArea;
    Layout layout;
    const char* pszCaption;
};

// "育成Ｐ", "兵科", "統率", "武力", "知力", "政治", "戦闘", "戦略", "防策".
constexpr const char* kPoint = "\x88\xe7\x90\xac\x82\x6f";
constexpr const char* kHeika = "\x95\xba\x89\xc8";
constexpr const char* kAbility[4] = {"\x93\x9d\x97\xa6", "\x95\x90\x97\xcd", "\x92\x6d\x97\xcd", "\x90\xad\x8e\xa1"};
constexpr Layout kAbilityLayout{10, 40, 2, 70, 60, 1, 0};
constexpr Layout kPlanLayout{10, 40, 2, 70, 50, 2, 0};
// The order is fixed by the code that indexes it: abilities at 3 to 6 and plan counts at 8 to 10,
// which nParam0 turns into kinds with p - 3 and p - 8. Row 0 takes the name, row 7 the tactics'
// explanation and row 11 the equipped plans. Moving a row means changing those places too.
const SRow kRow1[CCampaignIkuseiKihonView::kParam1Num] = {
    {{286, 22, 240, 36}, {10, 200, 2, 0, 0, 1, 2}, nullptr},
    {{526, 22, 250, 36}, {10, 60, 2, 90, 140, 1, 0}, kPoint},
    {{386, 76, 140, 36}, {10, 40, 2, 70, 60, 2, 0}, kHeika},
    {{386, 128, 140, 36}, kAbilityLayout, kAbility[0]},
    {{526, 128, 140, 36}, kAbilityLayout, kAbility[1]},
    {{666, 128, 140, 36}, kAbilityLayout, kAbility[2]},
    {{806, 128, 140, 36}, kAbilityLayout, kAbility[3]},
    {{506, 398, 520, 36}, {10, 500, 0, 0, 0, 1, 8}, nullptr},
    {{446, 244, 140, 36}, kPlanLayout, "\x90\xed\x93\xac"},
    {{586, 244, 140, 36}, kPlanLayout, "\x90\xed\x97\xaa"},
    {{726, 244, 140, 36}, kPlanLayout, "\x96\x68\x8d\xf4"},
    {{386, 318, 600, 36}, {0, 0, 2, 20, 80, 2, 8}, nullptr},
};
constexpr Layout kYearLayout{10, 40, 2, 70, 50, 1, 0};
constexpr Layout kNameLayout{10, 80, 0, 0, 0, 2, 8};
// "生年", "没年", "寿命".
const SRow kRow2[CCampaignIkuseiKihonView::kParam2Num] = {
    {{386, 53, 160, 36}, kYearLayout, "\x90\xb6\x94\x4e"}, {{546, 53, 160, 36}, kYearLayout, "\x96\x76\x94\x4e"},
    {{706, 53, 160, 36}, kYearLayout, "\x8e\xf5\x96\xbd"}, {{386, 129, 160, 36}, kNameLayout, nullptr},
    {{386, 171, 160, 36}, kNameLayout, nullptr},          {{386, 213, 160, 36}, kNameLayout, nullptr},
};
// The columns for equipped plans 1 to 4, set 120 apart. Plan 0 has no entry because it uses the
// row's ordinary right column.
constexpr CParamView2::SAppendLayoutParam kAppend[4] = {
    {130, 100, 2, 1}, {250, 100, 2, 1}, {370, 100, 2, 1}, {490, 100, 2, 1}};

// A button with its caption and the area marked while it has the focus. That area is wider than
// the button, since it frames the whole line: the first button is 100 wide and its focus area 788.
struct SButton {
    CREGION rcArea;
    const char* pszCaption;
    LayoutHelper::SLayout focus;
};
// A button's index here is also its id offset, its place in the pad chain and its index in
// RunOperation's table. Reordering these entries without kFirst would make buttons start the wrong
// operation.
const SButton kButton1[CCampaignIkuseiKihonView::kButton1Num] = {
    {{286, 76, 100, 36}, kHeika, {262, 72, 788, 44}},
    {{286, 128, 100, 36}, "\x94\x5c\x97\xcd", {262, 124, 788, 44}},
    {{286, 168, 100, 36}, "\x93\xc1\x8b\x5a", {262, 164, 788, 70}},
    {{286, 244, 160, 36}, "\x94\xe9\x8d\xf4", {262, 241, 788, 44}},
    {{286, 284, 160, 36}, "\x90\x56\x95\x90\x8f\xab\x94\xe9\x8d\xf4\x95\xcf\x8d\x58", {262, 280, 788, 76}},
    {{286, 364, 160, 36}, "\x90\x56\x95\x90\x8f\xab\x90\xed\x96\x40\x95\xcf\x8d\x58", {262, 360, 788, 44}},
};
// "生没", "相性", "親愛", "嫌悪".
const SButton kButton2[CCampaignIkuseiKihonView::kButton2Num] = {
    {{286, 53, 100, 36}, "\x90\xb6\x96\x76", {246, 49, 820, 44}},
    {{286, 129, 100, 36}, "\x91\x8a\x90\xab", {246, 125, 820, 44}},
    {{286, 171, 100, 36}, "\x90\x65\x88\xa4", {246, 167, 820, 44}},
    {{286, 213, 100, 36}, "\x8c\x99\x88\xab", {246, 209, 820, 44}},
};
constexpr LayoutHelper::SLayout kDecideFocus{262, 449, 788, 56};
constexpr int32_t kButtonPart = 303;
constexpr int32_t kTabPart = 876;
constexpr int32_t kTabGroupParts = 82;
// The tab captions' colours: normal, and pushed or focused.
constexpr EFontColor kTabFontNormal = static_cast<EFontColor>(37);
constexpr EFontColor kTabFontLit = static_cast<EFontColor>(38);
constexpr int32_t kLineGroup = 50;
constexpr int32_t kLineFirst = 577;
constexpr int32_t kLineLast = 579;
constexpr CNPOINT kLine1[3] = {{246, 62}, {246, 116}, {246, 440}};
constexpr CNPOINT kLine2[2] = {{246, 106}, {246, 440}};
constexpr const char* kNotes[2] = {
    "\x81\xa6\x8c\x52\x8e\x74\x82\xaa\x90\x56\x95\x90\x8f\xab\x82\xc9\x82\xc8\x82\xe9\x82\xc6\x82\xab\x82\xc9\x8f\x4b"
    "\x93\xbe\x82\xb5\x82\xc4\x82\xa2\x82\xe9\x94\xe9\x8d\xf4\x82\xc5\x82\xb7",
    "\x81\xa6\x8c\x52\x8e\x74\x82\xaa\x90\x56\x95\x90\x8f\xab\x82\xc9\x82\xc8\x82\xe9\x82\xc6\x82\xab\x82\xc9\x8f\x4b"
    "\x93\xbe\x82\xb5\x82\xc4\x82\xa2\x82\xe9\x90\xed\x96\x40\x82\xc5\x82\xb7",
};
constexpr CREGION kNoteArea[2] = {{451, 292, 460, 20}, {451, 371, 460, 20}};
struct SGuide {
    CREGION rcArea;
    const char* pszText;
    int32_t nWidth;
};
// The first byte pair of each is a key-guide glyph.
const SGuide kGuide[CCampaignIkuseiKihonView::kGuideNum] = {
    {{-16, -34, 20, 36}, "\x87\x5f", 20},
    {{202, -34, 20, 36}, "\x87\x62", 20},
    {{546, 129, 108, 36}, "\x87\x64\x89\xf0\x8f\x9c", 60},
    {{546, 171, 108, 36}, "\x87\x64\x89\xf0\x8f\x9c", 60},
    {{546, 213, 108, 36}, "\x87\x64\x89\xf0\x8f\x9c", 60},
};
constexpr const char* kTabCaption[2] = {"\x8a\xee\x96\x7b", "\x8c\xc2\x90\x6c"};  // "基本", "個人"
constexpr const char* kShinsan = "\x90\x5f\x8e\x5a";                               // "神算"
constexpr int32_t kMarkerHave = 38;
constexpr int32_t kMarkerNotHave = 42;
constexpr int32_t kMarkerShinsan = 35;
constexpr int32_t kMarkerTactics = 37;
constexpr int32_t kSeTab = 2;
// The phase of the tab clock while a switch slides.
constexpr int32_t kPhaseSlide = 1;
constexpr DRAW_TYPE kSlideDraw = static_cast<DRAW_TYPE>(2);

// The committed image, which is the base for every before and after comparison in this view. Null
// when there is no campaign record 0.
const S* pcBefore()
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    return data != nullptr ? data->pGetSaveData() : nullptr;
}

const CPerson* pcPerson(int32_t n)
{
    // The stored number may lie outside the person table, so it is tested before the lookup. The
    // null returned then shows as an empty name in UpdateParam.
    if (n < 0 || n >= CPerson::kPersonNum) {
        return nullptr;
    }
    const CPerson* p = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
    return p != nullptr && p->pGetRecord() != nullptr ? p : nullptr;
}

// The learned plans of a kind (0 battle, 1 strategy, 2 defence) in image; the plans of the kind.
int32_t nHisakuCount(const S* image, int32_t kind, bool learnedOnly)
{
    int32_t n = 0;
    for (int32_t h = 0; h < CCampaignData::kHisakuNum; ++h) {
        const CHisaku* plan = pcValid(g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h)));
        if (plan == nullptr) {
            continue;
        }
        const int32_t type = plan->pGetRecord()->nGet<SHisakuSaveData::kType>();
        // Folds the plan's stored type into the row's kind: types 0 and 1 become kind 1, type 2
        // becomes 0 and type 3 becomes 2. Other types become -1, which matches no row, so such
        // plans are counted nowhere.
        const int32_t k = type < 2 ? 1 : (type == 2 ? 0 : (type == 3 ? 2 : -1));
        // With learnedOnly false the image is not read at all and the result is the total for the
        // kind. With learnedOnly true a null image counts nothing.
        if (k == kind && (!learnedOnly || (image != nullptr && image->nGetAt<S::kHisakuFlag>(static_cast<uint32_t>(h)) != 0))) {
            ++n;
        }
    }
    return n;
}

int32_t nParam0(const S* image, CCampaignIkuseiKihonView::E_PARAM0 p)
{
    // A missing image reads as 0 for each parameter, so callers can compare before and after
    // without their own null checks.
    if (image == nullptr) {
        return 0;
    }
    switch (p) {
    case CCampaignIkuseiKihonView::PARAM0_HEIKA: return image->nGet<S::kHeika>();
    case CCampaignIkuseiKihonView::PARAM0_TOUSOTSU:
    case CCampaignIkuseiKihonView::PARAM0_BURYOKU:
    case CCampaignIkuseiKihonView::PARAM0_CHIRYOKU:
    case CCampaignIkuseiKihonView::PARAM0_SEIJI:
        // The abilities start at row 3, so the fourth of them, at row 6, becomes ability kind 3.
        return CAMPAIGN_DATA_UTIL::nGetAbility(*image, static_cast<EKizunaParamKind>(p - 3));
    case CCampaignIkuseiKihonView::PARAM0_HISAKU_BATTLE:
    case CCampaignIkuseiKihonView::PARAM0_HISAKU_STRATEGY:
    case CCampaignIkuseiKihonView::PARAM0_HISAKU_DEFENCE:
        return nHisakuCount(image, p - 8, true);
    default: return 0;
    }
}

}  // namespace campaign_ikusei_kihon_view_cpp
using namespace campaign_ikusei_kihon_view_cpp;

CCampaignIkuseiKihonView::~CCampaignIkuseiKihonView() { Delete(); }

void CCampaignIkuseiKihonView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                                      ovra::IMemoryAllocator* allocator)
{
    // The allocator is stored first because the creation steps below build with it. Delete also
    // takes a non-null value as the sign that there is something to delete.
    m_pAllocator = pWidgetAllocator(allocator);
    // The base view must exist before the parts, which take their ids, priorities and parent from
    // it.
    CView::Create(id, priority, region, parent, m_pAllocator);
    CreateParam();
    CreateMarker();
    CreateSprite();
    CreateStrButton();
    CreateKeyGuide();
    CreateGroupButton();
    CreateTabScrollSprite();
}

void CCampaignIkuseiKihonView::Delete()
{
    // Makes a second call harmless. The owner calls Delete before freeing the view, and the
    // destructor then calls it again.
    if (m_pAllocator == nullptr) {
        return;
    }
    // The parts go in the reverse order of their creation, and all of them before the base view.
    // The allocator is cleared last, since each step frees with it.
    DeleteTabScrollSprite();
    DeleteGroupButton();
    DeleteKeyGuide();
    DeleteStrButton();
    DeleteSprite();
    DeleteMarker();
    DeleteParam();
    CView::Destroy();
    m_pAllocator = nullptr;
}

// ======== creation ========

void CCampaignIkuseiKihonView::CreateParam()
{
    // The rows hang under the parent view when there is one and under this view otherwise.
    // bAddToManager must register them with the same parent.
    CField* under = pcGetParentView() != nullptr ? static_cast<CField*>(pcGetParentView()) : this;
    const uint32_t id = uiGetId();
    for (int32_t i = 0; i < kParam1Num; ++i) {
        const SRow& r = kRow1[i];
        auto* row = pNewWidgetObject<CParamView2>(m_pAllocator);
        if (row == nullptr) {
            // A row that cannot be allocated leaves a null entry and the others are still made.
            // For this reason the code that uses the rows tests each pointer.
            continue;
        }
        row->Create(id + 1 + static_cast<uint32_t>(i), uiGetPriority() + 2, &r.rcArea, &r.layout, under, m_pAllocator, 20);
        if (r.pszCaption != nullptr) {
            row->set_left(r.pszCaption);
        }
        m_apcParam1[i] = row;
    }
    // The plan row shows several names, so it gets four further columns beside its right one. They
    // must exist before SetSlot writes into them.
    if (m_apcParam1[11] != nullptr) {
        m_apcParam1[11]->CreateAppend(kAppend, 4, 0);
        m_apcParam1[11]->DrawKugiri();
    }
    // The name is written once, here, as UpdateParam does not touch row 0.
    if (m_apcParam1[0] != nullptr) {
        if (const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0)) {
            m_apcParam1[0]->set_left(data->strGetFullName());
        }
    }
    if (m_apcParam1[7] != nullptr) {
        m_apcParam1[7]->SetSlotColour(CParamView2::SPRITE_LEFT, static_cast<EFontColor>(0));
    }
    for (int32_t i = 0; i < kParam2Num; ++i) {
        const SRow& r = kRow2[i];
        auto* row = pNewWidgetObject<CParamView2>(m_pAllocator);
        if (row == nullptr) {
            continue;
        }
        // The twelve rows of kRow1 use id + 1 to id + 12, so these go on at id + 13. A row added
        // to the first table moves this start.
        row->Create(id + 13 + static_cast<uint32_t>(i), uiGetPriority() + 2, &r.rcArea, &r.layout, under, m_pAllocator,
                    20);
        if (r.pszCaption != nullptr) {
            row->set_left(r.pszCaption);
        }
        m_apcParam2[i] = row;
    }
}

void CCampaignIkuseiKihonView::CreateMarker()
{
    CField* under = pcGetParentView() != nullptr ? static_cast<CField*>(pcGetParentView()) : this;
    for (int32_t i = 0; i < kMarkerNum; ++i) {
        auto* marker = pNewWidgetObject<CMarkerView>(m_pAllocator);
        if (marker == nullptr) {
            continue;
        }
        const int32_t n = i - 1;
        const CREGION area = i == 0 ? CREGION(386, 402, 120, 28) : CREGION(386 + 60 * (n % 10), 172 + 28 * (n / 10), 60, 28);
        marker->m_nKazariKind = i == 0 ? 2 : 1;
        // The tactics marker shares the rows' parent while the skill markers belong to this view.
        // bAddToManager keeps the same split.
        marker->Create(uiGetId() + 0x100 + static_cast<uint32_t>(i), uiGetPriority() + 2, area,
                       static_cast<EG1T>(i == 0 ? kMarkerTactics : kMarkerNotHave), i == 0 ? under : this, m_pAllocator);
        if (i > 0) {
            marker->SetString(skill_util::strGetSkillName(static_cast<ESkill>(n)));
            marker->SetSkill(n);
        }
        m_apcMarker[i] = marker;
        m_anMarkerKind[i] = i == 0 ? kMarkerTactics : kMarkerNotHave;
    }
}

void CCampaignIkuseiKihonView::CreateSprite()
{
    CField* under = pcGetParentView() != nullptr ? static_cast<CField*>(pcGetParentView()) : this;
    // The line parts are loaded just for the creation of the five sprites and given back right
    // after it, so new sprites from this group belong between the two calls.
    LoadDialogParts(kLineGroup, 1);
    for (int32_t i = 0; i < 3; ++i) {
        m_apcSprite1[i] = campaign_sprites::pMakePartSprite(under, m_pAllocator, CREGION(kLine1[i].x, kLine1[i].y, 820, 10),
                                                            uiGetPriority() + 1, kLineFirst, kLineLast);
    }
    for (int32_t i = 0; i < 2; ++i) {
        m_apcSprite2[i] = campaign_sprites::pMakePartSprite(under, m_pAllocator, CREGION(kLine2[i].x, kLine2[i].y, 820, 10),
                                                            uiGetPriority() + 1, kLineFirst, kLineLast);
    }
    LoadDialogParts(kLineGroup, 0);
    for (int32_t i = 0; i < 2; ++i) {
        m_apcNote[i] = campaign_sprites::pMakeText(under, m_pAllocator, kNoteArea[i], uiGetPriority() + 1);
        campaign_sprites::DrawText(m_apcNote[i], kNotes[i], 0, 6);
    }
}

// Creation and registration both ask here for the buttons' parent, which keeps the two in step
// whether or not the view has a parent.
CView& CCampaignIkuseiKihonView::rButtonParent()
{
    CView* parent = pcGetParentView();
    return parent != nullptr ? *parent : *this;
}

void CCampaignIkuseiKihonView::CreateStrButton()
{
    LayoutHelper::LoadHanyouBtnParts(1);
    CField* under = &rButtonParent();
    // Builds one button from a table entry and returns null when the allocation fails. The caller
    // stores that null, and the pad, event and display code has to allow for it.
    auto make = [this, under](const SButton& b, uint32_t id) {
        auto* button = pNewWidgetObject<CQuorStrNarButton>(m_pAllocator);
        if (button != nullptr) {
            button->Create(id, uiGetPriority() + 1, b.rcArea, under, m_pAllocator);
            LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(kButtonPart));
            button->SetString(b.pszCaption, nullptr, TEXT_LOCATE_CENTER);
        }
        return button;
    };
    for (int32_t i = 0; i < kButton1Num; ++i) {
        m_apcButton1[i] = make(kButton1[i], uiGetId() + static_cast<uint32_t>(i));
    }
    for (int32_t i = 0; i < kButton2Num; ++i) {
        // The first tab's six buttons use id + 0 to id + 5, so the second tab's four go on at id +
        // 6. EventHandle finds the pushed button by these ids.
        m_apcButton2[i] = make(kButton2[i], uiGetId() + 6 + static_cast<uint32_t>(i));
    }
    LayoutHelper::LoadHanyouBtnParts(0);
}

void CCampaignIkuseiKihonView::CreateKeyGuide()
{
    for (int32_t i = 0; i < kGuideNum; ++i) {
        auto* guide = pNewWidgetObject<CKeyGuideHelper>(m_pAllocator);
        if (guide == nullptr) {
            continue;
        }
        const CREGION& r = kGuide[i].rcArea;
        // A guide that fails to initialise is freed and its entry left null, so a failed one is
        // not shown or deleted later.
        if (!guide->bInitialize(CNPOINT(r.x, r.y), uiGetPriority() + 1, CNPOINT(r.width, r.height), this, m_pAllocator)) {
            DeleteWidgetObject(guide, m_pAllocator);
            continue;
        }
        guide->SetText(kGuide[i].pszText, kGuide[i].nWidth, nullptr, 0, 0);
        // The guides join the manager as soon as they have their text. That is why bAddToManager
        // does not mention them.
        guide->bAddToManager();
        m_apcGuide[i] = guide;
    }
}

void CCampaignIkuseiKihonView::CreateGroupButton()
{
    LoadDialogParts(kTabGroupParts, 1);
    m_pcGroup = pNewWidgetObject<CGroupButton>(m_pAllocator);
    if (m_pcGroup != nullptr) {
        m_pcGroup->Create(uiGetPriority() + 1, CREGION(4, -34, 188, 48), kTabNum, static_cast<eGBMODE>(2), this,
                          m_pAllocator);
    }
    for (int32_t t = 0; t < kTabNum; ++t) {
        auto* tab = pNewWidgetObject<CQuorStrButton>(m_pAllocator);
        if (tab == nullptr) {
            continue;
        }
        // The tabs are 104 wide but stand 94 apart, so they overlap by 10: the first covers 0 to
        // 104 and the second 94 to 198. Their coordinates are relative to the group, or to this
        // view if the group could not be made.
        tab->Create(uiGetId() + 0x1000 + static_cast<uint32_t>(t), uiGetPriority() + 1, CREGION(94 * t, 0, 104, 48),
                    m_pcGroup != nullptr ? static_cast<CField*>(m_pcGroup) : this, m_pAllocator);
        LayoutHelper::SetButtonMultiParts(tab, static_cast<ESurfaceParts>(kTabPart));
        tab->SetFontType(FONT_TYPE_24);
        tab->SetFontColor(kTabFontNormal, kTabFontLit, kTabFontLit, kTabFontLit, kTabFontNormal, kTabFontNormal);
        tab->SetString(kTabCaption[t], nullptr, TEXT_LOCATE_CENTER);
        m_apcTab[t] = tab;
        if (m_pcGroup != nullptr) {
            m_pcGroup->AddButton(tab);
        }
    }
    if (m_pcGroup != nullptr && m_apcTab[0] != nullptr) {
        m_pcGroup->SetSelect(m_apcTab[0], 0);
    }
    LoadDialogParts(kTabGroupParts, 0);
}

void CCampaignIkuseiKihonView::CreateTabScrollSprite()
{
    m_pcTabSurface = CQuorSurface::pNewFromAllocator(m_pAllocator);
    if (m_pcTabSurface == nullptr) {
        return;
    }
    // When the image cannot be created the surface pointer is cleared again. Update takes that as
    // the sign to switch tabs without a slide, so the screen works on without the animation.
    if (!m_pcTabSurface->bCreateEmptyImage(kTabImageWidth, kTabImageHeight, m_pAllocator,
                                           ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        m_pcTabSurface->Clear();
        m_pcTabSurface = nullptr;
        return;
    }
    m_pcTabSprite = pNewWidgetObject<CQuorSprite>(m_pAllocator);
    if (m_pcTabSprite == nullptr) {
        return;
    }
    // The sprite is one tab wide while the image holds two tabs side by side. Moving its source
    // region across the image is what makes the slide.
    m_pcTabSprite->Initialize(uiGetPriority() + 2, CREGION(0, kTabImageTop, kTabWidth, kTabImageHeight), this,
                              kSlideDraw);
    m_pcTabSprite->SetSurface(m_pcTabSurface);
    m_pcTabSprite->SetSrcRegion(CREGION(0, 0, kTabWidth, kTabImageHeight));
    // Hidden until SwitchScroll has drawn both tabs into the image, and hidden again at the end of
    // the slide.
    m_pcTabSprite->SetVisible(0);
}

// ======== deletion ========

void CCampaignIkuseiKihonView::DeleteTabScrollSprite()
{
    // The sprite goes before the surface it draws from, so it does not outlive its image.
    if (m_pcTabSprite != nullptr) {
        m_pcTabSprite->Terminate();
        DeleteWidgetObject(m_pcTabSprite, m_pAllocator);
    }
    if (m_pcTabSurface != nullptr) {
        m_pcTabSurface->Clear();
        m_pcTabSurface = nullptr;
    }
}

void CCampaignIkuseiKihonView::DeleteGroupButton()
{
    for (CQuorStrButton*& tab : m_apcTab) {
        // A tab is taken out of the group before it is freed, and the group itself goes last.
        // Freed the other way round, the group could still refer to dead buttons.
        if (tab != nullptr && m_pcGroup != nullptr) {
            m_pcGroup->DelButton(tab);
        }
        newgame_parts::DropView(tab, m_pAllocator);
    }
    newgame_parts::DropView(m_pcGroup, m_pAllocator);
}

void CCampaignIkuseiKihonView::DeleteKeyGuide() { edit_view_parts::DropSprites(m_apcGuide, m_pAllocator); }

void CCampaignIkuseiKihonView::DeleteStrButton()
{
    edit_view_parts::DropViews(m_apcButton1, m_pAllocator);
    edit_view_parts::DropViews(m_apcButton2, m_pAllocator);
}

void CCampaignIkuseiKihonView::DeleteSprite()
{
    for (CImageSprite*& sprite : m_apcSprite1) {
        campaign_sprites::Drop(sprite, m_pAllocator);
    }
    for (CImageSprite*& sprite : m_apcSprite2) {
        campaign_sprites::Drop(sprite, m_pAllocator);
    }
    for (CFontSprite*& note : m_apcNote) {
        campaign_sprites::Drop(note, m_pAllocator);
    }
}

void CCampaignIkuseiKihonView::DeleteMarker() { edit_view_parts::DropViews(m_apcMarker, m_pAllocator); }

void CCampaignIkuseiKihonView::DeleteParam()
{
    for (CParamView2*& row : m_apcParam1) {
        newgame_parts::DropRow(row, m_pAllocator);
    }
    for (CParamView2*& row : m_apcParam2) {
        newgame_parts::DropRow(row, m_pAllocator);
    }
}

// ======== registration ========

bool CCampaignIkuseiKihonView::bAddToManager()
{
    // Registers the parts with the parent they were created under: rows and the tactics marker
    // with the parent view, skill markers with this one.
    if (CView* parent = pcGetParentView()) {
        campaign_sprites::AddChildren(*parent, m_apcParam1);
        campaign_sprites::AddChildren(*parent, m_apcParam2);
        if (m_apcMarker[0] != nullptr && !isChildView(*parent, m_apcMarker[0])) {
            parent->AddView(m_apcMarker[0]);
        }
    }
    campaign_sprites::AddChildren(rButtonParent(), m_apcButton1);
    campaign_sprites::AddChildren(rButtonParent(), m_apcButton2);
    // Starts at 1 because marker 0 was added to the parent above.
    for (int32_t i = 1; i < kMarkerNum; ++i) {
        if (m_apcMarker[i] != nullptr && !isChildView(*this, m_apcMarker[i])) {
            AddView(m_apcMarker[i]);
        }
    }
    edit_view_parts::AddSpritesToManager(m_apcSprite1);
    edit_view_parts::AddSpritesToManager(m_apcSprite2);
    edit_view_parts::AddSpritesToManager(m_apcNote);
    if (m_pcGroup != nullptr && !isChildView(*this, m_pcGroup)) {
        AddView(m_pcGroup);
    }
    if (m_pcTabSprite != nullptr) {
        m_pcTabSprite->bAddToManager();
    }
    return CView::bAddToManager();
}

bool CCampaignIkuseiKihonView::bRemoveFromManager() { return CView::bRemoveFromManager(); }

// ======== values ========

EFontColor CCampaignIkuseiKihonView::eGetParamFontColor(int32_t before, int32_t after)
{
    // Only equality matters, not the direction: 70 to 75 and 75 to 70 both take the changed
    // colour, and a value brought back to its start loses it.
    return static_cast<EFontColor>(before == after ? kColourSame : kColourChanged);
}

int32_t CCampaignIkuseiKihonView::nGetParam0Before(E_PARAM0 p) { return nParam0(pcBefore(), p); }

int32_t CCampaignIkuseiKihonView::nGetParam0After(E_PARAM0 p) { return nParam0(CCampaignDataManager::pcGetTmpData(), p); }

void CCampaignIkuseiKihonView::SetValue1(int32_t row, const char* text, int32_t colour)
{
    // The callers often pass a local buffer, so the text is first copied into a member that lives
    // as long as the view. Longer text is cut at the buffer's size. Text and colour are kept even
    // when the row's widget is missing.
    std::snprintf(m_aszValue1[row], sizeof(m_aszValue1[row]), "%s", text);
    m_anColour[row] = colour;
    if (CParamView2* view = m_apcParam1[row]) {
        view->SetSlotColour(CParamView2::SPRITE_RIGHT, static_cast<EFontColor>(colour));
        view->set_right(m_aszValue1[row]);
    }
}

void CCampaignIkuseiKihonView::SetValue2(int32_t row, const char* text)
{
    std::snprintf(m_aszValue2[row], sizeof(m_aszValue2[row]), "%s", text);
    if (CParamView2* view = m_apcParam2[row]) {
        // Rows 0 to 2 have their caption on the left and take the year on the right. Rows 3 to 5
        // have no caption, so the person's name goes to the left.
        if (row < 3) {
            view->set_right(m_aszValue2[row]);
        } else {
            view->set_left(m_aszValue2[row]);
        }
    }
}

void CCampaignIkuseiKihonView::UpdateAll()
{
    UpdateParam();
    UpdateMarker();
    UpdateVisible();
    // The key guide line belongs to the dialog, so this part is skipped without an owner. It is
    // worked out anew on each update because spending points can bring a bond near or complete it.
    if (m_pcOwner != nullptr) {
        EKizuna near[CCampaignIkuseiDialog::kNearNum];
        CCampaignIkuseiDialog::CalcNearKizuna(CCampaignDataManager::pcGetTmpData(), near);
        const bool any = CCampaignIkuseiDialog::bAnyKizuna(near);
        m_pcOwner->DrawKeyGuide(CreateMessage(CMsgArgs(any ? kMsgKizunaNear : kMsgKizunaNone)));
    }
}

void CCampaignIkuseiKihonView::UpdateParam()
{
    const S* before = pcBefore();
    const S* after = CCampaignDataManager::pcGetTmpData();
    if (before == nullptr || after == nullptr) {
        return;
    }
    char text[64];
    // Both numbers are padded to six places, so the separator between them keeps its position: 120
    // points reduced to 90 are written as three spaces and 120, the separator, then four spaces
    // and 90.
    std::snprintf(text, sizeof(text), "%6d%s%6d", before->nGet<S::kIkuseiPoint>(), "\x81\xa8", after->nGet<S::kIkuseiPoint>());
    SetValue1(PARAM0_POINT, text, kColourSame);
    const CHeika* arm = g_GameData.cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(after->nGet<S::kHeika>()));
    // If the stored number names no valid entry, the row keeps the text and colour it had.
    if (arm != nullptr && arm->pGetRecord() != nullptr) {
        SetValue1(PARAM0_HEIKA, arm->strGetName(),
                  eGetParamFontColor(nGetParam0Before(PARAM0_HEIKA), nGetParam0After(PARAM0_HEIKA)));
    }
    for (int32_t p = PARAM0_TOUSOTSU; p <= PARAM0_SEIJI; ++p) {
        const auto e = static_cast<E_PARAM0>(p);
        std::snprintf(text, sizeof(text), "%d", nGetParam0After(e));
        SetValue1(p, text, eGetParamFontColor(nGetParam0Before(e), nGetParam0After(e)));
    }
    const int32_t birth = after->nGet<S::kBirthYear>();
    const int32_t death = after->nGet<S::kDeathYear>();
    // The third value counts both the first and the last year, hence the + 1: born in 181 and dead
    // in 234 gives 54, not 53.
    const int32_t years[3] = {birth, death, death - birth + 1};
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(text, sizeof(text), "%d", years[i]);
        SetValue2(i, text);
    }
    // Favourites and hates are lists in the image, but the tab has one line for each, so just
    // entry 0 is shown.
    const int32_t persons[3] = {after->nGet<S::kAffinityPerson>(), after->nGetAt<S::kFavorites>(0),
                                after->nGetAt<S::kHates>(0)};
    for (int32_t i = 0; i < 3; ++i) {
        const CPerson* person = pcPerson(persons[i]);
        // The empty text matters: it removes the earlier name after a relation has been cleared.
        SetValue2(3 + i, person != nullptr ? person->strGetFullName() : "");
    }
    UpdateHisakuParam();
}

void CCampaignIkuseiKihonView::SetSlot(int32_t slot, const char* text, int32_t colour)
{
    std::snprintf(m_aszSlot[slot], sizeof(m_aszSlot[slot]), "%s", text);
    m_anSlotColour[slot] = colour;
    CParamView2* row = m_apcParam1[11];
    if (row == nullptr) {
        return;
    }
    // Slot 0 is the row's right column and the others are appended ones, shifted by one. Slot 3 is
    // coloured as SPRITE_APPEND + 2 and written with set_append(2).
    const int32_t sprite = slot == 0 ? CParamView2::SPRITE_RIGHT : CParamView2::SPRITE_APPEND + slot - 1;
    row->SetSlotColour(sprite, static_cast<EFontColor>(colour));
    if (slot == 0) {
        row->set_right(m_aszSlot[slot]);
    } else {
        row->set_append(slot - 1, m_aszSlot[slot]);
    }
}

void CCampaignIkuseiKihonView::UpdateHisakuParam()
{
    const S* before = pcBefore();
    const S* after = CCampaignDataManager::pcGetTmpData();
    if (after == nullptr) {
        return;
    }
    char text[32];
    for (int32_t p = PARAM0_HISAKU_BATTLE; p <= PARAM0_HISAKU_DEFENCE; ++p) {
        const auto e = static_cast<E_PARAM0>(p);
        // Learned plans over all valid plans of the kind, for instance 3/12. The total comes from
        // the plan table, so only the first number moves during training.
        std::snprintf(text, sizeof(text), "%d/%d", nGetParam0After(e), nHisakuCount(after, p - 8, false));
        SetValue1(p, text, eGetParamFontColor(nGetParam0Before(e), nGetParam0After(e)));
    }
    for (int32_t slot = 0; slot < CCampaignData::kSlotNum; ++slot) {
        const int32_t h = after->nGetAt<S::kEquipHisaku>(static_cast<uint32_t>(slot));
        const CHisaku* plan = h >= 0 && h < CCampaignData::kHisakuNum
                                  ? pcBound(g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h)))
                                  : nullptr;
        if (plan != nullptr) {
            // The colour tells whether the plan was equipped in any slot before. Moving a plan to
            // another slot therefore leaves it in the unchanged colour, though bChanged reports
            // that as a change.
            SetSlot(slot, plan->strGetName(),
                    CCampaignData::IsEquipHisaku(before, static_cast<EHisaku>(h)) ? kColourSame : kColourChanged);
        } else {
            // A slot without a usable plan is overwritten with a space so that the former name
            // disappears. Its last colour is passed on, as there is no plan to compare.
            SetSlot(slot, " ", m_anSlotColour[slot]);
        }
    }
}

void CCampaignIkuseiKihonView::UpdateMarker()
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const S* after = CCampaignDataManager::pcGetTmpData();
    if (data == nullptr || after == nullptr) {
        return;
    }
    const S* before = data->pGetSaveData();
    const int32_t tactic = after->nGet<S::kTactics>();
    const CTactics* equipped = pcBound(g_GameData.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(tactic)));
    // A tactics number that resolves to nothing leaves the earlier explanation and name in place.
    if (m_apcParam1[7] != nullptr && equipped != nullptr) {
        m_apcParam1[7]->set_left(equipped->strGetExplanation());
        if (m_apcMarker[0] != nullptr) {
            m_apcMarker[0]->SetString(equipped->strGetName());
        }
    }
    // The tactics marker glows whenever the choice differs from the committed one, and stops when
    // the player goes back to it.
    m_abMarkerGlow[0] = tactic != before->nGet<S::kTactics>();
    if (m_apcMarker[0] != nullptr) {
        m_apcMarker[0]->m_nKazariShown = m_abMarkerGlow[0] ? 1 : 0;
    }
    for (int32_t n = 0; n < CCampaignData::kSkillNum; ++n) {
        // Invalid skill entries are passed over, so their markers keep the look they were created
        // with.
        if (pcValid(g_GameData.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(n))) == nullptr) {
            continue;
        }
        const bool have = after->nGetAt<S::kSkill>(static_cast<uint32_t>(n)) != 0;
        const bool had = before->nGetAt<S::kSkill>(static_cast<uint32_t>(n)) != 0;
        // Once the campaign record reports everything cleared, the marker of kShinsanSkill changes
        // its picture and name. This wins over the learned and not learned pictures, while the
        // glow below still follows the skill itself.
        const bool shinsan = n == kShinsanSkill && data->IsAllClear();
        const int32_t kind = shinsan ? kMarkerShinsan : (have ? kMarkerHave : kMarkerNotHave);
        // Marker 0 belongs to the tactics, so skill n is found at n + 1 in all three arrays.
        m_anMarkerKind[n + 1] = kind;
        // The glow marks a skill gained on this visit. One that was already learned does not glow.
        m_abMarkerGlow[n + 1] = have && !had;
        if (CMarkerView* marker = m_apcMarker[n + 1]) {
            marker->SetMarkerBase(static_cast<EG1T>(kind), 1);
            marker->SetString(shinsan ? kShinsan : skill_util::strGetSkillName(static_cast<ESkill>(n)));
            marker->m_nKazariShown = m_abMarkerGlow[n + 1] ? 1 : 0;
        }
    }
}

void CCampaignIkuseiKihonView::UpdateVisible()
{
    // While the view is hidden nothing may be switched on. SetVisible calls this again when the
    // view comes back, so a tab change made in the meantime is not lost.
    if (!isVisible()) {
        return;
    }
    const int32_t first = m_nTab == 0 ? 1 : 0;
    const int32_t second = first != 0 ? 0 : 1;
    auto both = [](auto* item, int32_t on) {
        // Visibility and enabling go together, so the other tab's buttons are neither seen nor
        // usable. Entries left null by a failed creation are skipped.
        if (item != nullptr) {
            item->SetVisible(on);
            item->SetEnable(on);
        }
    };
    for (CParamView2* row : m_apcParam1) {
        both(row, first);
    }
    for (CMarkerView* marker : m_apcMarker) {
        both(marker, first);
    }
    for (CQuorStrNarButton* button : m_apcButton1) {
        both(button, first);
    }
    edit_view_parts::ShowAll(m_apcSprite1, first);
    edit_view_parts::ShowAll(m_apcNote, first);
    for (CParamView2* row : m_apcParam2) {
        both(row, second);
    }
    for (CQuorStrNarButton* button : m_apcButton2) {
        both(button, second);
    }
    edit_view_parts::ShowAll(m_apcSprite2, second);
    // Guides 0 and 1 stand beside the tabs and stay for both of them. Those from 2 on belong to
    // the second tab's lines.
    for (int32_t i = 2; i < kGuideNum; ++i) {
        newgame_parts::Show(m_apcGuide[i], second);
    }
}

void CCampaignIkuseiKihonView::SetVisible(int32_t visible)
{
    // The base call has to come first: UpdateVisible checks isVisible and would return without
    // showing anything if the flag were still off.
    CView::SetVisible(visible);
    if (visible != 0) {
        UpdateVisible();
    }
}

// ======== tabs and navigation ========

void CCampaignIkuseiKihonView::EnterL1Button() { PressTab(m_nTab - 1 < 0 ? kTabNum - 1 : m_nTab - 1); }

// Steps round at the end: with two tabs, tab 1 leads to 2, which is out of range and becomes 0.
// The L1 button wraps the same way below 0.
void CCampaignIkuseiKihonView::EnterR1Button() { PressTab(m_nTab + 1 >= kTabNum ? 0 : m_nTab + 1); }

void CCampaignIkuseiKihonView::PressTab(int32_t tab)
{
    // A press during a slide is ignored. Taking it would replace m_nPrevTab and m_nTab while the
    // image still shows the former pair.
    if (m_fTabTimer > 0.0f) {
        return;
    }
    if (m_pcGroup != nullptr && m_apcTab[tab] != nullptr) {
        m_pcGroup->SetNormalButtons();
        m_pcGroup->SetSelect(m_apcTab[tab], 0);
    }
    // The focused button is about to be hidden, so the focus is dropped here. SwitchScroll gives
    // it to the new tab's first button at the end.
    g_WindowSystem.SetFocusView(nullptr, 1);
    PlayDialogSE(kSeTab);
    EnterTab(tab);
}

// Only notes the switch; Update carries it out. The start flag is used up by the next frame and
// the end flag by the frame in which the slide finishes, so both parts run once for each switch.
void CCampaignIkuseiKihonView::EnterTab(int32_t tab)
{
    if (tab == m_nTab) {
        return;
    }
    // The old tab is saved before it is overwritten, because the direction of the slide comes from
    // comparing the two.
    m_nPrevTab = m_nTab;
    m_nTab = tab;
    m_fTabTimer = kTabSwitchSeconds;
    m_nSwitchStart = 1;
    m_nSwitchEnd = 1;
}

// Gives the left edge of the visible window in the two-tab image. From tab 0 to 1 it runs from 0
// to kTabWidth and is about half of kTabWidth when half the time has passed; from 1 to 0 it runs
// back.
int32_t CCampaignIkuseiKihonView::nTabWindowX(int32_t from, int32_t to, uint32_t elapsed)
{
    // The lower tab stands on the left of the image: towards it the window runs from right to left.
    return to < from ? CPhaseClock::nLinear(kTabWidth, 0, elapsed, kTabSwitchMs)
                     : CPhaseClock::nLinear(0, kTabWidth, elapsed, kTabSwitchMs);
}

void CCampaignIkuseiKihonView::Update(float seconds)
{
    // The slide needs both the image and the sprite. If either could not be made, the branch at
    // the end switches without it.
    if (m_pcTabSurface != nullptr && m_pcTabSprite != nullptr) {
        if (m_nSwitchStart != 0) {
            // The slide's first frame only starts it: the image is drawn and shows the old tab.
            m_nSwitchStart = 0;
            m_TabClock.SetPhase(kPhaseSlide);
            static_cast<void>(m_TabClock.bStartPhase());
            // The timer is still above zero here, so this call draws the image and hides the real
            // rows. This frame's seconds are not added to the clock, so the drawing time does not
            // shorten the slide.
            SwitchScroll();
        } else if (m_fTabTimer > 0.0f) {
            m_TabClock.Advance(seconds);
            const uint32_t elapsed = m_TabClock.uiGetElapsed();
            // Turns the rest of the slide into seconds: 100 ms before the end leaves 0.1. The
            // comparison comes first because the difference is unsigned and would wrap to a huge
            // number once elapsed passes the limit.
            m_fTabTimer = elapsed >= kTabSwitchMs ? 0.0f : static_cast<float>(kTabSwitchMs - elapsed) / 1000.0f;
        }
        // Tested after the timer was brought up to date, so the frame that reaches zero goes
        // straight on to the finish and no frame is left between slide and finished tab.
        if (m_fTabTimer > 0.0f) {
            m_pcTabSprite->SetSrcRegion(CREGION(nTabWindowX(m_nPrevTab, m_nTab, m_TabClock.uiGetElapsed()), 0,
                                                kTabWidth, kTabImageHeight));
        } else if (m_nSwitchEnd != 0) {
            m_nSwitchEnd = 0;
            // Clearing the clock and, below, the source region puts the slide back at its start
            // for the next switch. With the timer at zero, SwitchScroll now takes its finishing
            // path.
            m_TabClock.Reset();
            SwitchScroll();
            m_pcTabSprite->SetSrcRegion(CREGION(0, 0, kTabWidth, kTabImageHeight));
        }
    } else {
        // Without the tab image a switch completes on the first frame after it was asked for.
        if (m_fTabTimer != 0.0f) {
            // The timer is cleared before SwitchScroll is called, since a value above zero would
            // send it down the drawing path and leave the rows hidden.
            m_fTabTimer = 0.0f;
            m_nSwitchStart = 0;
        }
        if (m_nSwitchEnd != 0) {
            m_nSwitchEnd = 0;
            SwitchScroll();
        }
    }
    CView::Update(seconds);
}

void CCampaignIkuseiKihonView::SwitchScroll()
{
    // The timer decides which half runs: above zero the slide is prepared, at zero it is finished.
    // Update calls this once for each half.
    if (m_fTabTimer > 0.0f) {
        if (m_pcTabSurface != nullptr) {
            // Removes the picture of the previous switch, which would otherwise show through
            // wherever the new rows draw nothing.
            m_pcTabSurface->DrawFillClear(0);
        }
        newgame_parts::Show(m_pcTabSprite, 1);
        // The image always has the lower tab on the left, whichever way the slide goes. The
        // direction is left to nTabWindowX.
        const int32_t left = m_nTab < m_nPrevTab ? m_nTab : m_nPrevTab;
        const int32_t right = m_nTab < m_nPrevTab ? m_nPrevTab : m_nTab;
        // The sprite stands kTabImageTop down the view, so drawing is moved up by the same amount.
        // A row then appears in the image at the height it has on the screen.
        const CNPOINT leftAt(0, -kTabImageTop);
        const CNPOINT rightAt(kTabWidth, -kTabImageTop);
        ScrollParam(left, right, leftAt, rightAt);
        ScrollMarker(left, right, leftAt, rightAt);
        ScrollButton(left, right, leftAt, rightAt);
        // These guides are not drawn into the image, so they are hidden for the slide and
        // UpdateVisible brings them back.
        for (int32_t i = 2; i < kGuideNum; ++i) {
            newgame_parts::Show(m_apcGuide[i], 0);
        }
        return;
    }
    if (m_pcTabSurface != nullptr) {
        m_pcTabSurface->DrawFillClear(0);
    }
    newgame_parts::Show(m_pcTabSprite, 0);
    // Hides the sprite and then shows the real parts of the new tab, which stand where the sliding
    // picture came to rest.
    UpdateVisible();
    CQuorStrNarButton* const* buttons = m_nTab == 0 ? m_apcButton1 : m_apcButton2;
    const int32_t count = m_nTab == 0 ? kButton1Num : kButton2Num;
    if (m_pcOwner != nullptr && m_pcDecide != nullptr) {
        // SetPadInfo linked the decide button to the first tab's buttons. After a switch its down
        // and up neighbours must be the new tab's first and last button, or the pad would lead to
        // hidden ones.
        if (S_PADINFO* info = m_pcOwner->pcGetPadInfo(m_pcDecide)) {
            m_pcOwner->SetPadInfo(info, PADINFODIR_DOWN, buttons[0], 1);
            m_pcOwner->SetPadInfo(info, PADINFODIR_UP, buttons[count - 1], 0);
        }
    }
    if (buttons[0] != nullptr) {
        g_WindowSystem.SetFocusView(buttons[0], 0);
    }
    if (m_pcOwner != nullptr) {
        m_pcOwner->UpdateFocus(0);
    }
}

void CCampaignIkuseiKihonView::ScrollParam(int32_t left, int32_t right, CNPOINT leftAt, CNPOINT rightAt)
{
    const auto draw = [&](CParamView2* row, int32_t tab) {
        if (row == nullptr) {
            return;
        }
        // Each row is hidden, whether it is drawn or not, so that none stands still on the screen
        // while its picture moves. It is rendered into the half of the image that belongs to its
        // tab.
        row->SetVisible(0);
        row->SetEnable(0);
        if (m_pcTabSurface != nullptr && (tab == left || tab == right)) {
            row->Render(m_pcTabSurface, tab == left ? leftAt : rightAt, kSlideDraw);
        }
    };
    for (CParamView2* row : m_apcParam1) {
        draw(row, 0);
    }
    for (CParamView2* row : m_apcParam2) {
        draw(row, 1);
    }
}

void CCampaignIkuseiKihonView::ScrollMarker(int32_t left, int32_t right, CNPOINT leftAt, CNPOINT rightAt)
{
    for (CMarkerView* marker : m_apcMarker) {
        if (marker == nullptr) {
            continue;
        }
        marker->SetVisible(0);
        marker->SetEnable(0);
        // All the markers belong to tab 0, so they are drawn when that tab takes part, and in the
        // half where it lies.
        if (m_pcTabSurface != nullptr && (left == 0 || right == 0)) {
            marker->Render(m_pcTabSurface, left == 0 ? leftAt : rightAt);
        }
    }
}

void CCampaignIkuseiKihonView::ScrollButton(int32_t /*left*/, int32_t /*right*/, CNPOINT /*leftAt*/,
                                            CNPOINT /*rightAt*/)
{
    // The buttons are not drawn into the image: they leave for the slide and come back at its end.
    for (CQuorStrNarButton* button : m_apcButton1) {
        newgame_parts::Show(button, 0);
    }
    for (CQuorStrNarButton* button : m_apcButton2) {
        newgame_parts::Show(button, 0);
    }
}

void CCampaignIkuseiKihonView::SetPadInfo(CStrategyBaseCmdDialog2* dialog)
{
    // Without the decide button the chains have no end to lead to, so nothing is linked. The
    // dialog must create its buttons first.
    if (dialog == nullptr || dialog->pcGetDecide() == nullptr) {
        return;
    }
    // Kept for SwitchScroll, which relinks this button at the end of each tab switch.
    m_pcDecide = dialog->pcGetDecide();
    // Links a tab's buttons into a vertical ring closed by the decide button. With six buttons, 0
    // has the decide button above it and 1 below; 5 has 4 above it and the decide button below.
    auto chain = [&](CQuorStrNarButton* const* buttons, int32_t count, const SButton* table, LayoutHelper::SLayout* focus) {
        for (int32_t i = 0; i < count; ++i) {
            CView* up = i == 0 ? m_pcDecide : buttons[i - 1];
            CView* down = i == count - 1 ? m_pcDecide : buttons[i + 1];
            dialog->AddPadInfo(buttons[i], up, down, nullptr, nullptr, 0, 0, 0, 0, i == 0 ? 1 : 0);
            // The focus area is copied into a member array and its address handed to the dialog,
            // so those arrays must live as long as the dialog's focus list.
            focus[i] = table[i].focus;
            dialog->AddFocusList(buttons[i], &focus[i]);
        }
    };
    chain(m_apcButton1, kButton1Num, kButton1, m_aFocus1);
    // Both tabs are chained now, though one is hidden, so a switch later has to relink just the
    // decide button.
    chain(m_apcButton2, kButton2Num, kButton2, m_aFocus2);
    m_FocusDecide = kDecideFocus;
    // The screen starts on the first tab, so the decide button closes that ring: up leads to its
    // last button and down to its first.
    dialog->AddPadInfo(m_pcDecide, m_apcButton1[kButton1Num - 1], m_apcButton1[0], nullptr, nullptr, 0, 1, 0, 0, 0);
    dialog->AddFocusList(m_pcDecide, &m_FocusDecide);
    if (m_apcButton1[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcButton1[0], 0);
    }
}

void CCampaignIkuseiKihonView::EventHandle(SEventRecord& record)
{
    // Records other than pushes are left alone. The dialog passes the same record to its base
    // class afterwards, so nothing is lost by returning.
    if (record.nType != SEventRecord::kTypePush) {
        return;
    }
    for (int32_t i = 0; i < kButton1Num; ++i) {
        // The ids differ between the two tabs, so the id alone tells the tab and the index. Failed
        // buttons are null and are passed over.
        if (m_apcButton1[i] != nullptr && m_apcButton1[i]->uiGetId() == record.uiId) {
            RunOperation(0, i);
            return;
        }
    }
    for (int32_t i = 0; i < kButton2Num; ++i) {
        if (m_apcButton2[i] != nullptr && m_apcButton2[i]->uiGetId() == record.uiId) {
            RunOperation(1, i);
            return;
        }
    }
}

void CCampaignIkuseiKihonView::RunOperation(int32_t tab, int32_t button)
{
    using FOp = void (CCampaignIkuseiKihonView::*)();
    // Entry i is the operation of button i in kButton1, and kSecond follows kButton2 in the same
    // way. The index is not checked here, so callers must pass one that is valid for the tab.
    static constexpr FOp kFirst[kButton1Num] = {
        &CCampaignIkuseiKihonView::SelectHeika,     &CCampaignIkuseiKihonView::ParamUp,
        &CCampaignIkuseiKihonView::SelectSkill,     &CCampaignIkuseiKihonView::SelectHisaku,
        &CCampaignIkuseiKihonView::SelectEditHisaku, &CCampaignIkuseiKihonView::SelectEditTactics};
    static constexpr FOp kSecond[kButton2Num] = {
        &CCampaignIkuseiKihonView::SelectBirthDeath, &CCampaignIkuseiKihonView::SelectAffinity,
        &CCampaignIkuseiKihonView::SelectFavorites, &CCampaignIkuseiKihonView::SelectHates};
    (this->*(tab == 0 ? kFirst[button] : kSecond[button]))();
    // The operations return nothing, so the view is redrawn after each one, whether or not the
    // working copy changed. This also renews the near-bond guide.
    UpdateAll();
}
