// The battle set-up editor's dialog, its stage slider and its entry.
#include "edit/mode/edit_battle.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "edit/creation/edit_view_parts.h"
#include "edit/mode/edit_working_copy.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "params/param_force.h"
#include "params/param_heika.h"
#include "params/param_hisaku.h"
#include "params/param_person.h"
#include "platform/kernel/os_time.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/sort_func.h"
#include "shell/game_system.h"
#include "shell/work_allocator.h"
#include "startup/newgame/newgame_view_parts.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/slider_view.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/widget_alloc.h"

namespace edit_battle_dialog {

using SLayout = CParamView2::SLayoutParam;

// Entry r is the caption of row r in Open and pairs with regions[r] there, so the two arrays must
// keep the same order. The texts are written as byte escapes, which makes them independent of this
// file's own encoding. A plain hex digit typed straight after an escape would be read as part of
// it.
constexpr const char* kRowCaptions[CEditBattleDialog::kRowNum] = {
    "\x90\x4e\x8d\x55\x8e\xe5\x8c\x52",  // 侵攻主軍
    "\x90\x4e\x8d\x55\x89\x87\x8c\x52",  // 侵攻援軍
    "\x8c\x7d\x8c\x82\x8e\xe5\x8c\x52",  // 迎撃主軍
    "\x8c\x7d\x8c\x82\x89\x87\x8c\x52",  // 迎撃援軍
    "\x91\xb4\x91\xbc\x90\xdd\x92\xe8",  // 其他設定
};
constexpr const char* kDiceGuide = "\x87\x67\xe6\xce\x8e\x71";    // (key) 賽子
constexpr const char* kDecideGuide = "\x87\x6a\x8c\x88\x92\xe8";  // (key) 決定
constexpr const char* kForce = "\x90\xa8\x97\xcd";                 // 勢力
constexpr const char* kHisaku = "\x94\xe9\x8d\xf4";                // 秘策
constexpr const char* kYobihei = "\x97\x5c\x94\xf5\x95\xba";       // 予備兵
constexpr const char* kPerson = "\x95\x90\x8f\xab";                // 武将
constexpr const char* kSoldier = "\x95\xba\x97\xcd";               // 兵力
constexpr const char* kHeika = "\x95\xba\x89\xc8";                 // 兵科
constexpr const char* kStrategist = "\x8e\x51\x8c\x52";            // 参軍
constexpr const char* kForeignOn = "\x93\xa2\x94\xb0\x90\xed";     // 討伐戦
constexpr const char* kForeignOff = "\x94\xf1\x93\xa2\x94\xb0";    // 非討伐
// Stands on the button only from its creation until the first UpdateOther, which replaces it with
// one of the two state texts above. kCityTechInit works the same way.
constexpr const char* kForeignInit = "\x88\xd9\x96\xaf\x91\xb0";   // 異民族
constexpr const char* kCityTechOn = "\x93\x73\x8b\x5a\x97\x4c\x8c\xf8";    // 都技有効
constexpr const char* kCityTechOff = "\x93\x73\x8b\x5a\x96\xb3\x8c\xf8";   // 都技無効
constexpr const char* kCityTechInit = "\x93\x73\x8e\x73\x8b\x5a\x8f\x70";  // 都市技術
constexpr const char* kStageTitle = "\x83\x58\x83\x65\x81\x5b\x83\x57\x91\x49\x91\xf0";  // ステージ選択
// The refusals of a decide: "主軍の武将がいません" (a main army without its first officer) and
// "地方のない勢力です" (a main army's force holds no district).
constexpr const char* kNoCommander = "\x8e\xe5\x8c\x52\x82\xcc\x95\x90\x8f\xab\x82\xaa\x82\xa2\x82\xdc\x82\xb9\x82\xf1";
constexpr const char* kNoDistrict = "\x92\x6e\x95\xfb\x82\xcc\x82\xc8\x82\xa2\x90\xa8\x97\xcd\x82\xc5\x82\xb7";

constexpr auto kKindForce = static_cast<EDataKind>(43);
// The force and officer catalogues' sets of the editor's choices.
constexpr int32_t kForceTabSet = 3;
constexpr int32_t kPersonTabSet = 1;
constexpr auto kKindHeika = static_cast<EDataKind>(52);
constexpr auto kKindHisaku = static_cast<EDataKind>(58);
constexpr auto kKindPerson = static_cast<EDataKind>(78);
constexpr auto kCancelMode = static_cast<ECancel>(1);
constexpr int32_t kForceSortColumn = 46;
constexpr int32_t kPersonSortColumn = 1;
// Serves as the bound for officer numbers (0 to 1499) and as the row capacity in eChoosePerson, so
// raising it also raises the size of that allocation.
constexpr uint32_t kPersonRows = 1500;
constexpr int32_t kHisakuNum = 60;
// The slider cannot give fewer than 1000 men. A slot goes back to having no troops when its unit
// is cleared, not through the slider.
constexpr int32_t kSoldierMin = 1000;
constexpr int32_t kSoldierMax = 30'000;
constexpr int32_t kYobiheiSliderMax = 10'000'000;
constexpr uint32_t kButtonPart = 303;
// The strategist list's tab: the officer catalogue's second related tab.
constexpr int32_t kStrategistTab = 1;
// The buttons' grid, also pad movement's (named apart from the frame buttons' height of the dialog,
// which would hide it inside its member functions).
constexpr int32_t kGridButtonHeight = 32;
// One pixel more than the button height, which leaves a one pixel gap between unit lines.
constexpr int32_t kButtonStep = 33;
constexpr int32_t kRowHeight = 28;

uint32_t uiSystemNow() { return uiOSGetTimeMs32(); }

// A main army's (or its reinforcement's) unit slot of a side's unit number.
int32_t nArmyOf(int32_t side, int32_t unit) { return side * 2 + (unit < edit_battle::kSlotNum ? 0 : 1); }
// Turns a side's unit number into a slot inside its army. With six main slots, unit 7 of side 1 is
// army 3 (nArmyOf) and slot 1 here; unit 5 stays slot 5 of army 2.
int32_t nSlotOf(int32_t unit) { return unit < edit_battle::kSlotNum ? unit : unit - edit_battle::kSlotNum; }

// Falls back to none for an unset officer (-1), for a number outside the table and for a record
// that pcValid rejects. The range is tested before the lookup, so the element never sees such a
// number.
const char* strPersonName(int32_t n, const char* none)
{
    const CPerson* p = n >= 0 && n < static_cast<int32_t>(kPersonRows)
                           ? pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)))
                           : nullptr;
    return p != nullptr ? p->strGetFullName() : none;
}

}  // namespace edit_battle_dialog

// One clock for all dialogs, as it is static. It starts on the system clock and SetNow replaces
// null by it, so the pointer handed to the dice code is never null.
edit_battle::PFN_NOW CEditBattleDialog::s_pfnNow = &edit_battle_dialog::uiSystemNow;

void CEditBattleDialog::SetNow(edit_battle::PFN_NOW now)
{
    s_pfnNow = now != nullptr ? now : &edit_battle_dialog::uiSystemNow;
}

// ======== the stage slider ========

CStageSelectDialog::~CStageSelectDialog() { DeleteParam(); }

// The row is dropped while the dialog is still registered, before the base takes it out. The
// destructor calls DeleteParam as well, so that method has to bear being run twice.
bool CStageSelectDialog::bRemoveFromManager()
{
    DeleteParam();
    return CSliderDialog::bRemoveFromManager();
}

void CStageSelectDialog::Open()
{
    CSliderDialog::Open();
    UpdateAll();
}

void CStageSelectDialog::Close() { CSliderDialog::Close(); }

// The stage name follows the live slider once there is one; before that it comes from the start
// value the caller put in m_dwValue. The name is refreshed even without a row, so pszGetStageName
// does not depend on the widget.
void CStageSelectDialog::UpdateAll()
{
    const CSliderView* slider = pcGetSlider();
    const uint32_t value = slider != nullptr ? slider->dwGetValue() : m_dwValue;
    m_pszName = edit_battle::strStageName(static_cast<int32_t>(value));
    if (m_pcStage != nullptr) {
        m_pcStage->set_right(m_pszName);
    }
    // The base refresh comes last, after the row already holds the new name.
    CSliderDialog::UpdateAll();
}

void CStageSelectDialog::CreateParam()
{
    CSliderDialog::CreateParam();
    CView* view = pcGetDialogView();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // The test for an existing row keeps a repeated CreateParam from making a second one and
    // losing the pointer to the first.
    if (view != nullptr && allocator != nullptr && m_pcStage == nullptr) {
        m_pcStage = newgame_parts::pMakeRow(view, allocator, view->uiGetId() + 8, rGetParam().uiPriority + 2,
                                            CREGION(40, 120, 300, 32), edit_battle_dialog::SLayout{10, 0, 0, 180, 120, 2, 0}, nullptr);
    }
}

void CStageSelectDialog::DeleteParam()
{
    if (ovra::IMemoryAllocator* allocator = pGetParamAllocator()) {
        newgame_parts::DropRow(m_pcStage, allocator);
    }
}

// ======== the editor ========

CEditBattleDialog::~CEditBattleDialog() { DeleteButton(); }

// Answers 0 for a number out of range and for a number without a button. Such gaps are normal: 80,
// 81 and 86 are given to nothing, and the reinforcements' plan and reserve numbers (9, 10, 15, 16)
// get no button.
uint32_t CEditBattleDialog::uiGetButtonId(int32_t n) const
{
    return n >= 0 && n < kButtonNum && m_apcButton[n] != nullptr ? m_apcButton[n]->uiGetId() : 0;
}

void CEditBattleDialog::SetText(int32_t n, const char* text)
{
    if (n < 0 || n >= kButtonNum) {
        return;
    }
    // The text is copied into the dialog's own 40 byte buffer (39 bytes and the terminator) and
    // the widget is given that copy. Callers may therefore pass a local buffer, as UpdateGunzei
    // and UpdateUnit do with their numbers. The copy is kept even when the button does not exist.
    std::snprintf(m_aszText[n], sizeof(m_aszText[n]), "%s", text != nullptr ? text : "");
    if (m_apcButton[n] != nullptr) {
        m_apcButton[n]->SetString(m_aszText[n], nullptr, TEXT_LOCATE_CENTER);
    }
}

// The number n is not checked here, so callers must pass 0 to 87. If the widget cannot be
// allocated the entry stays null and the button is simply absent; the other methods test for that.
void CEditBattleDialog::MakeButton(int32_t n, const CREGION& region, const char* text)
{
    CView* view = pcGetDialogView();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    auto* button = pNewWidgetObject<CQuorStrButton>(allocator);
    if (button == nullptr) {
        return;
    }
    // The event id is built from the dialog's id and n. EventHandle later finds n again by
    // comparing the ids of the buttons, so every button needs its own number.
    button->Create(cmdctrl_util::GetButtonEventID(rGetParam().uiDialogId, n), rGetParam().uiPriority + 3, region, view,
                   allocator);
    LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(edit_battle_dialog::kButtonPart));
    view->AddView(button);
    // Stored before SetText, which reaches the widget only through this array; the other way round
    // the first caption would be saved but not shown.
    m_apcButton[n] = button;
    SetText(n, text);
    // The focus frame is a child of the dialog's view: it stands where the button does in it.
    m_aFocus[n] = LayoutHelper::SLayout{region.x, region.y, region.width, region.height};
}

void CEditBattleDialog::CreateButton()
{
    using namespace edit_battle_dialog;
    using namespace edit_battle;
    CQuorDialog::CreateButton();
    CView* view = pcGetDialogView();
    // The first army's force button stands for the whole grid: once it exists, a further call
    // builds nothing more. The return lies before the parts are switched, so a pass that loads set
    // 1 also reaches the closing call with 0.
    if (view == nullptr || pGetParamAllocator() == nullptr || m_apcButton[nArmyButton(0, 0)] != nullptr) {
        return;
    }
    LayoutHelper::LoadHanyouBtnParts(1);
    for (int32_t side = 0; side < 2; ++side) {
        // The two sides are mirrored columns starting at x 8 and 516, the same places that Open
        // gives their caption rows.
        const int32_t x = 8 + side * 508;
        // The main army: force, plan, reserve and the side's strategist, then six unit lines.
        const int32_t main = side * 2;
        const int32_t y0 = 34;
        MakeButton(nArmyButton(main, 0), CREGION(x, y0, 120, kGridButtonHeight), kForce);
        MakeButton(nArmyButton(main, 1), CREGION(x + 124, y0, 120, kGridButtonHeight), kHisaku);
        MakeButton(nArmyButton(main, 2), CREGION(x + 248, y0, 110, kGridButtonHeight), kYobihei);
        MakeButton(kButtonStrategist + side, CREGION(x + 362, y0, 130, kGridButtonHeight), kStrategist);
        for (int32_t u = 0; u < kUnitsPerSide; ++u) {
            // The six main lines start at y 70 and run to 235 in steps of 33. The four
            // reinforcement lines start again at 308, below the reinforcement's force button at
            // 272. Unit 7, for example, lies at 308 + 33 = 341.
            const int32_t y = u < kSlotNum ? y0 + 36 + kButtonStep * u : 308 + kButtonStep * (u - kSlotNum);
            MakeButton(nUnitButton(side, u, 0), CREGION(x, y, 200, kGridButtonHeight), kPerson);
            MakeButton(nUnitButton(side, u, 1), CREGION(x + 204, y, 120, kGridButtonHeight), kSoldier);
            MakeButton(nUnitButton(side, u, 2), CREGION(x + 328, y, 120, kGridButtonHeight), kHeika);
        }
        // The reinforcement: its force only.
        MakeButton(nArmyButton(main + 1, 0), CREGION(x + 124, 272, 120, kGridButtonHeight), kForce);
    }
    // This array and texts are read in parallel, so a button added to one needs its caption at the
    // same place in the other. The order is that on the screen from left to right, not that of the
    // button numbers.
    const int32_t others[] = {kButtonStage, kButtonUserArmy, kButtonLevel, kButtonForeignTribe, kButtonCityTech, kButtonOpeMode};
    const char* const texts[] = {strStageName(-1), strUserArmy(-1), strLevel(-1), kForeignInit, kCityTechInit,
                                 strOpeMode(-1)};
    for (int32_t i = 0; i < 6; ++i) {
        // Six buttons of width 144 in steps of 148 take x from 132 to 1016, which fits the 1024
        // wide dialog and leaves the left edge to the fifth caption row.
        MakeButton(others[i], CREGION(132 + 148 * i, 446, 144, kGridButtonHeight), texts[i]);
    }
    LayoutHelper::LoadHanyouBtnParts(0);
}

// Releases what CreateButton and Open made: the buttons, the caption rows and the key guide. Both
// bRemoveFromManager and the destructor come here, so it must stay harmless on a second run. The
// widgets go back to the same parameter allocator that made them.
void CEditBattleDialog::DeleteButton()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    if (allocator != nullptr) {
        edit_view_parts::DropViews(m_apcButton, allocator);
        for (CParamView2*& row : m_apcRow) {
            newgame_parts::DropRow(row, allocator);
        }
        if (m_pcGuide != nullptr) {
            newgame_parts::Drop(m_pcGuide, allocator);
        }
    }
    CQuorDialog::DeleteButton();
}

// The order matters: the base view must exist before buttons and rows can be put on it, the set-up
// must be filled before UpdateAll turns it into texts, and the focus list needs the finished
// buttons.
void CEditBattleDialog::Open()
{
    using namespace edit_battle_dialog;
    using namespace edit_battle;
    CreateBase();
    CreateButton();
    CView* view = pcGetDialogView();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // The first row marks the rows and the guide as already made, so a second Open does not make
    // them again over pointers still in use.
    if (view != nullptr && allocator != nullptr && m_apcRow[0] == nullptr) {
        const uint32_t priority = rGetParam().uiPriority + 2;
        const CREGION regions[kRowNum] = {CREGION(8, 4, 500, kRowHeight), CREGION(8, 274, 110, kRowHeight),
                                          CREGION(516, 4, 500, kRowHeight), CREGION(516, 274, 110, kRowHeight),
                                          CREGION(8, 448, 120, kRowHeight)};
        for (int32_t r = 0; r < kRowNum; ++r) {
            m_apcRow[r] = newgame_parts::pMakeRow(view, allocator, view->uiGetId() + 1 + static_cast<uint32_t>(r), priority,
                                                  regions[r], SLayout{6, 200, 0, 0, 0, 0, 0}, kRowCaptions[r]);
        }
        // The helper fills an array of guides, so a one element array receives the guide and the
        // member then takes it over for SetVisible and DeleteButton.
        CKeyGuideHelper* guide[1] = {};
        const CREGION region(8, 484, 300, 30);
        edit_view_parts::MakeKeyGuides(*view, guide, &region, 1, priority + 1, allocator);
        m_pcGuide = guide[0];
        if (m_pcGuide != nullptr) {
            m_pcGuide->SetText(kDiceGuide, 120, kDecideGuide, 120, 8);
        }
    }
    CQuorDialog::Open();
    DefaultDataSet();
    UpdateAll();
    // The pad moves over the buttons by their places on the grid.
    for (int32_t n = 0; n < kButtonNum; ++n) {
        if (m_apcButton[n] != nullptr) {
            // The list is given the address of the member's layout, not of a temporary, so the
            // place stays valid for as long as the dialog lives. Numbers without a button are left
            // out, and the pad cannot land on them.
            AddFocusList(m_apcButton[n], &m_aFocus[n]);
        }
    }
    // The focus starts on the first side's force button. Without that button no focus is set up at
    // all.
    if (CQuorStrButton* first = m_apcButton[nArmyButton(0, 0)]) {
        InitializeFocus(view, nullptr, 1);
        g_WindowSystem.SetFocusView(first, 0);
        UpdateFocus(1);
    }
}

void CEditBattleDialog::Close()
{
    // Undoes the focus set-up of Open while the buttons still exist, before the base closes the
    // dialog.
    ReleaseFocus();
    AllDeleteFocusList();
    CQuorDialog::Close();
}

// The slider calls hide the whole editor with this and show it again afterwards. Buttons are
// disabled along with being hidden, so that they take no input under the slider.
void CEditBattleDialog::SetVisible(int32_t visible)
{
    CQuorDialog::SetVisible(visible);
    for (CParamView2* row : m_apcRow) {
        newgame_parts::Show(row, visible);
    }
    for (CQuorStrButton* button : m_apcButton) {
        newgame_parts::Show(button, visible);
        if (button != nullptr) {
            button->SetEnable(visible);
        }
    }
    newgame_parts::Show(m_pcGuide, visible);
}

bool CEditBattleDialog::bAddToManager()
{
    // Only the rows are attached here, before the base registers the dialog; the buttons were
    // already added to the view one by one in MakeButton.
    if (CView* view = pcGetDialogView()) {
        edit_view_parts::AddChildViews(*view, m_apcRow);
    }
    return CQuorDialog::bAddToManager();
}

bool CEditBattleDialog::bRemoveFromManager()
{
    DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}

void CEditBattleDialog::UpdateAll()
{
    UpdateGunzei();
    UpdateUnit();
    UpdateOther();
}

void CEditBattleDialog::UpdateGunzei()
{
    using namespace edit_battle_dialog;
    using namespace edit_battle;
    char number[16];
    for (int32_t army = 0; army < kArmyNum; ++army) {
        const SEditGunzeiParam& a = m_Setup.aGunzei[army];
        // A force of -1 or a record that pcValid rejects puts the plain caption back, so an
        // emptied button again says what it is for. Plans and officers are treated alike.
        const CForce* force = a.eForce >= 0 ? pcValid(cGetForceElement()->pcGetForce(a.eForce)) : nullptr;
        SetText(nArmyButton(army, 0), force != nullptr ? force->strGetName() : kForce);
        // Armies 1 and 3 are the reinforcements, which have a force button only; plan and reserve
        // are shown for armies 0 and 2.
        if (army == 1 || army == 3) {
            continue;
        }
        const CHisaku* plan = a.eHisaku >= 0 ? pcValid(cGetHisakuElement()->pcGetHisaku(a.eHisaku)) : nullptr;
        SetText(nArmyButton(army, 1), plan != nullptr ? plan->strGetName() : kHisaku);
        std::snprintf(number, sizeof(number), "%d", static_cast<int>(a.nYobihei));
        // A reserve of 0 shows the caption instead of a number. The largest slider value,
        // 10000000, has eight digits and fits the buffer.
        SetText(nArmyButton(army, 2), a.nYobihei > 0 ? number : kYobihei);
    }
}

void CEditBattleDialog::UpdateUnit()
{
    using namespace edit_battle_dialog;
    using namespace edit_battle;
    char number[16];
    for (int32_t side = 0; side < 2; ++side) {
        for (int32_t u = 0; u < kUnitsPerSide; ++u) {
            const SEditGunzeiParam& a = m_Setup.aGunzei[nArmyOf(side, u)];
            const int32_t s = nSlotOf(u);
            SetText(nUnitButton(side, u, 0), strPersonName(a.aePerson[s], kPerson));
            std::snprintf(number, sizeof(number), "%d", static_cast<int>(a.anSoldier[s]));
            SetText(nUnitButton(side, u, 1), a.anSoldier[s] >= 1 ? number : kSoldier);
            SetText(nUnitButton(side, u, 2), a.aeHeika[s] >= 0 ? strHeikaName(a.aeHeika[s]) : kHeika);
        }
    }
}

void CEditBattleDialog::UpdateOther()
{
    using namespace edit_battle_dialog;
    using namespace edit_battle;
    SetText(kButtonStage, strStageName(m_Setup.nStage));
    SetText(kButtonUserArmy, strUserArmy(m_nUserCounter));
    SetText(kButtonLevel, strLevel(m_Setup.nLevel));
    SetText(kButtonForeignTribe, m_Setup.bForeignTribe != 0 ? kForeignOn : kForeignOff);
    SetText(kButtonCityTech, m_Setup.bCityTech != 0 ? kCityTechOn : kCityTechOff);
    // The operation mode is read from the game itself, unlike the other values here, which are the
    // dialog's. The player's army text comes from m_nUserCounter, which is kept beside the set-up
    // and not in it.
    SetText(kButtonOpeMode, strOpeMode(static_cast<int32_t>(pGetGame()->eGetBtlOpeMode())));
    SetText(kButtonStrategist, strPersonName(m_Setup.aGunzei[0].eStrategist, kStrategist));
    SetText(kButtonStrategist + 1, strPersonName(m_Setup.aGunzei[2].eStrategist, kStrategist));
}

// Runs a modal slider and answers its value on decide, or the value passed in on cancel. The start
// position is clamped but the cancelled answer is not: with 0 men and a range of 1000 to 30000 the
// slider opens at 1000, and cancelling still gives 0.
int32_t CEditBattleDialog::CallSliderDialog(int32_t value, int32_t min, int32_t max)
{
    SQuorDialogParam param;
    param.pAllocator = pGetParamAllocator();
    // Lifted well above the editor's own widgets, which lie only a few steps over the dialog's
    // priority.
    param.uiPriority = rGetParam().uiPriority + 0x1000;
    param.rgRequest = CREGION(0, 0, CSliderDialog::kWidth, CSliderDialog::kHeight);
    CSliderDialog slider;
    slider.Initialize(param);
    int32_t large = 1;
    int32_t small = 1;
    // Large and small steps are derived from the maximum alone, so the troop and reserve sliders
    // move at different speeds with the same code.
    CSliderDialog::CalcSteps(max, large, small);
    slider.m_dwMin = static_cast<uint32_t>(min);
    slider.m_dwMax = static_cast<uint32_t>(max);
    slider.m_dwValue = static_cast<uint32_t>(value < min ? min : (value > max ? max : value));
    slider.m_nBaseValueMax = large;
    slider.m_dwBaseValue = static_cast<uint32_t>(small);
    slider.m_pszCaption = edit_battle_dialog::kSoldier;
    slider.m_dwButtonFlags = kDecide | kCancel;
    // The editor is hidden only while the modal loop runs. Any new way out between these two calls
    // must also show it again.
    SetVisible(0);
    const int32_t result = slider.DoModal();
    SetVisible(1);
    return result == 1 ? static_cast<int32_t>(slider.m_dwValue) : value;
}

int32_t CEditBattleDialog::CallStageSelectDialog(int32_t value, int32_t min, int32_t max)
{
    SQuorDialogParam param;
    param.pAllocator = pGetParamAllocator();
    param.uiPriority = rGetParam().uiPriority + 0x1000;
    param.rgRequest = CREGION(0, 0, CSliderDialog::kWidth, CSliderDialog::kHeight);
    CStageSelectDialog slider;
    slider.Initialize(param);
    slider.m_dwMin = static_cast<uint32_t>(min);
    slider.m_dwMax = static_cast<uint32_t>(max);
    slider.m_dwValue = static_cast<uint32_t>(value < min ? min : (value > max ? max : value));
    // Stages are few, so the steps are fixed at 10 and 1 rather than worked out by CalcSteps.
    slider.m_nBaseValueMax = 10;
    slider.m_dwBaseValue = 1;
    slider.m_pszCaption = edit_battle_dialog::kStageTitle;
    slider.m_dwButtonFlags = kDecide | kCancel;
    SetVisible(0);
    const int32_t result = slider.DoModal();
    SetVisible(1);
    return result == 1 ? static_cast<int32_t>(slider.m_dwValue) : value;
}

// Opens the list and turns the answer, an index into rows, into the record behind that row. The
// caller must have sorted rows already, since the index counts in the order handed over. The
// result points to the game's record, not into rows, so it outlives the array.
const void* CEditBattleDialog::pcRunList(EList list, EDataKind kind, CSelData* rows, uint32_t count, LIST_TAB_PARAM* tabs)
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    if (allocator == nullptr || count == 0) {
        return nullptr;
    }
    // The active list is noted before opening and put back afterwards, whatever the answer, so
    // that a list already active stays so for its owner.
    CListCtrl* active = CListManager::pGetActiveListCtrl();
    auto* work = const_cast<ovra::CMemoryAllocator*>(allocator->AsCMemoryAllocator());
    const int32_t answer = m_aList[list].nOpen(LISTTYPE_NORMAL, kind, rows, count, 1, 1, LBMODE_NORMAL, this, tabs,
                                               rGetParam().uiPriority + 4096, edit_battle_dialog::kCancelMode,
                                               allocator, work, -1, 0, nullptr, 0);
    CListManager::SetActiveListCtrl(active);
    // A negative answer gives null, and so does one past the end; callers treat both as nothing
    // chosen.
    return answer >= 0 && static_cast<uint32_t>(answer) < count ? rows[answer].pGetData() : nullptr;
}

EForce CEditBattleDialog::eChooseForce()
{
    CSelData rows[CForce::kForceNum];
    uint32_t count = 0;
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        if (CForce* force = pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(f)))) {
            // Rows are packed: rejected forces leave no gap, so a row's index is not its force
            // number. The number is therefore read from the chosen record at the end.
            rows[count++] = CSelData(force, 1, 0);
        }
    }
    sort_func::bParamSort(rows, count, SParamForce::GetListParam, edit_battle_dialog::kForceSortColumn, 0);
    const auto* chosen = static_cast<const CForce*>(pcRunList(LIST_FORCE, edit_battle_dialog::kKindForce, rows, count,
                                                                    SParamForce::pGetTabSet(edit_battle_dialog::kForceTabSet)));
    return chosen != nullptr ? chosen->eGetNumber() : static_cast<EForce>(-1);
}

EHisaku CEditBattleDialog::eChooseHisaku()
{
    CSelData rows[edit_battle_dialog::kHisakuNum];
    uint32_t count = 0;
    for (int32_t h = 0; h < edit_battle_dialog::kHisakuNum; ++h) {
        CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h)));
        const int32_t number = plan != nullptr ? plan->eGetIndex() : -1;
        // Only plans numbered 10 to 19 and 30 to 34 are offered, at most 15 rows. A missing record
        // gets -1, which falls outside both ranges, so a null plan never enters the list.
        if ((number >= 10 && number <= 19) || (number >= 30 && number <= 34)) {
            rows[count++] = CSelData(plan, 1, 0);
        }
    }
    sort_func::bParamSort(rows, count, SParamHisaku::GetListParam, 0, 1);
    const auto* chosen = static_cast<const CHisaku*>(pcRunList(LIST_HISAKU, edit_battle_dialog::kKindHisaku, rows, count,
                                                                      SParamHisaku::pGetTabSet(SParamHisaku::kTabSetInfo)));
    return chosen != nullptr ? chosen->eGetIndex() : static_cast<EHisaku>(-1);
}

// Works like the other choosers, but its 1500 rows come from the allocator instead of the stack.
// Failure to get the memory answers -1, just as a cancel does.
EPerson CEditBattleDialog::eChoosePerson(LIST_TAB_PARAM* tabs)
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    if (allocator == nullptr) {
        return static_cast<EPerson>(-1);
    }
    void* memory = allocator->Alloc(sizeof(CSelData) * edit_battle_dialog::kPersonRows,
                                    ovra::MakeAllocInfo(edit_working_copy::kEditAllocTag));
    if (memory == nullptr) {
        return static_cast<EPerson>(-1);
    }
    auto* rows = static_cast<CSelData*>(memory);
    uint32_t count = 0;
    for (uint32_t n = 0; n < edit_battle_dialog::kPersonRows; ++n) {
        if (CPerson* p = pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)))) {
            // The block is raw memory, so each row is constructed in place before the sort or the
            // list reads it. No destructor is run when the block is freed, so CSelData must remain
            // a type that can do without one.
            new (&rows[count++]) CSelData(p, 1, 0);
        }
    }
    sort_func::bParamSort(rows, count, SParamPerson::GetListParam, edit_battle_dialog::kPersonSortColumn, 1);
    const auto* chosen = static_cast<const CPerson*>(pcRunList(LIST_PERSON, edit_battle_dialog::kKindPerson, rows, count, tabs));
    const EPerson person = chosen != nullptr ? chosen->eGetNumber() : static_cast<EPerson>(-1);
    // Freed on the one path that follows a successful allocation; a new early return above would
    // have to free it too.
    allocator->Free(memory);
    return person;
}

// Offers the branches that nOfferedHeika names for the type and answers the chosen branch's
// number, or -1. The array has room for six, which that function must not exceed.
int32_t CEditBattleDialog::CallHeikaSelectList(int32_t type)
{
    int32_t offered[6] = {};
    const int32_t n = edit_battle::nOfferedHeika(type, offered);
    CSelData rows[6];
    uint32_t count = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (CHeika* arm = pcBound(cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(offered[i])))) {
            rows[count++] = CSelData(arm, 1, 0);
        }
    }
    sort_func::bParamSort(rows, count, SParamHeika::GetListParam, 0, 1);
    const void* chosen = pcRunList(LIST_HEIKA, edit_battle_dialog::kKindHeika, rows, count,
                                  SParamHeika::pGetTabSet(SParamHeika::kTabSetFeature));
    for (int32_t i = 0; chosen != nullptr && i < n; ++i) {
        // The record is matched back to its number by address: each offered number is looked up
        // again until the same record turns up. Sorting the rows does not disturb this, as offered
        // keeps its own order.
        if (chosen == pcBound(cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(offered[i])))) {
            return offered[i];
        }
    }
    return -1;
}

bool CEditBattleDialog::bUnitOf(int32_t n, int32_t* army, int32_t* slot, int32_t* k)
{
    // Reverses nUnitButton. Button 39 gives local 22: side 0, unit 22 / 3 = 7, so army 1, slot 1,
    // and k = 1, the troops. Numbers 17 to 76 pass; for others the outputs are left untouched.
    const int32_t local = n - kUnitButtonBase;
    if (local < 0 || local >= 2 * 30) {
        return false;
    }
    const int32_t side = local / 30;
    const int32_t unit = (local % 30) / 3;
    *army = edit_battle_dialog::nArmyOf(side, unit);
    *slot = edit_battle_dialog::nSlotOf(unit);
    *k = local % 3;
    return true;
}

// Maps a button number to one change of the set-up and then redraws everything, since one change
// can alter several buttons. A number that belongs to no button returns without a redraw.
void CEditBattleDialog::PushButton(int32_t n, uint32_t held)
{
    using namespace edit_battle_dialog;
    using namespace edit_battle;
    const bool r = (held & kPadR) != 0;
    int32_t army = -1;
    int32_t slot = -1;
    int32_t k = -1;
    if (n >= kArmyButtonBase && n < kUnitButtonBase) {
        // Three numbers per army: button 11 is offset 6, so army 2 and k = 0, its force. k is 1
        // for the plan and 2 for the reserve.
        army = (n - kArmyButtonBase) / 3;
        k = (n - kArmyButtonBase) % 3;
        SEditGunzeiParam& a = m_Setup.aGunzei[army];
        if (k == 0) {
            // Holding R skips the list and goes straight to -1. Cancelling the list gives -1 as
            // well, so both ways clear the whole army and not just its force.
            const EForce force = r ? static_cast<EForce>(-1) : eChooseForce();
            if (force >= 0) {
                a.eForce = force;
            } else {
                ClearGunzei(army);
            }
        } else if (k == 1) {
            a.eHisaku = eChooseHisaku();
        } else {
            a.nYobihei = CallSliderDialog(a.nYobihei, 0, kYobiheiSliderMax);
        }
    } else if (bUnitOf(n, &army, &slot, &k)) {
        SEditGunzeiParam& a = m_Setup.aGunzei[army];
        if (k == 0) {
            // As with the force, R held or a cancelled list clears the unit. A chosen officer goes
            // through SetUnitPerson with the whole set-up instead of being written into the slot
            // directly.
            const EPerson person = r ? static_cast<EPerson>(-1) : eChoosePerson(SParamPerson::pGetTabSet(edit_battle_dialog::kPersonTabSet));
            if (person >= 0) {
                edit_battle::SetUnitPerson(m_Setup, army, slot, person);
            } else {
                ClearUnit(army, slot);
            }
        } else if (k == 1) {
            a.anSoldier[slot] = CallSliderDialog(a.anSoldier[slot], kSoldierMin, kSoldierMax);
        } else {
            // The branches on offer depend on the officer, so a slot without one opens no list and
            // is set to -1. A cancelled list also leaves -1.
            a.aeHeika[slot] = static_cast<EHeika>(a.aePerson[slot] >= 0 ? CallHeikaSelectList(nPersonHeika(a.aePerson[slot])) : -1);
        }
    } else if (n == kButtonStage) {
        const int32_t stage = CallStageSelectDialog(0, 0, kStageNum - 1);
        m_Setup.nStage = stage;
    } else if (n == kButtonUserArmy) {
        m_nUserCounter = edit_battle::nStepUserArmy(m_Setup, m_nUserCounter);
    } else if (n == kButtonLevel) {
        m_Setup.nLevel = edit_battle::nNextLevel(m_Setup.nLevel);
    } else if (n == kButtonForeignTribe) {
        m_Setup.bForeignTribe = m_Setup.bForeignTribe != 0 ? 0 : 1;
    } else if (n == kButtonCityTech) {
        m_Setup.bCityTech = m_Setup.bCityTech != 0 ? 0 : 1;
    } else if (n == kButtonOpeMode) {
        CGame* game = pGetGame();
        // Written straight into the game and not into the set-up, so the change stays even if the
        // editor is cancelled.
        game->SetBtlOpeMode(static_cast<EBtlOpeMode>(edit_battle::nNextOpeMode(static_cast<int32_t>(game->eGetBtlOpeMode()))));
    } else if (n == kButtonStrategist || n == kButtonStrategist + 1) {
        // The two strategist buttons belong to the main armies: the offset 0 or 1 is doubled to
        // army 0 or 2. A cancelled list stores -1, and the caption returns.
        m_Setup.aGunzei[(n - kButtonStrategist) * 2].eStrategist = eChoosePerson(SParamPerson::pUseRelatedTab(kStrategistTab));
    } else {
        return;
    }
    UpdateAll();
}

void CEditBattleDialog::DiceKey(uint32_t held)
{
    // The set-up is changed in place while the new user counter comes back as the result, so it
    // has to be stored or the player's army text would no longer match.
    m_nUserCounter = edit_battle::nDiceKey(m_Setup, held, m_nUserCounter, s_pfnNow);
    UpdateAll();
}

int32_t CEditBattleDialog::on_rl_up(EVENT_DATA* /*event*/)
{
    uint32_t held = 0;
    // Collects the state of four pad flags at the moment the key is released and passes them on
    // together; 2048 is kPadR. The event itself is not read.
    for (const uint32_t mask : {2048u, 1024u, 512u, 32u}) {
        held |= g_WindowSystem.is_pad_down(mask) != 0 ? mask : 0u;
    }
    DiceKey(held);
    return 1;
}

void CEditBattleDialog::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        // Finds the button by its id and handles the push here, without passing it to the base.
        // Pushes of other widgets and all other records go on to CQuorDialog, which also serves
        // the frame's decide and cancel.
        for (int32_t n = 0; n < kButtonNum; ++n) {
            if (m_apcButton[n] != nullptr && record.uiId == m_apcButton[n]->uiGetId()) {
                PushButton(n, g_WindowSystem.is_pad_down(kPadR) != 0 ? kPadR : 0u);
                return;
            }
        }
    }
    CQuorDialog::EventHandle(record);
}

void CEditBattleDialog::EnterDecideButton()
{
    // HANDOVER_STARTED means here that the check found nothing to refuse; nothing has been handed
    // over yet. On a refusal the base is not called, so the decide does not go through and the
    // user can correct the set-up.
    const edit_battle::EHandOver check = edit_battle::eCheckHandOver(m_Setup);
    if (check != edit_battle::HANDOVER_STARTED) {
        edit_view_parts::PlaySe(5);
        m_pszNarration = check == edit_battle::HANDOVER_NO_COMMANDER ? edit_battle_dialog::kNoCommander
                                                                     : edit_battle_dialog::kNoDistrict;
        DrawNarration(m_pszNarration);
        return;
    }
    m_pszNarration = "";
    CQuorDialog::EnterDecideButton();
}

// ======== the entry ========

bool CEditBattleCtrl::DoEditBattle(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* /*unused*/)
{
    ovra::IMemoryAllocator* safe = pGetWorkAllocator();
    // The work allocator's use is noted before the dialog is made, for the comparison after a
    // cancel.
    const uint32_t used = safe != nullptr ? safe->GetUsedSize() : 0u;
    m_DialogParam = SQuorDialogParam{};
    m_DialogParam.pAllocator = pWidgetAllocator(allocator);
    m_DialogParam.dwReserved = 0;
    m_DialogParam.rgRequest = CREGION(0, 0, 1024, 540);
    bool decided = false;
    {
        // The inner block ends the dialog's life before the hand-over and before the memory
        // comparison. Without it, memory still held by the dialog would count as a difference.
        CEditBattleDialog dialog;
        dialog.Initialize(m_DialogParam);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        // The dialog works on its own copy. The controller's set-up changes only when it is copied
        // back on decide, which must happen inside this block while the dialog exists.
        dialog.m_Setup = m_Setup;
        decided = dialog.DoModal() == 1;
        if (decided) {
            m_Setup = dialog.m_Setup;
        }
    }
    if (decided) {
        // The hand-over's result is dropped: the answer true says that the user decided, not that
        // the battle was started. Callers who need the result can call PostProcess themselves.
        static_cast<void>(PostProcess());
        return true;
    }
    // Reached on cancel only. If the work allocator does not stand where it did before the dialog,
    // its contents are dumped to help find what was kept.
    if (safe != nullptr && safe->GetUsedSize() != used) {
        static_cast<void>(safe->Dump());
    }
    return false;
}

edit_battle::EHandOver CEditBattleCtrl::PostProcess() { return edit_battle::eHandOver(m_Setup, m_nMapWar); }
