// The card acquisition scene: its offers' rules and parts, the tabs, using an offer, the list of a
// draw's cards and leaving.
#include "online/scenes/online_get_card_view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_config_value.h"
#include "gamedata/net_item.h"
#include "gamedata/net_user.h"
#include "online/core/net_collab.h"
#include "online/core/net_play_storage.h"
#include "online/core/net_util.h"
#include "online/core/online_error.h"
#include "online/core/online_layer_events.h"
#include "online/core/quor_net.h"
#include "online/core/net_card_records.h"
#include "online/scenes/online_frame_buffer.h"
#include "online/scenes/online_get_card_anime.h"
#include "online/scenes/online_tutorial.h"
#include "params/net_card_sel_compare.h"
#include "params/param_net_card.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "sound/sound_manager.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/startup_util.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_select.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

using View = COnlineGetCardView;

// The size of the whole view. The offers live in a child view that starts kSceneTop below its top
// edge and uses coordinates of its own.
constexpr CNPOINT kSize{1024, 428};
constexpr int32_t kSceneTop = 78;
constexpr int32_t kSceneHeight = 360;
constexpr int32_t kPartsGroup = 250;
constexpr int32_t kArrowGroup = 249;
constexpr int32_t kPanelGroup = 69;
constexpr int32_t kFrameGroup = 68;
constexpr int32_t kTutorial = 8;

// The offers: their item numbers and tab captions ("基本", "兵科").
constexpr int32_t kItems[View::kOffers] = {8, 12, 11, 25, 24, 26};
constexpr const char* kTabCaption[View::kTabs] = {"\x8A\xEE\x96\x7B", "\x95\xBA\x89\xC8"};
// The name item 8 is shown by ("武将くじ").
constexpr char kDrawName[] = "\x95\x90\x8F\xAB\x82\xAD\x82\xB6";
constexpr int32_t kDrawItem = 8;

// Inside the scene view: the three slots; inside a slot: the panel, the rows, the button, the text box.
constexpr CNPOINT kSlots[View::kOffersPerTab] = {{120, 37}, {400, 37}, {680, 37}};
// The slots are 280 apart and 224 wide, which leaves 56 between two panels.
constexpr CNPOINT kSlotSize{224, 284};
constexpr CREGION kNameRow{4, 6, 216, 36};
constexpr CREGION kPriceRow{111, 46, 68, 28};
constexpr CREGION kButton{36, 45, 154, 154};
constexpr CREGION kTextBox{2, 197, 220, 84};
// Relative to kTextBox, unlike the rows, the button and the box, which are relative to the slot.
constexpr CREGION kTextArea{10, 8, 200, 68};
constexpr CParamView2::SLayoutParam kNameLayout{8, 200, 0, 0, 0, 0, 0};
constexpr CParamView2::SLayoutParam kPriceLayout{2, 30, 0, 30, 36, 1, 0};
constexpr char kPriceCaption[] = "\x89\xBF\x8A\x69";  // "価格"
// The card count row and its text ("カード", "%d/%d枚").
constexpr CREGION kCountRow{7, -78, 230, 36};
constexpr CParamView2::SLayoutParam kCountLayout{10, 90, 0, 100, 120, 1, 0};
constexpr char kCountCaption[] = "\x83\x4A\x81\x5B\x83\x68";
constexpr char kCountFormat[] = "%d/%d\x96\x87";
// The tabs.
constexpr CREGION kTabGroup{4, 4, 198, 48};
// Smaller than the tab's width of 104, so neighbouring tabs overlap by 10.
constexpr int32_t kTabStep = 94;
constexpr CNPOINT kTabSize{104, 48};
constexpr int32_t kTabPart = 876;
constexpr int32_t kArrowLeftPart = 4516;
constexpr int32_t kArrowRightPart = 4519;
constexpr int32_t kArrowSize = 20;
constexpr int32_t kTabSwitchFrames = 10;
// The dim look of an offer that cannot be used.
constexpr uint32_t kDimColour = 0x40202020;
constexpr int32_t kRarityClasses = 4;
constexpr int32_t kCardListCaption = 125;
constexpr int32_t kSeTab = 2;
constexpr int32_t kSeLimitDone = 14;

// The result is used without a null test by the two counters below, so the net user must exist
// before the scene reads them.
const CNetUser* pcUser() { return g_GameData.pGetNetUser(); }
int32_t nCards() { return static_cast<int32_t>(pcUser()->GetData().uiGet<SNetUserData::kCardNum>()); }
int32_t nLimit() { return static_cast<int32_t>(pcUser()->GetData().uiGet<SNetUserData::kCardLimit>()); }

void SetKeyGuide(const char* text)
{
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        bar->SetKeyGuide(text);
    }
}

}  // namespace

// ---- the rules ----

int32_t COnlineGetCardView::eGetTabFromIndex(int32_t index)
{
    // Indices 0 to 2 give tab 0, 3 to 5 give tab 1, and anything else gives -1.
    return index >= 0 && index < kOffersPerTab ? 0 : (index >= kOffersPerTab && index < kOffers ? 1 : -1);
}

int32_t COnlineGetCardView::nGetStartIndexFromTab(int32_t tab) { return tab == 0 ? 0 : (tab == 1 ? 3 : -1); }

// One past the tab's last offer, so a loop from the start index runs while the index is below it.
int32_t COnlineGetCardView::nGetMaxIndexFromTab(int32_t tab) { return tab == 0 ? 3 : (tab == 1 ? 6 : -1); }

ENetItem COnlineGetCardView::eItemOf(int32_t index)
{
    return static_cast<ENetItem>(index >= 0 && index < kOffers ? kItems[index] : -1);
}

// Turns a weight counted in tenths into text. From 10 upwards the tenths are dropped, so 125
// becomes "12"; below that they are kept, so 5 becomes "0.5". Zero takes the first branch and
// gives "0", not "0.0".
void COnlineGetCardView::GetLotRarelityRateStr(int32_t weight, char* out, uint32_t size)
{
    if (out == nullptr || size == 0) {
        return;
    }
    if (weight / 10 != 0 || weight == 0) {
        std::snprintf(out, size, "%d", static_cast<int>(weight / 10));
    } else {
        std::snprintf(out, size, "%d.%d", 0, static_cast<int>(weight % 10));
    }
}

// Chooses the odds message by item number, not by offer index. Zero means that the item has no
// such message, and SetButtonNarration then clears the button's text.
int32_t COnlineGetCardView::nDrawNarrationOf(ENetItem item)
{
    switch (static_cast<int32_t>(item)) {
    case 0:
    case 8:
    case 24:
    case 25:
    case 26:
        return kMesOdds;
    case 4:
    case 12:
        return kMesOddsFine;
    case 3:
    case 11:
        return kMesOddsFinest;
    default:
        return 0;
    }
}

// The kind restricts the first tab alone; an index outside 0 to 2 is let through. Kinds up to 1
// allow offer 0, kind 2 allows offer 2, kinds 3 and 4 allow offers 0 and 1, and higher kinds allow
// all three.
bool COnlineGetCardView::isAllowedByKind(EGET_CARD_TYPE kind, int32_t index)
{
    if (index < 0 || index >= kOffersPerTab) {
        return true;
    }
    const int32_t k = static_cast<int32_t>(kind);
    if (k <= 1) {
        return index == 0;
    }
    if (k == 2) {
        return index == 2;
    }
    if (k <= 4) {
        return index <= 1;
    }
    return true;
}

// Gives -1 for an offer that can be used, otherwise the number of the message that says why not.
// Zero is such a number too, returned when the card limit is already at its maximum, so callers
// must test for a negative result. With 100 cards and a limit of 100 a draw is refused with
// kMesBoxFull.
int32_t COnlineGetCardView::nDisabledMessage(int32_t cost, int32_t category, int32_t cards, int32_t limit,
                                             int32_t limitMax)
{
    if (cost < 0) {
        return kMesNotOffered;
    }
    // A full box blocks the draws but not the offer that raises the limit, which is the way to
    // make room.
    if (category == kCategoryCardDraw && cards >= limit) {
        return kMesBoxFull;
    }
    if (category == kCategoryCardLimit && limit >= limitMax) {
        return 0;
    }
    return -1;
}

// ---- set-up ----

COnlineGetCardView::COnlineGetCardView() { SetHelpID(static_cast<EHelpId>(kHelpId)); }

// This also runs after Close has already called DestroyAll, so the clean-up has to cope with parts
// that are gone.
COnlineGetCardView::~COnlineGetCardView() { DestroyAll(); }

// An item without a record counts as missing, so callers that get a pointer may read the record's
// fields without a further test.
const CNetItem* COnlineGetCardView::pcItem(int32_t index) const
{
    CNetItemElement* items = g_GameData.cGetNetItemElement();
    const CNetItem* item = items != nullptr ? items->pcGetNetItem(eItemOf(index)) : nullptr;
    return item != nullptr && item->pGetRecord() != nullptr ? item : nullptr;
}

void COnlineGetCardView::Create(const CNPOINT& size, int32_t withBackground)
{
    COnlineBaseView::Create(size, 0, 0);
    // The band, its rims whole, lies behind the scene view only.
    if (withBackground != 0) {
        InitSurface(kSceneHeight);
        ShowBaseSurface(kSceneTop);
    }
}

// Builds one offer inside the scene view, which must exist already. Offers of both tabs use the
// same three slots: index 4 goes to slot 1 at (400, 37), exactly over offer 1. ShowTab decides
// which of the two is seen and can be used.
void COnlineGetCardView::CreateOffer(int32_t index)
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    SOffer& o = m_aOffer[index];
    const CNPOINT slot = kSlots[index % kOffersPerTab];
    // The base for the layers of a slot: the panel lies at q, the text frame and the rows at q +
    // 1, the text and the button at q + 2.
    const uint32_t q = uiGetPriority() + 2;
    const auto at = [&](const CREGION& r) { return CREGION(slot.x + r.x, slot.y + r.y, r.width, r.height); };
    // The group is held just while the panel is made, and the frame's group below likewise, so
    // both sprites have to be built between their load and release calls.
    LayoutHelper::LoadParts(static_cast<EG1T>(kPanelGroup), 1);
    o.pPanel = newgame_parts::pMakePartSprite(m_pcSceneView, a, at(CREGION(0, 0, kSlotSize.x, kSlotSize.y)), q, 676, 684);
    LayoutHelper::LoadParts(static_cast<EG1T>(kPanelGroup), 0);
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 1);
    o.pTextFrame = newgame_parts::pMakePartSprite(m_pcSceneView, a, at(kTextBox), q + 1, 667, 675);
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 0);
    const CREGION text = at(kTextBox);
    o.pText = newgame_parts::pMakeText(m_pcSceneView, a,
                                       CREGION(text.x + kTextArea.x, text.y + kTextArea.y, kTextArea.width,
                                               kTextArea.height),
                                       q + 2);
    // May be null. The offer is still built then, with an empty name and a price of 0, and
    // SetButtonPushable refuses it.
    const CNetItem* item = pcItem(index);
    o.apRow[0] = newgame_parts::pMakeRow(m_pcSceneView, a, 0, q + 1, at(kNameRow), kNameLayout,
                                         item != nullptr ? item->strGetName() : "");
    o.apRow[1] = newgame_parts::pMakeRow(m_pcSceneView, a, 0, q + 1, at(kPriceRow), kPriceLayout, kPriceCaption);
    if (o.apRow[1] != nullptr) {
        char cost[16];
        std::snprintf(cost, sizeof(cost), "%d", static_cast<int>(item != nullptr ? item->nGetcost() : 0));
        o.apRow[1]->set_right(cost);
    }
    if (item != nullptr) {
        char shown[160];
        LayoutHelper::ShownText(item->strGetExplanation(), shown, sizeof(shown));
        newgame_parts::DrawText(o.pText, shown, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0));
    }
    o.pButton = pNewWidgetObject<CQuorNarButton>(a);
    if (o.pButton != nullptr) {
        o.pButton->SetCursorButtonFlag(1, nullptr);
        // The event id is derived from the index, 0 to 5 here and 16 onwards for the tabs, so the
        // two sets are made from different numbers. EventHandle finds the pressed offer by
        // comparing this id.
        o.pButton->Create(cmdctrl_util::GetButtonEventID(static_cast<uint32_t>(index), 15), q + 2, at(kButton),
                          m_pcSceneView, a);
        m_pcSceneView->AddView(o.pButton);
        DrawOfferButton(index);
    }
}

// Paints the item's picture into six button surfaces, one for each state: the first four plain,
// the last two through the dim colour. Without a picture they stay clear, and the button works all
// the same.
void COnlineGetCardView::DrawOfferButton(int32_t index)
{
    SOffer& o = m_aOffer[index];
    newgame_parts::MakeStateSurfaces(o.apState, CNPOINT(kButton.width, kButton.height), pGetAllocator());
    const CNetItem* item = pcItem(index);
    COnlineFrameBuffer* frames = GetOnlineFrameBuffer();
    CQuorSurface* picture = nullptr;
    int value = 0;
    tagRECT rect{};
    const int32_t picture_id = item != nullptr ? item->nGetPicture() : 0;
    // A result other than zero means failure; the pointer is then reset so that the loop below
    // does not draw from it.
    if (frames != nullptr && frames->create(picture_id, ONLINE_DIFF_CARD_GET, picture, value, rect) != 0) {
        picture = nullptr;
    }
    // The picture is a rectangle within a larger surface, and it is stretched or shrunk to fill
    // the button.
    const CREGION source(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    const CREGION whole(0, 0, kButton.width, kButton.height);
    for (int32_t s = 0; s < 6; ++s) {
        if (o.apState[s] == nullptr) {
            continue;
        }
        o.apState[s]->DrawFillClear(0);
        if (picture != nullptr) {
            if (s < 4) {
                LayoutHelper::DrawSurface(o.apState[s], picture, source, whole, 255, static_cast<DRAW_ACCESS_MODE>(0),
                                          static_cast<DRAW_TYPE>(2));
            } else {
                LayoutHelper::DrawSurface(o.apState[s], picture, source, whole, kDimColour, 255,
                                          static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
            }
        }
    }
    // The picture belongs to the frame buffer and may be given back only after all the states have
    // been drawn from it.
    if (frames != nullptr) {
        frames->release(picture_id, ONLINE_DIFF_CARD_GET);
    }
    if (o.pButton != nullptr) {
        o.pButton->MakeButtonSurface(o.apState, nullptr);
    }
}

// Makes a tab for those groups that have a valid card and closes up the gaps. A tab's position n
// and its group k can therefore differ: if group 0 is skipped, group 1 takes position 0 and
// m_anTabId[0] is 1. m_nTabIndex counts positions, while ShowTab and nGetStartIndexFromTab expect
// the group.
void COnlineGetCardView::CreateTabs()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    m_nTabCount = 0;
    m_pcTabGroup = pNewWidgetObject<CGroupButton>(a);
    if (m_pcTabGroup != nullptr) {
        m_pcTabGroup->Create(uiGetPriority() + 3, kTabGroup, kTabs, GBMODE_RADIO, this, a);
        AddView(m_pcTabGroup);
    }
    for (int32_t k = 0; k < kTabs; ++k) {
        if (!bValidCardFromTab(k)) {
            continue;
        }
        CQuorStrButton* tab = pNewWidgetObject<CQuorStrButton>(a);
        if (tab == nullptr) {
            continue;
        }
        const int32_t n = m_nTabCount;
        tab->Create(cmdctrl_util::GetButtonEventID(static_cast<uint32_t>(16 + n), 15), uiGetPriority() + 4,
                    CREGION(4 + kTabStep * n, 38, kTabSize.x, kTabSize.y),
                    m_pcTabGroup != nullptr ? static_cast<CView*>(m_pcTabGroup) : this, a);
        LayoutHelper::SetButtonMultiParts(tab, static_cast<ESurfaceParts>(kTabPart));
        tab->SetFontType(static_cast<EFontType>(2));
        tab->SetFontColor(static_cast<EFontColor>(37), static_cast<EFontColor>(38), static_cast<EFontColor>(38),
                          static_cast<EFontColor>(38), static_cast<EFontColor>(37), static_cast<EFontColor>(37));
        tab->SetString(kTabCaption[k], nullptr, TEXT_LOCATE_CENTER);
        // The group takes its buttons as its children.
        if (m_pcTabGroup == nullptr || !m_pcTabGroup->AddButton(tab)) {
            AddView(tab);
        }
        m_apcTab[n] = tab;
        m_anTabId[n] = k;
        ++m_nTabCount;
    }
    if (m_pcTabGroup != nullptr && m_apcTab[0] != nullptr) {
        m_pcTabGroup->SetSelect(m_apcTab[0], 0);
    }
    LayoutHelper::LoadParts(static_cast<EG1T>(kArrowGroup), 1);
    const int32_t top = 38 + 10;
    m_apcArrow[0] = newgame_parts::pMakePartSprite(this, a, CREGION(4 - kArrowSize, top, kArrowSize, kArrowSize),
                                                   uiGetPriority() + 4, kArrowLeftPart, 0);
    // The extra 10 is the overlap of the tabs, which puts the arrow right at the end of the last
    // one: with two tabs 4 + 188 + 10 = 202, and the second tab ends at 98 + 104 = 202.
    m_apcArrow[1] = newgame_parts::pMakePartSprite(
        this, a, CREGION(4 + m_nTabCount * kTabStep + 10, top, kArrowSize, kArrowSize), uiGetPriority() + 4,
        kArrowRightPart, 0);
    LayoutHelper::LoadParts(static_cast<EG1T>(kArrowGroup), 0);
}

// Builds the scene from the bottom up: parts, item name, base view, offers, tabs, then the focus
// and the texts that depend on it. Close and DestroyAll undo it.
void COnlineGetCardView::Open()
{
    LayoutHelper::LoadParts(static_cast<EG1T>(kPartsGroup), 1);
    m_bPartsLoaded = true;
    m_bToDeleteCard = false;
    m_nAnswered = 0;
    // The first offer's draw goes by its own name.
    if (CNetItemElement* items = g_GameData.cGetNetItemElement(); items != nullptr) {
        if (CNetItem* item = items->pcGetNetItem(static_cast<ENetItem>(kDrawItem));
            item != nullptr && item->pGetRecord() != nullptr) {
            // Writes into the item's record in the game data itself, so other readers of that
            // record see the new name as well. It has to happen before CreateOffer, which draws
            // the name into its row.
            uint8_t* name = const_cast<uint8_t*>(item->pGetRecord()->pbyGet<SNetItemSaveData::kName>());
            // With the field zeroed and one byte less copied than it holds, the name is terminated
            // even if it had to be cut.
            std::memset(name, 0, SNetItemSaveData::kName.uiLength);
            std::strncpy(reinterpret_cast<char*>(name), kDrawName, SNetItemSaveData::kName.uiLength - 1);
        }
    }
    (void)net_util::sql_storage_get_user_data();
    Create(kSize, 1);
    ovra::IMemoryAllocator* a = pGetAllocator();
    m_pcSceneView = pNewWidgetObject<CView>(a);
    if (m_pcSceneView != nullptr) {
        m_pcSceneView->Create(0, uiGetPriority() + 1, CREGION(0, kSceneTop, kSize.x, kSceneHeight), this, a);
        AddView(m_pcSceneView);
        // Without the scene view no offer is made; the buttons stay null, and the later steps test
        // for that.
        for (int32_t i = 0; i < kOffers; ++i) {
            CreateOffer(i);
        }
    }
    // kCountRow is measured from the scene view like the slots, but the row belongs to this view:
    // 78 - 78 puts it at the very top, above the offers.
    m_pcCountRow = newgame_parts::pMakeRow(this, a, 0, uiGetPriority() + 2,
                                           CREGION(kCountRow.x, kSceneTop + kCountRow.y, kCountRow.width,
                                                   kCountRow.height),
                                           kCountLayout, kCountCaption);
    CreateTabs();
    for (int32_t i = 0; i < kOffers; ++i) {
        SetButtonPushable(i);
    }
    COnlineBaseView::Open();
    if (m_pManager != nullptr) {
        m_pManager->SetCaption(COnlineMainManager::CAPTION_GET_CARD, 0);
        m_pManager->SetHelpButton(0);
        m_pManager->SetButton(COnlineMainManager::E_FIRST_BUTTON_NONE, COnlineMainManager::E_SECOND_BUTTON_NONE,
                              COnlineMainManager::E_THIRD_BUTTON_NONE);
        if (m_pManager->pcGetCancel() != nullptr) {
            // The manager's own cancel and help buttons are switched off here; leaving goes
            // through on_rd_up.
            m_pManager->pcGetCancel()->SetPushable(0);
        }
        if (m_pManager->pcGetHelp() != nullptr) {
            m_pManager->pcGetHelp()->SetPushable(0);
        }
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        // Keeps the guide text that was showing so that Close can put it back. strncpy does not
        // terminate a text that fills the buffer, hence the explicit zero in the last byte.
        std::strncpy(m_szKeyGuide, bar->pszGetKeyGuide(), kKeyGuideBytes - 1);
        m_szKeyGuide[kKeyGuideBytes - 1] = '\0';
    }
    SetButtonPadInfo();
    m_nTabIndex = eGetTabFromIndex(nFirstFocus(m_eType));
    m_nPrevTabIndex = m_nTabIndex;
    if (m_pcTabGroup != nullptr && m_apcTab[m_nTabIndex] != nullptr) {
        m_pcTabGroup->SetSelect(m_apcTab[m_nTabIndex], 0);
    }
    // The focus has to be set before UpdateKeyGuide, which picks its text by the focused offer.
    if (CQuorNarButton* first = pcGetButton(nFirstFocus(m_eType)); first != nullptr) {
        g_WindowSystem.SetFocusView(first, 0);
    }
    UpdateKeyGuide();
    ShowTab(m_nTabIndex, 255);
    DoOnlineTutorial(static_cast<EOnlineTutorial>(kTutorial), nullptr);
    (void)net_util::bUpdateCampVersion();
}

// Takes children down before their parents: the offers' parts and the tabs first, then the tab
// group, and the scene view last. A button goes before the state surfaces it was given.
void COnlineGetCardView::DestroyAll()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    for (SOffer& o : m_aOffer) {
        newgame_parts::DropView(o.pButton, a);
        newgame_parts::DropStateSurfaces(o.apState);
        for (CParamView2*& row : o.apRow) {
            newgame_parts::DropRow(row, a);
        }
        newgame_parts::Drop(o.pPanel, a);
        newgame_parts::Drop(o.pTextFrame, a);
        newgame_parts::Drop(o.pText, a);
    }
    for (CQuorStrButton*& tab : m_apcTab) {
        newgame_parts::DropView(tab, a);
    }
    newgame_parts::DropView(m_pcTabGroup, a);
    for (CImageSprite*& arrow : m_apcArrow) {
        newgame_parts::Drop(arrow, a);
    }
    newgame_parts::DropRow(m_pcCountRow, a);
    newgame_parts::DropView(m_pcSceneView, a);
    m_nTabCount = 0;
}

void COnlineGetCardView::Close()
{
    COnlineBaseView::Close();
    // Close keeps the loaded parts until the views and sprites drawn from them are gone.
    DestroyAll();
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        bar->SetOneNarration("");
        bar->SetKeyGuide(m_szKeyGuide);
    }
    if (m_bPartsLoaded) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kPartsGroup), 0);
        m_bPartsLoaded = false;
    }
}

// ---- the offers ----

void COnlineGetCardView::SetButtonNarration(int32_t index)
{
    CQuorNarButton* button = pcGetButton(index);
    const CNetItem* item = pcItem(index);
    // Only draws have odds to tell; the other offers keep the narration they have.
    if (button == nullptr || item == nullptr || item->nGetcategory() != kCategoryCardDraw) {
        return;
    }
    const int32_t message = nDrawNarrationOf(eItemOf(index));
    // The category says draw, but the item has no odds message; an empty text replaces whatever
    // the button had.
    if (message == 0) {
        button->SetNarrationMsg("", nullptr);
        return;
    }
    CMsgArgs args(static_cast<uint32_t>(message));
    for (int32_t r = 0; r < kRarityClasses; ++r) {
        char rate[16];
        GetLotRarelityRateStr(net_util::sql_get_rarity(item->nGetparameter(), r), rate, sizeof(rate));
        // The message counts its arguments from the other end: class 0 fills argument 3 and class
        // 3 fills argument 0.
        args.SetStr(kRarityClasses - 1 - r, rate);
    }
    button->SetNarrationMsg(CreateMessage(args), nullptr);
}

// Works out afresh whether an offer can be used and why not. It reads the current card count and
// limit, so it must run again after either has changed; UpdateUI does that for all offers.
void COnlineGetCardView::SetButtonPushable(int32_t index)
{
    CQuorNarButton* button = pcGetButton(index);
    if (button == nullptr) {
        return;
    }
    SetButtonNarration(index);
    const CNetItem* item = pcItem(index);
    int32_t disabled = item != nullptr ? nDisabledMessage(item->nGetcost(), item->nGetcategory(), nCards(), nLimit(),
                                                          nGetNetConfigValue(kEntryMaxCardLimit))
                                       : kMesNotOffered;
    // Tested last and only for an offer that is usable so far, so that the more exact reason, such
    // as a full box, is not overwritten.
    if (disabled < 0 && !isAllowedByKind(m_eType, index)) {
        disabled = kMesNotOffered;
    }
    button->SetPushable(disabled < 0 ? 1 : 0);
    button->SetDisableMsg(disabled < 0 ? "" : newgame_parts::pszMessage(disabled));
    // The price shows only for the kinds that sell.
    if (CParamView2* price = m_aOffer[index].apRow[1]; price != nullptr && static_cast<int32_t>(m_eType) <= 4) {
        price->SetVisible(0);
    }
}

// To be called after the user data has been read again: the buttons and the count row both take
// their numbers from it.
void COnlineGetCardView::UpdateUI()
{
    for (int32_t i = 0; i < kOffers; ++i) {
        SetButtonPushable(i);
    }
    if (m_pcCountRow != nullptr) {
        char count[32];
        std::snprintf(count, sizeof(count), kCountFormat, static_cast<int>(nCards()), static_cast<int>(nLimit()));
        m_pcCountRow->set_right(count);
    }
}

// Links the three buttons of each tab into a ring for left and right. For k = 0 the left neighbour
// is (0 + 3 - 1) % 3 = 2 and the right one is 1. The links stay within a tab; changing tabs is
// left to the shoulder buttons.
void COnlineGetCardView::SetButtonPadInfo()
{
    for (int32_t tab = 0; tab < kTabs; ++tab) {
        const int32_t first = nGetStartIndexFromTab(tab);
        for (int32_t k = 0; k < kOffersPerTab; ++k) {
            CView* left = pcGetButton(first + (k + kOffersPerTab - 1) % kOffersPerTab);
            CView* right = pcGetButton(first + (k + 1) % kOffersPerTab);
            if (CView* button = pcGetButton(first + k); button != nullptr && m_pcSceneView != nullptr) {
                m_pcSceneView->AddPadInfo(button, nullptr, nullptr, left, right, 0, 0, 1, 1, 0);
            }
        }
    }
}

int32_t COnlineGetCardView::nGetFocusedOffer() const
{
    const CView* focus = g_WindowSystem.pGetFocusView();
    for (int32_t i = 0; i < kOffers; ++i) {
        // The test for a null focus matters, because an offer whose button was not made holds a
        // null pointer and would otherwise match.
        if (focus != nullptr && m_aOffer[i].pButton == focus) {
            return i;
        }
    }
    return -1;
}

void COnlineGetCardView::UpdateKeyGuide()
{
    const int32_t focused = nGetFocusedOffer();
    const CNetItem* item = focused >= 0 ? pcItem(focused) : nullptr;
    // The same condition as in IsDispNetCardList, so the guide for draws appears on the offers
    // whose card list can be opened.
    const bool draw = item != nullptr && item->nGetcategory() == kCategoryCardDraw;
    SetKeyGuide(newgame_parts::pszMessage(draw ? kMesKeyGuideDraw : kMesKeyGuide));
}

// Takes the tab's group, not its position. The offers of both tabs lie on top of each other, so
// the others are made transparent and their buttons are disabled as well; a transparent button
// could otherwise still be used.
void COnlineGetCardView::ShowTab(int32_t tab, uint8_t alpha)
{
    for (int32_t i = 0; i < kOffers; ++i) {
        const uint8_t a = eGetTabFromIndex(i) == tab ? alpha : 0;
        SOffer& o = m_aOffer[i];
        newgame_parts::Alpha(o.pPanel, a);
        newgame_parts::Alpha(o.pTextFrame, a);
        newgame_parts::Alpha(o.pText, a);
        for (CParamView2* row : o.apRow) {
            if (row != nullptr) {
                row->SetAlpha(a);
            }
        }
        if (o.pButton != nullptr) {
            o.pButton->SetAlpha(a);
            o.pButton->SetEnable(eGetTabFromIndex(i) == tab ? 1 : 0);
        }
    }
    // With a single tab there is nothing to switch to. SetVisible follows the same rule, and the
    // two have to agree.
    const bool arrows = m_nTabCount >= 2;
    for (CImageSprite* arrow : m_apcArrow) {
        newgame_parts::Show(arrow, arrows && isVisible() ? 1 : 0);
    }
}

void COnlineGetCardView::NoteCard(int32_t kind) const
{
    CNetCardElement* cards = cGetNetCardElement();
    // A kind outside the table or without a record is still reported, with a rarity of -1.
    const CNetCard* card = kind >= 0 && kind < CNetCard::kCardNum && cards != nullptr
                               ? cards->pcGetNetCard(static_cast<ENetCard>(kind))
                               : nullptr;
    const int32_t rarity = card != nullptr && card->pGetRecord() != nullptr ? card->eGetRarelity() : -1;
    char line[64];
    std::snprintf(line, sizeof(line), "card got kind=%d rarity=%d", static_cast<int>(kind), static_cast<int>(rarity));
    online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, line);
}

// Asks, spends the item and shows the result, and returns only when all of that is over. The
// result is 0 if the player declined, if the offer cannot be used or if the limit was raised; it
// is 1 after a draw and also after a failed request. EventHandle passes on just the 1.
int32_t COnlineGetCardView::DoGetCard(int32_t index)
{
    const CNetItem* item = pcItem(index);
    CQuorNarButton* button = pcGetButton(index);
    if (item == nullptr || button == nullptr) {
        return 0;
    }
    const int32_t category = item->nGetcategory();
    if (category == kCategoryCardDraw) {
        CMsgArgs args(static_cast<uint32_t>(kMesAskDraw));
        args.SetStr(0, item->strGetName());
        if (!bYesNoNarration(CreateMessage(args), nullptr)) {
            return 0;
        }
    } else if (category == kCategoryCardLimit) {
        if (!bYesNoNarration(newgame_parts::pszMessage(0), nullptr)) {
            return 0;
        }
    } else {
        return 0;
    }
    // From here until the request is settled neither this button nor the scene may react; on_rd_up
    // also checks the scene view, so the player cannot leave in between.
    button->SetPushable(0);
    button->SetImageState(static_cast<EButtonState>(1));
    if (m_pcSceneView != nullptr) {
        m_pcSceneView->SetEnable(0);
    }
    if (m_pManager != nullptr) {
        m_pManager->SetVisibleHelpButton(0);
    }
    const bool used = bRequestSpendItem(eItemOf(index), 0, 1);
    if (used) {
        if (category == kCategoryCardDraw) {
            CNetWorkData* work = g_QuorNet.pGetWorkData();
            // The drawn card is known only from the result of the request, so it has to be read
            // after bRequestSpendItem has succeeded. Without work data the kind is -1.
            const int32_t kind = work != nullptr ? static_cast<int32_t>(work->rGetUseItemResult().GetData().sCard) : -1;
            NoteCard(kind);
            // Returns when the presentation has ended. The null position centres the card on the
            // screen.
            doCardGetAnime(static_cast<ENetCard>(kind), kAnimePriority, pGetAllocator(), nullptr, 1);
        } else {
            Narration(newgame_parts::pszMessage(0), nullptr, 1, 0);
            online_sound::PlaySe(kSeLimitDone);
        }
    } else {
        SetError(static_cast<EONLINE_ERROR_MES_CODE>(1));
    }
    // Reached after success and failure alike, so the help button and the scene view come back in
    // both cases.
    if (m_pManager != nullptr) {
        m_pManager->SetVisibleHelpButton(1);
    }
    if (m_pcSceneView != nullptr) {
        m_pcSceneView->SetEnable(1);
    }
    (void)net_util::sql_storage_get_user_data();
    // Also undoes the SetPushable(0) above if the offer can still be used. If the draw filled the
    // box, the button now stays off and shows the reason.
    UpdateUI();
    // The card's presentation took the focus for itself, so it is handed back to the button that
    // was pressed.
    g_WindowSystem.SetFocusView(button, 0);
    return category == kCategoryCardLimit && used ? 0 : 1;
}

void COnlineGetCardView::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        for (int32_t i = 0; i < kOffers; ++i) {
            CQuorNarButton* button = pcGetButton(i);
            // The button is tested again here, so an event for an offer that has been switched off
            // in the meantime has no effect.
            if (button == nullptr || !button->isPushable() || button->uiGetId() != record.uiId) {
                continue;
            }
            const int32_t result = DoGetCard(i);
            if (m_pManager != nullptr) {
                m_pManager->SetCurrentHelpId(static_cast<EHelpId>(kHelpId));
            }
            if (result == 1) {
                CInpEvent::s_dwValue = 1;
                if (m_pManager != nullptr) {
                    m_pManager->SetCaption(COnlineMainManager::CAPTION_GET_CARD, 0);
                }
            }
            return;
        }
        return;
    }
    if (record.nType == SEventRecord::kTypeFocus) {
        // Moving between offers can change which guide applies, as draws have their own.
        UpdateKeyGuide();
    }
}

// ---- the card list ----

bool COnlineGetCardView::IsDispNetCardList() const
{
    // During a tab switch the focus is in transit, so no list is offered until it has settled.
    if (bIsTabAnimation() || !isEnable()) {
        return false;
    }
    const int32_t focused = nGetFocusedOffer();
    const CNetItem* item = focused >= 0 ? pcItem(focused) : nullptr;
    return item != nullptr && item->nGetcategory() == kCategoryCardDraw;
}

// Shows the cards the focused draw can give. It collects and sorts them first and hides the scene
// only when there is something to list; afterwards it restores the caption, the buttons, the focus
// and the guide, since the list replaces them on the screen.
void COnlineGetCardView::DispNetCardList()
{
    const int32_t focused = nGetFocusedOffer();
    const CNetItem* item = focused >= 0 ? pcItem(focused) : nullptr;
    CQuorNarButton* button = pcGetButton(focused);
    if (item == nullptr || button == nullptr || !button->isPushable()) {
        return;
    }
    CNetCardElement* cards = cGetNetCardElement();
    if (cards == nullptr) {
        return;
    }
    // One static table serves all calls, so the method must not be entered again while its list is
    // open. Its earlier contents do not matter, because only the first count rows are used.
    static CSelData s_aRows[CNetCard::kCardNum];
    uint32_t count = 0;
    // Limits the loop to the table's size, should the game data hold more cards.
    const int32_t kinds = std::min(static_cast<int32_t>(cards->nGetCount()), CNetCard::kCardNum);
    for (int32_t k = 0; k < kinds; ++k) {
        CNetCard* card = cards->pcGetNetCard(static_cast<ENetCard>(k));
        if (card == nullptr || card->pGetRecord() == nullptr) {
            // The first card without a record ends the search; cards behind such a gap are not
            // listed.
            break;
        }
        if (net_util::sql_able_to_get(item->nGetparameter(), static_cast<ENetCard>(k), eItemOf(focused))) {
            s_aRows[count++] = CSelData(card);
        }
    }
    if (count == 0) {
        return;
    }
    SetVisible(0);
    if (m_pManager != nullptr) {
        m_pManager->SetVisibleTop(0);
    }
    const E_DLGCAPTION caption = static_cast<E_DLGCAPTION>(kCardListCaption);
    CListManager::AddCaption(caption);
    // Rarity first, then cost, leadership and reading: each sort keeps the order of the one before.
    for (quorfunc::PFN_MARGE_COMPARE compare : {net_util::nNetCardSelDataCompareRubi, net_util::nNetCardSelDataCompareTousotsu,
                                      net_util::nNetCardSelDataCompareCost, net_util::nNetCardSelDataCompareRarity}) {
        (void)quorfunc::MargeSort(s_aRows, count, sizeof(CSelData), compare, nullptr);
    }
    // The card kinds' columns under the catalogue's own tabs.
    (void)nSelectNetCardList(s_aRows, count, 0, 1, LBMODE_VIEW, this,
                             SParamNetCard::pGetTabSet(SParamNetCard::kTabSetCardGet), uiGetPriority() + 2,
                             static_cast<ECancel>(2), pGetAllocator());
    // Must match the AddCaption above, with the same caption value.
    CListManager::RemoveCaption(caption);
    if (m_pManager != nullptr) {
        m_pManager->SetCaption(COnlineMainManager::CAPTION_GET_CARD, 0);
        m_pManager->SetHelpButton(0);
        m_pManager->SetButton(COnlineMainManager::E_FIRST_BUTTON_NONE, COnlineMainManager::E_SECOND_BUTTON_NONE,
                              COnlineMainManager::E_THIRD_BUTTON_NONE);
    }
    // Before UpdateKeyGuide again, which reads the focus.
    g_WindowSystem.SetFocusView(button, 0);
    UpdateKeyGuide();
    SetVisible(1);
    SetEnableDialog(1);
}

// ---- tabs ----

void COnlineGetCardView::MoveTabIndex(int32_t step)
{
    const int32_t n = m_nTabCount;
    // Adding n before the remainder keeps the sum from going negative: from tab 0 of 2, a step of
    // -1 gives (0 - 1 + 2) % 2 = 1. That holds for steps smaller than n in size; with a larger one
    // the index stays as it is.
    if (n > 0 && step > -n && step < n) {
        m_nPrevTabIndex = m_nTabIndex;
        m_nTabIndex = (m_nTabIndex + step + n) % n;
    }
    // Only files the request. Update carries out the switch over the following frames.
    m_eTabState = TAB_REQUESTED;
    online_sound::PlaySe(kSeTab);
}

// Runs a tab switch in steps, one for each call. The first drops the focus and marks the new tab,
// the next ten show its offers while the countdown goes from 10 to 0, and one more sets the focus
// and the guide. A switch thus takes twelve updates.
void COnlineGetCardView::Update(float seconds)
{
    switch (m_eTabState) {
    case TAB_REQUESTED:
        // With no view in focus, a press during the switch does not land on an offer of the old
        // tab.
        g_WindowSystem.SetFocusView(nullptr, 0);
        if (m_pcTabGroup != nullptr && m_apcTab[m_nTabIndex] != nullptr) {
            m_pcTabGroup->SetSelect(m_apcTab[m_nTabIndex], 0);
        }
        m_nTabCountdown = kTabSwitchFrames;
        m_eTabState = TAB_WAITING;
        break;
    case TAB_WAITING:
        --m_nTabCountdown;
        // The position is turned into its group here, as ShowTab requires.
        ShowTab(m_anTabId[m_nTabIndex], 255);
        if (m_nTabCountdown <= 0) {
            m_eTabState = TAB_FINISHING;
        }
        break;
    case TAB_FINISHING:
        // For group 1 this is offer 3. The buttons of the new tab were enabled by ShowTab during
        // the wait, so the focus can go there now.
        if (CQuorNarButton* first = pcGetButton(nGetStartIndexFromTab(m_anTabId[m_nTabIndex])); first != nullptr) {
            g_WindowSystem.SetFocusView(first, 0);
        }
        UpdateKeyGuide();
        m_eTabState = TAB_IDLE;
        break;
    case TAB_IDLE:
        break;
    }
    COnlineBaseView::Update(seconds);
}

// ---- the pad ----

int32_t COnlineGetCardView::on_l1_rdown(EVENT_DATA* /*event*/)
{
    // A new request during a running switch would restart the sequence halfway, so it is ignored.
    if (m_nTabCount >= 2 && !bIsTabAnimation()) {
        MoveTabIndex(-1);
    }
    return 0;
}

int32_t COnlineGetCardView::on_r1_rdown(EVENT_DATA* /*event*/)
{
    if (m_nTabCount >= 2 && !bIsTabAnimation()) {
        MoveTabIndex(1);
    }
    return 0;
}

int32_t COnlineGetCardView::on_rl_up(EVENT_DATA* /*event*/)
{
    if (IsDispNetCardList()) {
        online_sound::PlaySe(online_sound::kSeDecide);
        DispNetCardList();
    }
    return 0;
}

// Leaves the scene in one of two ways. With room for another card, the request must succeed first;
// if it fails, an error is filed and the scene stays open. With the box full, no request is sent
// and m_bToDeleteCard tells the owner to go on to discarding a card.
void COnlineGetCardView::Leave(bool ask)
{
    online_sound::PlaySe(online_sound::kSeDecide);
    if (ask && !bYesNoNarration(newgame_parts::pszMessage(kMesAskLeave), nullptr)) {
        return;
    }
    // With no room for a card the player may discard one and draw after all; the choice of the card
    // to discard gives the draw up when the player gives that up too.
    if (nCards() >= nLimit()) {
        m_bToDeleteCard = true;
    } else if (!bRequestDeleteActMatchFlag(1)) {
        COnlineError::AddAppError(ONLINE_APP_ERROR_COMMUNICATION);
        return;
    }
    // Set only after the steps above have gone through; the early returns leave the flag alone, so
    // the scene carries on.
    CInpEvent::s_bCancel = 1;
    if (m_pManager != nullptr) {
        m_pManager->SetCaption(COnlineMainManager::CAPTION_GET_CARD, 0);
    }
}

int32_t COnlineGetCardView::on_rd_up(EVENT_DATA* /*event*/)
{
    // The scene view is disabled while DoGetCard waits for its request, which makes this refuse to
    // leave until the item has been dealt with.
    if (bIsTabAnimation() || m_pcSceneView == nullptr || !m_pcSceneView->isEnable()) {
        return 0;
    }
    Leave(true);
    return 0;
}

bool COnlineGetCardView::bRunScriptReady() const
{
    // The same conditions under which on_rd_up accepts the player's button.
    return !bIsTabAnimation() && m_pcSceneView != nullptr && m_pcSceneView->isEnable();
}

void COnlineGetCardView::AnswerRunScript()
{
    if (m_nAnswered != 0) {
        return;
    }
    // Set before Leave, so a call that arrives while Leave is still at work returns at once. If
    // the scene was not ready the mark is taken back and a later call tries again; otherwise it
    // stands until the next Open.
    m_nAnswered = 1;
    // B with the question answered yes, as the home scene's leaving line is.
    if (bRunScriptReady()) {
        Leave(false);
    } else {
        m_nAnswered = 0;
    }
}

void COnlineGetCardView::SetVisible(int32_t visible)
{
    COnlineBaseView::SetVisible(visible);
    // The sprites are not reached through the base view and are switched one by one. This leaves
    // their opacity alone, so offers of the other tab, which ShowTab made transparent, do not
    // appear when the scene is shown again.
    for (SOffer& o : m_aOffer) {
        newgame_parts::Show(o.pPanel, visible);
        newgame_parts::Show(o.pTextFrame, visible);
        newgame_parts::Show(o.pText, visible);
    }
    for (CImageSprite* arrow : m_apcArrow) {
        newgame_parts::Show(arrow, visible != 0 && m_nTabCount >= 2 ? 1 : 0);
    }
}

bool COnlineGetCardView::bAddToManager()
{
    for (SOffer& o : m_aOffer) {
        // Added from back to front: panel, frame, text. Unmade sprites are skipped, and the return
        // value is that of the base view alone.
        for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(o.pPanel), static_cast<CQuorSprite*>(o.pTextFrame),
                                    static_cast<CQuorSprite*>(o.pText)}) {
            if (sprite != nullptr) {
                sprite->bAddToManager();
            }
        }
    }
    for (CImageSprite* arrow : m_apcArrow) {
        if (arrow != nullptr) {
            arrow->bAddToManager();
        }
    }
    return COnlineBaseView::bAddToManager();
}

bool COnlineGetCardView::bRemoveFromManager()
{
    // The reverse of bAddToManager: arrows first, then each offer's text, frame and panel, and the
    // base view last.
    for (CImageSprite* arrow : m_apcArrow) {
        if (arrow != nullptr) {
            arrow->bRemoveFromManager();
        }
    }
    for (SOffer& o : m_aOffer) {
        for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(o.pText), static_cast<CQuorSprite*>(o.pTextFrame),
                                    static_cast<CQuorSprite*>(o.pPanel)}) {
            if (sprite != nullptr) {
                sprite->bRemoveFromManager();
            }
        }
    }
    return COnlineBaseView::bRemoveFromManager();
}
