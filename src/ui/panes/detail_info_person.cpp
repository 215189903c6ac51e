// The officer pane: its rows, markers, skill grid, plates and tabs, the paging through the officer
// list, the page slide, and its controller's modal run.
#include "ui/panes/detail_info_person.h"

#include <cstdio>
#include <cstring>

#include "core/lowlib/sjis_string.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "gamedata/skill.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/technology.h"
#include "modes/campaign/campaign_data.h"
#include "params/param_person.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_mibun.h"
#include "text/msg_args.h"
#include "text/msg_text_util.h"
#include "text/str_enum_text.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/detail_panes.h"
#include "ui/panes/hisaku_info.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace detail_info_person_cpp {

using SBase = CParamView2::SLayoutParamBase;
using SLayout = CParamView2::SLayoutParam;

struct SRow {
    PFN_LIST_TEXT pfnText;
    const char* strTitle;
    SBase region;
    SLayout layout;
};

constexpr SLayout kNameLayout{10, 40, 2, 70, 80, 0, 0};
constexpr SLayout kNumberLayout{10, 40, 2, 70, 30, 1, 0};
constexpr SLayout kLoyaltyLayout{10, 40, 2, 70, 60, 1, 0};
constexpr SLayout kRightLayout{10, 40, 2, 70, 80, 1, 0};
constexpr SLayout kWideLayout{10, 80, 2, 110, 50, 0, 0};
constexpr SLayout kWideRightLayout{10, 80, 2, 110, 50, 1, 0};

const SRow kaBasic[CDetailsInfoPerson::kBasicRows] = {
    {&SParamPerson::str_force, "\x90\xa8\x97\xcd", {381, 49, 170, 36}, kNameLayout},
    {&SParamPerson::str_district, "\x8c\x52\x92\x63", {381, 79, 170, 36}, kNameLayout},
    {&SParamPerson::str_city, "\x8f\x8a\x91\xae", {381, 109, 170, 36}, kNameLayout},
    {&SParamPerson::str_tousotsu, "\x93\x9d\x97\xa6", {541, 49, 150, 36}, kNumberLayout},
    {&SParamPerson::str_buryoku, "\x95\x90\x97\xcd", {541, 79, 150, 36}, kNumberLayout},
    {&SParamPerson::str_chiryoku, "\x92\x6d\x97\xcd", {541, 109, 150, 36}, kNumberLayout},
    {&SParamPerson::str_seiji, "\x90\xad\x8e\xa1", {541, 139, 150, 36}, kNumberLayout},
    {&SParamPerson::str_chuusei, "\x92\x89\x90\xbd", {541, 169, 150, 36}, kLoyaltyLayout},
    {&SParamPerson::str_house, "\x8e\x7b\x90\xdd", {681, 49, 170, 36}, kNameLayout},
    {&SParamPerson::str_meirei, "\x96\xbd\x97\xdf", {681, 79, 170, 36}, kNameLayout},
    {&SParamPerson::str_mokuhyou, "\x96\xda\x95\x57", {681, 109, 170, 36}, kNameLayout},
    {&SParamPerson::str_kikan, "\x8a\xfa\x8a\xd4", {681, 139, 170, 36}, kRightLayout},
    {&SParamPerson::str_title, "\x8a\xaf\x8e\xdd", {841, 49, 170, 36}, kNameLayout},
    {&SParamPerson::str_houroku, "\x95\xee\x98\x5c", {841, 79, 170, 36}, kRightLayout},
    {&SParamPerson::str_taiguu, "\x91\xd2\x8b\xf6", {841, 109, 170, 36}, kNameLayout},
    {&SParamPerson::str_shikannen, "\x8e\x64\x8a\xaf", {841, 139, 170, 36}, kRightLayout},
    {&SParamPerson::str_age, "\x94\x4e\x97\xee", {841, 169, 170, 36}, kRightLayout},
    {&SParamPerson::str_tactics_exp, "\x90\xe0\x96\xbe", {501, 219, 500, 36}, {0, 0, 2, 10, 480, 0, 8}},
    {&SParamPerson::str_heika, "\x95\xba\x89\xc8", {381, 259, 170, 36}, kWideLayout},
    {&SParamPerson::str_shikiheiryoku, "\x8e\x77\x8a\xf6\x95\xba\x97\xcd", {381, 289, 170, 36}, kWideRightLayout},
    {&SParamPerson::str_item_num, "\x96\xbc\x95\x69", {381, 319, 170, 36}, kWideRightLayout},
};
constexpr int32_t kFirstAbilityRow = 3;
constexpr int32_t kTargetRow = 10;

// "基本", "列伝", "秘策"; "武将"
constexpr const char* kaTabText[3] = {"\x8a\xee\x96\x7b", "\x97\xf1\x93\x60", "\x94\xe9\x8d\xf4"};
constexpr const char* kCaption = "\x95\x90\x8f\xab";
constexpr CNPOINT kaPlate[CDetailsInfoPerson::kPlateNum] = {{404, 47}, {404, 110}, {404, 173}, {404, 236}, {404, 299}};
constexpr CREGION kaInfoMarker[3] = {CREGION(611, 13, 80, 28), CREGION(691, 13, 80, 28), CREGION(771, 13, 80, 28)};
constexpr int32_t kaInfoKind[3] = {41, 34, 38};
constexpr int32_t kaCampaignPlan[CDetailsInfoPerson::kCampaignPlans] = {
    10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 30, 31, 32, 33, 34, 0,  1,  2,  3,
    4,  5,  6,  7,  8,  9,  20, 21, 22, 23, 24, 41, 42, 48, 46, 50, 52, 53, 54};

EFontColor C(int32_t colour) { return static_cast<EFontColor>(colour); }

CREGION rcSkillMarker(int32_t s) { return CREGION(566 + 60 * (s % 7), 263 + 28 * (s / 7), 60, 28); }

CREGION rcCampaignMarker(int32_t i)
{
    if (i < 15) {
        return CREGION(472 + 114 * (i % 5), 65 + 30 * (i / 5), 112, 28);
    }
    if (i < 30) {
        return CREGION(472 + 114 * ((i - 15) % 5), 178 + 30 * ((i - 15) / 5), 112, 28);
    }
    return CREGION(472 + 114 * ((i - 30) % 4), 293 + 30 * ((i - 30) / 4), 112, 28);
}


}  // namespace detail_info_person_cpp

using namespace detail_info_person_cpp;

// ======== the list lines ========

CRenderPerson::CRenderPerson() : CRenderNameLine(&SParamPerson::str_name) {}

// ======== the pane ========

CDetailsInfoPerson::CDetailsInfoPerson() { SetKindPresent(4, 1); }

CDetailsInfoPerson::~CDetailsInfoPerson() { DeleteContent(); }

void CDetailsInfoPerson::SetPerson(EPerson person)
{
    m_ePerson = person;
    m_pcPerson = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(person));
}

// ---- building ----

void CDetailsInfoPerson::CreateParam()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    const uint32_t priority = uiGetPriority() + 2;
    m_pcTitle = pNewWidgetObject<CParamView2>(allocator);
    if (m_pcTitle != nullptr) {
        const SBase region{191, 9, 420, 36};
        const SLayout layout{30, 380, 0, 0, 0, 0, 2};
        m_pcTitle->Create(uiIdBase() + 1, priority, &region, &layout, view, allocator, 20);
    }
    for (int32_t r = 0; r < kBasicRows; ++r) {
        CParamView2* row = pNewWidgetObject<CParamView2>(allocator);
        if (row == nullptr) {
            continue;
        }
        row->Create(uiIdBase() + 1 + static_cast<uint32_t>(r), priority, &kaBasic[r].region, &kaBasic[r].layout, view,
                    allocator, 20);
        row->set_left(kaBasic[r].strTitle);
        if (r >= kFirstAbilityRow && r < kFirstAbilityRow + 4) {
            const CParamView2::SAppendLayoutParam append{100, 40, 0, 0};
            row->CreateAppend(&append, 1, 0);
        }
        m_apcBasic[r] = row;
    }
    // "父親", "母親", "配偶者", "義兄弟"
    static constexpr const char* kaFamily[kFamilyRows] = {"\x95\x83\x90\x65", "\x95\xea\x90\x65",
                                                          "\x94\x7a\x8b\xf4\x8e\xd2", "\x8b\x60\x8c\x5a\x92\xed"};
    static constexpr SBase kaFamilyRegion[kFamilyRows] = {
        {421, 49, 170, 36}, {421, 79, 170, 36}, {581, 49, 390, 36}, {581, 79, 290, 36}};
    for (int32_t r = 0; r < kFamilyRows; ++r) {
        CParamView2* row = pNewWidgetObject<CParamView2>(allocator);
        if (row == nullptr) {
            continue;
        }
        const SLayout layout = r < 2 ? kNameLayout : SLayout{10, 60, 2, 90, 80, 0, 0};
        row->Create(uiIdBase() + 1 + static_cast<uint32_t>(r), priority, &kaFamilyRegion[r], &layout, view, allocator,
                    20);
        row->set_left(kaFamily[r]);
        if (r >= 2) {
            // The names one every 100, 80 wide: a divider between two names stands over the 20 between them.
            const CParamView2::SAppendLayoutParam appends[3] = {{90, 80, 0, 0}, {190, 80, 0, 1}, {290, 80, 0, 1}};
            row->CreateAppend(appends, r == 2 ? 3 : 2, 0);
            row->DrawKugiri();
        }
        m_apcFamily[r] = row;
    }
}

void CDetailsInfoPerson::CreateSprite()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    // The face (sprite 1) and the biography text (sprite 2) show surfaces of their own.
    const struct {
        int32_t nSlot;
        CREGION area;
        uint32_t uiPriority;
    } kaOwn[] = {{1, CREGION(164, 44, 226, 322), 1}, {2, CREGION(421, 109, 540, 252), 3}, {3, CREGION(421, 109, 540, 252), 2}};
    for (const auto& own : kaOwn) {
        CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
        if (sprite == nullptr ||
            !sprite->bInitialize(CNPOINT(own.area.x, own.area.y), uiGetPriority() + own.uiPriority,
                                 CNPOINT(own.area.width, own.area.height), view, nullptr, nullptr, nullptr, 0, 0,
                                 allocator, 1)) {
            DeleteWidgetObject(sprite, allocator);
            continue;
        }
        m_apcSprite[own.nSlot] = sprite;
    }
    // The name plate (sprite 0) from its three parts.
    CImageSprite* plate = pNewWidgetObject<CImageSprite>(allocator);
    if (plate != nullptr && plate->bInitialize(CNPOINT(0, -24), uiGetPriority() + 3, CNPOINT(162, 32), view, nullptr,
                                               nullptr, nullptr, 0, 0, allocator, 1)) {
        LoadDialogParts(73, 1);
        CQuorSurface* surface = plate->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(DialogPart(694), DialogPart(696), surface, CREGION(0, 0, 162, 32), 1, allocator,
                                       static_cast<DRAW_TYPE>(0), 0);
        LoadDialogParts(73, 0);
        m_apcSprite[0] = plate;
    } else {
        DeleteWidgetObject(plate, allocator);
    }
    // The force colour chip and its frame (sprites 4, 5) and the shoulder-button icons (6, 7).
    const struct {
        int32_t nSlot;
        CNPOINT at;
        uint32_t uiPriority;
        int32_t nPart;
        int32_t nGroup;
    } kaPart[] = {{4, {201, 17}, 3, 1126, 84},
                  {5, {199, 15}, 2, 1127, 84},
                  {6, {14, -56}, 2, 4516, 249},
                  {7, {m_nCampaign != 0 ? 232 : 326, -56}, 2, 4519, 249}};
    for (const auto& part : kaPart) {
        LoadDialogParts(part.nGroup, 1);
        CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
        if (sprite != nullptr && sprite->bInitialize(part.at, uiGetPriority() + part.uiPriority, DialogPart(part.nPart),
                                                     view, 0, allocator)) {
            // The group goes back below while the sprite shows its part for as long as the pane lives.
            sprite->HoldPartGroup();
            m_apcSprite[part.nSlot] = sprite;
        } else if (sprite != nullptr) {
            sprite->Terminate();
            DeleteWidgetObject(sprite, allocator);
        }
        LoadDialogParts(part.nGroup, 0);
    }
    if (m_apcSprite[3] != nullptr) {
        LoadDialogParts(68, 1);
        CQuorSurface* frame = m_apcSprite[3]->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(DialogPart(667), DialogPart(675), frame, CREGION(0, 0, 540, 252), 1, allocator,
                                       static_cast<DRAW_TYPE>(0), 0);
        LoadDialogParts(68, 0);
    }
    m_pcCaption = pNewWidgetObject<CFontSprite>(allocator);
    if (m_pcCaption != nullptr &&
        m_pcCaption->bInitialize(CNPOINT(42, -18), uiGetPriority() + 4, CNPOINT(80, 20), view, allocator)) {
        LayoutHelper::STextSpriteInfo info{kCaption, TEXT_LOCATE_CENTER, C(7), 0};
        LayoutHelper::SetTextSpriteInfo(m_pcCaption, info, static_cast<EFontType>(0));
    } else {
        DeleteWidgetObject(m_pcCaption, allocator);
    }
}

void CDetailsInfoPerson::CreateMarker()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    for (int32_t i = 0; i < 3; ++i) {
        CMarkerView* marker = pNewWidgetObject<CMarkerView>(allocator);
        if (marker != nullptr) {
            marker->Create(0, uiGetPriority() + 2, kaInfoMarker[i], static_cast<EG1T>(kaInfoKind[i]), view, allocator);
        }
        m_apcInfo[i] = marker;
    }
    for (int32_t s = -1; s < kSkillNum; ++s) {
        CMarkerView* marker = pNewWidgetObject<CMarkerView>(allocator);
        if (marker != nullptr) {
            const bool header = s < 0;
            marker->Create(header ? 0 : uiIdBase() + kSkillMarkerId + static_cast<uint32_t>(s), uiGetPriority() + 2,
                           header ? CREGION(381, 223, 120, 28) : rcSkillMarker(s), static_cast<EG1T>(header ? 37 : 38),
                           view, allocator);
            if (!header) {
                marker->SetSkill(s);
                if (const CSkill* skill = pcValid(g_GameData.cGetSkillElement()->pcGetSkill(static_cast<ESkill>(s)))) {
                    marker->SetString(skill->strGetName());
                }
            }
        }
        m_apcSkill[s + 1] = marker;
    }
    if (m_nCampaign == 0) {
        return;
    }
    for (int32_t i = 0; i < kCampaignPlans; ++i) {
        CMarkerView* marker = pNewWidgetObject<CMarkerView>(allocator);
        if (marker == nullptr) {
            continue;
        }
        marker->Create(uiIdBase() + 2 + static_cast<uint32_t>(i), uiGetPriority() + 2, rcCampaignMarker(i),
                       static_cast<EG1T>(35), view, allocator);
        if (const CHisaku* plan =
                pcValid(g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(kaCampaignPlan[i])))) {
            marker->SetString(plan->strGetName());
        }
        m_apcCampaign[i] = marker;
    }
    // "戦闘", "戦略", "防策"
    static constexpr const char* kaCampaignRow[3] = {"\x90\xed\x93\xac", "\x90\xed\x97\xaa", "\x96\x68\x8d\xf4"};
    static constexpr SBase kaCampaignRegion[3] = {{372, 61, 100, 36}, {372, 174, 100, 36}, {372, 289, 100, 36}};
    for (int32_t r = 0; r < 3; ++r) {
        CParamView2* row = pNewWidgetObject<CParamView2>(allocator);
        if (row != nullptr) {
            const SLayout layout{0, 100, 2, 0, 0, 0, 2};
            row->Create(uiIdBase() + 1 + static_cast<uint32_t>(r), uiGetPriority() + 2, &kaCampaignRegion[r], &layout,
                        view, allocator, 20);
            row->set_left(kaCampaignRow[r]);
        }
        m_apcCampaignRow[r] = row;
    }
    static constexpr CREGION kaSeparator[2] = {CREGION(372, 160, 684, 10), CREGION(372, 275, 684, 10)};
    LoadDialogParts(50, 1);
    for (int32_t i = 0; i < 2; ++i) {
        const CREGION& at = kaSeparator[i];
        CImageSprite* line = pNewWidgetObject<CImageSprite>(allocator);
        if (line == nullptr || !line->bInitialize(CNPOINT(at.x, at.y), uiGetPriority() + 2, CNPOINT(at.width, at.height),
                                                  view, nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
            DeleteWidgetObject(line, allocator);
            continue;
        }
        CQuorSurface* surface = line->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(DialogPart(577), DialogPart(579), surface, CREGION(0, 0, at.width, at.height), 1,
                                       allocator, static_cast<DRAW_TYPE>(0), 0);
        m_apcSeparator[i] = line;
    }
    LoadDialogParts(50, 0);
}

void CDetailsInfoPerson::CreateGroupButton()
{
    const char* texts[3] = {kaTabText[0], m_nCampaign != 0 ? nullptr : kaTabText[1], kaTabText[2]};
    // A radio group, as the city pane's: a group of checks that takes one choice keeps it on the first
    // tab, so that neither L and R nor a touch could move the tab that reads chosen off it.
    CreateTabButtons(texts, 3, 0, 282, 2, kTabButtonId, CNPOINT(0, 0));
}

void CDetailsInfoPerson::CreateNarrowDown()
{
    LoadDialogParts(84, 1);
    pcCreateNarrowButton(4, 0, kNarrowButtonId, strKindLabel(4), nullptr);
    LoadDialogParts(84, 0);
}

void CDetailsInfoPerson::CreateHisakuInfo()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (int32_t i = 0; i < kPlateNum; ++i) {
        CHisakuInfo* plate = pNewWidgetObject<CHisakuInfo>(allocator);
        if (plate != nullptr && !plate->bCreateHisakuInfo(kaPlate[i], uiGetPriority() + 2, pcGetDialogView(), allocator)) {
            DeleteWidgetObject(plate, allocator);
        }
        m_apcPlate[i] = plate;
    }
}

int32_t CDetailsInfoPerson::nSkillNeighbour(int32_t s, int32_t direction, int32_t* wrap)
{
    const int32_t row = s / 7;
    const int32_t column = s % 7;
    int32_t target = s;
    int32_t wraps = 0;
    switch (direction) {
    case 0:  // up
        target = (s + 14) % 21;
        target = target == 20 ? target - 7 : target;
        wraps = row == 0;
        break;
    case 1:  // down
        target = (s + 7) % 21;
        if (target == 20) {
            target = nSkillNeighbour(s, 0, nullptr);
        }
        wraps = row == 2;
        break;
    case 2:  // left
        target = column == 0 ? (s + 6 > 19 ? 19 : s + 6) : s - 1;
        wraps = column == 0;
        break;
    default:  // right
        target = column == 6 ? s - 6 : (s + 1 == 20 ? s + 1 - 6 : s + 1);
        wraps = column == 6 || s == 19;
        break;
    }
    if (wrap != nullptr) {
        *wrap = wraps;
    }
    return target;
}

void CDetailsInfoPerson::CreateSkillNavigation()
{
    // Marker 0 is not in the grid: skill s is marker s + 1.
    static_assert(kSkillNum <= kGridFocusMax);
    WirePadGrid(m_apcSkill + 1, kSkillNum, &nSkillNeighbour, &rcSkillMarker, 2);
}

// ---- the contents ----

uint32_t CDetailsInfoPerson::dwChipColour(uint32_t word) { return dwOnSpriteScale(word); }

int32_t CDetailsInfoPerson::nBiographyText(const char* biography, char* out, uint32_t size)
{
    if (size == 0) {
        return 0;
    }
    out[0] = '\0';
    if (biography == nullptr) {
        return 0;
    }
    return ConvertAutoLFString(out, size, biography, kBiographyColumns, kBiographyLines, KINSOKU_HANG);
}

void CDetailsInfoPerson::AbilityAppend(int32_t base, int32_t effective, char* out, uint32_t size)
{
    if (effective > base) {
        std::snprintf(out, size, "+%2d", effective - base);
    } else if (effective < base) {
        std::snprintf(out, size, "-%2d", base - effective);
    } else if (size > 0) {
        out[0] = '\0';
    }
}

void CDetailsInfoPerson::TitleCaption(const char* name, const char* azaname, const char* rubi, const char* azarubi,
                                      char* out, uint32_t size)
{
    char namePart[64] = "";
    char rubiPart[96] = "";
    szStrCat_s(namePart, sizeof(namePart) - 1, name);
    if (azaname != nullptr && azaname[0] != '\0') {
        szStrCat_s(namePart, sizeof(namePart) - 1, "\x81\x69");
        szStrCat_s(namePart, sizeof(namePart) - 1, azaname);
        szStrCat_s(namePart, sizeof(namePart) - 1, "\x81\x6a");
    }
    szStrCat_s(rubiPart, sizeof(rubiPart) - 1, rubi);
    if (azarubi != nullptr && azarubi[0] != '\0') {
        szStrCat_s(rubiPart, sizeof(rubiPart) - 1, "(");
        szStrCat_s(rubiPart, sizeof(rubiPart) - 1, azarubi);
        szStrCat_s(rubiPart, sizeof(rubiPart) - 1, ")");
    }
    // Each part cut to its width (never inside a double-byte character) and filled with blanks.
    auto fit = [](char* text, uint32_t width) {
        char cut[128] = "";
        szStrNCpy(cut, text, width);
        const uint32_t length = static_cast<uint32_t>(std::strlen(cut));
        std::memset(cut + length, ' ', width - length);
        cut[width] = '\0';
        std::memcpy(text, cut, width + 1);
    };
    fit(namePart, 16);
    fit(rubiPart, 38);
    std::snprintf(out, size, "%s  %s", namePart, rubiPart);
}

void CDetailsInfoPerson::UpdateParam()
{
    CPerson* person = m_pcPerson;
    const int32_t threshold = nAdjustParam(448);
    const bool wounded = person->nGetHealth() != 0;
    const int32_t bases[4] = {person->nGetTousotsuBG(), person->nGetBuryokuBG(), person->nGetChiryokuBG(),
                              person->nGetSeijiBG()};
    const int32_t effective[4] = {person->nGetTousotsu(), person->nGetBuryoku(), person->nGetChiryoku(),
                                  person->nGetSeiji()};
    for (int32_t r = 0; r < kBasicRows; ++r) {
        CParamView2* row = m_apcBasic[r];
        if (row == nullptr) {
            continue;
        }
        if (r >= kFirstAbilityRow && r < kFirstAbilityRow + 4) {
            const int32_t a = r - kFirstAbilityRow;
            char append[16];
            AbilityAppend(bases[a], effective[a], append, sizeof(append));
            const EFontColor value = wounded ? C(3) : C(bases[a] >= threshold ? 2 : 0);
            row->SetSlotColour(CParamView2::SPRITE_RIGHT, value);
            row->SetSlotColour(CParamView2::SPRITE_APPEND, wounded ? C(3) : C(0));
            row->set_right(bases[a]);
            row->set_append(0, append);
            continue;
        }
        if (r == kTargetRow) {
            EMeirei order = static_cast<EMeirei>(-1);
            EMokuhyouType kind = static_cast<EMokuhyouType>(7);
            int32_t target = 0;
            int32_t period = 0;
            quorfunc::CalcMeireiMokuhyouKikan(m_ePerson, order, kind, target, period);
            if (static_cast<int32_t>(kind) == 5) {
                if (const CTechnology* technology = pcValid(
                        g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(target)))) {
                    row->set_right(technology->strGetName());
                }
                continue;
            }
        }
        row->set_right(kaBasic[r].pfnText(person));
    }
    if (m_apcFamily[0] != nullptr) {
        m_apcFamily[0]->set_right(SParamPerson::str_father(person));
    }
    if (m_apcFamily[1] != nullptr) {
        m_apcFamily[1]->set_right(SParamPerson::str_mother(person));
    }
    if (m_pcTitle != nullptr) {
        char name[64];
        char aza[32];
        char rubi[64];
        std::snprintf(name, sizeof(name), "%s", SParamPerson::str_name(person));
        std::snprintf(aza, sizeof(aza), "%s", SParamPerson::str_azaname(person));
        std::snprintf(rubi, sizeof(rubi), "%s", SParamPerson::str_rubi(person));
        char caption[160];
        TitleCaption(name, aza, rubi, SParamPerson::str_azarubi(person), caption, sizeof(caption));
        m_pcTitle->set_left(caption);
    }
    if (CParamView2* mates = m_apcFamily[2]) {
        int32_t n = 0;
        for (uint32_t slot = 0; slot < 3; ++slot) {
            CPerson* mate = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(person->eGetMatePerson(slot)));
            if (mate != nullptr) {
                mates->set_append(n++, SParamPerson::str_name(mate));
            }
        }
        for (; n < 3; ++n) {
            mates->set_append(n, "");
        }
    }
    if (CParamView2* brothers = m_apcFamily[3]) {
        EPerson found[3] = {static_cast<EPerson>(-1), static_cast<EPerson>(-1), static_cast<EPerson>(-1)};
        quorfunc::GatherBrotherInLow(m_ePerson, found);
        EPerson order[2] = {found[0], found[1]};
        const int32_t eldest = person->nGetBrotherInLaw();
        if (found[1] != -1 && static_cast<int32_t>(found[1]) == eldest && static_cast<int32_t>(found[0]) != eldest) {
            order[0] = found[1];
            order[1] = found[0];
        }
        for (int32_t i = 0; i < 2; ++i) {
            CPerson* brother = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(order[i]));
            brothers->set_append(i, brother != nullptr ? SParamPerson::str_name(brother) : "");
        }
    }
}

void CDetailsInfoPerson::UpdateNarrowDown()
{
    int32_t owns = 0;
    for (int32_t i = 0; i < CItem::kItemNum && owns == 0; ++i) {
        const CItem* item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i));
        owns = item != nullptr && item->eGetOwner() == m_ePerson ? 1 : 0;
    }
    if (m_apcNarrow[4] != nullptr) {
        m_apcNarrow[4]->SetPushable(owns != 0);
    }
    for (int32_t k = 0; k < kKindNum; ++k) {
        SetKindEnabled(k, m_apcNarrow[k] != nullptr && m_apcNarrow[k]->isPushable() ? 1 : 0);
    }
}

void CDetailsInfoPerson::UpdatePerson()
{
    CPerson* person = m_pcPerson;
    if (person == nullptr) {
        return;
    }
    UpdateParam();
    if (m_apcSprite[2] != nullptr && m_apcSprite[2]->pGetSurface() != nullptr) {
        CQuorSurface* text = m_apcSprite[2]->pGetSurface();
        text->DrawFillClear(0);
        char lines[kBiographyTextSize];
        nBiographyText(SParamPerson::str_retsuden(person), lines, sizeof(lines));
        LayoutHelper::DrawTextInRegion(text, CREGION(10, 8, 520, 236), lines, TEXT_LOCATE_LEFT, C(0),
                                       static_cast<EFontType>(0));
    }
    if (m_apcSprite[1] != nullptr && m_apcSprite[1]->pGetSurface() != nullptr) {
        CQuorSurface* face = m_apcSprite[1]->pGetSurface();
        face->DrawFillClear(0);
        CQuorSurface* picture = nullptr;
        CREGION from;
        cmdctrl_util::GetKaoSurface(person, static_cast<enDiffSize>(0), &picture, from);
        if (picture != nullptr) {
            face->DrawSurface(picture, from, CREGION(0, 0, face->nGetWidth(), face->nGetHeight()), 255, 0x40404040u, 0,
                              0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(0), 0);
        }
    }
    const CForce* force = pcValid(g_GameData.cGetForceElement()->pcGetForce(person->eGetForce()));
    if (force != nullptr && m_apcSprite[4] != nullptr) {
        const int32_t colour = static_cast<int8_t>(force->nGetColor());
        m_apcSprite[4]->SetColour(dwChipColour(sGetForceColour(colour).cloth.dwColour));
    }
    if (m_apcInfo[0] != nullptr) {
        m_apcInfo[0]->SetString(SParamPerson::str_mibun(person));
    }
    if (m_apcInfo[1] != nullptr) {
        const int32_t health = person->nGetHealth();
        m_apcInfo[1]->SetMarkerBase(static_cast<EG1T>(health != 0 ? 43 : 34), 1);
        m_apcInfo[1]->SetString(str::strGetHealth(static_cast<EHealth>(health)));
    }
    if (m_apcInfo[2] != nullptr) {
        m_apcInfo[2]->SetString(SParamPerson::str_sex(person));
    }
    if (m_apcSkill[0] != nullptr) {
        m_apcSkill[0]->SetString(SParamPerson::str_tactics(person));
    }
    for (int32_t s = 0; s < kSkillNum; ++s) {
        CMarkerView* marker = m_apcSkill[s + 1];
        if (marker == nullptr) {
            continue;
        }
        const bool has = person->IsGetSkills(static_cast<ESkill>(s));
        marker->SetMarkerBase(static_cast<EG1T>(has ? 38 : 42), 0);
        marker->SetFontColor(C(has ? 8 : 9));
        if (s == 18 && person->IsGetShinsan()) {
            marker->SetString("\x90\x5f\x8e\x5a");
        }
    }
    UpdateNarrowDown();
    for (int32_t i = 0; i < kPlateNum; ++i) {
        if (m_apcPlate[i] != nullptr) {
            m_apcPlate[i]->SetData(person->eGetHisaku(static_cast<uint32_t>(i)), m_ePerson);
        }
    }
    if (m_nCampaign != 0) {
        if (const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0)) {
            for (int32_t i = 0; i < kCampaignPlans; ++i) {
                if (m_apcCampaign[i] == nullptr) {
                    continue;
                }
                const int32_t plan = FuncMinMax(0, kaCampaignPlan[i], 59);
                const bool learnt = data->IsGetHisaku(static_cast<EHisaku>(plan));
                m_apcCampaign[i]->SetMarkerBase(static_cast<EG1T>(learnt ? 35 : 42), 0);
                m_apcCampaign[i]->SetFontColor(C(learnt ? 8 : 9));
            }
        }
    }
    UpdateVisible();
}

void CDetailsInfoPerson::UpdateAll()
{
    UpdatePerson();
    UpdateOneNarration();
}

// ---- pages ----

void CDetailsInfoPerson::ShowPage(uint32_t tab, int32_t show)
{
    if (tab == 0) {
        for (CParamView2* row : m_apcBasic) {
            if (row != nullptr) {
                row->SetVisible(show);
                row->SetEnable(show);
            }
        }
        for (CMarkerView* marker : m_apcSkill) {
            if (marker != nullptr) {
                marker->SetVisible(show);
                marker->SetEnable(show);
            }
        }
    } else if (tab == 1) {
        for (CParamView2* row : m_apcFamily) {
            if (row != nullptr) {
                row->SetVisible(show);
                row->SetEnable(show);
            }
        }
        for (int32_t slot : {2, 3}) {
            if (m_apcSprite[slot] != nullptr) {
                m_apcSprite[slot]->SetVisible(show);
            }
        }
    } else {
        ShowEach(m_apcPlate, show);
        for (CMarkerView* marker : m_apcCampaign) {
            if (marker != nullptr) {
                marker->SetVisible(show);
                marker->SetEnable(show);
            }
        }
        ShowEach(m_apcCampaignRow, show);
        ShowEach(m_apcSeparator, show);
    }
}

void CDetailsInfoPerson::UpdateVisible()
{
    if (!isVisible()) {
        return;
    }
    CDetailsInfoBase::UpdateVisible();
    for (uint32_t tab = 0; tab < 3; ++tab) {
        ShowPage(tab, tab == m_uiTab ? 1 : 0);
    }
    if (m_apcVLine[0] != nullptr) {
        m_apcVLine[0]->SetVisible(m_uiTab == 1 ? 1 : 0);
    }
    const bool hasForce =
        m_pcPerson != nullptr && pcValid(g_GameData.cGetForceElement()->pcGetForce(m_pcPerson->eGetForce())) != nullptr;
    for (int32_t slot : {4, 5}) {
        if (m_apcSprite[slot] != nullptr) {
            m_apcSprite[slot]->SetVisible(hasForce ? 1 : 0);
        }
    }
    if (m_apcVLine[1] != nullptr) {
        m_apcVLine[1]->SetVisible(m_uiTab == 0 ? 1 : 0);
    }
    if (m_nCampaign != 0) {
        for (int32_t i : {0, 1}) {
            if (m_apcInfo[i] != nullptr) {
                m_apcInfo[i]->SetVisible(0);
            }
        }
    }
    const uint32_t guide = m_nCampaign != 0 ? (m_uiTab == 0 ? 7229u : 7231u) : (m_uiTab == 0 ? 7170u : 7169u);
    DrawKeyGuide(CreateMessage(CMsgArgs(guide)));
}

void CDetailsInfoPerson::RenderPage(uint32_t tab, int32_t dx)
{
    const CNPOINT offset(dx, 0);
    const DRAW_TYPE type = static_cast<DRAW_TYPE>(2);
    if (tab == 0) {
        RenderEach(m_apcBasic, offset, type);
        RenderEach(m_apcSkill, offset);
    } else if (tab == 1) {
        RenderEach(m_apcFamily, offset, type);
        for (int32_t slot : {3, 2}) {
            if (m_apcSprite[slot] != nullptr && m_apcSprite[slot]->pGetSurface() != nullptr) {
                const CREGION to(421 + dx, 109, 540, 252);
                m_pcSlideSurface->DrawSurface(m_apcSprite[slot]->pGetSurface(), CREGION(0, 0, 540, 252), to, 255,
                                              0x40404040u, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(0), type, 0);
            }
        }
    } else {
        RenderEach(m_apcPlate, offset, type);
        RenderEach(m_apcCampaign, offset);
        RenderEach(m_apcCampaignRow, offset, type);
    }
}

void CDetailsInfoPerson::RenderSlide()
{
    for (uint32_t tab = 0; tab < 3; ++tab) {
        ShowPage(tab, 0);
    }
    RenderPage(uiLowTab(), -kPageArea.x);
    RenderPage(uiHighTab(), kPageWidth - kPageArea.x);
}

// ---- the dialog ----

void CDetailsInfoPerson::Open()
{
    CreateBase();
    CreateTabScrollSprite();
    CreateButton();
    CreateParam();
    CreateSprite();
    CreateMarker();
    CreateGroupButton();
    CreateNarrowDown();
    CreateScrollView(kListRegion, kLineRegion, m_pcPerson);
    CreateVLineSprite();
    if (m_nCampaign == 0) {
        CreateHisakuInfo();
    }
    CDetailsInfoBase::Open();
    SwitchScroll();
    UpdateAll();
    CreateSkillNavigation();
    InitializePageFocus(static_cast<EG1T>(84), 1190, 1190);
}

void CDetailsInfoPerson::Close()
{
    CDetailsInfoBase::Close();
    ReleaseFocus();
}

void CDetailsInfoPerson::SetVisible(int32_t visible)
{
    CDetailsInfoBase::SetVisible(visible);
    EnableEach(m_apcBasic, visible);
    EnableEach(m_apcFamily, visible);
    ShowEach(m_apcSprite, visible);
    ShowEach(m_apcPlate, visible);
    if (m_pcCaption != nullptr) {
        m_pcCaption->SetVisible(visible);
    }
    UpdateVisible();
}

void CDetailsInfoPerson::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        const uint32_t id = record.uiId - uiIdBase();
        if (id == kListId && m_pcList != nullptr) {
            const CPerson* shown = static_cast<const CPerson*>(pTakeListCursor());
            if (shown != nullptr) {
                const int32_t number = static_cast<int32_t>(shown->eGetNumber());
                if (number != -1) {
                    SetPerson(static_cast<EPerson>(number));
                    UpdatePerson();
                }
            }
        } else if (id >= kTabButtonId && id < kTabButtonId + 3) {
            EnterTab(static_cast<int32_t>(id - kTabButtonId));
        } else if (id == kNarrowButtonId + 4) {
            EnterNarrowDown(4);
            return;
        }
    }
    CDetailsInfoBase::EventHandle(record);
}

int32_t CDetailsInfoPerson::on_l1_rdown(EVENT_DATA* event)
{
    if (m_nCampaign == 0) {
        return CDetailsInfoBase::on_l1_rdown(event);
    }
    if (m_nPageFocus == 0) {
        const bool repeat = event != nullptr && event->pdwRepeat != nullptr && (*event->pdwRepeat & kRepeatPrev) != 0;
        if (m_uiTab == 2) {
            OffsetTab(0);
        } else if (m_uiTab == 0 && !repeat) {
            OffsetTab(2);
        }
    }
    return 1;
}

int32_t CDetailsInfoPerson::on_r1_rdown(EVENT_DATA* event)
{
    if (m_nCampaign == 0) {
        return CDetailsInfoBase::on_r1_rdown(event);
    }
    if (m_nPageFocus == 0) {
        const bool repeat = event != nullptr && event->pdwRepeat != nullptr && (*event->pdwRepeat & kRepeatNext) != 0;
        if (m_uiTab == 0) {
            OffsetTab(2);
        } else if (m_uiTab == 2 && !repeat) {
            OffsetTab(0);
        }
    }
    return 1;
}

int32_t CDetailsInfoPerson::on_st_up(EVENT_DATA* /*event*/)
{
    StartPageFocus(m_apcSkill[1]);
    return 1;
}

bool CDetailsInfoPerson::bAddToManager()
{
    CView* view = pcGetDialogView();
    AddChildViews(view, m_apcBasic);
    AddChildViews(view, m_apcFamily);
    AddChildViews(view, m_apcCampaignRow);
    if (view != nullptr && m_pcTitle != nullptr) {
        view->AddView(m_pcTitle);
    }
    AddChildViews(view, m_apcInfo);
    AddChildViews(view, m_apcSkill);
    AddChildViews(view, m_apcCampaign);
    AddSprites(m_apcSprite);
    AddSprites(m_apcSeparator);
    if (m_pcCaption != nullptr) {
        m_pcCaption->bAddToManager();
    }
    for (CHisakuInfo* plate : m_apcPlate) {
        if (plate != nullptr) {
            plate->bAddPlateToManager();
        }
    }
    return CDetailsInfoBase::bAddToManager();
}

void CDetailsInfoPerson::DeleteContent()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (CHisakuInfo*& plate : m_apcPlate) {
        if (plate != nullptr) {
            plate->DestroyHisakuInfo();
            DeleteWidgetObject(plate, allocator);
        }
    }
    DeleteVLineSprite();
    if (m_pcList != nullptr || m_pcRenderer != nullptr) {
        DeleteScrollView();
    }
    DropNarrowButtons();
    DropTabButtons();
    DropTerminated(m_pcCaption, allocator);
    DropEach(m_apcInfo, allocator);
    DropEach(m_apcSkill, allocator);
    DropEach(m_apcCampaign, allocator);
    DropEachTerminated(m_apcSprite, allocator);
    DropEachTerminated(m_apcSeparator, allocator);
    DropWidget(m_pcTitle, allocator);
    DropEach(m_apcBasic, allocator);
    DropEach(m_apcFamily, allocator);
    DropEach(m_apcCampaignRow, allocator);
    DeleteTabScrollSprite();
}

bool CDetailsInfoPerson::bRemoveFromManager()
{
    DeleteContent();
    DeleteButton();
    return CDetailsInfoBase::bRemoveFromManager();
}

// ======== the controller ========

namespace {

int32_t nRunPersonPane(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count, CView* parent,
                       EPerson person, int32_t& exit, int32_t& closeAll, int32_t background, int32_t campaign)
{
    return nRunDetailPane<CDetailsInfoPerson>("person", "CDetailsInfoPersonCtrl::DoCommand", person, 0, allocator, rows,
                                              count, parent, 31, exit, closeAll, background,
                                              [&](CDetailsInfoPerson& pane) {
                                                  pane.SetPerson(person);
                                                  pane.SetCampaignStrategist(campaign);
                                              });
}

}  // namespace

int32_t CDetailsInfoPersonCtrl::DoCommand(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count,
                                          CView* parent, EPerson person, int32_t& exit, int32_t& closeAll,
                                          int32_t mode)
{
    return nRunPersonPane(allocator, rows, count, parent, person, exit, closeAll, mode, 0);
}

int32_t CDetailsInfoPersonCtrl::DoCampaignStrategistCommand(ovra::IMemoryAllocator* allocator, CSelData* rows,
                                                            uint32_t count, CView* parent, EPerson person,
                                                            int32_t& exit, int32_t& closeAll, int32_t mode)
{
    return nRunPersonPane(allocator, rows, count, parent, person, exit, closeAll, mode, 1);
}
