// The goods dialog: its rows, slider, key guides and amount text built when it opens, refreshed as the
// amount moves, and released when it leaves the view manager.
#include "strategy/diplomacy/gaikou_busshi_cmd_dialog.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "rules/realm_lookup.h"
#include "strategy/diplomacy/gaikou_choice_rows.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_dialog.h"
#include "ui/dialogs/slider_view.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace gaikou_busshi_cmd_dialog_cpp {

// Held from Open to Close, with m_nGroupLoaded marking that it is loaded.
constexpr int32_t kGuideGroup = 293;
// Needed only while RenderBackGround draws, so it is loaded and unloaded there.
constexpr int32_t kLineGroup = 50;
constexpr int32_t kLineFirst = 577;
constexpr int32_t kLineLast = 579;

// Rows 2-5: their regions and layouts (rows 0 and 1 are the choice dialogs' common ones).
constexpr CParamView2::SLayoutParamBase kRegions[CGaikouBusshiCmdDialog::ROW_NUM] = {
    {}, {}, {24, 70, 390, 36}, {24, 143, 160, 30}, {890, 143, 110, 30}, {24, 180, 170, 36},
};
// The envoy and amount rows have an empty right half, because CreateParam gives them a left text
// and nothing ever sets their right one.
constexpr CParamView2::SLayoutParam kLayouts[CGaikouBusshiCmdDialog::ROW_NUM] = {
    {},
    {},
    {8, 196, TEXT_LOCATE_LEFT, 206, 176, TEXT_LOCATE_RIGHT, CParamView2::kStylePlate68},
    {8, 144, TEXT_LOCATE_LEFT, 0, 0, TEXT_LOCATE_LEFT, CParamView2::kStylePlate68},
    {0, 110, TEXT_LOCATE_CENTER, 0, 0, TEXT_LOCATE_LEFT, CParamView2::kStylePlate68},
    {8, 60, TEXT_LOCATE_LEFT, 70, 92, TEXT_LOCATE_RIGHT, CParamView2::kStylePlate68},
};
// A plate without text of its own. The number is drawn by m_pcAmountText in kAmountArea, which
// lies inside it: x 906 to 986 within 890 to 1000, y 188 to 208 within 180 to 216.
constexpr CParamView2::SLayoutParamBase kFrameRegion{890, 180, 110, 36};
constexpr CParamView2::SLayoutParam kFrameLayout{0, 0, TEXT_LOCATE_LEFT, 0, 0, TEXT_LOCATE_LEFT,
                                                 CParamView2::kStylePlate68};
// Fills the gap between the stock row, which ends at 24 + 170 = 194, and the amount's frame, which
// starts at 194 + 696 = 890. m_SliderLayout in the header repeats these four numbers for the focus
// list, so change both together.
constexpr CREGION kSliderArea{194, 180, 696, 54};
constexpr CREGION kGuideAreas[CGaikouBusshiCmdDialog::GUIDE_NUM] = {
    {194, 140, 108, 36}, {782, 140, 108, 36}, {389, 219, 246, 36}};
constexpr CREGION kAmountArea{906, 188, 80, 20};
constexpr int32_t kLineWidth = 1108;
constexpr int32_t kLineHeight = 10;
// Measured from the base region: a line starts 42 to its left and ends at -42 + 1108 = 1066.
constexpr int32_t kLineOffsetX = -42;
constexpr int32_t kLineOffsetY[2] = {106, 260};

// Words of the rows (Shift-JIS).
constexpr char kGundan[] = "\x8C\x52\x92\x63";                   // corps
constexpr char kToshi[] = "\x93\x73\x8E\x73";                    // city
constexpr char kArrow[] = "\x81\xA8";
constexpr char kYoukyuuRyou[] = "\x97\x76\x8B\x81\x97\xCA";      // amount demanded
constexpr char kTeijiRyou[] = "\x92\xF1\x8E\xA6\x97\xCA";        // amount offered
constexpr const char* kGoods[3] = {"\x8B\xE0", "\x95\xBA\x97\xC6", "\x95\xBA\x97\xCD"};  // gold, food, soldiers

// A type outside gold to soldiers falls back to 0, so that the result can index kGoods.
int32_t nGoods(int32_t type) { return type >= GAIKOU_BUSSHI_GOLD && type <= GAIKOU_BUSSHI_SOLDIER ? type : 0; }

// A district's name: its governor's full name; empty without one.
const char* strDistrictName(const CDistrict* district) {
    // A missing district and a district without a valid governor both pass null on, which
    // strGaikouPartyName turns into an empty string, so the captions never format a null pointer.
    return strGaikouPartyName(district != nullptr ? realm_lookup::pcValidPerson(district->eGetRuler()) : nullptr);
}

}  // namespace gaikou_busshi_cmd_dialog_cpp

CGaikouBusshiCmdDialog::~CGaikouBusshiCmdDialog() {
    DeleteText();
    DeleteSprite();
    DeleteParam();
}

// Call this before Open: the direction, the goods and the districts decide which regions, cells
// and captions CreateParam builds, and they are not built again afterwards.
void CGaikouBusshiCmdDialog::SetParam(const SStrategyGaikouBusshiCmdParam& record) {
    m_Record = record;
    // bDemand reads m_Record, so the record has to be copied first.
    m_nAmount = bDemand() ? record.nYoukyuuValue : record.nTeijiValue;
    m_pcEnvoyDistrict = realm_lookup::pcValidDistrict(record.eEnvoyDistrict);
    m_pcTargetDistrict = m_pcEnvoyDistrict != nullptr ? realm_lookup::pcValidDistrict(record.eTargetDistrict) : nullptr;
}

// Until EnterDecideButton has run, the record still holds the amount that SetParam received;
// moving the slider alone does not change what is handed out.
bool CGaikouBusshiCmdDialog::GetParam(SStrategyGaikouBusshiCmdParam& record) const {
    record = m_Record;
    return true;
}

// ======== open and close ========

void CGaikouBusshiCmdDialog::Open() {
    using namespace gaikou_busshi_cmd_dialog_cpp;
    // The base comes first because the children hang on the dialog view and RenderBackGround draws
    // into the background surface. The Create steps return quietly when the view or the allocator
    // is missing.
    CreateBase();
    LoadDialogParts(kGuideGroup, 1);
    m_nGroupLoaded = 1;
    CreateParam();
    CreateButton();
    CreateSprite();
    CreateText();
    RenderBackGround();
    CQuorDialog::Open();
    if (m_pcSlider != nullptr) {
        // Negative values are raised to 0 before the cast, since -1 would otherwise become
        // 4,294,967,295 as an unsigned amount or maximum.
        m_pcSlider->SetValue(static_cast<uint32_t>(std::max(m_nAmount, 0)), 0,
                             static_cast<uint32_t>(std::max(m_Record.nMax, 0)));
        // The unit depends on the maximum, not on the current amount, so it is set once here and
        // UpdateSlider leaves it alone.
        m_pcSlider->m_dwBaseValue = static_cast<uint32_t>(nCalcBusshiInputUnit(m_Record.nMax));
        // Read back so that the rows, the text and the decide button start from the value the
        // slider really holds, for instance after a negative amount was raised to 0.
        m_nAmount = static_cast<int32_t>(m_pcSlider->dwGetValue());
    }
    UpdateAll();
    if (m_Record.bAutoTeiji != 0) {
        DrawKeyGuide(strDialogMessage(kMsgAutoTeiji));
    }
    // The button is only hidden. Its pushable state still decides in on_rr_up whether the amount
    // can be accepted.
    SetVisibleDecideButton(0);
    if (m_pcSlider != nullptr) {
        // The slider is the only control this dialog puts on the focus list, so without one the
        // whole focus setup is skipped.
        AddFocusList(m_pcSlider, &m_SliderLayout);
        InitializeFocus(pcGetDialogView(), nullptr, 1);
        g_WindowSystem.SetFocusView(m_pcSlider, 0);
        UpdateFocus(1);
    }
}

void CGaikouBusshiCmdDialog::Close() {
    ReleaseFocus();
    // The flag pairs each load with one unload, so closing twice, or closing a dialog that was
    // never opened, does not unload the group.
    if (m_nGroupLoaded != 0) {
        LoadDialogParts(gaikou_busshi_cmd_dialog_cpp::kGuideGroup, 0);
        m_nGroupLoaded = 0;
    }
    CQuorDialog::Close();
}

// Builds the rows and the frame and writes the captions, which stay the same while the dialog is
// open. The values that follow the amount are filled in by UpdateParam.
void CGaikouBusshiCmdDialog::CreateParam() {
    using namespace gaikou_busshi_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority + 2;
    for (int32_t i = 0; i < ROW_NUM; ++i) {
        // Impression and prospect share their places with the other choice dialogs. Index 0 is the
        // demand, index 1 the tribute, whose impression row is wider to make room for the expected
        // value.
        const bool common = i <= ROW_MIKOMI;
        const CParamView2::SLayoutParamBase& region = common ? kGaikouChoiceRowRegions[bDemand() ? 0 : 1][i]
                                                             : kRegions[i];
        m_apcRow[i] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcRow[i] != nullptr) {
            m_apcRow[i]->Create(view->uiGetId() + 1 + static_cast<uint32_t>(i), priority, &region,
                                common ? &kGaikouChoiceRowLayouts[i] : &kLayouts[i], view, allocator,
                                kGaikouChoiceFontSize);
        }
    }
    // The frame is no member of m_apcRow, so showing, adding and deleting each have to handle it
    // separately.
    m_pcFrame = pNewWidgetObject<CParamView2>(allocator);
    if (m_pcFrame != nullptr) {
        m_pcFrame->Create(view->uiGetId() + kFrameId, priority, &kFrameRegion, &kFrameLayout, view, allocator,
                          kGaikouChoiceFontSize);
    }
    const int32_t goods = nGoods(m_Record.eBusshiType);
    const bool soldiers = goods == GAIKOU_BUSSHI_SOLDIER;
    // The impression belongs to the other party: the target's side when eSide is 0, otherwise the
    // envoy's.
    const CDistrict* counterpart = m_Record.eSide == 0 ? m_pcTargetDistrict : m_pcEnvoyDistrict;
    char caption[128];
    if (CParamView2* row = m_apcRow[ROW_SHINSHOU]; row != nullptr) {
        std::snprintf(caption, sizeof(caption), "%s%s", strDistrictName(counterpart), kGaikouShinshouWord);
        row->set_left(caption);
        // UpdateParam fills these cells under the same bDemand test, so creation and refresh must
        // keep agreeing on the direction.
        if (!bDemand()) {
            CreateGaikouShinshouCells(*row);
        }
    }
    if (m_apcRow[ROW_MIKOMI] != nullptr) {
        m_apcRow[ROW_MIKOMI]->set_left(kGaikouMikomiWord);
    }
    if (m_apcRow[ROW_TARGET] != nullptr) {
        // Soldiers are counted by city, gold and food by corps. For food the caption is the
        // governor's name, the word for corps and the word for food.
        std::snprintf(caption, sizeof(caption), "%s%s%s", strDistrictName(m_pcTargetDistrict),
                      soldiers ? kToshi : kGundan, kGoods[goods]);
        m_apcRow[ROW_TARGET]->set_left(caption);
    }
    if (m_apcRow[ROW_ENVOY] != nullptr) {
        std::snprintf(caption, sizeof(caption), "%s%s", strDistrictName(m_pcEnvoyDistrict),
                      soldiers ? kToshi : kGundan);
        m_apcRow[ROW_ENVOY]->set_left(caption);
    }
    if (m_apcRow[ROW_AMOUNT] != nullptr) {
        m_apcRow[ROW_AMOUNT]->set_left(bDemand() ? kYoukyuuRyou : kTeijiRyou);
    }
    if (m_apcRow[ROW_STOCK] != nullptr) {
        m_apcRow[ROW_STOCK]->set_left(kGoods[goods]);
    }
}

void CGaikouBusshiCmdDialog::CreateButton() {
    // The base class's buttons are made even when the slider cannot be. An existing slider is
    // kept, so a repeated call does not replace it.
    CQuorDialog::CreateButton();
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr || m_pcSlider != nullptr) {
        return;
    }
    m_pcSlider = pNewWidgetObject<CSliderView>(allocator);
    if (m_pcSlider == nullptr) {
        return;
    }
    // EventHandle recognises the slider's reports by this id, so it must differ from the ids of
    // the rows (1 to 6) and the frame (7).
    m_pcSlider->Create(view->uiGetId() + kSliderId, rGetParam().uiPriority + 2,
                       gaikou_busshi_cmd_dialog_cpp::kSliderArea, view, allocator);
    // Added to the flags so that those already set by Create are kept.
    m_pcSlider->m_dwFlags |= CSliderView::kFlagStepKeys;
}

// Makes the guides without any content; CSliderDialog::SetSliderGuides fills them from
// UpdateParam.
void CGaikouBusshiCmdDialog::CreateSprite() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < GUIDE_NUM; ++i) {
        const CREGION& area = gaikou_busshi_cmd_dialog_cpp::kGuideAreas[i];
        m_apcGuide[i] = pNewWidgetObject<CKeyGuideHelper>(allocator);
        if (m_apcGuide[i] != nullptr) {
            m_apcGuide[i]->bInitialize(CNPOINT(area.x, area.y), rGetParam().uiPriority + 2,
                                       CNPOINT(area.width, area.height), view, allocator);
            m_apcGuide[i]->bAddToManager();
        }
    }
}

void CGaikouBusshiCmdDialog::CreateText() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const CREGION& area = gaikou_busshi_cmd_dialog_cpp::kAmountArea;
    m_pcAmountText = pNewWidgetObject<CFontSprite>(allocator);
    // A text that fails to initialise is given back at once instead of being kept half made.
    if (m_pcAmountText != nullptr &&
        !m_pcAmountText->bInitialize(CNPOINT(area.x, area.y), rGetParam().uiPriority + 3,
                                     CNPOINT(area.width, area.height), view, allocator)) {
        DeleteWidgetObject(m_pcAmountText, allocator);
    }
}

// Two separator lines across the dialog's background.
void CGaikouBusshiCmdDialog::RenderBackGround() {
    using namespace gaikou_busshi_cmd_dialog_cpp;
    CQuorSurface* background = pcGetBackground();
    if (background == nullptr) {
        return;
    }
    const CREGION& base = rcGetBaseRegion();
    // The lines are drawn into the background surface itself, so the parts can be unloaded as soon
    // as both are done.
    LoadDialogParts(kLineGroup, 1);
    for (const int32_t y : kLineOffsetY) {
        LayoutHelper::bCreateFromParts(DialogPart(kLineFirst), DialogPart(kLineLast), background,
                                       CREGION(base.x + kLineOffsetX, base.y + y, kLineWidth, kLineHeight), 1,
                                       pAllocator(), static_cast<DRAW_TYPE>(2), 0);
    }
    LoadDialogParts(kLineGroup, 0);
}

// ======== refresh ========

void CGaikouBusshiCmdDialog::UpdateAll() {
    UpdateParam();
    UpdateText();
    UpdateDecideButton();
}

// Recomputes everything the amount affects. When the calculation fails, the rows and the slider
// guides keep what they showed before.
void CGaikouBusshiCmdDialog::UpdateParam() {
    using namespace gaikou_busshi_cmd_dialog_cpp;
    SBusshiParamValues values{};
    if (!bCalcBusshiParamValues(m_Record, m_nAmount, values)) {
        return;
    }
    if (m_apcRow[ROW_SHINSHOU] != nullptr) {
        // An amount of 0, or a prospect of -1 or 0, gives no expected impression; a tribute then
        // shows a dash in its place.
        const bool prospect = m_nAmount > 0 && values.nMikomi != -1 && values.nMikomi != 0;
        SetGaikouShinshouRow(*m_apcRow[ROW_SHINSHOU], !bDemand(), prospect, values.nShinshouNow,
                             values.nShinshouAfter);
    }
    if (m_apcRow[ROW_MIKOMI] != nullptr) {
        m_apcRow[ROW_MIKOMI]->set_right(strGetBusshiMikomi(m_Record, m_nAmount, values.nMikomi));
    }
    if (m_apcRow[ROW_TARGET] != nullptr) {
        char text[48];
        // Stock before and after, so 3000 falling to 2500 reads 3000, arrow, 2500. Two numbers of
        // up to 11 characters, the two-byte arrow and the terminator need 25 bytes at most.
        std::snprintf(text, sizeof(text), "%d%s%d", values.nTargetBefore, kArrow, values.nTargetAfter);
        m_apcRow[ROW_TARGET]->set_right(text);
    }
    if (m_apcRow[ROW_STOCK] != nullptr) {
        // For the envoy only the stock left after the exchange is shown, not the one before.
        m_apcRow[ROW_STOCK]->set_right(values.nEnvoyAfter);
    }
    if (m_pcSlider != nullptr) {
        CSliderDialog::SetSliderGuides(*m_pcSlider, m_apcGuide[GUIDE_L1], m_apcGuide[GUIDE_R1], m_apcGuide[GUIDE_UNIT]);
    }
}

void CGaikouBusshiCmdDialog::UpdateText() {
    if (m_pcAmountText == nullptr) {
        return;
    }
    // The text pointer stays null because the number itself is passed to SetTextSpriteInfo.
    LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_RIGHT, static_cast<EFontColor>(0), 0};
    LayoutHelper::SetTextSpriteInfo(m_pcAmountText, info, m_nAmount, FONT_TYPE_20);
}

// An amount of at least 1 is needed to decide. At 0 the button is blocked and given the message
// that explains why.
void CGaikouBusshiCmdDialog::UpdateDecideButton() {
    CQuorStrNarButton* decide = pcGetDecide();
    if (decide == nullptr) {
        return;
    }
    if (m_nAmount < 1) {
        decide->SetDisableMsg(strDialogMessage(kMsgNoAmount));
        decide->SetPushable(0);
    } else {
        decide->SetPushable(1);
    }
}

// For amounts that change without the slider, as in on_rl_up. It uses the same limits as Open.
void CGaikouBusshiCmdDialog::UpdateSlider() {
    if (m_pcSlider != nullptr) {
        m_pcSlider->SetValue(static_cast<uint32_t>(std::max(m_nAmount, 0)), 0,
                             static_cast<uint32_t>(std::max(m_Record.nMax, 0)));
    }
}

// ======== input ========

void CGaikouBusshiCmdDialog::EventHandle(SEventRecord& record) {
    // The slider already holds the new value, so UpdateSlider is not called here. The event ends
    // here and does not reach the base class.
    if (record.nType == SEventRecord::kTypePush && m_pcSlider != nullptr && record.uiId == m_pcSlider->uiGetId()) {
        m_nAmount = static_cast<int32_t>(m_pcSlider->dwGetValue());
        UpdateParam();
        UpdateDecideButton();
        UpdateText();
        return;
    }
    CQuorDialog::EventHandle(record);
}

// UpdateDecideButton keeps the state tested here, so an amount of 0 leads to sound 5 and the
// dialog stays undecided.
int32_t CGaikouBusshiCmdDialog::on_rr_up(EVENT_DATA* /*event*/) {
    if (pcGetDecide() != nullptr && pcGetDecide()->isPushable()) {
        PlayDialogSE(1);
        EnterDecideButton();
    } else {
        PlayDialogSE(5);
    }
    return 0;
}

int32_t CGaikouBusshiCmdDialog::on_rl_up(EVENT_DATA* /*event*/) {
    if (m_Record.bAutoTeiji == 0) {
        return 0;
    }
    // Played before the calculation, so it is heard even when no automatic amount can be found.
    PlayDialogSE(1);
    // Worked out in a copy, so that a failed calculation leaves the current amount as it was.
    int32_t amount = m_nAmount;
    if (!bCalcBusshiAutoAmount(m_Record, m_nAmount, amount)) {
        return 0;
    }
    m_nAmount = amount;
    // The slider moves first because UpdateAll refreshes the key guides from it.
    UpdateSlider();
    UpdateAll();
    return 0;
}

// The only place where the chosen amount enters m_Record. Just the field of the current direction
// is written; the other keeps the value from SetParam.
void CGaikouBusshiCmdDialog::EnterDecideButton() {
    CQuorDialog::EnterDecideButton();
    (bDemand() ? m_Record.nYoukyuuValue : m_Record.nTeijiValue) = m_nAmount;
}

// ======== showing and the sprite manager ========

void CGaikouBusshiCmdDialog::SetVisible(int32_t visible) {
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcRow, show);
    ForEachMade(m_apcGuide, show);
    if (m_pcFrame != nullptr) {
        m_pcFrame->SetVisible(visible);
    }
    if (m_pcAmountText != nullptr) {
        m_pcAmountText->SetVisible(visible);
    }
    if (m_pcSlider != nullptr) {
        m_pcSlider->SetVisible(visible);
    }
    CQuorDialog::SetVisible(visible);
}

bool CGaikouBusshiCmdDialog::bAddToManager() {
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcRow, enter);
    ForEachMade(m_apcGuide, enter);
    if (m_pcFrame != nullptr) {
        m_pcFrame->bAddToManager();
    }
    if (m_pcAmountText != nullptr) {
        m_pcAmountText->bAddToManager();
    }
    if (m_pcSlider != nullptr) {
        m_pcSlider->bAddToManager();
    }
    return CQuorDialog::bAddToManager();
}

// Destroys the children instead of only taking them out. The rows, guides and amount text are made
// in Open alone, so adding the dialog again without opening it does not bring them back.
bool CGaikouBusshiCmdDialog::bRemoveFromManager() {
    DeleteText();
    DeleteSprite();
    DeleteButton();
    DeleteParam();
    return CQuorDialog::bRemoveFromManager();
}

void CGaikouBusshiCmdDialog::DeleteButton() {
    // Focus has to leave the slider before it is destroyed, or the window system would keep
    // pointing at a dead view.
    if (m_pcSlider != nullptr && g_WindowSystem.pGetFocusView() == m_pcSlider) {
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    DropDialogChild(m_pcSlider, pAllocator());
    CQuorDialog::DeleteButton();
}

void CGaikouBusshiCmdDialog::DeleteParam() {
    // Taken by reference so that the helper works on the array's own slot, not on a copy of the
    // pointer.
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, pAllocator());
    }
    DropDialogChild(m_pcFrame, pAllocator());
}

void CGaikouBusshiCmdDialog::DeleteSprite() {
    for (CKeyGuideHelper*& guide : m_apcGuide) {
        DeleteWidgetObject(guide, pAllocator());
    }
}

void CGaikouBusshiCmdDialog::DeleteText() {
    if (m_pcAmountText != nullptr) {
        m_pcAmountText->Terminate();
    }
    DeleteWidgetObject(m_pcAmountText, pAllocator());
}
