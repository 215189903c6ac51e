// The game configuration's view: the table of settings over five pages, what each mode shows, the
// controls and their help, the tab bar with L1 and R1, the page slide and the commit into the working
// copy.
#include "startup/config/startup_configuration_view.h"

#include "startup/newgame/newgame_view_parts.h"
#include "shell/game_system.h"
#include "startup/startup_setting_texts.h"
#include "startup/startup_util.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_view.h"
#include "ui/dialogs/volume_change_view.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/touch_press.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace startup_configuration_view {

using SRow = CStartupConfigurationView::SRow;
constexpr auto kSelect = CStartupConfigurationView::CONTROL_SELECT;
constexpr auto kVolume = CStartupConfigurationView::CONTROL_VOLUME;
constexpr auto kSlider = CStartupConfigurationView::CONTROL_SLIDER;

// ---- the texts of the rows the confirmation does not share ----
constexpr const char* kTabNames[CStartupConfigurationView::TAB_NUM] = {
    "\x83\x51\x81\x5b\x83\x80\x90\xdd\x92\xe8\x82\x50",  // "ゲーム設定１"
    "\x83\x51\x81\x5b\x83\x80\x90\xdd\x92\xe8\x82\x51",  // "ゲーム設定２"
    "\x83\x51\x81\x5b\x83\x80\x90\xdd\x92\xe8\x82\x52",  // "ゲーム設定３"
    "\x90\xed\x93\xac\x8a\xc2\x8b\xab\x90\xdd\x92\xe8",  // "戦闘環境設定"
    "\x83\x56\x83\x58\x83\x65\x83\x80\x90\xdd\x92\xe8",  // "システム設定"
};
// GetChoices reads as many texts as the row's choice count says, and that count is written by hand
// in the page tables. This array has 4 entries and its row says 4; a text added or removed here
// needs the count changed too.
constexpr const char* kEditHanei[] = {
    "\x97\xbc\x95\xfb\x94\xbd\x89\x66",                  // "両方反映"
    "\x95\x90\x8f\xab\x82\xcc\x82\xdd\x94\xbd\x89\x66",  // "武将のみ反映"
    "\x90\xed\x96\x40\x82\xcc\x82\xdd\x94\xbd\x89\x66",  // "戦法のみ反映"
    "\x97\xbc\x95\xfb\x94\xbd\x89\x66\x82\xc8\x82\xb5",  // "両方反映なし"
};
constexpr const char* kWatchWar[] = {
    "\x8a\xcf\x90\xed\x82\xb7\x82\xe9\x82\xa9\x91\x49\x91\xf0",          // "観戦するか選択"
    "\x88\xcf\x94\x43\x8c\x52\x92\x63\x82\xcc\x82\xdd\x91\x49\x91\xf0",  // "委任軍団のみ選択"
    "\x8c\x8b\x89\xca\x82\xcc\x82\xdd\x95\x5c\x8e\xa6",                  // "結果のみ表示"
};
constexpr const char* kBattleEffect[] = {
    "\x92\xca\x8f\xed",                                  // "通常"
    "\x90\xed\x96\x40\x89\x89\x8f\x6f\x8a\xc8\x88\xd5",  // "戦法演出簡易"
    "\x88\xea\x8b\x52\x93\xa2\x82\xbf\x8a\xc8\x88\xd5",  // "一騎討ち簡易"
    "\x90\xed\x93\xac\x89\x89\x8f\x6f\x8a\xc8\x88\xd5",  // "戦闘演出簡易"
};
constexpr const char* kPointerSpeed[] = {
    "\x92\x78\x82\xa2",  // "遅い"
    "\x95\x81\x92\xca",  // "普通"
    "\x91\xac\x82\xa2",  // "速い"
    "\x8d\xc5\x91\xac",  // "最速"
};
// A text's position is also the cursor position taken from the working copy at creation, so
// reordering the texts changes what an already stored number shows.
constexpr const char* kBtlOpe[] = {
    "\x95\x57\x8f\x80\x82\x50",  // "標準１"
    "\x95\x57\x8f\x80\x82\x51",  // "標準２"
    "\x92\x42\x90\x6c",          // "達人"
};
constexpr const char* kCameraZoom[] = {
    "\x83\x43\x83\x93",          // "イン"
    "\x83\x41\x83\x45\x83\x67",  // "アウト"
};
constexpr const char* kMessageSpeed[] = {
    "\x92\xe2\x8e\x7e",  // "停止"
    "\x92\x78\x82\xa2",  // "遅い"
    "\x95\x81\x92\xca",  // "普通"
    "\x91\xac\x82\xa2",  // "速い"
};
constexpr const char* kReception[] = {
    "\x8e\xf3\x90\x4d\x82\xb7\x82\xe9",          // "受信する"
    "\x8e\xf3\x90\x4d\x82\xb5\x82\xc8\x82\xa2",  // "受信しない"
};
constexpr const char* kController[] = {
    "Wii U GamePad",
    "Wii U PRO\x83\x52\x83\x93\x83\x67\x83\x8d\x81\x5b\x83\x89\x81\x5b",  // "... PROコントローラー"
};

// ---- the table ----
constexpr SRow kPage0[] = {
    {kSelect, 0, nullptr, 3, nullptr, CONFIG_FIELD_DIFFICULTY, 5202},
    {kSelect, 1, nullptr, 3, nullptr, CONFIG_FIELD_LIFE_SPAN, 5208},
    {kSelect, 2, nullptr, 2, nullptr, CONFIG_FIELD_FEMALE, 5204},
    {kSelect, 3, nullptr, 2, nullptr, CONFIG_FIELD_GAME_MODE, 5209},
    {kSelect, 4, nullptr, 2, nullptr, CONFIG_FIELD_HISTORY_EVENT, 5205},
};
// The number after the control kind is the shared setting that supplies caption and choices; -1
// means the row brings its own, as the fourth one does. That row stands fourth here but fifth on
// the screen (see nScreenPos), while control ids follow the order of this table.
constexpr SRow kPage1[] = {
    {kSelect, 5, nullptr, 3, nullptr, CONFIG_FIELD_DEATH_IN_BATTLE, 5203},
    {kSelect, 6, nullptr, 2, nullptr, CONFIG_FIELD_BATTEKI, 5206},
    {kSelect, 7, nullptr, 2, nullptr, CONFIG_FIELD_NEW_ITEM, 5215},
    {kSelect, -1, "\x95\xd2\x8f\x57\x94\xbd\x89\x66", 4, kEditHanei, CONFIG_FIELD_EDIT_HANEI, 5216},  // "編集反映"
    {kSelect, 8, nullptr, 2, nullptr, CONFIG_FIELD_IN_GAME_EDIT, 5217},
};
constexpr SRow kPage2[] = {
    {kSelect, 9, nullptr, 2, nullptr, CONFIG_FIELD_GAME_RULE, 5210},
    {kSelect, 10, nullptr, 2, nullptr, CONFIG_FIELD_SOLDIER_INFO, 5218},
    {kSelect, 11, nullptr, 4, nullptr, CONFIG_FIELD_GOLD_INCOME, 5211},
    {kSelect, 12, nullptr, 4, nullptr, CONFIG_FIELD_FOOD_INCOME, 5212},
    {kSelect, 13, nullptr, 4, nullptr, CONFIG_FIELD_SOLDIER_INCOME, 5213},
};
// Rows are addressed by index in isRowOffered: rows 2 and 4, pointer speed and camera zoom, are
// the ones left in the online mode and in spare mode 4. Moving a row here means changing that rule
// as well.
constexpr SRow kPage3[] = {
    {kSelect, -1, "\x91\xbc\x8d\x91\x82\xcc\x90\xed\x93\xac", 3, kWatchWar, CONFIG_FIELD_WATCH_OTHERS_WAR, 5207},
    {kSelect, -1, "\x90\xed\x93\xac\x89\x89\x8f\x6f", 4, kBattleEffect, CONFIG_FIELD_BATTLE_EFFECT, 5220},
    {kSelect, -1, "\x83\x7c\x83\x43\x83\x93\x83\x5e\x91\xac\x93\x78", 4, kPointerSpeed, CONFIG_FIELD_SPEED_SCROLL,
     5221},
    {kSelect, -1, "\x90\xed\x93\xac\x91\x80\x8d\xec", 3, kBtlOpe, CONFIG_FIELD_BTL_OPE_MODE, 5223},
    {kSelect, -1, "\x83\x4a\x83\x81\x83\x89\x83\x59\x81\x5b\x83\x80", 2, kCameraZoom, CONFIG_FIELD_CAMERA_ZOOM, 5224},
};
// The order is fixed by code that counts on it: row 0 is the slider, rows 1 to 3 are the selects
// placed by kSystemSelectY, and rows 4 to 6 are the volumes, reached as row - 4 or 4 + k. A row
// inserted in between would shift all of these.
constexpr SRow kPage4[] = {
    {kSlider, -1, "\x89\xe6\x96\xca\x83\x54\x83\x43\x83\x59", 0, nullptr, CONFIG_FIELD_OUTPUT_RATIO, 5226},
    {kSelect, -1, "\x83\x81\x83\x62\x83\x5a\x81\x5b\x83\x57\x91\xac\x93\x78", 4, kMessageSpeed,
     CONFIG_FIELD_SPEED_MESSAGE, 5227},
    {kSelect, -1, "\x82\xa2\x82\xc2\x82\xcc\x8a\xd4\x82\xc9\x92\xca\x90\x4d", 2, kReception,
     CONFIG_FIELD_RECEPTION_OFF, 7290},
    {kSelect, -1, "\x83\x52\x83\x93\x83\x67\x83\x8d\x81\x5b\x83\x89\x81\x5b", 2, kController, CONFIG_FIELD_CONTROLLER,
     7291},
    {kVolume, -1, "\x82\x61\x82\x66\x82\x6c\x89\xb9\x97\xca", 0, nullptr, CONFIG_FIELD_BGM_VOLUME, 5229},
    {kVolume, -1, "\x8c\xf8\x89\xca\x89\xb9\x89\xb9\x97\xca", 0, nullptr, CONFIG_FIELD_SE_VOLUME, 5230},
    {kVolume, -1, "\x83\x7b\x83\x43\x83\x58\x89\xb9\x97\xca", 0, nullptr, CONFIG_FIELD_VOICE_VOLUME, 5231},
};
constexpr const SRow* kPages[CStartupConfigurationView::TAB_NUM] = {kPage0, kPage1, kPage2, kPage3, kPage4};
// These have to match the lengths of the page arrays, since the loops over the rows trust them; a
// larger number would read past the end of a page.
constexpr int32_t kRowCounts[CStartupConfigurationView::TAB_NUM] = {5, 5, 5, 5, 7};

// The pages by mode (bit p: page p shown), the first page and the tab bar's width; modes from 9 on
// take the last entry.
struct SModeLayout {
    // For example 0x1C is binary 11100, which shows pages 2, 3 and 4.
    uint32_t uiPages;
    int32_t nFirst;
    int32_t nBarWidth;
};
// The index is the mode. Entry 2 has 0x1A, so pages 1, 3 and 4, opens on page 1, and its bar of
// 594 holds three tabs at a step of 198. The first page has to be one of the pages shown, or the
// view would open on a page without controls.
constexpr SModeLayout kModes[] = {
    {0x1F, 0, 990}, {0x1C, 2, 792}, {0x1A, 1, 594}, {0x18, 3, 396}, {0x18, 3, 396},
    {0x1F, 0, 990}, {0x1C, 2, 594}, {0x18, 3, 396}, {0x18, 3, 396}, {0x1F, 0, 990},
};
const SModeLayout& rMode(int32_t mode)
{
    constexpr int32_t kLast = static_cast<int32_t>(sizeof(kModes) / sizeof(kModes[0])) - 1;
    // With ten entries kLast is 9: modes 0 to 8 take their own entry, while -1, 9 and 12 all take
    // entry 9, so no mode number reads outside the table.
    return kModes[mode >= 0 && mode < kLast ? mode : kLast];
}

// The rows whose help mode 5 replaces.
constexpr uint32_t kSpareHelpReplaced[] = {5203, 5204, 5205, 5208, 5209};

// ---- layout ----
constexpr int32_t kRowX = 20;
constexpr int32_t kRowTop = 55;
constexpr int32_t kRowStep = 48;
constexpr int32_t kRowHeight = 36;
constexpr int32_t kCaptionWidth = 160;
constexpr CParamView2::SLayoutParam kCaptionLayout{10, 140, 2, 0, 0, 2, 2};
constexpr CParamView2::SLayoutParam kValueLayout{0, 0, 0, 10, 60, 2, 8};
constexpr int32_t kControlX = 196;
// Absolute places, not derived from kRowTop and kRowStep. The captions of this page do follow
// those two, so changing the row grid moves the captions and leaves these selects, the volumes and
// the slider where they are.
constexpr int32_t kSystemSelectY[3] = {103, 147, 195};
constexpr int32_t kVolumeY[3] = {247, 295, 343};
constexpr int32_t kValueX = 646;
// The first three belong to the volumes and line up with kVolumeY; the last belongs to the
// picture-size slider, whose region also starts at 55. UpdateSlider relies on this order.
constexpr int32_t kValueY[4] = {247, 295, 343, 55};
constexpr CNPOINT kValueSize{80, 36};
constexpr CREGION kSliderRegion{196, 55, 437, 36};
constexpr int32_t kVolumeWidth = 444;
constexpr int32_t kWideChoiceWidth = 320;
constexpr CREGION kControllerChoices[2] = {{50, 8, 320, 20}, {410, 8, 320, 20}};
constexpr int32_t kFontSize = 20;
// The information boxes: text inside frame, by page.
constexpr CREGION kInfoText[3] = {{112, 351, 800, 92}, {112, 301, 800, 92}, {112, 397, 800, 44}};
// Each frame leaves 10 on the left and right of its text and 8 above it: 112 - 102 is 10, 351 -
// 343 is 8. nInfoBox picks the entry: 0 for the first page, 2 for the system page, 1 for the three
// between.
constexpr CREGION kInfoFrame[3] = {{102, 343, 820, 108}, {102, 293, 820, 108}, {102, 389, 820, 64}};
constexpr int32_t kInfoGroup = 68;
constexpr int32_t kInfoParts[2] = {667, 675};
constexpr int32_t kBorderGroup = 275;
constexpr int32_t kBorderParts[2] = {4668, 4676};
// The margins are equal on opposite sides of a 1280 by 720 picture: 32 + 1216 + 32 and 18 + 684 +
// 18.
constexpr CREGION kBorderRegion{32, 18, 1216, 684};
constexpr int32_t kSelectGroup = 79;
constexpr int32_t kIconGroup = 249;
constexpr int32_t kIconParts[2] = {4516, 4519};
// The tab bar's group, which holds the tabs' pictures (5239, and the tab shown after it).
constexpr int32_t kTabGroup = 291;
constexpr int32_t kTabPart = 5239;
constexpr CNPOINT kTabSize{208, 48};
// Ten less than a tab's width of 208, so neighbouring tabs overlap by 10.
constexpr int32_t kTabStep = 198;
constexpr CREGION kTabText{31, 9, 177, 24};
constexpr int32_t kTabSound = 2;
constexpr int32_t kPanelGroup = 44;
constexpr newgame_parts::SItem kPanelItem{-80, 36, 1184, 430};
constexpr int32_t kPanelParts[2] = {537, 545};
constexpr int32_t kFocusX = -42;
constexpr int32_t kFocusTop = 51;
constexpr CNPOINT kFocusSize{1108, 44};
// Priorities after the view's.
constexpr uint32_t kControlPriority = 1;
constexpr uint32_t kTextPriority = 2;
constexpr uint32_t kRowPriority = 4;
// Unlike the three above, this is passed as it stands and not added to the view's priority; it is
// the largest value the type holds.
constexpr uint32_t kBorderPriority = 0xFFFFFFFFu;

// Position 0 gives 55 and position 4 gives 247. The argument is a place on the screen, so a table
// row has to go through nScreenPos first.
int32_t nRowY(int32_t position) { return kRowTop + kRowStep * position; }
// This comes to 180 for each choice and 80 more: 440 for two, 620 for three, 800 for four. Fewer
// than two choices still get 440, more than four still get 800.
int32_t nSelectWidth(int32_t choices) { return choices <= 2 ? 440 : choices == 3 ? 620 : 800; }
int32_t nInfoBox(int32_t page) { return page == 0 ? 0 : page == CStartupConfigurationView::TAB_SYSTEM ? 2 : 1; }

// The choice texts of a row: its own, or the shared setting's.
void GetChoices(const SRow& row, const char* (&out)[CFontSelectView::kLineMax])
{
    // The texts of a shared setting lie one after another from its base, so choice i is base + i.
    // Slots past the row's count are not written, which is why the caller clears the array first.
    for (int32_t i = 0; i < row.nChoices && i < CFontSelectView::kLineMax; ++i) {
        out[i] = row.nSetting >= 0 ? STARTUP_UTIL::pszGameSettingText(STARTUP_UTIL::nGameSettingBase(row.nSetting) + i)
                                   : row.ppChoice[i];
    }
}
const char* pszCaption(const SRow& row)
{
    return row.nSetting >= 0 ? STARTUP_UTIL::pszGameSettingName(row.nSetting) : row.pszCaption;
}

using newgame_parts::Show;
template <class T>
void ShowEnable(T* item, int32_t on)
{
    // A widget whose allocation failed leaves a null in its slot, and so does a page the mode does
    // not show, so null is an ordinary case here.
    if (item != nullptr) {
        item->SetVisible(on);
        item->SetEnable(on);
    }
}
template <class T>
void DropView(T*& item, ovra::IMemoryAllocator* allocator)
{
    if (item == nullptr) {
        return;
    }
    // The focus is taken away and the parent's link removed before the memory goes; otherwise the
    // window system or the parent would be left holding a pointer to a deleted view.
    if (g_WindowSystem.pGetFocusView() == item) {
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    item->Destroy();
    if (item->pcGetParentView() != nullptr) {
        item->pcGetParentView()->DelView(item);
    }
    DeleteWidgetObject(item, allocator);
}

}  // namespace startup_configuration_view

using namespace startup_configuration_view;

// ======== the table ========

int32_t CStartupConfigurationView::nRowCount(int32_t page) { return page >= 0 && page < TAB_NUM ? kRowCounts[page] : 0; }

const CStartupConfigurationView::SRow* CStartupConfigurationView::pcRow(int32_t page, int32_t row)
{
    // A page out of range has a row count of 0, so the comparison fails before kPages is indexed.
    // Callers can pass any pair and test for null.
    return row >= 0 && row < nRowCount(page) ? &kPages[page][row] : nullptr;
}

int32_t CStartupConfigurationView::nScreenPos(int32_t page, int32_t row)
{
    // Rows 3 and 4 of this page change places: 7 - 3 is 4 and 7 - 4 is 3. Row 3 is offered in the
    // option mode alone, so with it at the bottom the other modes show four rows without a gap.
    if (page == TAB_GAME2 && (row == 3 || row == 4)) {
        return 7 - row;
    }
    return row;
}

bool CStartupConfigurationView::isPageShown(int32_t mode, int32_t page)
{
    // The range test comes first, so the shift stays within the bits in use. With mode 2 the bits
    // are 0x1A: page 0 tests bit 1 and is not shown, page 1 tests bit 2 and is.
    return page >= 0 && page < TAB_NUM && (rMode(mode).uiPages & (1u << page)) != 0;
}

int32_t CStartupConfigurationView::nFirstPage(int32_t mode) { return rMode(mode).nFirst; }

int32_t CStartupConfigurationView::nTabBarWidth(int32_t mode) { return rMode(mode).nBarWidth; }

// Each select reserves as many ids as it has choices, counted up from its page's base. On page 0
// the rows have 3, 3, 2, 2 and 2 choices, so they start at base + 0, 3, 6, 8 and 10. The answer 0
// means the row has no select, so no base may be 0.
uint32_t CStartupConfigurationView::uiSelectorOffset(int32_t page, int32_t row)
{
    const SRow* target = pcRow(page, row);
    if (target == nullptr || target->eControl != CONTROL_SELECT) {
        return 0;
    }
    uint32_t offset = kSelectIdBase[page];
    for (int32_t r = 0; r < row; ++r) {
        if (kPages[page][r].eControl == CONTROL_SELECT) {
            offset += static_cast<uint32_t>(kPages[page][r].nChoices);
        }
    }
    return offset;
}

// The reverse of uiSelectorOffset: an offset anywhere in a select's block finds its row. On page 0
// base + 7 falls into row 2, which holds base + 6 and base + 7. When nothing matches, page and row
// are left untouched.
bool CStartupConfigurationView::bFindSelector(uint32_t offset, int32_t* page, int32_t* row)
{
    for (int32_t p = 0; p < TAB_NUM; ++p) {
        for (int32_t r = 0; r < kRowCounts[p]; ++r) {
            const uint32_t first = uiSelectorOffset(p, r);
            if (first != 0 && offset >= first && offset < first + static_cast<uint32_t>(kPages[p][r].nChoices)) {
                *page = p;
                *row = r;
                return true;
            }
        }
    }
    return false;
}

uint32_t CStartupConfigurationView::uiRowHelp(int32_t mode, int32_t page, int32_t row)
{
    const SRow* target = pcRow(page, row);
    if (target == nullptr) {
        return 0;
    }
    // On page 0 this replaces the help of rows 1 to 4 and leaves that of the difficulty, 5202; on
    // page 1 it replaces that of death in battle, 5203.
    if (mode == CONFIG_MODE_SPARE_5) {
        for (const uint32_t replaced : kSpareHelpReplaced) {
            if (target->uiHelp == replaced) {
                return kSpareHelp;
            }
        }
    }
    return target->uiHelp;
}

// The one rule for whether a row may appear. Visibility, the first focus of a page and the
// captions painted for the slide all ask it. The widgets of a row that is not offered are still
// created as long as its page is shown, so they have to be hidden by this answer.
bool CStartupConfigurationView::isRowOffered(int32_t mode, int32_t page, int32_t row)
{
    if (pcRow(page, row) == nullptr || !isPageShown(mode, page)) {
        return false;
    }
    if (page == TAB_GAME2 && row == 3) {
        return mode == CONFIG_MODE_OPTION;
    }
    if (page == TAB_BATTLE && (mode == CONFIG_MODE_ONLINE || mode == CONFIG_MODE_SPARE_4)) {
        return row == 2 || row == 4;
    }
    return true;
}

// ======== creation ========

CStartupConfigurationView::~CStartupConfigurationView() { DropAll(); }

// The path is this view, the dialog's base view, the dialog. Null comes back when a link is
// missing or the second parent is not a dialog, and the callers go on without moving the focus
// frame.
CDialog* CStartupConfigurationView::pcGetDialog() const
{
    CView* parent = pcGetParentView();
    return parent != nullptr ? dynamic_cast<CDialog*>(parent->pcGetParentView()) : nullptr;
}

CFontSelectView* CStartupConfigurationView::pcGetSelect(int32_t page, int32_t row) const
{
    return pcRow(page, row) != nullptr ? m_apcSelect[page][row] : nullptr;
}

CParamView2* CStartupConfigurationView::pcGetCaption(int32_t page, int32_t row) const
{
    return pcRow(page, row) != nullptr ? m_apcCaption[page][row] : nullptr;
}

CView* CStartupConfigurationView::pcGetControl(int32_t page, int32_t row) const
{
    const SRow* target = pcRow(page, row);
    if (target == nullptr) {
        return nullptr;
    }
    switch (target->eControl) {
    // On the system page the volumes are rows 4 to 6, hence slots 0 to 2. The result can be null
    // for a valid row when its control was not created.
    case CONTROL_VOLUME: return m_apcVolume[row - 4];
    case CONTROL_SLIDER: return m_pcSlider;
    default: return m_apcSelect[page][row];
    }
}

void CStartupConfigurationView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                                       ovra::IMemoryAllocator* allocator)
{
    // Resolved and kept before anything is made, because the creation steps and DropAll both work
    // with m_pAllocator.
    m_pAllocator = pWidgetAllocator(allocator);
    CView::Create(id, priority, region, parent, m_pAllocator);
    CreateBackground();
    // Filled before the creation steps, which read these flags to skip the pages the mode does not
    // show.
    for (int32_t p = 0; p < TAB_NUM; ++p) {
        m_anPageShown[p] = isPageShown(m_nMode, p) ? 1 : 0;
    }
    CreateParam();
    CreateSprite();
    CreateStrButton();
    CreateGroupButton();
    CreateSlider();
    CreateTabScrollSprite();
    // Has to follow the steps that make the selects, volumes and slider: it links those controls
    // by pointer, and one made later would be missing from the pad's walk.
    CreateFocus();
    // A start tab of 0 means none was asked for, and the mode's first page is taken.
    // CreateGroupButton uses the same rule for the chosen tab, so the two have to be changed
    // together.
    m_nCurrentTab = m_nStartTab != 0 ? m_nStartTab : nFirstPage(m_nMode);
    UpdateSlider();
    UpdateVisible();
    for (int32_t p = 0; p < TAB_NUM; ++p) {
        m_apcPageFocus[p] = nullptr;
        // The first row offered that has a control takes the focus when its page is first entered.
        // In the online mode that is row 2 on the battle page, since rows 0 and 1 are not offered
        // there.
        for (int32_t r = 0; r < kRowCounts[p] && m_apcPageFocus[p] == nullptr; ++r) {
            if (isRowOffered(m_nMode, p, r)) {
                m_apcPageFocus[p] = pcGetControl(p, r);
            }
        }
    }
    if (m_apcPageFocus[m_nCurrentTab] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcPageFocus[m_nCurrentTab], 0);
    }
}

void CStartupConfigurationView::CreateBackground()
{
    m_pcBackground = newgame_parts::pcCreatePanel(*this, kPanelGroup, kPanelItem, kPanelParts, m_pAllocator);
}

void CStartupConfigurationView::CreateParam()
{
    // Counts captions and values together over all pages shown, which keeps their ids distinct.
    // The id of a given caption therefore depends on the mode, so a row cannot be worked out from
    // it.
    uint32_t n = 0;
    for (int32_t p = 0; p < TAB_NUM; ++p) {
        if (m_anPageShown[p] == 0) {
            continue;
        }
        for (int32_t r = 0; r < kRowCounts[p]; ++r) {
            CParamView2* row = pNewWidgetObject<CParamView2>(m_pAllocator);
            if (row == nullptr) {
                continue;
            }
            const CParamView2::SLayoutParamBase at{kRowX, nRowY(nScreenPos(p, r)), kCaptionWidth, kRowHeight};
            row->Create(uiGetId() + kRowIdOffset + n++, uiGetPriority() + kRowPriority, &at, &kCaptionLayout, this,
                        m_pAllocator, kFontSize);
            row->set_left(pszCaption(kPages[p][r]));
            AddView(row);
            m_apcCaption[p][r] = row;
        }
        // The system page has further views of the same kind for the numbers beside its volumes
        // and its slider. They start empty here and get their numbers from UpdateSlider.
        if (p != TAB_SYSTEM) {
            continue;
        }
        for (int32_t k = 0; k < kValueRowNum; ++k) {
            CParamView2* value = pNewWidgetObject<CParamView2>(m_pAllocator);
            if (value == nullptr) {
                continue;
            }
            const CParamView2::SLayoutParamBase at{kValueX, kValueY[k], kValueSize.x, kValueSize.y};
            value->Create(uiGetId() + kRowIdOffset + n++, uiGetPriority() + kRowPriority, &at, &kValueLayout, this,
                          m_pAllocator, kFontSize);
            value->set_left("");
            AddView(value);
            m_apcValue[k] = value;
        }
    }
}

void CStartupConfigurationView::CreateSprite()
{
    // The parts are needed while the frames are drawn into the sprites' own surfaces, and the
    // group is let go after the loop. Boxes are made for all the pages, including those the mode
    // does not show.
    LoadDialogParts(kInfoGroup, 1);
    for (int32_t p = 0; p < TAB_NUM; ++p) {
        const int32_t box = nInfoBox(p);
        const CREGION& frame = kInfoFrame[box];
        m_apcInfoFrame[p] = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(frame.x, frame.y),
                                                      CNPOINT(frame.width, frame.height),
                                                      uiGetPriority() + kControlPriority);
        if (m_apcInfoFrame[p] != nullptr) {
            CQuorSurface* surface = m_apcInfoFrame[p]->pGetOwnSurface();
            LayoutHelper::bCreateFromParts(DialogPart(kInfoParts[0]), DialogPart(kInfoParts[1]), surface,
                                           CREGION(0, 0, frame.width, frame.height), 1, m_pAllocator,
                                           static_cast<DRAW_TYPE>(1), 0);
        }
        const CREGION& text = kInfoText[box];
        CFontSprite* sprite = pNewWidgetObject<CFontSprite>(m_pAllocator);
        if (sprite != nullptr && !sprite->bInitialize(CNPOINT(text.x, text.y), uiGetPriority() + kTextPriority,
                                                      CNPOINT(text.width, text.height), this, m_pAllocator)) {
            DeleteWidgetObject(sprite, m_pAllocator);
        }
        m_apcInfoText[p] = sprite;
    }
    LoadDialogParts(kInfoGroup, 0);
    LoadDialogParts(kBorderGroup, 1);
    m_pcBorder = pNewWidgetObject<CImageSprite>(m_pAllocator);
    // The border is initialised without this view, so its region is not relative to the rows. It
    // starts hidden, and EventHandle shows it while the slider has the focus. A failed
    // initialisation takes the same way out as a failed allocation.
    if (m_pcBorder != nullptr &&
        m_pcBorder->bInitialize(CNPOINT(kBorderRegion.x, kBorderRegion.y), kBorderPriority,
                                CNPOINT(kBorderRegion.width, kBorderRegion.height), nullptr, nullptr, nullptr, nullptr,
                                0, 0, m_pAllocator, 0)) {
        CQuorSurface* surface = m_pcBorder->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(DialogPart(kBorderParts[0]), DialogPart(kBorderParts[1]), surface,
                                       CREGION(0, 0, kBorderRegion.width, kBorderRegion.height), 1, m_pAllocator,
                                       static_cast<DRAW_TYPE>(2), 0);
        m_pcBorder->SetVisible(0);
    } else {
        DeleteWidgetObject(m_pcBorder, m_pAllocator);
    }
    LoadDialogParts(kBorderGroup, 0);
}

void CStartupConfigurationView::CreateStrButton()
{
    // These groups stay loaded until the selects have been made and are released in the same
    // method; every load with 1 needs its counterpart with 0.
    LayoutHelper::LoadHanyouBtnParts(1);
    LayoutHelper::LoadSwitchBtnParts(1);
    LoadDialogParts(kSelectGroup, 1);
    const bool lifeSpanLocked = CConfigEditManager::isLifeSpanLocked();
    const bool historyEventLocked = CConfigEditManager::isHistoryEventLocked();
    for (int32_t p = 0; p < TAB_NUM; ++p) {
        if (m_anPageShown[p] == 0) {
            continue;
        }
        int32_t selectIndex = 0;
        for (int32_t r = 0; r < kRowCounts[p]; ++r) {
            const SRow& row = kPages[p][r];
            if (row.eControl != CONTROL_SELECT) {
                continue;
            }
            CFontSelectView* select = pNewWidgetObject<CFontSelectView>(m_pAllocator);
            if (select == nullptr) {
                continue;
            }
            const char* texts[CFontSelectView::kLineMax] = {};
            GetChoices(row, texts);
            // Selects on the system page take their heights from their own table, counted by
            // select and not by row: rows 1, 2 and 3 use entries 0, 1 and 2. On other pages the
            // place on the screen decides.
            const int32_t y = p == TAB_SYSTEM ? kSystemSelectY[selectIndex++] : nRowY(nScreenPos(p, r));
            const int32_t current = g_ConfigEditManager.nGet(row.eField);
            const bool wide = row.eField == CONFIG_FIELD_CONTROLLER;
            const CREGION region(kControlX, y, wide ? 800 : nSelectWidth(row.nChoices), kRowHeight);
            const uint32_t id = uiGetId() + uiSelectorOffset(p, r);
            // The controller names are given regions of 320 each within a control 800 wide. The
            // right arrow is measured from the control's right end: 800 - 30 puts it at 770.
            if (wide) {
                SFontSelectData data;
                data.rgView = region;
                data.ptLeftArrow = CNPOINT(10, 4);
                data.ptRightArrow = CNPOINT(region.width - 30, 4);
                data.nCount = row.nChoices;
                data.ppText = texts;
                data.pRegion = kControllerChoices;
                select->Create(id, uiGetPriority() + kControlPriority, data, this, m_pAllocator, current);
            } else {
                select->Create(id, uiGetPriority() + kControlPriority, region, texts, row.nChoices, this, m_pAllocator,
                               current);
            }
            select->SetCursorPos(current);
            AddView(select);
            m_apcSelect[p][r] = select;
            // The rules that fix a value.
            if (row.eField == CONFIG_FIELD_LIFE_SPAN && lifeSpanLocked) {
                select->SetDisablePosFlag(0, 1);
                select->SetDisablePosFlag(1, 1);
            } else if (row.eField == CONFIG_FIELD_HISTORY_EVENT && historyEventLocked) {
                select->SetDisablePosFlag(0, 1);
            } else if (row.eField == CONFIG_FIELD_BTL_OPE_MODE &&
                       (m_nMode == CONFIG_MODE_BATTLE || m_nMode == CONFIG_MODE_CAMPAIGN_BATTLE)) {
                // In the two battle modes the row can be read but not changed: with 1 current out
                // of three, 0 and 2 are disabled.
                for (int32_t i = 0; i < row.nChoices; ++i) {
                    if (i != current) {
                        select->SetDisablePosFlag(i, 1);
                    }
                }
            }
            // Gives the explanation picture a value before the player has pushed anything on this
            // row; later pushes update it in EventHandle.
            if (row.eField == CONFIG_FIELD_BTL_OPE_MODE) {
                m_nBtlOpeShown = current;
            }
        }
    }
    LoadDialogParts(kIconGroup, 1);
    // The right-hand icon has its place by mode, apart from the kModes table, so a new mode needs
    // both looked at. The default of 1004 is 10 past the end of a bar that starts at 4 and is 990
    // wide.
    const int32_t secondX = (m_nMode >= 1 && m_nMode <= 4) || m_nMode == CONFIG_MODE_BATTLE ? 608
                            : m_nMode == CONFIG_MODE_CAMPAIGN || m_nMode == CONFIG_MODE_CAMPAIGN_BATTLE ? 410
                                                                                                        : 1004;
    const int32_t iconX[2] = {-16, secondX};
    for (int32_t i = 0; i < 2; ++i) {
        CImageSprite* icon = pNewWidgetObject<CImageSprite>(m_pAllocator);
        if (icon != nullptr && !icon->bInitialize(CNPOINT(iconX[i], 10), uiGetPriority() + kControlPriority,
                                                  DialogPart(kIconParts[i]), this, 0, m_pAllocator)) {
            icon->Terminate();
            DeleteWidgetObject(icon, m_pAllocator);
        }
        m_apcIcon[i] = icon;
    }
    LoadDialogParts(kIconGroup, 0);
    LayoutHelper::LoadHanyouBtnParts(0);
    LayoutHelper::LoadSwitchBtnParts(0);
    LoadDialogParts(kSelectGroup, 0);
}

void CStartupConfigurationView::CreateGroupButton()
{
    LoadDialogParts(kTabGroup, 1);
    m_pcTabGroup = pNewWidgetObject<CGroupButton>(m_pAllocator);
    if (m_pcTabGroup != nullptr) {
        int32_t shown = 0;
        // The flags are 0 or 1, so their sum is the number of tabs the group will hold.
        for (const int32_t page : m_anPageShown) {
            shown += page;
        }
        m_pcTabGroup->Create(uiGetPriority() + kControlPriority, CREGION(4, 0, nTabBarWidth(m_nMode), kTabSize.y),
                             shown, GBMODE_RADIO, this, m_pAllocator);
        AddView(m_pcTabGroup);
    }
    int32_t x = 0;
    for (int32_t p = 0; p < TAB_NUM; ++p) {
        CQuorStrButton* tab = pNewWidgetObject<CQuorStrButton>(m_pAllocator);
        if (tab == nullptr) {
            continue;
        }
        // A tab the mode does not show is still created, but under this view and disabled.
        // nNeighbourTab skips it by that disabled state, and the offset of a tab's id stays equal
        // to its page number.
        const bool shown = m_anPageShown[p] != 0 && m_pcTabGroup != nullptr;
        tab->Create(uiGetId() + kTabIdOffset + static_cast<uint32_t>(p), uiGetPriority() + kControlPriority,
                    CREGION(shown ? x : 0, 0, kTabSize.x, kTabSize.y), shown ? static_cast<CField*>(m_pcTabGroup) : this,
                    m_pAllocator);
        LayoutHelper::SetButtonMultiParts(tab, DialogPart(kTabPart));
        tab->SetFontType(static_cast<EFontType>(2));
        tab->SetFontColor(static_cast<EFontColor>(37), static_cast<EFontColor>(38), static_cast<EFontColor>(38),
                          static_cast<EFontColor>(38), static_cast<EFontColor>(37), static_cast<EFontColor>(37));
        tab->SetPushSE(kTabSound);
        tab->SetString(kTabNames[p], &kTabText, static_cast<ETextLocate>(2));
        if (shown) {
            m_pcTabGroup->AddButton(tab);
            // The place moves on for tabs that are shown, so the bar has no gaps: with pages 1, 3
            // and 4 they stand at 0, 198 and 396.
            x += kTabStep;
        } else {
            tab->SetEnable(0);
            tab->SetVisible(0);
            AddView(tab);
        }
        m_apcTab[p] = tab;
    }
    const int32_t first = m_nStartTab != 0 ? m_nStartTab : nFirstPage(m_nMode);
    if (m_pcTabGroup != nullptr && m_apcTab[first] != nullptr) {
        m_pcTabGroup->SetSelect(m_apcTab[first], 0);
    }
    LoadDialogParts(kTabGroup, 0);
}

void CStartupConfigurationView::CreateSlider()
{
    // Without the system page the volumes and the slider stay null, and the methods that use them
    // test for that.
    if (m_anPageShown[TAB_SYSTEM] == 0) {
        return;
    }
    static constexpr CVolumeChangeView::ESoundKind kKinds[kVolumeNum] = {
        CVolumeChangeView::SOUND_MUSIC, CVolumeChangeView::SOUND_EFFECTS, CVolumeChangeView::SOUND_VOICES};
    // Index k means the same volume here, in kKinds, in kVolumeY and in rows 4 to 6 of the system
    // page; UpdateEditMGR writes back by that row order.
    static constexpr E_CONFIG_FIELD kFields[kVolumeNum] = {CONFIG_FIELD_BGM_VOLUME, CONFIG_FIELD_SE_VOLUME,
                                                           CONFIG_FIELD_VOICE_VOLUME};
    for (int32_t k = 0; k < kVolumeNum; ++k) {
        CVolumeChangeView* volume = pNewWidgetObject<CVolumeChangeView>(m_pAllocator);
        if (volume == nullptr) {
            continue;
        }
        volume->Create(uiGetId() + kVolumeIdOffset + kVolumeIdStep * static_cast<uint32_t>(k),
                       uiGetPriority() + kControlPriority, CREGION(kControlX, kVolumeY[k], kVolumeWidth, kRowHeight),
                       g_ConfigEditManager.nGet(kFields[k]), 0, 100, this, m_pAllocator);
        volume->m_uiSoundKind = kKinds[k];
        // Created hidden and disabled; UpdateVisible turns them on when the system page is the
        // current one.
        volume->SetVisible(0);
        volume->SetEnable(0);
        AddView(volume);
        m_apcVolume[k] = volume;
    }
    m_pcSlider = pNewWidgetObject<CSliderView>(m_pAllocator);
    if (m_pcSlider != nullptr) {
        m_pcSlider->Create(uiGetId() + kSliderIdOffset, uiGetPriority() + kControlPriority, kSliderRegion, this,
                           m_pAllocator);
        m_pcSlider->SetVisible(0);
        m_pcSlider->SetEnable(0);
        // Starts from the value at opening, the same one a cancel puts back.
        m_pcSlider->SetValue(static_cast<uint32_t>(g_ConfigEditManager.nGet(CONFIG_FIELD_OUTPUT_RATIO_AT_OPEN)),
                             kRatioMin, kRatioMax);
        AddView(m_pcSlider);
    }
}

void CStartupConfigurationView::CreateTabScrollSprite()
{
    m_pcSlideSurface = CQuorSurface::pNewFromAllocator(m_pAllocator);
    if (m_pcSlideSurface == nullptr) {
        return;
    }
    // Two pages side by side: the slide paints the page left and the page entered into it once,
    // then moves a window one page wide across. If the surface cannot be had the pointer goes back
    // to null, which Update takes as the sign to change pages at once.
    if (!m_pcSlideSurface->bCreateEmptyImage(kPageWidth * 2, kPageHeight, m_pAllocator,
                                             ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        m_pcSlideSurface->Clear();
        m_pcSlideSurface = nullptr;
        return;
    }
    m_pcSlideSprite = pNewWidgetObject<CQuorSprite>(m_pAllocator);
    if (m_pcSlideSprite != nullptr) {
        // The sprite starts 36 below the top of the view. The captions are painted with an offset
        // of -36 for this reason, so the two numbers belong together.
        m_pcSlideSprite->Initialize(uiGetPriority() + kTextPriority, CREGION(0, 36, kPageWidth, kPageHeight), this,
                                    static_cast<DRAW_TYPE>(2));
        m_pcSlideSprite->SetSurface(m_pcSlideSurface);
        m_pcSlideSprite->SetSrcRegion(CREGION(0, 0, kPageWidth, kPageHeight));
        m_pcSlideSprite->SetVisible(0);
    }
}

void CStartupConfigurationView::CreateFocus()
{
    CDialog* dialog = pcGetDialog();
    for (int32_t p = 0; p < TAB_NUM; ++p) {
        if (m_anPageShown[p] == 0) {
            continue;
        }
        const int32_t count = kRowCounts[p];
        // The controls in screen order: the order the pad walks them.
        CView* order[kRowMax] = {};
        for (int32_t r = 0; r < count; ++r) {
            const int32_t position = p == TAB_SYSTEM ? r : nScreenPos(p, r);
            order[position] = pcGetControl(p, r);
            // The dialog is given the address of this frame, so it is kept in a member and not in
            // a local variable.
            LayoutHelper::SLayout& frame = m_aFocusFrame[p][r];
            const int32_t y = p == TAB_SYSTEM ? (r == 0                 ? kSliderRegion.y
                                                 : r <= 3               ? kSystemSelectY[r - 1]
                                                                        : kVolumeY[r - 4])
                                              : nRowY(position);
            // The frame is 44 high around a control of 36, so it begins 4 above it: a control at
            // 55 has its frame at 51.
            frame = LayoutHelper::SLayout{kFocusX, y - 4, kFocusSize.x + (position == 4 ? 1 : 0), kFocusSize.y};
            if (dialog != nullptr && pcGetControl(p, r) != nullptr) {
                dialog->AddFocusList(pcGetControl(p, r), &frame);
            }
        }
        // Mode 2 walks page 1 in screen order with "編集反映" fifth; other modes pass it over and
        // wrap after "ゲーム中編集".
        const int32_t walk = p == TAB_GAME2 && m_nMode != CONFIG_MODE_OPTION ? count - 1 : count;
        for (int32_t i = 0; i < walk; ++i) {
            if (order[i] == nullptr) {
                continue;
            }
            // The walk is a ring. With five controls, 0 has (0 + 5 - 1) % 5 = 4 above it and 4 has
            // (4 + 1) % 5 = 0 below it. The two flags after the links mark the first and the last
            // control, where the walk wraps.
            CView* up = order[(i + walk - 1) % walk];
            CView* down = order[(i + 1) % walk];
            AddPadInfo(order[i], up, down, nullptr, nullptr, i == 0 ? 1 : 0, i == walk - 1 ? 1 : 0, 0, 0, 0);
        }
    }
}

// ======== destruction ========

void CStartupConfigurationView::DropAll()
{
    // The sprite goes before the surface it was given, so it is not left pointing at one that has
    // been cleared.
    if (m_pcSlideSprite != nullptr) {
        m_pcSlideSprite->Terminate();
        DeleteWidgetObject(m_pcSlideSprite, m_pAllocator);
    }
    if (m_pcSlideSurface != nullptr) {
        m_pcSlideSurface->Clear();
        m_pcSlideSurface = nullptr;
    }
    DropView(m_pcSlider, m_pAllocator);
    for (CVolumeChangeView*& volume : m_apcVolume) {
        DropView(volume, m_pAllocator);
    }
    // The tabs go before the group, which is the parent of those that are shown; DropView asks
    // each tab for its parent.
    for (CQuorStrButton*& tab : m_apcTab) {
        DropView(tab, m_pAllocator);
    }
    DropView(m_pcTabGroup, m_pAllocator);
    for (auto& page : m_apcSelect) {
        for (CFontSelectView*& select : page) {
            DropView(select, m_pAllocator);
        }
    }
    for (int32_t p = 0; p < TAB_NUM; ++p) {
        newgame_parts::Drop(m_apcInfoText[p], m_pAllocator);
        newgame_parts::Drop(m_apcInfoFrame[p], m_pAllocator);
    }
    newgame_parts::Drop(m_pcBorder, m_pAllocator);
    for (CImageSprite*& icon : m_apcIcon) {
        newgame_parts::Drop(icon, m_pAllocator);
    }
    for (auto& page : m_apcCaption) {
        for (CParamView2*& row : page) {
            DropView(row, m_pAllocator);
        }
    }
    for (CParamView2*& value : m_apcValue) {
        DropView(value, m_pAllocator);
    }
    AllDeletePadNode();
    DestroyBaseSprite();
    if (m_pcBackground != nullptr) {
        m_pcBackground->Clear();
        m_pcBackground = nullptr;
    }
}

void CStartupConfigurationView::Destroy()
{
    // The children are dropped first, while this view can still be asked to detach them.
    DropAll();
    CView::Destroy();
}

// ======== visibility ========

void CStartupConfigurationView::UpdateVisible()
{
    // A hidden view is left alone, so rows cannot surface while another dialog covers it.
    // SetVisible calls this again once the view is visible.
    if (!isVisible()) {
        return;
    }
    for (int32_t p = 0; p < TAB_NUM; ++p) {
        const int32_t current = p == m_nCurrentTab ? 1 : 0;
        for (int32_t r = 0; r < kRowCounts[p]; ++r) {
            // A row needs both its page current and the mode's consent. Selects are switched off
            // as well as hidden, so a row on another page does not take input.
            const int32_t on = current != 0 && isRowOffered(m_nMode, p, r) ? 1 : 0;
            Show(m_apcCaption[p][r], on);
            ShowEnable(m_apcSelect[p][r], on);
        }
        Show(m_apcInfoText[p], current);
        Show(m_apcInfoFrame[p], current);
    }
    const int32_t system = m_nCurrentTab == TAB_SYSTEM ? 1 : 0;
    for (CVolumeChangeView* volume : m_apcVolume) {
        ShowEnable(volume, system);
    }
    for (CParamView2* value : m_apcValue) {
        Show(value, system);
    }
    ShowEnable(m_pcSlider, system);
    // The border belongs to the slider's focus and not to its page; a focus event brings it back.
    Show(m_pcBorder, 0);
    CheckHide();
}

// The rows a mode does not offer stay hidden whatever showed them.
void CStartupConfigurationView::CheckHide()
{
    for (int32_t p = 0; p < TAB_NUM; ++p) {
        for (int32_t r = 0; r < kRowCounts[p]; ++r) {
            if (!isRowOffered(m_nMode, p, r)) {
                Show(m_apcCaption[p][r], 0);
                ShowEnable(m_apcSelect[p][r], 0);
            }
        }
    }
}

void CStartupConfigurationView::SetVisible(int32_t visible)
{
    for (CVolumeChangeView* volume : m_apcVolume) {
        if (volume != nullptr) {
            volume->SetEnable(visible);
        }
    }
    if (m_pcSlider != nullptr) {
        m_pcSlider->SetEnable(visible);
    }
    if (m_pcTabGroup != nullptr) {
        m_pcTabGroup->SetEnable(visible);
    }
    for (auto& page : m_apcSelect) {
        for (CFontSelectView* select : page) {
            Show(select, visible);
        }
    }
    for (int32_t p = 0; p < TAB_NUM; ++p) {
        Show(m_apcInfoText[p], visible);
        Show(m_apcInfoFrame[p], visible);
    }
    Show(m_pcBorder, visible);
    CheckHide();
    // The order matters: UpdateVisible returns at once on a hidden view, so the view's own state
    // has to be set before it. On showing, the lines above turn on the parts of several pages, and
    // UpdateVisible then cuts them down to the current one and hides the border again.
    CView::SetVisible(visible);
    UpdateVisible();
}

bool CStartupConfigurationView::bAddToManager()
{
    // These sprites are handed to the manager one by one, ahead of the base's own step; null
    // entries are skipped.
    for (int32_t p = 0; p < TAB_NUM; ++p) {
        for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_apcInfoFrame[p]),
                                    static_cast<CQuorSprite*>(m_apcInfoText[p])}) {
            if (sprite != nullptr) {
                sprite->bAddToManager();
            }
        }
    }
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcBorder), static_cast<CQuorSprite*>(m_apcIcon[0]),
                                static_cast<CQuorSprite*>(m_apcIcon[1]), m_pcSlideSprite}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

// ======== values ========

void CStartupConfigurationView::UpdateSlider(int32_t /*unused*/)
{
    for (int32_t k = 0; k < kVolumeNum; ++k) {
        if (m_apcValue[k] != nullptr && m_apcVolume[k] != nullptr) {
            m_apcValue[k]->set_right(m_apcVolume[k]->nGetValue());
        }
    }
    // Value 3 is the picture size, beside the slider; 0 to 2 are the volumes above.
    if (m_apcValue[3] != nullptr && m_pcSlider != nullptr) {
        m_apcValue[3]->set_right(static_cast<int32_t>(m_pcSlider->dwGetValue()));
    }
}

// Reads the controls into the working copy, without committing it: the dialog calls the manager's
// Update afterwards. A page the mode does not show has no selects, so its fields keep what Init
// gave them.
void CStartupConfigurationView::UpdateEditMGR()
{
    for (int32_t p = 0; p < TAB_NUM; ++p) {
        for (int32_t r = 0; r < kRowCounts[p]; ++r) {
            const CFontSelectView* select = m_apcSelect[p][r];
            if (select == nullptr) {
                continue;
            }
            const int32_t value = select->nGetValue(select->m_nCurrent);
            // A negative value is not stored, and the field keeps the value it had.
            if (value >= 0) {
                g_ConfigEditManager.Set(kPages[p][r].eField, value);
            }
        }
    }
    for (int32_t k = 0; k < kVolumeNum; ++k) {
        if (m_apcVolume[k] != nullptr) {
            g_ConfigEditManager.Set(kPages[TAB_SYSTEM][4 + k].eField, m_apcVolume[k]->nGetValue());
        }
    }
    // Read from the window system and not from the slider: EventHandle applies each push of the
    // slider there, and the value is also right in modes that have no slider. The game object
    // receives it here, ahead of the manager's commit.
    const int32_t ratio = g_WindowSystem.nGetOutputRatio();
    g_ConfigEditManager.Set(CONFIG_FIELD_OUTPUT_RATIO, ratio);
    pGetGame()->SetOutputRatio(ratio);
}

// ======== help ========

bool CStartupConfigurationView::bRowOfOffset(uint32_t offset, int32_t* page, int32_t* row) const
{
    if (bFindSelector(offset, page, row)) {
        return true;
    }
    if (offset >= kVolumeIdOffset && offset < kSliderIdOffset + kVolumeIdStep) {
        // Each volume owns a block of kVolumeIdStep ids. Offsets in the blocks 0, 1 and 2 give
        // rows 4, 5 and 6, and what lies beyond them up to the end of the slider's block gives row
        // 0, the slider. This relies on the slider's ids coming after the volumes'.
        const int32_t k = static_cast<int32_t>((offset - kVolumeIdOffset) / kVolumeIdStep);
        *page = TAB_SYSTEM;
        *row = k < kVolumeNum ? 4 + k : 0;
        return true;
    }
    return false;
}

bool CStartupConfigurationView::bRowAtPoint(const CNPOINT& point, int32_t* page, int32_t* row) const
{
    const int32_t p = m_nCurrentTab;
    // On the first four pages the caption alone counts as the row. The system page also takes the
    // volumes and their numbers, while its slider and selects are found by their captions. Hidden
    // captions are passed over, so a row the mode does not offer gives no help.
    for (int32_t r = 0; r < nRowCount(p); ++r) {
        const CParamView2* caption = m_apcCaption[p][r];
        if (caption != nullptr && caption->isVisible() && caption->isInViewAbs(point)) {
            *page = p;
            *row = r;
            return true;
        }
    }
    if (p != TAB_SYSTEM) {
        return false;
    }
    for (int32_t k = 0; k < kVolumeNum; ++k) {
        for (const CView* item : {static_cast<const CView*>(m_apcVolume[k]), static_cast<const CView*>(m_apcValue[k])}) {
            if (item != nullptr && item->isVisible() && item->isInViewAbs(point)) {
                *page = p;
                *row = 4 + k;
                return true;
            }
        }
    }
    return false;
}

void CStartupConfigurationView::UpdateInfo(uint32_t offset, CNPOINT point)
{
    int32_t page = -1;
    int32_t row = -1;
    // An offset of 0 means no control is meant and the point decides; otherwise the point is
    // ignored.
    const bool found = offset != 0 ? bRowOfOffset(offset, &page, &row) : bRowAtPoint(point, &page, &row);
    if (!found || (offset == 0 && page != m_nCurrentTab)) {
        for (CFontSprite* text : m_apcInfoText) {
            if (text != nullptr) {
                LayoutHelper::STextSpriteInfo info{"", static_cast<ETextLocate>(0), static_cast<EFontColor>(0), 0};
                LayoutHelper::SetTextSpriteInfo(text, info, static_cast<EFontType>(0));
            }
        }
        // Forgetting the last help makes the next row write its text even if it is the same one as
        // before.
        m_nHelp = -1;
        return;
    }
    const int32_t help = static_cast<int32_t>(uiRowHelp(m_nMode, page, row));
    // Pointer moves arrive in numbers, and a move within one row would otherwise set the same text
    // again each time.
    if (help == m_nHelp) {
        return;
    }
    if (m_apcInfoText[page] != nullptr) {
        LayoutHelper::STextSpriteInfo info{CreateMessage(CMsgArgs(static_cast<uint32_t>(help))),
                                           static_cast<ETextLocate>(0), static_cast<EFontColor>(0), 0};
        LayoutHelper::SetTextSpriteInfo(m_apcInfoText[page], info, static_cast<EFontType>(0));
    }
    m_nHelp = help;
}

// ======== events ========

void CStartupConfigurationView::EventHandle(SEventRecord& record)
{
    // The subtraction is unsigned. An id below the view's own wraps round to a very large offset,
    // for example 99 - 100 gives 4294967295, which the bounded ranges below do not match.
    const uint32_t offset = record.uiId - uiGetId();
    int32_t page = -1;
    int32_t row = -1;
    // The search has to succeed before the table is read, since page and row are still -1
    // otherwise.
    const bool isBtlOpe = bFindSelector(offset, &page, &row) && kPages[page][row].eField == CONFIG_FIELD_BTL_OPE_MODE;
    switch (record.nType) {
    case SEventRecord::kTypePush:
        if (offset >= kTabIdOffset && offset < kTabIdOffset + TAB_NUM) {
            EnterTab(static_cast<int32_t>(offset - kTabIdOffset));
            break;
        }
        if (offset == kSliderIdOffset && m_pcSlider != nullptr) {
            // The picture changes size while the slider is being worked. A cancel puts it back
            // from the value kept at opening, so this needs no undo here.
            g_WindowSystem.SetOutputRatio(static_cast<int32_t>(m_pcSlider->dwGetValue()));
        }
        if (offset >= kVolumeIdOffset && offset <= kSliderIdOffset) {
            UpdateSlider();
        }
        if (isBtlOpe && m_apcSelect[page][row] != nullptr) {
            // Keeps the highlighted choice for the explanation picture; the working copy is not
            // touched until decide.
            m_nBtlOpeShown = m_apcSelect[page][row]->nGetValue(m_apcSelect[page][row]->m_nCurrent);
        }
        break;
    case SEventRecord::kTypeFocus:
        UpdateInfo(offset, CNPOINT(0, 0));
        // The pad's walk between the rows is this view's (its pad links), so the dialog's own pad
        // handlers see no change of focus: its frame is moved on to the control here.
        if (CDialog* dialog = pcGetDialog(); dialog != nullptr) {
            dialog->UpdateFocus(g_WindowSystem.pGetFocusView(), 0);
        }
        if (offset == kSliderIdOffset) {
            Show(m_pcBorder, 1);
        }
        // The flag is raised when the focus enters or leaves the battle-operation row, not on each
        // move between other rows. The dialog reads it and redraws the key guide.
        if (isBtlOpe != (m_nBtlOpeFocus != 0)) {
            m_nBtlOpeFocus = isBtlOpe ? 1 : 0;
            m_nKeyGuideChanged = 1;
        }
        break;
    case SEventRecord::kTypeKillFocus:
        // Offset 0 with the point 0,0 is the way to ask for no row, which empties the help.
        UpdateInfo(0, CNPOINT(0, 0));
        if (offset == kSliderIdOffset) {
            Show(m_pcBorder, 0);
        }
        break;
    case SEventRecord::kTypeMouseMove:
        UpdateInfo(0, CNPOINT(record.rgRegion.x, record.rgRegion.y));
        break;
    default:
        break;
    }
}

// ======== pages ========

void CStartupConfigurationView::EnterTab(int32_t page)
{
    // Choosing the current page again returns here, so it starts no slide and does not take the
    // focus away.
    if (page == m_nCurrentTab || page < 0 || page >= TAB_NUM) {
        return;
    }
    m_nPrevTab = m_nCurrentTab;
    m_nCurrentTab = page;
    m_fSlide = kSlideSeconds;
    // One flag for each end of the slide. Update clears them as it runs SwitchScroll, so the page
    // is taken down once and put up once however many frames lie between.
    m_nSlideStart = 1;
    m_nSlideEnd = 1;
    // A tab a touch pressed holds the focus: it gives it up as a view losing the focus, so that it
    // reads plain beside the chosen tab and beside the page's control the slide's end focuses.
    touch_press::HandOnGroupFocus(m_apcTab, nullptr);
    g_WindowSystem.SetFocusView(nullptr, 1);
    // Switched off for the length of the slide; SwitchScroll turns it on again at the end. A way
    // out of the slide that missed that step would leave the view without this flag.
    SetViewFlag(kFlagPassEvent, false);
}

void CStartupConfigurationView::OffsetTab(int32_t page)
{
    CQuorStrButton* tab = pcGetTab(page);
    if (tab == nullptr || !tab->isEnable()) {
        return;
    }
    // Has to come before EnterTab, which changes the current page and drops the focus. The control
    // kept here gets the focus back when the player returns to the page. A tab pushed directly
    // goes to EnterTab and leaves the kept control as it was.
    m_apcPageFocus[m_nCurrentTab] = g_WindowSystem.pGetFocusView();
    EnterTab(page);
    // The shoulder buttons do not press the tab itself, so its look, the look of the tab before
    // it, the group's choice and the sound are all brought about by hand here.
    tab->SetToggle(true);
    tab->DrawView();
    if (m_pcTabGroup != nullptr) {
        if (CButton* before = m_pcTabGroup->pcGetSelected(); before != nullptr && before != tab) {
            before->SetNormal();
            before->DrawView();
        }
        m_pcTabGroup->SetSelect(tab, 0);
    }
    PlayDialogSE(kTabSound);
}

int32_t CStartupConfigurationView::nNeighbourTab(int32_t direction, bool* wrapped) const
{
    *wrapped = false;
    int32_t page = m_nCurrentTab;
    // At most four steps, which visits each of the other tabs once and cannot come back to the
    // current one. With pages 1, 3 and 4 shown, going right from 4 wraps to 0, finds it disabled
    // and answers 1 with wrapped set.
    for (int32_t step = 0; step < TAB_NUM - 1; ++step) {
        page += direction;
        if (page < 0 || page >= TAB_NUM) {
            page = (page + TAB_NUM) % TAB_NUM;
            *wrapped = true;
        }
        if (m_apcTab[page] != nullptr && m_apcTab[page]->isEnable()) {
            return page;
        }
    }
    return -1;
}

int32_t CStartupConfigurationView::nShoulder(int32_t direction, uint32_t repeatBit, EVENT_DATA* event)
{
    if (isSliding()) {
        return 0;
    }
    bool wrapped = false;
    const int32_t page = nNeighbourTab(direction, &wrapped);
    // Holding the button runs to the last tab and stops there; going round the end takes a new
    // press.
    if (page < 0 || (wrapped && g_WindowSystem.isButtonRepeating(event, repeatBit))) {
        return 0;
    }
    OffsetTab(page);
    return 0;
}

int32_t CStartupConfigurationView::on_l1_rdown(EVENT_DATA* event) { return nShoulder(-1, 0x400, event); }

int32_t CStartupConfigurationView::on_r1_rdown(EVENT_DATA* event) { return nShoulder(1, 0x800, event); }

// ======== the slide ========

void CStartupConfigurationView::SwitchScroll()
{
    CDialog* dialog = pcGetDialog();
    // Runs once at each end of the slide and tells them apart by the time left: with time left it
    // hides the page and paints the picture, at zero it puts up the new page.
    if (m_fSlide > 0.0f) {
        if (m_pcSlideSurface != nullptr) {
            m_pcSlideSurface->DrawFillClear(0);
        }
        Show(m_pcSlideSprite, 1);
        // The page with the lower number takes the left half whichever way the slide goes: from 3
        // to 1, page 1 is painted at 0 and page 3 at kPageWidth. Update turns the direction by
        // moving the window the other way.
        const int32_t lower = m_nCurrentTab < m_nPrevTab ? m_nCurrentTab : m_nPrevTab;
        const int32_t higher = m_nCurrentTab < m_nPrevTab ? m_nPrevTab : m_nCurrentTab;
        for (int32_t p = 0; p < TAB_NUM; ++p) {
            for (int32_t r = 0; r < kRowCounts[p]; ++r) {
                CParamView2* caption = m_apcCaption[p][r];
                Show(caption, 0);
                Show(m_apcSelect[p][r], 0);
                // Captions are what travels in the slide; the selects, sliders, numbers and help
                // boxes are hidden until it ends.
                if (caption == nullptr || m_pcSlideSurface == nullptr || (p != lower && p != higher) ||
                    !isRowOffered(m_nMode, p, r)) {
                    continue;
                }
                // The rows stand in the surface as they stand in the view, less the slide sprite's top.
                caption->Render(m_pcSlideSurface, CNPOINT(p == lower ? 0 : kPageWidth, -36), static_cast<DRAW_TYPE>(2));
            }
        }
        for (CVolumeChangeView* volume : m_apcVolume) {
            Show(volume, 0);
        }
        for (CParamView2* value : m_apcValue) {
            Show(value, 0);
        }
        Show(m_pcSlider, 0);
        for (int32_t p = 0; p < TAB_NUM; ++p) {
            Show(m_apcInfoText[p], 0);
            Show(m_apcInfoFrame[p], 0);
        }
        Show(m_pcBorder, 0);
        if (dialog != nullptr) {
            // Takes the dialog's focus frame off for the slide, as the control it surrounded is
            // hidden.
            dialog->UpdateFocus(static_cast<CView*>(nullptr), 1);
        }
        CheckHide();
        return;
    }
    Show(m_pcSlideSprite, 0);
    // The page's controls are made visible and enabled before one of them is given the focus.
    UpdateVisible();
    CView* focus = m_apcPageFocus[m_nCurrentTab];
    if (focus != nullptr) {
        g_WindowSystem.SetFocusView(focus, 0);
    }
    if (dialog != nullptr) {
        dialog->UpdateFocus(focus, 1);
    }
    SetViewFlag(kFlagPassEvent, true);
    if (m_nKeyGuideChanged != 0 && focus != nullptr) {
        g_WindowSystem.SetFocusView(focus, 0);
    }
    CheckHide();
}

void CStartupConfigurationView::Update(float seconds)
{
    if (m_pcSlideSurface != nullptr && m_pcSlideSprite != nullptr) {
        if (m_fSlide > 0.0f) {
            // Held at zero, which is the value that marks the slide as over.
            m_fSlide = m_fSlide > seconds ? m_fSlide - seconds : 0.0f;
        }
        if (m_fSlide > 0.0f) {
            if (m_nSlideStart != 0) {
                m_nSlideStart = 0;
                SwitchScroll();
            }
            // The window's place as a share of a page. Going to a higher page it runs from 0 to 1,
            // going to a lower one from 1 to 0. With a quarter of the time gone it is 0.25 upwards
            // and 0.75 downwards.
            const float share = m_nCurrentTab < m_nPrevTab ? m_fSlide / kSlideSeconds
                                                           : (kSlideSeconds - m_fSlide) / kSlideSeconds;
            m_pcSlideSprite->SetSrcRegion(
                CREGION(static_cast<int32_t>(static_cast<float>(kPageWidth) * share), 0, kPageWidth, kPageHeight));
        } else {
            if (m_nSlideEnd != 0) {
                m_nSlideEnd = 0;
                // A frame as long as the whole slide comes straight here with the start still
                // pending. Clearing it too skips the painting, and the new page is simply put up.
                m_nSlideStart = 0;
                SwitchScroll();
            }
            m_pcSlideSprite->SetSrcRegion(CREGION(0, 0, kPageWidth, kPageHeight));
        }
    } else if (m_fSlide > 0.0f || m_nSlideEnd != 0) {
        // Without the slide's picture the page changes at once.
        m_fSlide = 0.0f;
        // The time has to be zero before SwitchScroll, which would otherwise take the branch for
        // the start and hide the page.
        m_nSlideStart = 0;
        m_nSlideEnd = 0;
        SwitchScroll();
    }
    CView::Update(seconds);
}
