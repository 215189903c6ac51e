// The customisation scene: the three pages of owned parts with their choosers, the preview of the
// card, the choice taken every frame, storing through the card request layer, restoring and leaving.
#include "online/scenes/online_scene_customize_view.h"

#include <cstdio>
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/net_parts.h"
#include "gamedata/net_user_parts.h"
#include "online/core/net_card_records.h"
#include "online/core/net_srv_data.h"
#include "online/core/online_layer_events.h"
#include "online/core/quor_net.h"
#include "online/scenes/color_select_view.h"
#include "online/scenes/online_run_answers.h"
#include "online/scenes/online_tutorial.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/startup_util.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/system_input_dlg.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_record_card.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace online_scene_customize {

using newgame_parts::Drop;
using newgame_parts::DropRow;
using newgame_parts::DropView;
using newgame_parts::pszMessage;
using newgame_parts::Show;
using Scene = COnlineSceneCustomizeView;

constexpr CNPOINT kSceneSize{1024, 428};
// Open passes these to LoadParts with 1 before it builds, and with 0 in reverse order on both ways
// out after that: when the owned parts cannot be had, and once the widgets are built.
constexpr int32_t kLoadGroups[4] = {143, 144, 145, 146};
const CREGION kSceneView(237, 49, 772, 368);
const CREGION kList(28, 68, 732, 296);
const CNPOINT kListMargin(40, 20);
constexpr int32_t kListVisible = 4;
constexpr int32_t kListGap = 4;
constexpr uint32_t kListTimer = 0x10000;
const CREGION kOwnedRow(26, 337, 230, 36);
constexpr CParamView2::SLayoutParam kOwnedLayout{10, 150, 0, 160, 60, 1, 0};
const CNPOINT kColorAt(308, 66);
const CREGION kTypeRegion(308, 66, 680, 36);
const CREGION kTabRegion(308, 17, 440, 36);
constexpr uint32_t kTabPriority = 0x57F9C;
const CREGION kPreview(28, 22, 224, 312);
const CREGION kKeyGuide(80, 373, 148, 36);

// These texts are split before letters such as A because a \x escape takes in every hex digit that
// follows it. Joined up, \x83 and A would be read as one escape too large for a char.
constexpr const char* kTabText[Scene::kPages] = {"\x94w\x8ci", "\x83" "A\x83o\x83^\x81[", "\x83v\x83\x8c\x81[\x83g"};
constexpr const char* kOwnedText[Scene::kPages] = {"\x94w\x8ci\x8f\x8a\x8e\x9d", "\x83" "A\x83o\x83^\x81[\x8f\x8a\x8e\x9d",
                                                   "\x83v\x83\x8c\x81[\x83g\x8f\x8a\x8e\x9d"};
constexpr const char* kTypeText[Scene::kAvatarTypes] = {"\x95\x90\x8f\xab", "\x93\xae\x95\xa8", "\x83" "A\x83" "C\x83" "e\x83\x80",
                                                        "\x83}\x83X\x83R\x83" "b\x83g", "\x82\xbb\x82\xcc\x91\xbc"};
constexpr char kRestoreGuide[] = "\x87" "d\x8c\xb3\x82\xc9\x96\xdf\x82\xb7";  // "元に戻す" after the r3 glyph
constexpr char kNameCaption[] = "\x90\xa8\x97\xcd\x96\xbc";                       // "勢力名"

constexpr int32_t kMesKeyGuide = 7148;
constexpr int32_t kMesLeaveUnstored = 6792;
constexpr int32_t kNameChars = 8;
constexpr int32_t kInputMode = 4;

// Indexed by nCardPart, so the order must match nGetPart, m_anSaved and the awParts sent on
// decide: 0 plate, 1 background, 2 avatar. A change of order here would write a chosen part into
// another field of the card.
constexpr SRawField kCardField[3] = {SNetRecordCardData::kPlate, SNetRecordCardData::kBase, SNetRecordCardData::kDecoration};

// The focus frames: tab chooser, the page's chooser, the list (the manager keeps the pointers).
LayoutHelper::SLayout s_FocusTab{258, 12, 780, 44};
LayoutHelper::SLayout s_FocusChooser{258, 62, 780, 44};
LayoutHelper::SLayout s_FocusList{258, 112, 780, 304};

}  // namespace online_scene_customize

using namespace online_scene_customize;

// ---- the pages ----

int32_t COnlineSceneCustomizeView::nCategory(int32_t page) { return page == PAGE_BACKGROUND ? 2 : page == PAGE_AVATAR ? 3 : 1; }

// The bound of the group search in UpdateSelData. The plate page has a single group, so
// m_nPlateGroup stays 0.
int32_t COnlineSceneCustomizeView::nGroups(int32_t page)
{
    return page == PAGE_BACKGROUND ? CColorSelectView::kColours : page == PAGE_AVATAR ? kAvatarTypes : 1;
}

// The card's order is not the page order: page 0 sets part 1, page 1 sets part 2 and page 2 sets
// part 0.
int32_t COnlineSceneCustomizeView::nCardPart(int32_t page) { return page == PAGE_BACKGROUND ? 1 : page == PAGE_AVATAR ? 2 : 0; }

COnlineSceneCustomizeView::COnlineSceneCustomizeView() { SetHelpID(static_cast<EHelpId>(kHelp)); }

// Also serves a scene that never finished Open, for which Close returns at once.
COnlineSceneCustomizeView::~COnlineSceneCustomizeView() { DestroyAll(); }

// Filters the owned parts by the page's category and its current group. With reset the search goes
// group by group: if the worn avatar is the fifth entry of group 2, groups 0 and 1 are filled and
// passed over, then group 2 is filled, m_nAvatarType stays 2 and the result is 4. Without reset
// the group is left alone and one pass is made, giving 0 when the worn part is not in it.
int32_t COnlineSceneCustomizeView::UpdateSelData(int32_t p, int32_t reset)
{
    if (p < 0 || p >= kPages) {
        return 0;
    }
    S_CUSTOMIZE& page = m_aPage[p];
    // A reference to the member, so the group at which the search stops is the one BuildPage then
    // sets on the chooser.
    int32_t& group = p == PAGE_BACKGROUND ? m_nColor : p == PAGE_AVATAR ? m_nAvatarType : m_nPlateGroup;
    const int32_t worn = m_pCard != nullptr ? m_pCard->nGetPart(static_cast<uint32_t>(nCardPart(p))) : -1;
    if (reset != 0) {
        group = 0;
        page.uiOwned = 0;
    }
    const CNetUserPartsElement* owned = g_GameData.cGetNetUserPartsElement();
    CNetPartsElement* catalogue = g_GameData.cGetNetPartsElement();
    // The count is held to 0..287, the size of aEntry. A part adds at most one entry, so the
    // writes below cannot run past the array; of 300 owned parts the first 287 are read.
    const int32_t n = owned->nGetCount() < 0 ? 0 : (owned->nGetCount() > kPartsMax ? kPartsMax : owned->nGetCount());
    for (bool first = true;; first = false) {
        // The whole array is cleared on each pass, so that entries of a larger group filled
        // earlier do not stay behind the new ones.
        for (CSelData& entry : page.aEntry) {
            entry = CSelData(nullptr, 1, 0);
        }
        int32_t appended = 0;
        int32_t chosen = -1;
        for (int32_t i = 0; i < n; ++i) {
            const CNetUserParts* mine = owned->pcGetNetUserParts(static_cast<ENetUserParts>(i));
            CNetParts* record = mine != nullptr ? catalogue->pcGetNetParts(mine->eGetParts()) : nullptr;
            if (record == nullptr || record->nGetLayer() != nCategory(p)) {
                continue;
            }
            // Counted before the group test, so the number covers the whole category, and on the
            // first pass alone, since later passes go over the same parts again.
            if (reset != 0 && first) {
                ++page.uiOwned;
            }
            if (record->nGetGroup() != group) {
                continue;
            }
            const bool wearing = static_cast<int32_t>(mine->eGetParts()) == worn;
            page.aEntry[appended] = CSelData(record, 1, wearing ? 1 : 0);
            // Should the worn part be owned twice in this group, the later entry is the one
            // returned, though both are marked.
            chosen = wearing ? appended : chosen;
            ++appended;
        }
        page.uiEntries = static_cast<uint32_t>(appended);
        // A plain rebuild ends after one pass, while a reset goes on until a group holds the worn
        // part.
        if (reset == 0 || chosen >= 0) {
            return chosen >= 0 ? chosen : 0;
        }
        if (group + 1 >= nGroups(p)) {
            group = 0;
            return 0;
        }
        ++group;
    }
}

// Fills the page again for the group its chooser has set, then hands the entries to the list. The
// entries are renewed even when there is no list, since SetPadLinks reads their count.
void COnlineSceneCustomizeView::UpdateList(int32_t p)
{
    const int32_t shown = UpdateSelData(p, 0);
    S_CUSTOMIZE& page = m_aPage[p];
    if (page.pcList == nullptr) {
        return;
    }
    // Done for an empty group too, so that the list lets go of the former group's entries; just
    // the scrolling below needs an entry to go to.
    page.pcList->ReplaceData(page.uiEntries, page.aEntry);
    if (page.uiEntries > 0) {
        // The qualified name calls CImageListBase's own version and not an override in the list's
        // class.
        page.pcList->CImageListBase::SetDisplayTopIndex(shown, 0, 1);
        page.pcList->AdjustImageArea();
    }
}

// ---- building ----

void COnlineSceneCustomizeView::Open()
{
    // 1. The entry and the card as it is.
    if (rGetHistory().eGetScene() != ONLINE_SCENE_CUSTOMIZE) {
        // The returns before m_nBuilt is set leave the scene unbuilt, and EventHandle, UpdateAll,
        // TakeChoice and Close then do nothing.
        CInpEvent::s_bCancel = 1;
        return;
    }
    m_pCard = net_record_card::pGetRecordCard(1);
    if (m_pCard == nullptr) {
        CInpEvent::s_bCancel = 1;
        DropScriptLine();
        return;
    }
    // Choices are written straight into this card, so its parts are kept here for Restore to put
    // back.
    for (uint32_t i = 0; i < 3; ++i) {
        m_anSaved[i] = m_pCard->nGetPart(i);
    }
    static_assert(sizeof(m_szSavedName) == _SNetCsSrvData::kNameBytes);
    // The saved name is read from the server data, not from the card; isChanged compares with that
    // data as well.
    pGetNetSrvData()->GetName(m_szSavedName);
    // 2. The part groups and the view.
    for (const int32_t group : kLoadGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    Create(kSceneSize, 1, 0);
    // The band just below the scene's own sprites (the manager's priority, 0x50000, under the manager).
    if (CQuorSprite* base = pcGetBaseSprite(); base != nullptr) {
        base->ChangePriority(m_pManager != nullptr ? m_pManager->uiGetPriority() : uiGetPriority() - 1);
    }
    // 3. The owned parts.
    if (!bRequestGetUserParts(1)) {
        CInpEvent::s_bCancel = 1;
        SetError(static_cast<EONLINE_ERROR_MES_CODE>(1));
        DropScriptLine();
        for (int32_t k = 3; k >= 0; --k) {
            LayoutHelper::LoadParts(static_cast<EG1T>(kLoadGroups[k]), 0);
        }
        return;
    }
    // 4. The scene view, the pages, the preview, the key guide and the tabs.
    ovra::IMemoryAllocator* a = pGetAllocator();
    // Made ahead of the pages because their lists are its children; without it BuildPage makes no
    // lists.
    m_pcSceneView = pNewWidgetObject<CView>(a);
    if (m_pcSceneView != nullptr) {
        m_pcSceneView->Create(0, uiGetPriority() + 1, kSceneView, this, a);
        AddView(m_pcSceneView);
    }
    for (int32_t p = 0; p < kPages; ++p) {
        BuildPage(p);
    }
    m_pcPreview = STARTUP_UTIL::pMakeSprite(this, a, CNPOINT(kPreview.x, kPreview.y), CNPOINT(kPreview.width, kPreview.height),
                                            uiGetPriority() + 2);
    m_pcKeyGuide = pNewWidgetObject<CKeyGuideHelper>(a);
    if (m_pcKeyGuide != nullptr) {
        // A helper that fails to initialise is deleted and its pointer cleared, so that the
        // visibility and closing code passes it over.
        if (m_pcKeyGuide->bInitialize(CNPOINT(kKeyGuide.x, kKeyGuide.y), uiGetPriority() + 2,
                                      CNPOINT(kKeyGuide.width, kKeyGuide.height), this, a)) {
            m_pcKeyGuide->SetText(kRestoreGuide, 100, nullptr, 0, 8);
            m_pcKeyGuide->SetVisible(1);
        } else {
            DeleteWidgetObject(m_pcKeyGuide, a);
            m_pcKeyGuide = nullptr;
        }
    }
    m_pcTab = pNewWidgetObject<CFontSelectView>(a);
    if (m_pcTab != nullptr) {
        const CREGION lines[kPages] = {CREGION(50, 8, 100, 20), CREGION(170, 8, 100, 20), CREGION(290, 8, 100, 20)};
        // The second point lies 30 from the right edge of the region: 440 - 30 = 410 here, and 680
        // - 30 = 650 for the avatar types.
        SFontSelectData data{kTabRegion, CNPOINT(10, 4), CNPOINT(kTabRegion.width - 30, 4), kPages, kTabText, lines};
        m_pcTab->Create(uiGetId() + 1, kTabPriority, data, this, a, 0);
        AddView(m_pcTab);
        m_pcTab->SetVisible(1);
    }
    for (int32_t k = 3; k >= 0; --k) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kLoadGroups[k]), 0);
    }
    // Set once the widgets exist and before the calls below, so that events and updates coming
    // from them are acted on.
    m_nBuilt = 1;
    ShowPages();
    // 5. The frame, the tutorial, the key guide, the pad links and the focus.
    COnlineBaseView::Open();
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        manager->SetCaption(COnlineMainManager::CAPTION_CUSTOMIZE, 0);
    }
    DoOnlineTutorial(ONLINE_TUTORIAL_CUSTOMIZE, nullptr);
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        bar->SetKeyGuide(pszMessage(kMesKeyGuide));
    }
    // Needs the tab and the current page's entries to be ready, as both decide what goes into the
    // pad column.
    SetPadLinks();
    if (m_pcTab != nullptr) {
        g_WindowSystem.SetFocusView(m_pcTab, 0);
    }
}

// Fills the page's entries first, with reset, because the list, the owned count and the chooser
// all start from what that leaves behind. Open calls it once a page, after it has made sure that
// m_pCard is not null.
void COnlineSceneCustomizeView::BuildPage(int32_t p)
{
    S_CUSTOMIZE& page = m_aPage[p];
    ovra::IMemoryAllocator* a = pGetAllocator();
    const int32_t shown = UpdateSelData(p, 1);
    if (m_pcSceneView != nullptr) {
        const ENetParts base = static_cast<ENetParts>(m_pCard->nGetPart(1));
        // The list is given both the entries in use now and the limit of 287, as UpdateList later
        // swaps in groups of other sizes.
        page.pcList = pNewWidgetObject<CRecordCardPartsImageListCtrl>(
            a, static_cast<ENetPartsCategory>(m_nListCategory), m_nListMode, base, uiGetPriority() + 4, kList,
            page.uiEntries, static_cast<uint32_t>(kPartsMax), page.aEntry, 1u, nullptr, nullptr, kListVisible,
            m_pcSceneView, a, kListMargin, kListGap, kListTimer);
        if (page.pcList != nullptr) {
            m_pcSceneView->AddView(page.pcList);
            if (page.uiEntries > 0) {
                page.pcList->CImageListBase::SetDisplayTopIndex(shown, 0, 1);
            }
        }
    }
    // The row ids follow the page: the scene's id plus 11 for background, 12 for avatar and 13 for
    // plate.
    page.pcOwned = newgame_parts::pMakeRow(this, a, uiGetId() + 11 + static_cast<uint32_t>(p), uiGetPriority() + 2,
                                           kOwnedRow, kOwnedLayout, kOwnedText[p]);
    if (page.pcOwned != nullptr) {
        char text[16];
        // Written here and not renewed when the group changes, because the number is for the whole
        // category.
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(page.uiOwned));
        page.pcOwned->set_right(text);
    }
    if (p == PAGE_BACKGROUND) {
        page.pcColor = pNewWidgetObject<CColorSelectView>(a);
        if (page.pcColor != nullptr) {
            page.pcColor->Create(2, uiGetPriority() + 4, kColorAt, this, a);
            AddView(page.pcColor);
            page.pcColor->SetIndex(m_nColor);
        }
    } else if (p == PAGE_AVATAR) {
        page.pcType = pNewWidgetObject<CFontSelectView>(a);
        if (page.pcType != nullptr) {
            const CREGION lines[kAvatarTypes] = {CREGION(50, 8, 100, 20), CREGION(170, 8, 100, 20), CREGION(290, 8, 100, 20),
                                                 CREGION(410, 8, 100, 20), CREGION(530, 8, 100, 20)};
            SFontSelectData data{kTypeRegion, CNPOINT(10, 4), CNPOINT(kTypeRegion.width - 30, 4), kAvatarTypes, kTypeText, lines};
            page.pcType->Create(5, uiGetPriority() + 4, data, this, a, m_nAvatarType);
            AddView(page.pcType);
            // Kept equal to the type just shown, so that a push which does not change the type
            // does not rebuild the list.
            m_nLastAvatarType = m_nAvatarType;
        }
    }
}

// Sets enable along with visibility, because TakeChoice reads a page's list only while it is
// enabled. The casts give the pointers one common type for the loop, and a page without a chooser
// simply has null there.
void COnlineSceneCustomizeView::ShowPages()
{
    for (int32_t p = 0; p < kPages; ++p) {
        const int32_t on = p == m_nPage ? 1 : 0;
        S_CUSTOMIZE& page = m_aPage[p];
        for (CView* view : {static_cast<CView*>(page.pcList), static_cast<CView*>(page.pcOwned),
                            static_cast<CView*>(page.pcColor), static_cast<CView*>(page.pcType)}) {
            if (view != nullptr) {
                view->SetVisible(on);
                view->SetEnable(on);
            }
        }
    }
}

// Must run again whenever the page or its number of entries changes. The column is the tab, the
// page's chooser if it has one, and the list if it has entries: a plate page with parts gives tab
// and list, a colour without parts gives tab and colour chooser.
void COnlineSceneCustomizeView::SetPadLinks()
{
    AllDeletePadNode();
    S_CUSTOMIZE& page = m_aPage[m_nPage];
    CView* chooser = page.pcColor != nullptr ? static_cast<CView*>(page.pcColor) : static_cast<CView*>(page.pcType);
    CView* list = page.uiEntries > 0 ? static_cast<CView*>(page.pcList) : nullptr;
    CView* column[3] = {};
    int32_t n = 0;
    for (CView* view : {static_cast<CView*>(m_pcTab), chooser, list}) {
        if (view != nullptr) {
            // Views are packed without gaps, so that the index k and the count n given to the loop
            // below fit the column.
            column[n++] = view;
        }
    }
    for (int32_t k = 0; k < n; ++k) {
        AddPadInfoLoopArray(column[k], k, column, n, 1);
    }
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        // The focus list is emptied first, so that the widgets of the page just left do not remain
        // in it.
        manager->AllDeleteFocusList();
        manager->AddFocusList(m_pcTab, &s_FocusTab);
        manager->AddFocusList(chooser, &s_FocusChooser);
        manager->AddFocusList(list, &s_FocusList);
    }
}

// ---- the preview and the choice ----

void COnlineSceneCustomizeView::DrawPreview()
{
    if (m_pcPreview == nullptr || m_pcPreview->pGetOwnSurface() == nullptr || m_pCard == nullptr) {
        return;
    }
    CQuorSurface* surface = m_pcPreview->pGetOwnSurface();
    // The surface is used again for each drawing, so it is cleared before the card is drawn as it
    // now stands.
    surface->DrawFillClear(0);
    LayoutHelper::CreateRecordCardSurface(surface, m_pCard, pGetAllocator(), nullptr, 0);
    m_pcPreview->SetVisible(1);
}

// Tells the avatar and plate lists which background the card wears. The background list is left
// out, and a missing card counts as part 0.
void COnlineSceneCustomizeView::SetBaseParts()
{
    const ENetParts base = static_cast<ENetParts>(m_pCard != nullptr ? m_pCard->nGetPart(1) : 0);
    for (int32_t p = PAGE_AVATAR; p < kPages; ++p) {
        if (m_aPage[p].pcList != nullptr) {
            m_aPage[p].pcList->SetBaseParts(base);
        }
    }
}

// Polls the current page's list instead of waiting for an event, and writes a new choice into the
// card itself. The choice therefore lives on the card until decide stores it or Restore undoes it.
// The first selected entry that has a record is taken and the rest are ignored.
void COnlineSceneCustomizeView::TakeChoice()
{
    S_CUSTOMIZE& page = m_aPage[m_nPage];
    if (m_nBuilt == 0 || m_pCard == nullptr || page.pcList == nullptr || !page.pcList->isEnable()) {
        return;
    }
    for (uint32_t i = 0; i < page.uiEntries; ++i) {
        const auto* record = static_cast<const CNetParts*>(page.aEntry[i].pGetData());
        if (!page.pcList->IsSelect(i) || record == nullptr) {
            continue;
        }
        const int32_t part = static_cast<int32_t>(record->eGetNumber());
        const int32_t field = nCardPart(m_nPage);
        // Without this test the card would be written and the preview drawn again on every frame
        // in which an entry stays selected.
        if (part != m_pCard->nGetPart(static_cast<uint32_t>(field))) {
            SetRawField(m_pCard->aby, kCardField[field], part);
            page.pcList->SetSelect(i, 1);
            DrawPreview();
            // The other lists were given the old background, so they must be told of the new one.
            if (m_nPage == PAGE_BACKGROUND) {
                SetBaseParts();
            }
        }
        return;
    }
}

void COnlineSceneCustomizeView::Update(float seconds)
{
    TakeChoice();
    COnlineBaseView::Update(seconds);
}

// Moves the tab's cursor and does not touch m_nPage, which changes when the tab's push reaches
// EventHandle. A page outside 0..2 is ignored.
void COnlineSceneCustomizeView::ChoosePage(int32_t page)
{
    if (m_pcTab != nullptr && page >= 0 && page < kPages) {
        m_pcTab->SetCursorPos(page);
        m_pcTab->Update(1);
    }
}

void COnlineSceneCustomizeView::ChooseGroup(int32_t p, int32_t group)
{
    // A page out of range borrows page 0 just to keep the reference valid; neither branch below
    // then runs.
    S_CUSTOMIZE& page = m_aPage[p >= 0 && p < kPages ? p : 0];
    if (p == PAGE_BACKGROUND && page.pcColor != nullptr) {
        page.pcColor->SetIndex(group);
        // The colour change is passed to EventHandle directly as a push with the chooser's id.
        // EventHandle takes the new colour from the chooser and not from dwParam.
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = page.pcColor->uiGetId();
        record.dwParam = static_cast<uint32_t>(page.pcColor->nGetIndex());
        EventHandle(record);
    } else if (p == PAGE_AVATAR && page.pcType != nullptr) {
        page.pcType->SetCursorPos(group);
        page.pcType->Update(1);
    }
}

// The part is checked against the catalogue and the page's category before anything moves. Page
// and group are then set, because the entries hold one group at a time and TakeChoice looks at the
// current page alone. A part the player does not own gives false, but the page and group stay
// where they were moved.
bool COnlineSceneCustomizeView::bChoosePart(int32_t p, int32_t part)
{
    const CNetParts* record = g_GameData.cGetNetPartsElement()->pcGetNetParts(static_cast<ENetParts>(part));
    if (p < 0 || p >= kPages || record == nullptr || record->nGetLayer() != nCategory(p)) {
        return false;
    }
    ChoosePage(p);
    ChooseGroup(p, record->nGetGroup());
    S_CUSTOMIZE& page = m_aPage[p];
    for (uint32_t i = 0; i < page.uiEntries && page.pcList != nullptr; ++i) {
        if (page.aEntry[i].pGetData() == record) {
            page.pcList->SetSelect(i, 1);
            // Taken at once, so that several parts can be chosen one after another without a frame
            // between them.
            TakeChoice();
            return true;
        }
    }
    return false;
}

// ---- events ----

void COnlineSceneCustomizeView::EventHandle(SEventRecord& record)
{
    // Pushes that arrive before the scene is built or after it is closed are dropped here. The
    // others are told apart by the id of the widget they come from.
    if (record.nType != SEventRecord::kTypePush || m_nBuilt == 0) {
        return;
    }
    S_CUSTOMIZE& background = m_aPage[PAGE_BACKGROUND];
    S_CUSTOMIZE& avatar = m_aPage[PAGE_AVATAR];
    if (m_pcTab != nullptr && record.uiId == m_pcTab->uiGetId()) {
        m_nPage = m_pcTab->m_nCurrent >= 0 && m_pcTab->m_nCurrent < kPages ? m_pcTab->m_nCurrent : 0;
        ShowPages();
        SetPadLinks();
    } else if (background.pcColor != nullptr && record.uiId == background.pcColor->uiGetId()) {
        m_nColor = background.pcColor->nGetIndex();
        // Comes before SetPadLinks, which leaves the list out of the column when the new colour
        // has no entries.
        UpdateList(PAGE_BACKGROUND);
        SetPadLinks();
    } else if (avatar.pcType != nullptr && record.uiId == avatar.pcType->uiGetId()) {
        if (avatar.pcType->m_nCurrent < kAvatarTypes) {
            m_nAvatarType = avatar.pcType->m_nCurrent;
            if (m_nAvatarType != m_nLastAvatarType) {
                m_nLastAvatarType = m_nAvatarType;
                ShowPages();
                UpdateList(m_nPage);
            }
        }
        SetPadLinks();
    }
}

// ---- updates and visibility ----

void COnlineSceneCustomizeView::UpdateAll()
{
    if (m_nBuilt == 0) {
        return;
    }
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        if (CQuorNarButton* second = manager->pcGetCancel(); second != nullptr) {
            second->SetPushable(manager->isCanBack() ? 1 : 0);
        }
        if (CQuorNarButton* first = manager->pcGetDecide(); first != nullptr) {
            first->SetPushable(1);
        }
    }
    // Draws the card again even if no part has changed, so other changes to it show up too.
    DrawPreview();
}

void COnlineSceneCustomizeView::SetVisible(int32_t visible)
{
    // The preview and the key guide are sprites held beside the views, so visibility is passed to
    // them by hand; for the same reason bAddToManager and bRemoveFromManager deal with them one by
    // one.
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcPreview), static_cast<CQuorSprite*>(m_pcKeyGuide)}) {
        if (sprite != nullptr) {
            sprite->SetVisibleBackup(visible);
        }
    }
    CView::SetVisible(visible);
    // Showing the scene must not bring up all three pages, so the pages not chosen are hidden and
    // disabled again.
    if (visible != 0 && m_nBuilt != 0) {
        ShowPages();
    }
}

bool COnlineSceneCustomizeView::bAddToManager()
{
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcPreview), static_cast<CQuorSprite*>(m_pcKeyGuide)}) {
        AddSprite(sprite);
    }
    return COnlineBaseView::bAddToManager();
}

bool COnlineSceneCustomizeView::bRemoveFromManager()
{
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcPreview), static_cast<CQuorSprite*>(m_pcKeyGuide)}) {
        RemoveSprite(sprite);
    }
    return COnlineBaseView::bRemoveFromManager();
}

// ---- storing, restoring and leaving ----

bool COnlineSceneCustomizeView::isChanged() const
{
    if (m_pCard == nullptr) {
        return false;
    }
    // Compared with the server's data and not with the values saved by Open, so it tells whether
    // the card differs from that data. A name or a single part that differs is enough.
    const _SNetCsSrvData& block = pGetNetSrvData()->GetData();
    char name[_SNetRecordCardData::kNameBytes] = {};
    m_pCard->GetName(name);
    // The name lies at the start of the block. The last byte of the name field is left out of the
    // comparison.
    if (std::strncmp(name, reinterpret_cast<const char*>(block.aby), _SNetRecordCardData::kNameBytes - 1) != 0) {
        return true;
    }
    for (uint32_t i = 0; i < 3; ++i) {
        if (m_pCard->nGetPart(i) != block.nGetAt<_SNetCsSrvData::kParts>(i)) {
            return true;
        }
    }
    return false;
}

// Changes the card and the background known to the lists, but neither the entries nor the preview;
// a caller that stays in the scene must renew those itself, as on_r3_up does.
void COnlineSceneCustomizeView::Restore()
{
    if (m_pCard == nullptr) {
        return;
    }
    m_pCard->SetName(m_szSavedName);
    for (int32_t i = 0; i < 3; ++i) {
        SetRawField(m_pCard->aby, kCardField[i], m_anSaved[i]);
    }
    SetBaseParts();
}

void COnlineSceneCustomizeView::EnterDecideButton()
{
    if (m_pCard == nullptr) {
        return;
    }
    // Sent in the card's part order, plate first, each part narrowed to 16 bits, together with the
    // name on the card.
    _SNetSetParts parts{};
    for (uint32_t i = 0; i < 3; ++i) {
        parts.awParts[i] = static_cast<uint16_t>(m_pCard->nGetPart(i));
    }
    m_pCard->GetName(parts.szName);
    // After a refusal the scene stays open with the choice still on the card, and m_nStored stays
    // as it was. AnswerRunScript relies on that flag to tell whether it has to cancel.
    if (!bRequestChangeUserCustomize(parts, 1)) {
        online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, "customize refused");
        return;
    }
    char line[96];
    std::snprintf(line, sizeof(line), "customize stored background %d avatar %d plate %d",
                  static_cast<int>(parts.awParts[1]), static_cast<int>(parts.awParts[2]), static_cast<int>(parts.awParts[0]));
    online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, line);
    m_nStored = 1;
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        manager->BackHistory(1);
    }
    CInpEvent::s_dwValue = 1;
    COnlineBaseView::EnterDecideButton();
}

void COnlineSceneCustomizeView::EnterCancelButton()
{
    // The choices were made on the card itself, so they must be undone before going back.
    Restore();
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        manager->BackHistory(1);
    }
    CInpEvent::s_bCancel = 1;
    COnlineBaseView::EnterCancelButton();
}

int32_t COnlineSceneCustomizeView::on_ru_up(EVENT_DATA* /*event*/)
{
    EnterDecideButton();
    online_sound::PlaySe(online_sound::kSeDecide);
    return 1;
}

int32_t COnlineSceneCustomizeView::on_rd_up(EVENT_DATA* /*event*/)
{
    online_sound::PlaySe(online_sound::kSeCancel);
    // The question is asked only when something differs from the server's data. Answering no keeps
    // the player in the scene with the choice untouched.
    if (isChanged() && !bYesNoNarration(pszMessage(kMesLeaveUnstored), nullptr)) {
        return 1;
    }
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        manager->BackHistory(1);
    }
    CInpEvent::s_bCancel = 1;
    return 1;
}

int32_t COnlineSceneCustomizeView::on_rl_up(EVENT_DATA* /*event*/)
{
    online_sound::PlaySe(online_sound::kSeDecide);
    InputName();
    return 1;
}

int32_t COnlineSceneCustomizeView::on_r3_up(EVENT_DATA* /*event*/)
{
    // The card goes back first, because UpdateList marks the entry that matches the part the card
    // wears.
    Restore();
    for (int32_t p = 0; p < kPages; ++p) {
        if (m_aPage[p].pcList != nullptr) {
            // Cleared so that no old selection is left for TakeChoice to write over the restored
            // parts on the next frame.
            m_aPage[p].pcList->ClearSelect();
        }
        // Works without reset, so the colour and avatar type shown by the choosers stay as they
        // are.
        UpdateList(p);
    }
    DrawPreview();
    online_sound::PlaySe(online_sound::kSeCancel);
    return 1;
}

void COnlineSceneCustomizeView::InputName()
{
    if (m_pCard == nullptr) {
        return;
    }
    char current[_SNetRecordCardData::kNameBytes] = {};
    m_pCard->GetName(current);
    // Goes round again only when bVerifyString turns the text down. The new dialog then starts
    // from the card's current name, not from the rejected text.
    for (;;) {
        CSystemInputDlg dialog(kInputMode);
        dialog.SetMaxChar(kNameChars);
        dialog.SetCaption(kNameCaption);
        dialog.SetDefaultString(current);
        dialog.DoModal();
        const char* text = dialog.pszGetText();
        // A cancel leaves the text as it was; an empty text changes nothing either.
        if (text == nullptr || text[0] == '\0' || std::strcmp(text, current) == 0) {
            break;
        }
        if (bVerifyString(text)) {
            // The filtered form is what goes onto the card, and if filtering leaves nothing the
            // old name stays. Either way the dialog is done.
            const char* filtered = dialog.GetFilterString();
            if (filtered != nullptr && filtered[0] != '\0') {
                m_pCard->SetName(filtered);
            }
            break;
        }
    }
    DrawPreview();
}

void COnlineSceneCustomizeView::DropScriptLine()
{
    // The line is looked at before it is taken, so one meant for another scene stays in the
    // script. Taking ours keeps it from being met again after the scene has failed to open.
    if (online_run_answers::bActive() && online_run_answers::ePeek() == ONLINE_RUN_ANSWER_CUSTOMIZE) {
        online_run_answers::eTake();
        online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, "customize not opened");
    }
}

void COnlineSceneCustomizeView::AnswerRunScript()
{
    if (m_nAnswered != 0) {
        return;
    }
    // Set before acting, so that later calls do nothing even if the choices below lead back here.
    m_nAnswered = 1;
    if (online_run_answers::ePeek() != ONLINE_RUN_ANSWER_CUSTOMIZE) {
        on_rd_up(nullptr);
        return;
    }
    online_run_answers::eTake();
    // The line's background, avatar and plate, each on its page as the player would choose it.
    constexpr int32_t kPageOfArg[3] = {PAGE_BACKGROUND, PAGE_AVATAR, PAGE_PLATE};
    // A part that cannot be chosen is passed over: the card keeps what it had in that field, and
    // the decide below still sends all three.
    for (int32_t k = 0; k < 3; ++k) {
        (void)bChoosePart(kPageOfArg[k], online_run_answers::nLastArg(k));
    }
    on_ru_up(nullptr);
    // A refused store would leave the scene open with no further answer, so it is cancelled, which
    // also puts the card back.
    if (m_nStored == 0) {
        EnterCancelButton();
    }
}

// ---- closing ----

void COnlineSceneCustomizeView::DestroyAll()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    // The pad links hold the views deleted below, so they go first.
    AllDeletePadNode();
    DropView(m_pcTab, a);
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->Terminate();
        DeleteWidgetObject(m_pcKeyGuide, a);
        m_pcKeyGuide = nullptr;
    }
    Drop(m_pcPreview, a);
    // The lists are children of the scene view, so they are deleted here before it is.
    for (S_CUSTOMIZE& page : m_aPage) {
        DropView(page.pcList, a);
        DropRow(page.pcOwned, a);
        DropView(page.pcColor, a);
        DropView(page.pcType, a);
    }
    DropView(m_pcSceneView, a);
}

void COnlineSceneCustomizeView::Close()
{
    if (m_nBuilt == 0) {
        return;
    }
    COnlineBaseView::Close();
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        // The manager keeps pointers to the tab, the chooser and the list, so they are taken out
        // before DestroyAll deletes those views.
        manager->AllDeleteFocusList();
    }
    // The focus may rest on one of the views about to be deleted, so it is cleared first.
    if (g_WindowSystem.pGetFocusView() != nullptr) {
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    DestroyAll();
    // From here a second Close returns at once, and late events find the scene unbuilt.
    m_nBuilt = 0;
}
