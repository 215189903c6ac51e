// The list box: creation and release, the background band and caption, the button states, the chosen
// line kept in step with the selection, the narration and the key guide.
#include "ui/widgets/list_box.h"

#include <algorithm>

#include "gamedata/game_system_data.h"
#include "shell/game_system.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/draw_list_line.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/list_header_view.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/scroller.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace list_box_cpp {

// The groups the box holds while it is open, and the ones its background loads around their use.
constexpr int32_t kScrollGroup = 82;
constexpr int32_t kCursorGroup = 84;
constexpr int32_t kBandGroup = 44;
constexpr int32_t kFrameGroup = 45;
constexpr int32_t kResultCaptionGroup = 83;
// Serves as the mark for "no caption group": DrawBG neither loads nor releases it.
constexpr int32_t kNoCaptionGroup = 342;
// The band's nine parts, the frame's nine and the caption pieces.
constexpr int32_t kBandFirst = 537;
constexpr int32_t kBandLast = 545;
constexpr int32_t kFrameFirst = 546;
constexpr int32_t kFrameLast = 554;
constexpr int32_t kCaptionBasePart = 995;
constexpr int32_t kResultCaptionPart = 1038;

// A load of 1 loads the group and 0 releases it. Each load in this file has a matching release,
// either later in the same method or in Destroy.
void LoadGroup(int32_t group, int32_t load) { LayoutHelper::LoadParts(static_cast<EG1T>(group), load); }
ESurfaceParts BoxPart(int32_t part) { return static_cast<ESurfaceParts>(part); }
void DrawPart(int32_t part, CQuorSurface* surface, const CREGION& region)
{
    LayoutHelper::CreateFromSingleParts(BoxPart(part), surface, region, static_cast<DRAW_TYPE>(3),
                                        static_cast<DRAW_ACCESS_MODE>(0));
}

uint32_t uiNowKind() { return static_cast<uint32_t>(CListManager::eGetListCtrlNowDataKind()); }

// The player's settings word the box keeps while it is open.
int32_t nReadSettingsWord()
{
    CGame* game = pGetGame();
    // Without a game the word reads as 0, and WriteSettingsWord then does nothing.
    return game != nullptr ? game->pGetSystemData()->nGet<CGameSystemData::kBattleSceneOption>() : 0;
}
void WriteSettingsWord(int32_t word)
{
    if (CGame* game = pGetGame()) {
        game->pGetSystemData()->Set<CGameSystemData::kBattleSceneOption>(word);
    }
}

}  // namespace list_box_cpp

CListBox::CListBox(CDrawListLine* source) : CListCtrlWin(source) {}

CListBox::~CListBox() = default;

bool CListBox::bHasDecideState() const
{
    // MakeButtonStates uses this to decide whether the decide button exists, and DrawBG to decide
    // where cancel stands, so both have to see the same mode and kind count.
    return m_eMode == LBMODE_MULTI || m_eMode == LBMODE_SINGLE_DECIDE || CListManager::nGetListCtrlKindNum() > 1;
}

// Takes the scroll state and mode first, then builds the window and lays the background, buttons
// and selection over it. The order matters: DrawBG draws into the window's main surface,
// MakeButtonStates reads m_eMode and m_nCancelEnabled, and UpdateButton needs the buttons that
// MakeButtonStates made. It returns false only when the underlying window cannot be created.
bool CListBox::Create(ovra::IMemoryAllocator* allocator, const CREGION& region, const CREGION& listRegion,
                      const SListBoxData& data, int32_t header, uint32_t priority, ELBMode mode, CREGION* extra,
                      ECancel cancel, int32_t drawCaption)
{
    using namespace list_box_cpp;
    m_pcBoxAllocator = pWidgetAllocator(allocator);
    LoadGroup(kScrollGroup, 1);
    LoadGroup(kCursorGroup, 1);
    // Marks the two groups as held, so that Destroy releases them once, also after a creation that
    // failed below.
    m_nGroupsLoaded = 1;
    SetTopLine(data.uiTopLine);
    SetFirstItem(data.uiFirstItem);
    SetHeaderOffset(static_cast<int32_t>(data.uiHeaderOffset));
    SetChosenLine(static_cast<int32_t>(data.uiChosenLine));
    m_eMode = mode;
    m_uiBoxPriority = priority;
    m_nCancelEnabled = cancel != CANCEL_NONE ? 1 : 0;
    // Every mode but LBMODE_VIEW passes 1 as the argument before extra.
    if (!CListCtrlWin::Create(m_pcBoxAllocator, priority, region, listRegion, data.uiLineCount, data.uiLineHeight,
                              nullptr, header, mode != LBMODE_VIEW ? 1 : 0, extra)) {
        return false;
    }
    if (CListHeaderView* head = pcGetHeader()) {
        CREGION cell;
        // The cell is used only when the header reports an area for the current column; otherwise
        // neither cursor is touched.
        if (head->bGetClickItemArea(pcGetSource(), uiGetColumnCursor(), cell)) {
            head->UpdateCursor(1, uiGetColumnCursor(), &cell, 0);
            ShowTateLineCursor(cell);
        }
    }
    if (CPanCallback* pan = pcGetPanCallback()) {
        pan->SetTarget(this);
    }
    DrawBG(drawCaption);
    MakeButtonStates();
    InitSelect();
    UpdateButton();
    // The word is read before the box opens, so that Destroy can put back the value from before
    // any change made while it was open. The flag is not reached by a failed creation, which
    // therefore leaves the word alone.
    m_nSavedSettings = nReadSettingsWord();
    m_nSettingsSaved = 1;
    Open();
    g_WindowSystem.SetFocusView(this, 0);
    CListWindow::TimerEventHandle(0);
    // An empty text makes DrawNarration choose the line that fits the current selection.
    DrawNarration("");
    return true;
}

void CListBox::MakeButtonStates()
{
    CDrawListLine* source = pcGetSource();
    // The check-all buttons make sense only where several lines can be ticked: the list needs
    // check boxes, a maximum above 1, and no request to leave them out.
    const bool checkAll = source != nullptr && source->IsCheckBox() && source->uiGetMaxSelect() > 1 &&
                          CListManager::IsListCtrlNotCreateAllCheck() == 0;
    // The entries stand in the order of the button indices, since the same i picks the condition
    // and the slot in m_apButton. Decide, cancel and third have to stay the first three, as
    // UpdateButton walks from BTN_DECIDE to BTN_THIRD.
    const bool wanted[BTN_COUNT] = {
        bHasDecideState(),
        m_nCancelEnabled != 0,
        CListManager::eGetListCtrlThirdBtn() != -1,
        checkAll,
        checkAll,
        CListManager::IsListCtrlKirikae() != 0,
        static_cast<int32_t>(CListManager::eGetListCtrlCityTechButton()) != -1,
    };
    for (int32_t i = 0; i < BTN_COUNT; ++i) {
        // Only missing buttons are made, so a repeated call does not replace one that exists.
        // Slots that are not wanted stay null, and users of the array have to check for that.
        if (wanted[i] && m_apButton[i] == nullptr) {
            m_apButton[i] = pNewWidgetObject<CQuorNarButton>(m_pcBoxAllocator);
        }
    }
}

// Undoes Create in steps that each check their own flag or pointer, so it also works on a box that
// was only partly created. The window goes first, then the settings word, the objects the box
// made, and last the part groups.
void CListBox::Destroy()
{
    using namespace list_box_cpp;
    CListCtrlWin::Destroy();
    if (isOpen()) {
        Close();
    }
    if (m_nSettingsSaved != 0) {
        WriteSettingsWord(m_nSavedSettings);
        m_nSettingsSaved = 0;
    }
    // The allocator is set at the start of Create, so a null here means the box never made any of
    // these objects. They are given back to the same allocator they came from.
    if (m_pcBoxAllocator != nullptr) {
        for (CQuorNarButton*& button : m_apButton) {
            DeleteWidgetObject(button, m_pcBoxAllocator);
        }
        if (m_pcExtra != nullptr) {
            // The object is shut down by its own Destroy before its memory is given back; the text
            // sprite below gets the same treatment through Terminate.
            m_pcExtra->Destroy();
            DeleteWidgetObject(m_pcExtra, m_pcBoxAllocator);
        }
        if (m_pcTextSprite != nullptr) {
            m_pcTextSprite->Terminate();
            DeleteWidgetObject(m_pcTextSprite, m_pcBoxAllocator);
        }
    }
    if (m_nGroupsLoaded != 0) {
        LoadGroup(kScrollGroup, 0);
        LoadGroup(kCursorGroup, 0);
        m_nGroupsLoaded = 0;
    }
}

// Paints the band, the frame and the caption into the main surface and works out m_arRegion on the
// way. The regions are filled in even when the caption is not drawn. Each part group is loaded
// just before its use and released right after.
void CListBox::DrawBG(int32_t drawCaption)
{
    using namespace list_box_cpp;
    LoadGroup(kScrollGroup, 1);
    const int32_t screenW = g_WindowSystem.ptGetScreenSize().x;
    const CREGION& list = rcGetListRegion();
    const CREGION& window = rcGetWindowRegion();
    const bool training = CListManager::IsListCtrlCampaignIkusei() != 0;
    const uint32_t kind = uiNowKind();
    // The band reaches 42 pixels above the list and 8 below it: a list at y = 200 with height 400
    // gives y = 158 and height 450. The training lists below reach 132 above, or 195 for the bonds
    // kind, and 19 below in both cases.
    CREGION band(0, list.y - 42, screenW, list.height + 50);
    if (training) {
        band = kind == kKindBonds ? CREGION(0, list.y - 195, screenW, list.height + 214)
                                  : CREGION(0, list.y - 132, screenW, list.height + 151);
    }
    CQuorSurface* main = pcGetMainSurface();
    // The band: the middle of its composed width, or all of it centred.
    LoadGroup(kBandGroup, 1);
    // Starts as null so that the band is composed into a surface of its own, from which the wanted
    // strip is then copied.
    CQuorSurface* composed = nullptr;
    LayoutHelper::bCreateFromParts(BoxPart(kBandFirst), BoxPart(kBandLast), composed, CREGION(0, 0, kBandWidth, band.height),
                                   1, m_pcBoxAllocator, static_cast<DRAW_TYPE>(0), 0);
    LoadGroup(kBandGroup, 0);
    if (composed != nullptr) {
        // A window 200 pixels narrower than the band takes the strip that starts at x = 100 of it,
        // cutting both ends alike. A window 200 pixels wider gets the whole band, drawn at x =
        // 100.
        const bool narrow = window.width < kBandWidth;
        const CREGION from = narrow ? CREGION((kBandWidth - window.width) / 2, 0, window.width, band.height)
                                    : CREGION(0, 0, kBandWidth, band.height);
        const CREGION to = narrow ? CREGION(window.x, band.y, window.width, band.height)
                                  : CREGION((window.width - kBandWidth) / 2, band.y, kBandWidth, band.height);
        if (main != nullptr) {
            LayoutHelper::DrawSurface(main, composed, from, to, 255, static_cast<DRAW_ACCESS_MODE>(0),
                                      static_cast<DRAW_TYPE>(3));
        }
        // The composed band is needed only for the copy, so it is cleared here even when there was
        // no main surface to draw to.
        composed->Clear();
    }
    // The frame round the header and the lines.
    if (!training) {
        // The frame follows the header's name width, with 0 when there is no header. For a list at
        // (100, 200), height 400 and names 300 wide it is (43, 168, 360, 432), which ends level
        // with the list's lower edge at 600.
        const int32_t nameWidth = pcGetHeader() != nullptr ? static_cast<int32_t>(pcGetHeader()->uiGetNameWidth()) : 0;
        LoadGroup(kFrameGroup, 1);
        if (main != nullptr) {
            LayoutHelper::bCreateFromParts(BoxPart(kFrameFirst), BoxPart(kFrameLast), main,
                                           CREGION(list.x - 57, list.y - 32, nameWidth + 60, list.height + 32), 1,
                                           m_pcBoxAllocator, static_cast<DRAW_TYPE>(3), 0);
        }
        LoadGroup(kFrameGroup, 0);
    }
    // The caption's group.
    const E_DLGCAPTION caption = CListManager::eGetTopCaption();
    const bool hasCaption = static_cast<int32_t>(caption) != -1;
    int32_t captionGroup = kNoCaptionGroup;
    // The result kind comes first, so its own caption group is used even when a top caption is set
    // as well.
    if (kind == kKindResult) {
        captionGroup = kResultCaptionGroup;
    } else if (hasCaption) {
        captionGroup = static_cast<int32_t>(LayoutHelper::eGetCaptionG1T(caption));
    }
    if (captionGroup != kNoCaptionGroup) {
        LoadGroup(captionGroup, 1);
    }
    // The regions.
    const CQuorDialog::E_CAPTION_TYPE baseType =
        static_cast<CQuorDialog::E_CAPTION_TYPE>(training ? 3 : (IsResultList() ? 2 : 1));
    m_arRegion[RGN_CAPTION_BASE] = CQuorDialog::rgGetCaptionBase(band, baseType);
    // The button base knows only types 1 and 2; unlike the caption base, it is not affected by the
    // training lists.
    const CREGION b =
        CQuorDialog::rgGetButtonBase(band, static_cast<CQuorDialog::E_CAPTION_TYPE>(IsResultList() ? 2 : 1));
    m_arRegion[RGN_BUTTON_BASE] = b;
    const bool third = CListManager::eGetListCtrlThirdBtn() != -1;
    // The offsets depend on which buttons share the row. A single decide or cancel stands at 142,
    // which centres its 140 pixels on b.x + 212; when both are there without a third button, they
    // stand at 107 and 177.
    const int32_t decideX = third ? 142 : (m_nCancelEnabled != 0 ? 107 : 142);
    const int32_t cancelX = third ? 212 : (bHasDecideState() ? 177 : 142);
    m_arRegion[RGN_DECIDE] = CREGION(b.x + decideX, b.y + 7, 140, 56);
    m_arRegion[RGN_CANCEL] = CREGION(b.x + cancelX, b.y + 7, 140, 56);
    m_arRegion[RGN_THIRD] = CREGION(b.x + 72, b.y + 7, 140, 56);
    const int32_t captionW = kind == kKindResult ? LayoutHelper::ptGetCaptionSize(static_cast<EG1T>(captionGroup)).x
                                                 : LayoutHelper::ptGetCaptionSize(caption).x;
    // Centred on the screen and not on the window: a caption 400 wide on a 1280 screen starts at x
    // = 440.
    m_arRegion[RGN_CAPTION_TEXT] =
        CREGION((screenW - captionW) / 2, m_arRegion[RGN_CAPTION_BASE].y + 17, captionW, 40);
    m_arRegion[RGN_EXTRA] = CREGION(b.x + 242, b.y + 15, 484, 40);
    // The list control suppresses the caption only when both of its switches are set; one of them
    // alone still lets it be drawn.
    const bool draw = drawCaption != 0 &&
                      !(CListManager::IsListCtrlNotDrawBG() != 0 && CListManager::IsListCtrlNotCreateCaption() != 0);
    if (draw && main != nullptr) {
        DrawPart(kCaptionBasePart, main, m_arRegion[RGN_CAPTION_BASE]);
        if (kind == kKindResult) {
            DrawPart(kResultCaptionPart, main, m_arRegion[RGN_CAPTION_TEXT]);
        } else if (hasCaption) {
            DrawPart(static_cast<int32_t>(LayoutHelper::eGetCaptionSurfaceParts(caption)), main,
                     m_arRegion[RGN_CAPTION_TEXT]);
        }
    }
    // Repeats the condition of the load above, so the group is released exactly when it was
    // loaded, and only after the caption parts have been drawn.
    if (captionGroup != kNoCaptionGroup) {
        LoadGroup(captionGroup, 0);
    }
    LoadGroup(kScrollGroup, 0);
}

void CListBox::InitSelect()
{
    SetChosenLine(-1);
    const CDrawListLine* source = pcGetSource();
    if (source == nullptr) {
        return;
    }
    if (source->uiGetMinSelect() == 0) {
        SetChosenLine(0);
        return;
    }
    for (uint32_t line = 0; line < uiGetLineCount(); ++line) {
        if (source->IsSelected(line)) {
            SetChosenLine(static_cast<int32_t>(line));
            return;
        }
    }
}

void CListBox::UpdateSelect()
{
    SetChosenLine(-1);
    const CDrawListLine* source = pcGetSource();
    if (source == nullptr) {
        DrawNarration("");
        return;
    }
    if (source->uiGetSelectNum() > 0) {
        for (uint32_t line = 0; line < uiGetLineCount(); ++line) {
            if (source->IsSelected(line)) {
                SetChosenLine(static_cast<int32_t>(line));
                DrawNarration("");
                return;
            }
        }
    }
    if (source->uiGetMinSelect() == 0) {
        SetChosenLine(0);
        return;
    }
    DrawNarration("");
}

void CListBox::UpdateButton()
{
    const CDrawListLine* source = pcGetSource();
    // Without a source all three numbers are 0, so the count lies within its limits and does not
    // block the decide button.
    const uint32_t minimum = source != nullptr ? source->uiGetMinSelect() : 0;
    const uint32_t maximum = source != nullptr ? source->uiGetMaxSelect() : 0;
    const uint32_t count = source != nullptr ? source->uiGetSelectNum() : 0;
    // Same order as the buttons from BTN_DECIDE to BTN_THIRD, because the loop uses i for both
    // arrays.
    const PFN_LISTBOX_CHECK checks[3] = {CListManager::pcGetListCtrlDecideCheckFunc(),
                                         CListManager::pcGetListCtrlCancelCheckFunc(),
                                         CListManager::pcGetListCtrlThirdCheckFunc()};
    for (int32_t i = BTN_DECIDE; i <= BTN_THIRD; ++i) {
        CQuorNarButton* button = m_apButton[i];
        if (button == nullptr) {
            continue;
        }
        // A button without a check function is allowed. The check alone rules cancel and third,
        // while decide must also have a count within the limits: with a minimum of 1 and a maximum
        // of 3, counts of 0 and 4 disable it.
        bool pushable = checks[i] == nullptr || checks[i](this) != 0;
        if (i == BTN_DECIDE && (count < minimum || count > maximum)) {
            pushable = false;
        }
        button->SetPushable(pushable ? 1 : 0);
    }
    // The guide depends on the same selection count, so it is renewed together with the buttons.
    UpdateKeyGuide();
}

// A text that is not empty is shown as given. For a null or empty one the full message is shown
// once the count has reached the maximum, else the enable message; when the fitting message is
// empty too, the bar is set to an empty line.
void CListBox::DrawNarration(const char* text)
{
    const char* shown = text != nullptr ? text : "";
    const CDrawListLine* source = pcGetSource();
    if (shown[0] == '\0') {
        const char* full = CListManager::strGetListCtrlSelMaxMsg();
        const char* enable = CListManager::strGetListCtrlEnableMsg();
        if (source != nullptr && source->uiGetSelectNum() >= source->uiGetMaxSelect() && full[0] != '\0') {
            shown = full;
        } else if (enable[0] != '\0') {
            shown = enable;
        }
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetOneNarration(shown);
    }
}

// The count at which the key guide treats the selection as complete. Normally that is just the
// maximum; with the heavy check it is the number that can really be reached.
uint32_t CListBox::uiKeyGuideTarget() const
{
    const CDrawListLine* source = pcGetSource();
    if (source == nullptr) {
        return 0;
    }
    const uint32_t maximum = source->uiGetMaxSelect();
    if (CListManager::IsListCtrlHeavyCheckAllSelect() == 0) {
        return maximum;
    }
    uint32_t target = source->uiGetSelectNum();
    // Adds the lines that could still be selected and stops at the maximum. With a maximum of 5,
    // two lines selected and one more selectable the target is 3, so the guide changes after that
    // one pick and does not wait for a count of 5.
    if (target < maximum) {
        for (uint32_t line = 0; line < uiGetLineCount() && target < maximum; ++line) {
            if (!source->IsSelected(line) && source->IsSelectable(line)) {
                ++target;
            }
        }
    }
    return target;
}

// The first matching case wins, so the order of the tests is part of the rule: a cost limit goes
// before the third button, that before the switchable lists, and those before the plain modes. A
// new case has to be placed with that in mind.
uint32_t CListBox::uiKeyGuideMessage() const
{
    using namespace list_box_cpp;
    const CDrawListLine* source = pcGetSource();
    const uint32_t minimum = source != nullptr ? source->uiGetMinSelect() : 0;
    const uint32_t count = source != nullptr ? source->uiGetSelectNum() : 0;
    // Picks between the paired messages. Without a source both sides are 0, so this is false.
    const bool below = count < uiKeyGuideTarget();
    const bool checkBox = source != nullptr && source->IsCheckBox();
    const bool notAllCheck = CListManager::IsListCtrlNotCreateAllCheck() != 0;
    const uint32_t kind = uiNowKind();
    if (kind == kKindNoOpener) {
        return 7268;
    }
    if (CListManager::IsListCtrlCostLimit() != 0) {
        if (m_eMode == LBMODE_MULTI) {
            return notAllCheck ? 7262 : 7261;
        }
        return 7146;
    }
    if (CListManager::eGetListCtrlThirdBtn() == 1) {
        return below ? 7140 : 7141;
    }
    if (CListManager::IsListCtrlKirikae() != 0) {
        // The jump mode is tested before the check boxes, so a switchable list in that mode gets
        // the same guide whether it has them or not.
        if (m_eMode == LBMODE_JUMP) {
            return 7128;
        }
        if (checkBox) {
            return below ? 7133 : 7134;
        }
        return kind == kKindCityTech ? 7128 : 7130;
    }
    if (m_eMode == LBMODE_JUMP) {
        // A push opens the line's record, which its guide names; the lists only to view keep 7127.
        return kind == kKindOnlineCard ? 7129 : kMsgGuideOpenDetail;
    }
    if (m_eMode == LBMODE_SINGLE_DECIDE) {
        return 7188;
    }
    if (checkBox) {
        // The building kind is tested before notAllCheck, so it keeps its own pair of messages
        // even when the check-all buttons are left out.
        if (kind == kKindBuilding) {
            return below ? 7248 : 7249;
        }
        if (notAllCheck) {
            return 7176;
        }
        return below ? 7131 : 7132;
    }
    // A view list that demands at least one selection does not match here and falls through to the
    // last two cases.
    if (m_eMode == LBMODE_VIEW && minimum == 0) {
        if (kind == kKindHisaku) {
            return 7254;
        }
        return CListManager::IsListCtrlCampaignIkusei() != 0 ? 7129 : 7127;
    }
    if (CListManager::IsListCtrlHisakuHatsudou() != 0) {
        return 7253;
    }
    return 7129;
}

void CListBox::UpdateKeyGuide()
{
    const CMsgArgs args(uiKeyGuideMessage());
    DrawKeyGuide(CreateMessage(args));
}

void CListBox::DrawKeyGuide(const char* text)
{
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    if (bar == nullptr) {
        return;
    }
    // The bar is shared and may not be registered yet. Create reaches this through UpdateButton
    // before its own DrawNarration call, which sets the text without adding the bar.
    if (!bar->isInManager()) {
        bar->bAddToManager(kBarPriority, 0);
    }
    // An empty or null text leaves the guide that is already shown.
    if (text != nullptr && text[0] != '\0') {
        bar->SetKeyGuide(text);
    }
}

void CListBox::SetVisibleBackup(int32_t visible)
{
    CListArea* area = pcGetListArea();
    if (area == nullptr) {
        return;
    }
    // Without a list area the method has returned before this, so not even the base class is told
    // of the change.
    area->SetBoxAllowed(visible);
    CView::SetVisibleBackup(visible);
    // The scroll bar does not follow the box by itself here, so it is given the same visibility.
    if (CVScrollBar* bar = pcGetScrollBar()) {
        bar->SetVisibleBackup(visible);
    }
    // Only showing the box makes it the active window; hiding it leaves the choice of the next one
    // to others.
    if (visible != 0) {
        g_WindowSystem.ChangeActiveWindow(this);
    }
}
