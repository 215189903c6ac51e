// The transport's goods dialog: the rows, the eight sliders with their steps and key guides, the food
// the soldiers carried consume, and the decision once something changed.
#include "strategy/commands/dialogs/yusou_busshi_cmd_dialog.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/realm/city.h"
#include "rules/city_util.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/realm_lookup.h"
#include "strategy/commands/dialogs/dialog_rows.h"
#include "strategy/commands/dialogs/facility_dialog_parts.h"
#include "strategy/commands/strategy_yusou_cmd_ctrl.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_dialog.h"
#include "ui/dialogs/slider_view.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace yusou_busshi_cmd_dialog_cpp {

// Lets the player set with eight sliders how much of each goods a transport carries. m_anCarry is
// the working copy: pushing a slider writes it, UpdateParam then recomputes the food consumed and
// the row values, and UpdateButton compares it with the record. m_Record keeps the amounts the
// dialog was given until EnterDecideButton writes the working copy back. One goods index g ties
// together the amounts, the limits, the sliders and the rows. SetParam has to come before Open,
// which builds the sliders from the record.
constexpr int32_t kGuideGroup = 293;
constexpr uint32_t kMsgKeyGuide = 7241;
// The dialog's own background and the separator under the first rows.
constexpr int32_t kBackFirst = 1399;
constexpr int32_t kBackLast = 1407;
constexpr CREGION kBackArea{0, 0, 1080, 464};
constexpr int32_t kLineFirst = 577;
constexpr int32_t kLineLast = 579;
constexpr CREGION kLineArea{52, 78, 976, 10};
const char kTurnsAfter[] = "\x83\x5e\x81\x5b\x83\x93\x8c\xe3";  // ターン後
const char kGoodsTitle[] = "\x97\x41\x91\x97\x95\xa8\x8e\x91";  // 輸送物資
// This order defines the goods index g. Index 0 is special: its carried amount determines the food
// consumed.
const char* const kGoods[CYusouBusshiCmdDialog::kGoodsNum] = {
    "\x95\xba\x97\xcd", "\x8f\xd5\x8e\xd4", "\x93\x8a\x90\xce", "\x8f\x64\x91\x95",
    "\x91\xe5\x8f\x82", "\x8c\xd5\x8a\x5a", "\x90\xed\x8e\xd4", "\x98\x41\x9c\x57",
};
// The four rows with a value, then the four captions.
const char* const kInfoLabels[CYusouBusshiCmdDialog::kInfoRows + CYusouBusshiCmdDialog::kCaptionRows] = {
    "\x96\xda\x95\x57\x93\x73\x8e\x73",  // 目標都市
    "\x8e\xc0\x8d\x73\x8a\xfa\x8a\xd4",  // 実行期間
    "\x8f\xc1\x94\xef\x95\xba\x97\xc6",  // 消費兵糧
    "\x95\xba\x97\xc6\x8e\x63\x82\xe8",  // 兵糧残り
    kGoodsTitle,
    kGoodsTitle,
    "\x97\x41\x91\x97\x8c\xb3",  // 輸送元
    "\x97\x41\x91\x97\x97\xca",  // 輸送量
};
constexpr CParamView2::SLayoutParamBase kInfoRegions[CYusouBusshiCmdDialog::kInfoRows +
                                                     CYusouBusshiCmdDialog::kCaptionRows] = {
    {52, 42, 170, 36}, {212, 42, 220, 36}, {422, 42, 210, 36}, {622, 42, 210, 36},
    {1, 1, 1079, 30},  {52, 92, 100, 36},  {152, 95, 110, 30}, {918, 95, 110, 30}};
constexpr CREGION kGuideAreas[CYusouBusshiCmdDialog::GUIDE_NUM] = {
    {262, 92, 108, 36}, {810, 92, 108, 36}, {467, 416, 246, 36}};

// The row of goods g: its caption, its value left (what stays), its value right (carried).
constexpr int32_t nCaptionRow(int32_t g) { return 8 + g; }
constexpr int32_t nLeftRow(int32_t g) { return 16 + g; }
constexpr int32_t nRightRow(int32_t g) { return 24 + g; }

// Rows 0 to 7 have fixed places; from row 8 on, three blocks of eight hold the captions, the
// amounts left and the amounts carried. Row 18 gives g = (18 - 8) % 8 = 2 and lies in the left
// column at y 130 + 72 = 202; row 26 has the same g and y but x 918.
CParamView2::SLayoutParamBase RowRegion(int32_t row) {
    if (row < nCaptionRow(0)) {
        return kInfoRegions[row];
    }
    const int32_t g = (row - nCaptionRow(0)) % CYusouBusshiCmdDialog::kGoodsNum;
    if (row < nLeftRow(0)) {
        // Starting 3 lower and 6 less high than the 36-high value cells, the caption is centred on
        // its slider's line.
        return {66, 133 + 36 * g, 80, 30};
    }
    return {row < nRightRow(0) ? 152 : 918, 130 + 36 * g, 110, 36};
}

CParamView2::SLayoutParam RowLayout(int32_t row, const CParamView2::SLayoutParamBase& region) {
    if (row < CYusouBusshiCmdDialog::kInfoRows) {
        const int32_t caption = 96;
        // The caption takes x 8 to 96 and the value the rest less a margin of 8. In the 170-wide
        // first row that leaves 170 - 96 - 8 = 66 for the value.
        return {8, caption - 8, TEXT_LOCATE_LEFT, caption, region.w - caption - 8, TEXT_LOCATE_RIGHT,
                CParamView2::kStylePlate68};
    }
    if (row < nLeftRow(0)) {
        // Rows 4 to 15 are pure captions, so the value part has width 0.
        return {0, region.w, TEXT_LOCATE_CENTER, region.w, 0, TEXT_LOCATE_RIGHT, CParamView2::kStylePlate68};
    }
    // Value cells are the reverse: no caption, and 110 - 12 = 98 for the right-aligned number.
    return {0, 0, TEXT_LOCATE_LEFT, 4, region.w - 12, TEXT_LOCATE_RIGHT, CParamView2::kStylePlate68};
}

}  // namespace yusou_busshi_cmd_dialog_cpp

using namespace yusou_busshi_cmd_dialog_cpp;

CYusouBusshiCmdDialog::~CYusouBusshiCmdDialog() {
    DeleteSprite();
    DeleteButton();
    DeleteParam();
}

void CYusouBusshiCmdDialog::SetParam(const SStrategyYusouBusshiCmdParam& record) {
    m_Record = record;
    // The amounts are copied out so that the sliders can change them while m_Record still holds
    // the starting point UpdateButton compares with.
    std::copy(std::begin(record.anSource), std::end(record.anSource), std::begin(m_anSource));
    std::copy(std::begin(record.anCarry), std::end(record.anCarry), std::begin(m_anCarry));
    // Either city may be null; UpdateParam then shows 0 turns, and an empty name for a missing
    // target.
    m_pcSource = realm_lookup::pcBoundCity(record.eSourceCity);
    m_pcTarget = realm_lookup::pcBoundCity(record.eTargetCity);
}

// Until the decision this is the record as SetParam stored it, whatever the sliders show.
bool CYusouBusshiCmdDialog::GetParam(SStrategyYusouBusshiCmdParam& record) const {
    record = m_Record;
    return true;
}

// ======== open and close ========

void CYusouBusshiCmdDialog::Open() {
    CreateBase();
    // The guide graphics are loaded before CreateSprite makes the guides; the flag tells Close
    // that there is something to unload.
    LoadDialogParts(kGuideGroup, 1);
    m_nGroupLoaded = 1;
    CreateParam();
    CreateButton();
    CreateSprite();
    RenderBackGround();
    // Needs the sliders from CreateButton, and comes before UpdateAll so that the rows show the
    // amounts the sliders accepted.
    InitializeCity();
    CQuorDialog::Open();
    UpdateAll();
    // The button is hidden, but its pushable state still matters: on_rr_up reads it before
    // deciding.
    SetVisibleDecideButton(0);
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    for (int32_t g = 0; g < kGoodsNum; ++g) {
        // Up and down wrap around: for g = 0, up is (0 + 8 - 1) % 8 = 7, and for g = 7, down is 0.
        // Adding kGoodsNum keeps the left side from going negative.
        CSliderView* up = m_apcSlider[(g + kGoodsNum - 1) % kGoodsNum];
        CSliderView* down = m_apcSlider[(g + 1) % kGoodsNum];
        if (m_apcSlider[g] != nullptr) {
            AddPadInfo(m_apcSlider[g], up, down, nullptr, nullptr, 0, 0, 0, 0, 0);
            AddFocusList(m_apcSlider[g], &m_aSliderLayout[g]);
        }
    }
    InitializeFocus(pcGetDialogView(), nullptr, 1);
    if (m_apcSlider[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcSlider[0], 0);
        // No slider event has arrived yet, so the guides are set by hand for the slider just
        // focused.
        UpdateGuides(0);
    }
    UpdateFocus(1);
}

void CYusouBusshiCmdDialog::Close() {
    ReleaseFocus();
    // The flag keeps the unloading to one per load, even if Close runs twice.
    if (m_nGroupLoaded != 0) {
        LoadDialogParts(kGuideGroup, 0);
        m_nGroupLoaded = 0;
    }
    CQuorDialog::Close();
}

void CYusouBusshiCmdDialog::InitializeCity() {
    for (int32_t g = 0; g < kGoodsNum; ++g) {
        if (m_apcSlider[g] != nullptr) {
            // Negative amounts are raised to 0 before the cast, since -1 would turn into a huge
            // unsigned number.
            m_apcSlider[g]->SetValue(static_cast<uint32_t>(std::max(m_anCarry[g], 0)), 0,
                                     static_cast<uint32_t>(std::max(m_Record.anLimit[g], 0)));
            // Read back so that the working copy matches what the slider holds. If that differs
            // from the record's amount, UpdateButton already counts it as a change.
            m_anCarry[g] = static_cast<int32_t>(m_apcSlider[g]->dwGetValue());
        }
    }
}

void CYusouBusshiCmdDialog::CreateParam() {
    CParamView2::SLayoutParamBase regions[kRowNum];
    const char* labels[kRowNum] = {};
    for (int32_t row = 0; row < kRowNum; ++row) {
        regions[row] = RowRegion(row);
        // Rows from 16 on get a null label, as they show a number alone.
        labels[row] = row < nCaptionRow(0) ? kInfoLabels[row] : (row < nLeftRow(0) ? kGoods[row - nCaptionRow(0)] : nullptr);
    }
    dialog_rows::CreateRows(m_apcRow, kRowNum, rGetParam().uiDialogId + 0x100, rGetParam().uiPriority + 2, regions,
                            RowLayout, labels, pcGetDialogView(), pAllocator());
}

void CYusouBusshiCmdDialog::DeleteParam() {
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, pAllocator());
    }
}

void CYusouBusshiCmdDialog::CreateButton() {
    CQuorDialog::CreateButton();
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t g = 0; g < kGoodsNum; ++g) {
        // A slider that already exists is kept, so a second call fills in just the ones that are
        // absent.
        if (m_apcSlider[g] != nullptr) {
            continue;
        }
        m_apcSlider[g] = pNewWidgetObject<CSliderView>(allocator);
        if (m_apcSlider[g] == nullptr) {
            continue;
        }
        // Stored in a member because Open hands its address to the focus list, so a local would be
        // gone too early. It must match the region given to Create below.
        m_aSliderLayout[g] = LayoutHelper::SLayout{262, 130 + 36 * g, 656, 36};
        // The id built from g + 1 is what EventHandle compares to find the slider an event came
        // from.
        m_apcSlider[g]->Create(cmdctrl_util::GetButtonEventID(rGetParam().uiDialogId, g + 1, 0),
                               rGetParam().uiPriority + 2, CREGION(262, 130 + 36 * g, 656, 36), view, allocator);
        m_apcSlider[g]->m_dwFlags |= CSliderView::kFlagStepKeys;
        // The step size is derived from the limit, so the record must already be set when the
        // sliders are created.
        m_apcSlider[g]->m_dwBaseValue = static_cast<uint32_t>(nGetSliderBaseValue(m_Record.anLimit[g]));
    }
}

void CYusouBusshiCmdDialog::DeleteButton() {
    for (CSliderView*& slider : m_apcSlider) {
        // The focus is taken off a slider before it is dropped, or the window system would keep
        // pointing at a deleted view.
        if (slider != nullptr && g_WindowSystem.pGetFocusView() == slider) {
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        DropDialogChild(slider, pAllocator());
    }
    CQuorDialog::DeleteButton();
}

void CYusouBusshiCmdDialog::CreateSprite() {
    ovra::IMemoryAllocator* allocator = pAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < GUIDE_NUM; ++i) {
        // As with the sliders, existing guides are kept, and one that could not be allocated stays
        // null for the later checks.
        if (m_apcGuide[i] != nullptr) {
            continue;
        }
        const CREGION& area = kGuideAreas[i];
        m_apcGuide[i] = pNewWidgetObject<CKeyGuideHelper>(allocator);
        if (m_apcGuide[i] != nullptr) {
            m_apcGuide[i]->bInitialize(CNPOINT(area.x, area.y), rGetParam().uiPriority + 2,
                                       CNPOINT(area.width, area.height), view, allocator);
        }
    }
}

void CYusouBusshiCmdDialog::DeleteSprite() {
    for (CKeyGuideHelper*& guide : m_apcGuide) {
        DeleteWidgetObject(guide, pAllocator());
    }
}

void CYusouBusshiCmdDialog::RenderBackGround() {
    // The background goes first and the separator second, because the separator lies within its
    // area and would be painted over.
    facility_dialog_parts::DrawPartsPanel(pcGetBackground(), rcGetBaseRegion(), kBackFirst, kBackLast,
                                          kBackArea, pAllocator());
    facility_dialog_parts::DrawPartsPanel(pcGetBackground(), rcGetBaseRegion(), kLineFirst, kLineLast,
                                          kLineArea, pAllocator());
}

// ======== refresh ========

void CYusouBusshiCmdDialog::UpdateAll() {
    UpdateParam();
    UpdateSlider();
    UpdateButton();
}

void CYusouBusshiCmdDialog::SetValue(int32_t row, int32_t value) {
    if (row >= 0 && row < kRowNum && m_apcRow[row] != nullptr) {
        m_apcRow[row]->set_right(value);
    }
}

void CYusouBusshiCmdDialog::UpdateParam() {
    // The consumption depends on the two cities and the carried amount of goods 0, so moving the
    // first slider also changes rows 2 and 3. With 1000 food and 120 consumed, row 3 shows 880.
    m_nConsumed = CStrategyYusouCmdCtrl::nGetShouhiHyourou(m_Record.eSourceCity, m_Record.eTargetCity, m_anCarry[0]);
    SetValue(2, m_nConsumed);
    SetValue(3, m_Record.nFood - m_nConsumed);
    char turns[32];
    const int32_t term = m_pcSource != nullptr && m_pcTarget != nullptr ? city_util::nGetYusouNeedTurn(m_pcSource, m_pcTarget) : 0;
    // The buffer is ample: at most 11 characters for the number, 8 bytes of suffix and the
    // terminator make 20 of 32.
    std::snprintf(turns, sizeof(turns), "%d%s", term, kTurnsAfter);
    if (m_apcRow[1] != nullptr) {
        m_apcRow[1]->set_right(turns);
    }
    if (m_apcRow[0] != nullptr) {
        m_apcRow[0]->set_right(m_pcTarget != nullptr ? m_pcTarget->strGetName() : "");
    }
    for (int32_t g = 0; g < kGoodsNum; ++g) {
        // The stock itself is not reduced while the player tries amounts. With 500 in stock and
        // 200 carried, the left cell shows 300 and the right one 200.
        SetValue(nLeftRow(g), m_anSource[g] - m_anCarry[g]);
        SetValue(nRightRow(g), m_anCarry[g]);
    }
}

void CYusouBusshiCmdDialog::UpdateSlider() {
    // The guides follow the slider of the focus (the first one, which the dialog focuses first, while
    // none has it).
    int32_t guided = 0;
    for (int32_t g = 0; g < kGoodsNum; ++g) {
        if (m_apcSlider[g] != nullptr) {
            // Pushes the working copy into the slider with the same floor of 0 as InitializeCity,
            // but without reading it back.
            m_apcSlider[g]->SetValue(static_cast<uint32_t>(std::max(m_anCarry[g], 0)), 0,
                                     static_cast<uint32_t>(std::max(m_Record.anLimit[g], 0)));
            guided = g_WindowSystem.pGetFocusView() == m_apcSlider[g] ? g : guided;
        }
    }
    UpdateGuides(guided);
}

void CYusouBusshiCmdDialog::UpdateButton() {
    CQuorStrNarButton* decide = pcGetDecide();
    if (decide == nullptr) {
        return;
    }
    // Compared with the amounts the dialog was given, not with the last position, so moving a
    // slider back to its start makes the button unpushable again.
    bool changed = false;
    for (int32_t g = 0; g < kGoodsNum; ++g) {
        changed = changed || m_anCarry[g] != m_Record.anCarry[g];
    }
    decide->SetPushable(changed ? 1 : 0);
}

void CYusouBusshiCmdDialog::UpdateGuides(int32_t g) {
    if (g >= 0 && g < kGoodsNum && m_apcSlider[g] != nullptr) {
        CSliderDialog::SetSliderGuides(*m_apcSlider[g], m_apcGuide[GUIDE_L1], m_apcGuide[GUIDE_R1],
                                       m_apcGuide[GUIDE_STEP]);
    }
}

// ======== input ========

void CYusouBusshiCmdDialog::EventHandle(SEventRecord& record) {
    for (int32_t g = 0; g < kGoodsNum; ++g) {
        if (m_apcSlider[g] == nullptr || record.uiId != m_apcSlider[g]->uiGetId()) {
            continue;
        }
        // Only a push changes the amounts. Other events from a slider go no further than the
        // guides, which then switch to that slider.
        if (record.nType == SEventRecord::kTypePush) {
            m_anCarry[g] = static_cast<int32_t>(m_apcSlider[g]->dwGetValue());
            UpdateParam();
            UpdateButton();
        }
        UpdateGuides(g);
    }
    // Reached for every event, including those already handled for a slider above.
    CQuorDialog::EventHandle(record);
}

int32_t CYusouBusshiCmdDialog::on_rr_up(EVENT_DATA* /*event*/) {
    // Since the button is hidden, the pad key decides directly. The pushable test is what stops a
    // decision without a change, because EnterDecideButton makes no such test.
    if (pcGetDecide() != nullptr && pcGetDecide()->isPushable()) {
        PlayDialogSE(1);
        EnterDecideButton();
    }
    return 0;
}

void CYusouBusshiCmdDialog::EnterDecideButton() {
    // From here on the record holds the player's amounts. The stock is written back without the
    // carried goods deducted.
    std::copy(std::begin(m_anCarry), std::end(m_anCarry), std::begin(m_Record.anCarry));
    std::copy(std::begin(m_anSource), std::end(m_anSource), std::begin(m_Record.anSource));
    CQuorDialog::EnterDecideButton();
}

// The record is left alone, so GetParam then returns the amounts the dialog was given.
void CYusouBusshiCmdDialog::EnterCancelButton() { CQuorDialog::EnterCancelButton(); }

// ======== showing and the sprite manager ========

void CYusouBusshiCmdDialog::SetVisible(int32_t visible) {
    const auto show = [visible](auto& item) { item.SetVisible(visible); };
    ForEachMade(m_apcRow, show);
    ForEachMade(m_apcGuide, show);
    // ForEachMade goes over the entries that were created, so rows, guides or sliders that are
    // null need no check here.
    ForEachMade(m_apcSlider, show);
    CQuorDialog::SetVisible(visible);
}

bool CYusouBusshiCmdDialog::bAddToManager() {
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcRow, enter);
    ForEachMade(m_apcGuide, enter);
    ForEachMade(m_apcSlider, enter);
    return CQuorDialog::bAddToManager();
}

bool CYusouBusshiCmdDialog::bRemoveFromManager() {
    // The children go before the base class leaves the manager. DeleteButton also takes the focus
    // off the sliders.
    DeleteSprite();
    DeleteButton();
    DeleteParam();
    return CQuorDialog::bRemoveFromManager();
}
