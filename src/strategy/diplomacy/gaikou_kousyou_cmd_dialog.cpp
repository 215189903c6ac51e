// The negotiation dialog's screen: the record and its parties, the opening and closing, the text and
// content buttons, the panels, plates, texts, rows and contents views of each page, what each page
// shows, and the portraits' animation between the main and the choice pages.
#include "strategy/diplomacy/gaikou_kousyou_cmd_dialog.h"

#include <cstdio>

#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "gamedata/skill.h"
#include "rules/quorfunc.h"
#include "strategy/ai/strategy_algo_util.h"
#include "strategy/diplomacy/gaikou_choice_rows.h"
#include "strategy/diplomacy/gaikou_kousyou_contents_view.h"
#include "strategy/diplomacy/gaikou_kousyou_cmd_dialog_layout.h"
#include "strategy/diplomacy/gaikou_seiji.h"
#include "strategy/turn/tutorial_jogen.h"
#include "strategy/diplomacy/gaikou_rules_append.h"
#include "text/one_narration_view_manager.h"
#include "text/str_enum_text.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/input_script.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace gaikou_kousyou_cmd_dialog_cpp {

using namespace gaikou_kousyou_layout;

// The groups Open loads for the panels and releases once they are drawn.
constexpr int32_t kPanelGroups[9] = {38, 42, 98, 99, 68, 93, 263, 50, 69};
// Loaded by Open before any child is made and released by Close, so it stays loaded while the
// dialog is up. The panel groups above are already released within Open.
constexpr int32_t kFrameGroup = 248;
// Loaded by CreateButton together with the marker group, and released with it by DeleteButton.
constexpr int32_t kButtonGroup = 82;
constexpr int32_t kMarkerGroup = 264;
// The skill number that UpdatePlates looks up twice: in the envoy's skill word, to light plate 0,
// and in the skill table, for the name written on it.
constexpr int32_t kEloquence = 9;
constexpr uint32_t kNarrationPriority = 0xFFFFE;

// Panels 0 to 6 fall to the default and show on every page; 7 to 9 depend on the page. Page 2, for
// example, shows 8 and 9 but not 7, and page 0 shows 7 and 8 but not 9. SetVisible asks this for
// each panel it hides or shows.
bool bPageShowsPanel(int32_t panel, int32_t page) {
    switch (panel) {
        case 7: return page == 0;
        case 8: return page <= 3;
        case 9: return page >= 1 && page <= 3;
        default: return true;
    }
}

}  // namespace gaikou_kousyou_cmd_dialog_cpp

CGaikouKousyouCmdDialog::~CGaikouKousyouCmdDialog() { DeleteMembers(); }

void CGaikouKousyouCmdDialog::SetParam(const SStrategyGaikouKousyouCmdParam& record) {
    m_Record = record;
    // Cleared before the look-up, so a look-up that stops early cannot leave parties of an earlier
    // record behind.
    m_Parties = SGaikouParties{};
    m_bParties = bLookUpGaikouParties(record.pTargetForce, record.pEnvoy, m_Parties);
    // Without the full set of parties the page stays as it was (0 in a new dialog). m_bParties is
    // then the guard that Open and SetVisible test before they use the parties without null
    // checks.
    if (m_bParties) {
        m_nPage = record.eState;
        m_nReturnPage = record.eState;
    }
}

bool CGaikouKousyouCmdDialog::GetParam(SStrategyGaikouKousyouCmdParam& record) const {
    record = m_Record;
    return true;
}

SGaikouPageContents CGaikouKousyouCmdDialog::GetContents() const {
    // Positional initialisation: the order here has to match the field order of
    // SGaikouPageContents. The kinds and values alternate, so a field added in the middle of that
    // struct would shift everything after it.
    return SGaikouPageContents{m_Record.eYoukyuuNaiyou, m_Record.nYoukyuuValue, m_Record.eTeijiNaiyou,
                               m_Record.nTeijiValue,    m_Record.eKaitouNaiyou,  m_Record.nKaitouValue};
}

void CGaikouKousyouCmdDialog::SetContents(const SGaikouPageContents& c) {
    // The inverse of GetContents, covering the same six fields. The parties, side, step and count
    // in the record are left alone, so page rules can work on a copy and have just the contents
    // written back.
    m_Record.eYoukyuuNaiyou = c.eYoukyuuNaiyou;
    m_Record.nYoukyuuValue = c.nYoukyuuValue;
    m_Record.eTeijiNaiyou = c.eTeijiNaiyou;
    m_Record.nTeijiValue = c.nTeijiValue;
    m_Record.eKaitouNaiyou = c.eKaitouNaiyou;
    m_Record.nKaitouValue = c.nKaitouValue;
}

CForce* CGaikouKousyouCmdDialog::pcGetCounterpart() const {
    // The force across the table from the player: the target when the player is on the envoy's
    // side, otherwise the envoy's force. It may be null when the look-up failed, which CreateRows
    // allows for.
    return m_Record.eSide == GAIKOUSIDE_SHISHA ? m_Record.pTargetForce : m_Parties.pEnvoyForce;
}

int32_t CGaikouKousyouCmdDialog::nGetTargetShinshou() const {
    if (m_Record.pTargetForce == nullptr || m_Parties.pEnvoyForce == nullptr) {
        return -1;
    }
    // This direction is fixed, target toward envoy, whichever side the player is on; the warning
    // on page 0 is worked out from it. nGetCounterpartShinshou turns the direction round on the
    // other side, so the two agree only on the envoy's side or when the feelings happen to be
    // equal.
    return m_Record.pTargetForce->nGetFriendship(m_Parties.pEnvoyForce->eGetNumber());
}

int32_t CGaikouKousyouCmdDialog::nGetCounterpartShinshou() const {
    if (m_Record.pTargetForce == nullptr || m_Parties.pEnvoyForce == nullptr) {
        return -1;
    }
    return m_Record.eSide == GAIKOUSIDE_SHISHA
               ? m_Record.pTargetForce->nGetFriendship(m_Parties.pEnvoyForce->eGetNumber())
               : m_Parties.pEnvoyForce->nGetFriendship(m_Record.pTargetForce->eGetNumber());
}

// ======== open and close ========

void CGaikouKousyouCmdDialog::Open() {
    using namespace gaikou_kousyou_cmd_dialog_cpp;
    // The base goes first because CreatePanels, CreatePlates, CreateTexts, CreateRows and
    // CreateViews each return without making anything when there is no dialog view.
    CreateBase();
    LoadDialogParts(kFrameGroup, 1);
    // Remembers that the frame group is held, so Close releases it once and a second Close, or one
    // without Open, releases nothing.
    m_nGroupsLoaded = 1;
    // Makes the text buttons of the page m_nPage names at this moment, which SetParam took from
    // the record's step.
    CreateButton();
    for (const int32_t group : kPanelGroups) {
        LoadDialogParts(group, 1);
    }
    CreatePanels();
    for (const int32_t group : kPanelGroups) {
        LoadDialogParts(group, 0);
    }
    CreatePlates();
    CreateTexts();
    CreateRows();
    // Draws the two portraits into the surfaces of panels 0 and 1, so it has to follow
    // CreatePanels.
    UpdatePanels();
    CreateViews();
    // The array has no initial values of its own. Filling it with -1 keeps slots past m_nCityCount
    // from holding cities of an earlier opening.
    for (ECity& city : m_aeCity) {
        city = static_cast<ECity>(-1);
    }
    m_nCityCount = 0;
    // Both forces are dereferenced in the call; without parties the count stays 0.
    if (m_bParties) {
        m_nCityCount = quorfunc::GatherCityEngunShutsugeki(m_Parties.pEnvoyForce->eGetNumber(),
                                                           m_Record.pTargetForce->eGetNumber(), m_aeCity);
    }
    DrawKeyGuide(strDialogMessage(kMsgKeyGuide));
    // These steps fill their rows, views and texts before the base opens. UpdateAll runs again
    // near the end for every step, because StartGaikouPage can change the page and the contents in
    // between.
    if ((m_nPage == GAIKOUSTATE_TEIJI && m_Record.eYoukyuuNaiyou != GAIKOU_NAIYOU_NONE) ||
        m_nPage == GAIKOUSTATE_SAISHUU) {
        UpdateAll();
    }
    CQuorDialog::Open();
    if (m_bParties) {
        // The flag is 0 just while the tutorial advice runs. It has to be set back to 1 on every
        // way out of this block, so an early return added here would leave it off.
        m_nEventsOn = 0;
        // The player's own force, the opposite choice to pcGetCounterpart: the envoy's force on
        // the envoy's side, else the target.
        CForce* player = m_Record.eSide == GAIKOUSIDE_SHISHA ? m_Parties.pEnvoyForce : m_Record.pTargetForce;
        DoKoushouTutorialJogen(player->eGetNumber(), m_Record.pEnvoy->eGetNumber());
        m_nEventsOn = 1;
    }
    if (m_bParties && m_Record.eState == GAIKOUSTATE_MITSUGIMONO) {
        // What the computer envoy's side would present for its demand.
        CForce* target = m_Record.pTargetForce;
        const EGaikouNaiyou demand = m_Record.eYoukyuuNaiyou;
        const int32_t value = m_Record.nYoukyuuValue;
        m_nWishCount = 0;
        // The list is limited to kTeijiNaiyouMax entries while the two arrays hold kWishCapacity,
        // so the limit must not grow past the capacity. On failure the count goes back to 0, and
        // whatever was written to the arrays counts for nothing.
        if (!CStrategyAlgoUtil::bListUpTeijiNaiyou(m_aeWishKind, m_anWishValue, m_nWishCount, value, nullptr, nullptr,
                                                   0, demand, value, m_Parties.pEnvoyForce, target, m_Record.pEnvoy,
                                                   -1, 0, CStrategyAlgoUtil::kTeijiNaiyouMax)) {
            m_nWishCount = 0;
        }
    }
    // StartGaikouPage works on this copy. SetContents has to write it back before UpdateAll, which
    // draws from the record and not from the copy.
    SGaikouPageContents contents = GetContents();
    if (m_bParties) {
        const SGaikouPageState start = StartGaikouPage(m_Record.eState, contents);
        SetContents(contents);
        m_nReturnPage = start.nReturnPage;
        m_nPage = start.nPage;
    }
    // Comes after the page and contents are settled: the refresh methods choose what to fill and
    // show by m_nPage.
    UpdateAll();
    SetDefaultFocusView();
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        bar->ChangePriority(kNarrationPriority);
    }
    // The player's choice in the negotiation: an input script may wait for it.
    input_script::ReachPoint(input_script::kPointChoice);
}

void CGaikouKousyouCmdDialog::Close() {
    using namespace gaikou_kousyou_cmd_dialog_cpp;
    // Close drops the contents views and plates. The texts, panels, rows and buttons are dropped
    // in bRemoveFromManager instead, through DeleteSprite and DeleteButton.
    AllDeletePadNode();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (CGaikouKousyouContentsView*& view : m_apcView) {
        DropDialogChild(view, allocator);
    }
    for (CMarkerView*& plate : m_apcPlate) {
        DropDialogChild(plate, allocator);
    }
    // Clears the focus when it rests on a direct child of this dialog, such as one of its buttons,
    // so that it does not outlive the child. A focus held by another window is left as it is.
    if (CView* focus = g_WindowSystem.pGetFocusView(); focus != nullptr && focus->pcGetParentView() == this) {
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    if (m_nGroupsLoaded != 0) {
        LoadDialogParts(kFrameGroup, 0);
        m_nGroupsLoaded = 0;
    }
    CQuorDialog::Close();
}

// ======== the members ========

void CGaikouKousyouCmdDialog::CreateButton() {
    using namespace gaikou_kousyou_cmd_dialog_cpp;
    CQuorDialog::CreateButton();
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // If any of these four buttons exists, the set has been made before. Returning ahead of the
    // loads keeps them in balance with the single release in DeleteButton, which tests the same
    // four buttons; change the two tests together.
    if (allocator == nullptr || m_apcTextButton[0] != nullptr || m_apcTextButton[3] != nullptr ||
        m_apcTextButton[6] != nullptr || m_apcTextButton[10] != nullptr) {
        return;
    }
    LoadDialogParts(kButtonGroup, 1);
    LayoutHelper::LoadHanyouBtnParts(1);
    LayoutHelper::LoadSwitchBtnParts(1);
    LayoutHelper::LoadGreenBtnParts(1);
    LayoutHelper::LoadRedBtnParts(1);
    const uint32_t id = rGetParam().uiDialogId;
    // Layers over the dialog's own priority: panels take +1, plates and rows +2, texts and buttons
    // +3.
    const uint32_t priority = rGetParam().uiPriority + 3;
    const bool noDemand = m_Record.eYoukyuuNaiyou == GAIKOU_NAIYOU_NONE;
    // The buttons are the window's children, which spans the screen: their places, given within the
    // dialog like the panels', move with the dialog's region.
    const CREGION& dialog = rcGetDialogRegion();
    // Takes the region by value, so the layout tables are not changed. With the dialog at x 40, a
    // button laid out at x 100 lands at x 140.
    const auto inDialog = [&dialog](CREGION area) {
        area.x += dialog.x;
        area.y += dialog.y;
        return area;
    };
    for (int32_t i = 0; i < kTextButtonNum; ++i) {
        // Buttons of other pages stay null, which is why the code that walks m_apcTextButton tests
        // each pointer.
        if (kTextButtons[i].nPage != m_nPage) {
            continue;
        }
        CREGION area = kTextButtons[i].area;
        const char* label = kTextButtons[i].pszLabel;
        // Without a demand, page 2 has different wording: button 6 gets a place and label of its
        // own, and button 8 keeps its place but takes another label.
        if (m_nPage == 2 && noDemand && i == 6) {
            area = kTextButtonChooseAlone;
            label = kLabelNaiyouSentaku;
        } else if (m_nPage == 2 && noDemand && i == 8) {
            label = kLabelTeiji;
        }
        // The id follows from the table index: button 6 gets the dialog's id + 1 + 6. Reordering
        // kTextButtons therefore changes ids as well as the indices 6, 7 and 8 that this class
        // names directly.
        CQuorStrNarButton* button =
            pMakeChildButton<CQuorStrNarButton>(*this, allocator, id + kTextButtonId + static_cast<uint32_t>(i),
                                                priority, inDialog(area));
        m_apcTextButton[i] = button;
        if (button != nullptr) {
            LayoutHelper::SetButtonMultiParts(button, DialogPart(kTextButtons[i].nPart));
            button->SetString(label, nullptr, TEXT_LOCATE_CENTER);
        }
    }
    LoadDialogParts(kMarkerGroup, 1);
    // The content buttons are made on the main page too, not just on the choice page opened from
    // it. They stay hidden there, since SetVisible asks bIsMarkerButtonOnPage. Page 3 makes none.
    const bool youkyuu = m_nPage == 0 || m_nPage == kGaikouPageYoukyuuDetail;
    const bool teiji = m_nPage == 1 || m_nPage == 2 || m_nPage == kGaikouPageKoushouDetail;
    for (int32_t b = 0; b < MARKERBTN_NUM; ++b) {
        // Reset before the side is tested, so buttons skipped on this page also read as not drawn.
        // The arrays have no initial values in the class.
        m_anOutlook[b] = -1;
        m_anNeed[b] = -1;
        const bool demandSide = bIsYoukyuuMarkerButton(static_cast<E_MARKERBTN>(b));
        if ((demandSide && !youkyuu) || (!demandSide && !teiji)) {
            continue;
        }
        const CREGION area(kMarkerButtons[b].x, kMarkerButtons[b].y, kMarkerWidth, kMarkerHeight);
        // Of the six image slots a button has, just 0 and 4 get a surface; the others stay null.
        // Button 2, for example, uses entries 2 * 6 + 0 = 12 and 2 * 6 + 4 = 16.
        for (const int32_t state : {0, 4}) {
            CQuorSurface*& image = m_apcButtonImage[b * kImageStates + state];
            image = CQuorSurface::pNewFromAllocator(allocator);
            if (image != nullptr &&
                !image->bCreateEmptyImage(kMarkerWidth, kMarkerHeight, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
                image->Clear();
                image = nullptr;
            }
        }
        CQuorNarButton* button = pMakeChildButton<CQuorNarButton>(
            *this, allocator, id + kMarkerButtonId + static_cast<uint32_t>(b), priority, inDialog(area));
        m_apcMarkerButton[b] = button;
        if (button != nullptr) {
            CQuorSurface* images[kImageStates] = {};
            for (int32_t state = 0; state < kImageStates; ++state) {
                // The six button states share the two surfaces: 0 to 3 use the first, 4 and 5 the
                // second. For button 2 that is entry 12 four times and entry 16 twice, so drawing
                // two images covers every state.
                images[state] = m_apcButtonImage[b * kImageStates + (state >= 4 ? 4 : 0)];
            }
            button->SetImageSurface(images, nullptr);
        }
    }
    DrawMarkerButton();
}

void CGaikouKousyouCmdDialog::DeleteButton() {
    using namespace gaikou_kousyou_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // Has to be read before the loops below, which drop the very buttons it tests.
    const bool made = m_apcTextButton[0] != nullptr || m_apcTextButton[3] != nullptr ||
                      m_apcTextButton[6] != nullptr || m_apcTextButton[10] != nullptr;
    for (CQuorStrNarButton*& button : m_apcTextButton) {
        DropChildButton(*this, button, allocator);
    }
    for (CQuorNarButton*& button : m_apcMarkerButton) {
        DropChildButton(*this, button, allocator);
    }
    // The images go after the buttons, because SetImageSurface gave the buttons these same
    // surfaces.
    for (CQuorSurface*& image : m_apcButtonImage) {
        if (image != nullptr) {
            image->Clear();
            image = nullptr;
        }
    }
    // Releases what CreateButton loaded. When none of the four buttons was made, nothing is
    // released, so a second call does not lower the load counts again.
    if (made) {
        LayoutHelper::LoadHanyouBtnParts(0);
        LayoutHelper::LoadSwitchBtnParts(0);
        LayoutHelper::LoadGreenBtnParts(0);
        LayoutHelper::LoadRedBtnParts(0);
        LoadDialogParts(kButtonGroup, 0);
        LoadDialogParts(kMarkerGroup, 0);
    }
    CQuorDialog::DeleteButton();
}

void CGaikouKousyouCmdDialog::CreatePanels() {
    using namespace gaikou_kousyou_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kPanelNum; ++i) {
        const CREGION& area = kPanels[i].area;
        CImageSprite*& panel = m_apcPanel[i];
        panel = pNewWidgetObject<CImageSprite>(allocator);
        // A panel that cannot be set up is deleted and skipped, and the rest are still made. The
        // methods that use m_apcPanel later test each entry for null.
        if (panel == nullptr ||
            !panel->bInitialize(CNPOINT(area.x, area.y), rGetParam().uiPriority + 1, CNPOINT(area.width, area.height),
                                view, nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
            DeleteWidgetObject(panel, allocator);
            continue;
        }
        CQuorSurface* surface = panel->pGetOwnSurface();
        // A negative nFirst means there are no parts to draw. The others are drawn into the
        // panel's own surface, so the region starts at 0, 0 rather than at the panel's place in
        // the dialog, and the part groups can be released afterwards.
        if (kPanels[i].nFirst >= 0 && surface != nullptr) {
            LayoutHelper::bCreateFromParts(DialogPart(kPanels[i].nFirst), DialogPart(kPanels[i].nLast), surface,
                                           CREGION(0, 0, area.width, area.height), 1, allocator,
                                           static_cast<DRAW_TYPE>(2), 0);
        }
    }
}

void CGaikouKousyouCmdDialog::CreatePlates() {
    using namespace gaikou_kousyou_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < 2; ++i) {
        m_apcPlate[i] = pNewWidgetObject<CMarkerView>(allocator);
        if (m_apcPlate[i] != nullptr) {
            // Each plate starts in the off look; UpdatePlates below then sets the look and the
            // label.
            m_apcPlate[i]->Create(view->uiGetId() + kPlateId + static_cast<uint32_t>(i), rGetParam().uiPriority + 2,
                                  kPlates[i], static_cast<EG1T>(kPlateOff), view, allocator);
            view->AddView(m_apcPlate[i]);
        }
    }
    // UpdateAll does not refresh the plates, so this call is what gives them their state for the
    // opening.
    UpdatePlates();
}

void CGaikouKousyouCmdDialog::CreateTexts() {
    using namespace gaikou_kousyou_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kTextNum; ++i) {
        const CREGION& area = kTexts[i];
        m_apcText[i] = pNewWidgetObject<CFontSprite>(allocator);
        // A text that fails to initialise is removed, and UpdateTexts and SetVisible pass over the
        // empty slot.
        if (m_apcText[i] != nullptr &&
            !m_apcText[i]->bInitialize(CNPOINT(area.x, area.y), rGetParam().uiPriority + 3,
                                       CNPOINT(area.width, area.height), view, allocator)) {
            DeleteWidgetObject(m_apcText[i], allocator);
        }
    }
    UpdateTexts();
}

void CGaikouKousyouCmdDialog::CreateRows() {
    using namespace gaikou_kousyou_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    const CForce* counterpart = pcGetCounterpart();
    for (int32_t i = 0; i < kRowNum; ++i) {
        // Rows are made for the page the dialog opens on; the slots of other rows stay null. The
        // contents views differ, being made for all pages at once.
        if (!bRowOnPage(i, m_nPage)) {
            continue;
        }
        m_apcRow[i] = pNewWidgetObject<CParamView2>(allocator);
        if (m_apcRow[i] == nullptr) {
            continue;
        }
        m_apcRow[i]->Create(view->uiGetId() + kRowId + static_cast<uint32_t>(i), rGetParam().uiPriority + 2,
                            &kRows[i].region, &kRows[i].layout, view, allocator, kRowFontSize);
        const bool impression = kRows[i].eKind == ROW_KIND_SHINSHOU;
        // An impression row is captioned with the counterpart's name, or left blank when the
        // counterpart is not known; other rows take the caption from the table.
        const char* caption = impression ? (counterpart != nullptr ? counterpart->strGetName() : "") : kRows[i].pszCaption;
        // Row 4 normally names a condition attached to a demand. With no demand in the record it
        // takes the plain contents caption instead.
        if (kRows[i].eKind == ROW_KIND_JOUKEN && m_Record.eYoukyuuNaiyou == GAIKOU_NAIYOU_NONE && i == 4) {
            caption = kCaptionNaiyou;
        }
        m_apcRow[i]->set_left(caption != nullptr ? caption : "");
        // An impression row at index 1 gets no extra cells at all: it is excluded here, and its
        // kind fails the second test too. Other impression rows get the impression cells, and
        // contents and condition rows a single detail cell.
        if (impression && i != 1) {
            CreateGaikouShinshouCells(*m_apcRow[i]);
        } else if (kRows[i].eKind == ROW_KIND_NAIYOU || kRows[i].eKind == ROW_KIND_JOUKEN) {
            m_apcRow[i]->CreateAppend(&kDetailCell, 1, 0);
        }
    }
}

void CGaikouKousyouCmdDialog::CreateViews() {
    using namespace gaikou_kousyou_cmd_dialog_cpp;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    if (allocator == nullptr || view == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kViewNum; ++i) {
        m_apcView[i] = pNewWidgetObject<CGaikouKousyouContentsView>(allocator);
        if (m_apcView[i] != nullptr) {
            // All five views are made whatever the page. UpdateContentsView fills the ones the
            // page uses, and SetVisible shows them through bViewOnPage.
            m_apcView[i]->Create(view->uiGetId() + kViewId + static_cast<uint32_t>(i), kViewPlaces[i], view,
                                 allocator);
            view->AddView(m_apcView[i]);
        }
    }
}

// ======== refresh ========

void CGaikouKousyouCmdDialog::UpdateAll() {
    DrawMarkerButton();
    UpdateStrButton();
    UpdateMarkerButton();
    UpdateParamView();
    UpdateContentsView();
    UpdateTexts();
    // Has to come last, because it settles which of the children just refreshed are visible on the
    // current page.
    SetVisible(1);
}

void CGaikouKousyouCmdDialog::UpdateStrButton() {
    if (m_nPage != 1 && m_nPage != 2) {
        return;
    }
    const SGaikouPageContents contents = GetContents();
    for (const int32_t i : {7, 8}) {
        CQuorStrNarButton* button = m_apcTextButton[i];
        if (button == nullptr) {
            continue;
        }
        // Message 0 means the contents allow the button: its refusal text is cleared and it can be
        // pushed. Any other number disables it with that text. Both are set on every refresh, so a
        // button recovers once the contents change.
        const int32_t message = nGetGaikouTextButtonDisableMsg(i, contents);
        button->SetDisableMsg(message != 0 ? strDialogMessage(message) : nullptr);
        button->SetPushable(message != 0 ? 0 : 1);
    }
}

void CGaikouKousyouCmdDialog::UpdateContentsView() {
    CForce* target = m_Record.pTargetForce;
    CForce* envoy = m_Parties.pEnvoyForce;
    const auto set = [](CGaikouKousyouContentsView* view, EGaikouNaiyou kind, int32_t value, CForce* force) {
        if (view != nullptr) {
            view->SetParam(kind, value, force, 0);
        }
    };
    // A demand is shown with the target's force, and a tribute or reply with the envoy's force.
    // Page 0 uses view 0, pages 1 and 2 share views 1 and 2, and page 3 uses views 3 and 4. The
    // choice pages fall to the default and leave the views as they were.
    switch (m_nPage) {
        case 0:
            set(m_apcView[0], m_Record.eYoukyuuNaiyou, m_Record.nYoukyuuValue, target);
            break;
        case 1:
            set(m_apcView[1], m_Record.eYoukyuuNaiyou, m_Record.nYoukyuuValue, target);
            set(m_apcView[2], m_Record.eTeijiNaiyou, m_Record.nTeijiValue, envoy);
            break;
        case 2:
            // With no tribute kind in the record, view 1 shows the reply and view 2 is not filled.
            // SetVisible passes the same kind to bViewOnPage, so what is filled and what is shown
            // depend on one field; keep the two in step.
            if (m_Record.eTeijiNaiyou == GAIKOU_NAIYOU_NONE) {
                set(m_apcView[1], m_Record.eKaitouNaiyou, m_Record.nKaitouValue, envoy);
            } else {
                set(m_apcView[1], m_Record.eYoukyuuNaiyou, m_Record.nYoukyuuValue, target);
                set(m_apcView[2], m_Record.eKaitouNaiyou, m_Record.nKaitouValue, envoy);
            }
            break;
        case 3:
            set(m_apcView[3], m_Record.eYoukyuuNaiyou, m_Record.nYoukyuuValue, target);
            set(m_apcView[4], m_Record.eKaitouNaiyou, m_Record.nKaitouValue, envoy);
            break;
        default:
            break;
    }
}

void CGaikouKousyouCmdDialog::UpdatePanels() {
    // The index is the panel number: the envoy goes on panel 0 and the target's ruler on panel 1.
    // Update moves the same two panels. A missing person leaves the panel's surface undrawn.
    const CPerson* faces[2] = {m_Record.pEnvoy, m_Parties.pTargetRuler};
    for (int32_t i = 0; i < 2; ++i) {
        CQuorSurface* surface = m_apcPanel[i] != nullptr ? m_apcPanel[i]->pGetOwnSurface() : nullptr;
        if (surface != nullptr && faces[i] != nullptr) {
            LayoutHelper::CopyKaoSurface(surface, faces[i]->nGetFace(), static_cast<enDiffSize>(0),
                                         CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()));
        }
    }
}

void CGaikouKousyouCmdDialog::UpdatePlates() {
    using namespace gaikou_kousyou_cmd_dialog_cpp;
    // The skill alone is not enough: the plate lights when nKousyouCount is above 1 as well. An
    // envoy with the skill and a count of 1 still gets the off look.
    const bool eloquent = m_Record.pEnvoy != nullptr && m_Record.pEnvoy->nGetSkillWord(kEloquence) != 0 &&
                          m_Record.nKousyouCount > 1;
    const bool allied = m_Parties.pEnvoyForce != nullptr && m_Record.pTargetForce != nullptr &&
                        m_Record.pTargetForce->nGetAliance(m_Parties.pEnvoyForce->eGetNumber()) > 0;
    if (m_apcPlate[0] != nullptr) {
        // The name is written in both looks, so an unlit plate still says which skill it stands
        // for. An invalid skill gives an empty label.
        const CSkill* skill = pcValid(cGetSkillElement()->pcGetSkill(static_cast<ESkill>(kEloquence)));
        m_apcPlate[0]->SetMarkerBase(static_cast<EG1T>(eloquent ? kPlateOn : kPlateOff), 1);
        m_apcPlate[0]->SetString(skill != nullptr ? skill->strGetName() : "");
    }
    if (m_apcPlate[1] != nullptr) {
        m_apcPlate[1]->SetMarkerBase(static_cast<EG1T>(allied ? kPlateOn : kPlateOff), 1);
        m_apcPlate[1]->SetString(kLabelDoumei);
    }
}

void CGaikouKousyouCmdDialog::UpdateTexts() {
    using namespace gaikou_kousyou_cmd_dialog_cpp;
    // Shared by the lines below. snprintf cuts longer text to 199 characters and always ends it,
    // so long names shorten the line instead of overrunning the buffer.
    char text[200];
    CForce* envoyForce = m_Parties.pEnvoyForce;
    if (m_apcText[0] != nullptr && m_Record.pEnvoy != nullptr && envoyForce != nullptr) {
        std::snprintf(text, sizeof(text), "%s %s %s %u", envoyForce->strGetName(), m_Record.pEnvoy->strGetFullName(),
                      kLabelSeiji, static_cast<uint32_t>(nGetGaikouSeiji(m_Record.pEnvoy)));
        // The line takes font colour 2 when the envoy's force has the boost, and 0 otherwise.
        LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_LEFT,
                                           static_cast<EFontColor>(bIsGaikouSeijiBoost(envoyForce) ? 2 : 0), 0};
        LayoutHelper::SetTextSpriteInfo(m_apcText[0], info, text, FONT_TYPE_20);
    }
    if (m_apcText[1] != nullptr && m_Record.pTargetForce != nullptr) {
        LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0), 0};
        LayoutHelper::SetTextSpriteInfo(m_apcText[1], info, m_Record.pTargetForce->strGetName(), FONT_TYPE_20);
    }
    if (m_apcText[2] != nullptr && m_Parties.pEnvoyRuler != nullptr && m_Parties.pTargetRuler != nullptr) {
        // Worked out between the rulers of the two forces; the envoy does not enter into it.
        const int32_t affinity =
            quorfunc::CalcAffinity(m_Parties.pEnvoyRuler->eGetNumber(), m_Parties.pTargetRuler->eGetNumber());
        std::snprintf(text, sizeof(text), "%s %s", kLabelAishou, str::strGetAffiny(affinity));
        LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0), 0};
        LayoutHelper::SetTextSpriteInfo(m_apcText[2], info, text, FONT_TYPE_20);
    }
    if (m_apcText[3] != nullptr) {
        // Page 2 with a demand: the tribute the counterpart asked for.
        text[0] = '\0';
        // On every other page, or without a demand, the text stays empty and is still set below,
        // which wipes a line left from an earlier refresh.
        if (m_nPage == 2 && m_Record.eYoukyuuNaiyou != GAIKOU_NAIYOU_NONE) {
            std::snprintf(text, sizeof(text), "%s %s %s", kLabelYoukyuuJouken,
                          str::strGetGaikouNaiyou(m_Record.eTeijiNaiyou),
                          strGetAppend(m_Record.eTeijiNaiyou, m_Record.nTeijiValue, m_Record.pTargetForce));
        }
        LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0), 0};
        LayoutHelper::SetTextSpriteInfo(m_apcText[3], info, text, FONT_TYPE_20);
    }
    if (m_apcText[6] != nullptr) {
        // The warning line names the question the decide command will ask.
        const int32_t message = m_nWarningKind == 1 ? 10944 : m_nWarningKind == 2 ? 10943 : 0;
        LayoutHelper::STextSpriteInfo info{nullptr, TEXT_LOCATE_CENTER, static_cast<EFontColor>(94), 0};
        // Warning kind 1 shows message 10944 and kind 2 message 10943. Any other kind gives 0,
        // which empties the line.
        LayoutHelper::SetTextSpriteInfo(m_apcText[6], info, message != 0 ? strDialogMessage(message) : "",
                                        FONT_TYPE_20);
    }
}

// ======== showing ========

void CGaikouKousyouCmdDialog::SetVisible(int32_t visible) {
    using namespace gaikou_kousyou_cmd_dialog_cpp;
    // The frame shows every child; the page then keeps only its own.
    CQuorDialog::SetVisible(visible);
    const bool on = visible != 0;
    // Showing the dialog also does work: nCalcSuccessRate puts the refusal reason into the record,
    // so on page 0 each call of SetVisible can change the record, even one that hides the dialog.
    // The parties are needed for the calculation; without them, or on another page, the kind is 0.
    if (m_nPage == 0 && m_bParties) {
        m_nWarningKind = nCalcGaikouWarningKind(0, nCalcSuccessRate(), nGetTargetShinshou(), m_Record.eYoukyuuNaiyou);
    } else {
        m_nWarningKind = 0;
    }
    for (int32_t i = 0; i < kTextButtonNum; ++i) {
        if (m_apcTextButton[i] != nullptr) {
            m_apcTextButton[i]->SetVisible(on && bIsTextButtonOnPage(i) ? 1 : 0);
        }
    }
    for (int32_t b = 0; b < MARKERBTN_NUM; ++b) {
        if (m_apcMarkerButton[b] != nullptr) {
            // Only the choice pages show their buttons: on the main pages their faces would cover the
            // contents panels.
            m_apcMarkerButton[b]->SetVisible(on && bIsMarkerButtonOnPage(b) ? 1 : 0);
        }
    }
    for (int32_t i = 0; i < kPanelNum; ++i) {
        if (m_apcPanel[i] != nullptr) {
            m_apcPanel[i]->SetVisible(on && bPageShowsPanel(i, m_nPage) ? 1 : 0);
        }
    }
    for (int32_t i = 0; i < kRowNum; ++i) {
        if (m_apcRow[i] != nullptr) {
            m_apcRow[i]->SetVisible(on && bRowOnPage(i, m_nPage) ? 1 : 0);
        }
    }
    for (int32_t i = 0; i < kViewNum; ++i) {
        if (m_apcView[i] != nullptr) {
            // A view depends on the tribute kind as well as the page, so a change to that kind
            // needs a new SetVisible, which UpdateAll provides.
            m_apcView[i]->SetVisible(on && bViewOnPage(i, m_nPage, m_Record.eTeijiNaiyou) ? 1 : 0);
        }
    }
    for (int32_t i = 0; i < kTextNum; ++i) {
        if (m_apcText[i] != nullptr) {
            // Reads as three cases: text 6 needs page 0 and a warning, text 3 needs page 2, and
            // the other texts show on every page.
            const bool shown = i == 6 ? m_nPage == 0 && m_nWarningKind != 0 : i != 3 || m_nPage == 2;
            m_apcText[i]->SetVisible(on && shown ? 1 : 0);
        }
    }
    for (CMarkerView* plate : m_apcPlate) {
        if (plate != nullptr) {
            plate->SetVisible(on ? 1 : 0);
        }
    }
}

bool CGaikouKousyouCmdDialog::bIsTextButtonOnPage(int32_t button) const {
    // The range is tested first, so an index outside the table gives false and never reaches
    // kTextButtons.
    return button >= 0 && button < kTextButtonNum && gaikou_kousyou_layout::kTextButtons[button].nPage == m_nPage;
}

bool CGaikouKousyouCmdDialog::bIsMarkerButtonOnPage(int32_t button) const {
    if (button < 0 || button >= MARKERBTN_NUM) {
        return false;
    }
    return bIsYoukyuuMarkerButton(static_cast<E_MARKERBTN>(button)) ? m_nPage == kGaikouPageYoukyuuDetail
                                                                     : m_nPage == kGaikouPageKoushouDetail;
}


void CGaikouKousyouCmdDialog::Update(float seconds) {
    using namespace gaikou_kousyou_layout;
    const bool choice = m_nPage == kGaikouPageYoukyuuDetail || m_nPage == kGaikouPageKoushouDetail;
    const int32_t before = m_nAnimation;
    // Counts calls, not seconds: each Update moves one step, up to 5 on a choice page and down to
    // 0 on the others. A full change takes five updates, and turning back midway continues from
    // the current step.
    m_nAnimation = choice ? (m_nAnimation < 5 ? m_nAnimation + 1 : 5) : (m_nAnimation > 0 ? m_nAnimation - 1 : 0);
    // Once the counter rests at 0 or 5, nothing is set again, so places and alphas are touched
    // just while the step changes.
    if (before != m_nAnimation) {
        // The direction goes in with the step, so the way in and the way out can use different
        // sizes for the same step.
        const SPortraitStep step = CalcPortraitStep(m_nAnimation, choice);
        if (m_apcPanel[0] != nullptr) {
            m_apcPanel[0]->SetArea(CREGION(kPanels[0].area.x, kPanels[0].area.y, step.nWidth, step.nHeight));
        }
        if (m_apcPanel[1] != nullptr) {
            // Panel 0 keeps its place and changes size; panel 1 also takes its x from the step.
            m_apcPanel[1]->SetArea(CREGION(step.nRightX, kPanels[1].area.y, step.nWidth, step.nHeight));
        }
        // Integer arithmetic from opaque to about half: step 1 gives 255 - 25 = 230, step 3 gives
        // 255 - 76 = 179 and step 5 gives 255 - 128 = 127. It fades panels 0 to 3, texts 0 to 2
        // and both plates; the other panels and texts keep their alpha.
        const uint8_t alpha = static_cast<uint8_t>(255 - 128 * m_nAnimation / 5);
        for (int32_t i = 0; i < 4; ++i) {
            if (m_apcPanel[i] != nullptr) {
                m_apcPanel[i]->SetAlpha(alpha);
            }
        }
        for (int32_t i = 0; i < 3; ++i) {
            if (m_apcText[i] != nullptr) {
                m_apcText[i]->SetAlpha(alpha);
            }
        }
        for (CMarkerView* plate : m_apcPlate) {
            if (plate != nullptr) {
                plate->SetAlpha(alpha);
            }
        }
    }
    CQuorDialog::Update(seconds);
}

bool CGaikouKousyouCmdDialog::bAddToManager() {
    // Panels, texts and rows are entered here one by one. The plates and contents views are not,
    // as they were added to the dialog view with AddView when made. The return value is the base's
    // alone.
    const auto enter = [](auto& item) { item.bAddToManager(); };
    ForEachMade(m_apcPanel, enter);
    ForEachMade(m_apcText, enter);
    ForEachMade(m_apcRow, enter);
    return CQuorDialog::bAddToManager();
}

bool CGaikouKousyouCmdDialog::bRemoveFromManager() {
    // The dialog's own sprites and buttons go before the base leaves the manager. DeleteButton
    // also releases the button part groups.
    DeleteSprite();
    DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}

void CGaikouKousyouCmdDialog::DeleteSprite() {
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    for (CFontSprite*& text : m_apcText) {
        // A text or panel is terminated before its memory is given back. The rows are views, so
        // they go through DropDialogChild like the plates and contents views.
        if (text != nullptr) {
            text->Terminate();
        }
        DeleteWidgetObject(text, allocator);
    }
    for (CImageSprite*& panel : m_apcPanel) {
        if (panel != nullptr) {
            panel->Terminate();
        }
        DeleteWidgetObject(panel, allocator);
    }
    for (CParamView2*& row : m_apcRow) {
        DropDialogChild(row, allocator);
    }
}

void CGaikouKousyouCmdDialog::DeleteMembers() {
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // Repeats the drops that Close and bRemoveFromManager make for views, plates and sprites,
    // which covers a dialog destroyed without having gone through them.
    for (CGaikouKousyouContentsView*& view : m_apcView) {
        DropDialogChild(view, allocator);
    }
    for (CMarkerView*& plate : m_apcPlate) {
        DropDialogChild(plate, allocator);
    }
    DeleteSprite();
}
