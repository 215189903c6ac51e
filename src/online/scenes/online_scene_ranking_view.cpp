// The ranking scene: pages read through the card request layer (the ranking caches, else the
// ranking service), every row's card copied through the checked record before it is drawn, the page
// keys and their guide, and the choice of a player.
#include "online/scenes/online_scene_ranking_view.h"

#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/net_ranking.h"
#include "online/core/net_card_records.h"
#include "online/core/np_id.h"
#include "online/core/online_layer_events.h"
#include "online/core/online_manager.h"
#include "online/core/quor_net.h"
#include "online/scenes/connect_anime.h"
#include "online/scenes/online_run_answers.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/mes_win.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_record_card.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"

namespace online_scene_ranking {

using newgame_parts::Drop;
using newgame_parts::DropView;
using newgame_parts::pszMessage;
using newgame_parts::Show;

constexpr CNPOINT kSceneSize{1024, 488};
const CREGION kSceneView(0, 0, 1024, 488);
const CREGION kList(6, 36, 1024, 410);
const CNPOINT kListMargin(4, 12);
constexpr int32_t kListGap = 4;
constexpr int32_t kListVisible = 4;
constexpr uint32_t kListTimer = 0x10000;

// The key guide and what stands in it, relative to its corner.
const CREGION kKeyGuide(364, 6, 296, 36);
// Index 0 is the text for going back and index 1 the one for going forward; UpdateAll colours them
// by that order.
const CREGION kKeyText[2] = {CREGION(24, 8, 70, 20), CREGION(202, 8, 70, 20)};
constexpr const char* kKeyGlyphs[2] = {"\x87`   \x87_", "\x87" "b   \x87" "c"};  // the page keys' glyphs
constexpr int32_t kArrowGroup = 107;
struct SArrow {
    int32_t nPart;
    CREGION rg;
};
// The first two arrows belong to the keys that go back and the last two to those that go forward,
// which UpdateAll relies on with i < 2. Regions are relative to kKeyGuide: the first arrow lands
// at x = 364 + 94 = 458, y = 6 + 8 = 14.
const SArrow kArrow[4] = {{1647, CREGION(94, 8, 12, 20)},
                          {1648, CREGION(44, 8, 20, 20)},
                          {1649, CREGION(190, 8, 12, 20)},
                          {1650, CREGION(232, 8, 20, 20)}};
// kLit colours the keys of a direction that still has pages, kDark those at the end of the
// ranking.
constexpr uint32_t kLit = 0x40404040;
constexpr uint32_t kDark = 0x40202020;

constexpr int32_t kMesKeyGuide = 7116;
constexpr int32_t kMesEmpty = 6765;
constexpr int32_t kMesUnread = 6767;

// The page header's word 1: an offset added to the top index.
constexpr SRawField kHeaderOffset = RawI32(4);

// Counts decimal digits: 7 gives 1, 10 gives 2, 100 gives 3. Zero and negative numbers give 1,
// because the loop does not run for them.
int32_t nDigits(int32_t n)
{
    int32_t d = 1;
    for (; n >= 10; n /= 10) {
        ++d;
    }
    return d;
}

}  // namespace online_scene_ranking

using namespace online_scene_ranking;

// Both values are static, so they outlast the view and let a reopened scene return to the same
// page and card. A value of -1 means nothing is remembered.
int32_t COnlineSceneRankingView::s_nTopIndex = -1;
int32_t COnlineSceneRankingView::s_nSavedCursor = -1;

// ---- rules ----

int32_t COnlineSceneRankingView::nCurrentPage(int32_t topIndex)
{
    // Pages count from 0, and a top index not yet known (-1) falls on page 0. The upper bound
    // keeps the result within kPageMax.
    const int32_t page = topIndex < 0 ? 0 : topIndex / kPageSize;
    return page > kPageMax ? kPageMax : page;
}

int32_t COnlineSceneRankingView::nLastPage(int32_t total)
{
    // One is taken off before dividing so that a full page does not open an empty one: with pages
    // of 100, 100 players give last page 0 and 101 give 1. A total of 0 or less counts as 1 and
    // gives page 0.
    const int32_t page = ((total > 1 ? total : 1) - 1) / kPageSize;
    return page > kPageMax ? kPageMax : page;
}

int32_t COnlineSceneRankingView::nPageKeyStart(EPageKey key, int32_t current, int32_t last)
{
    // Gives the start index to request, or -1 when the key has nowhere to go. With pages of 100
    // and current page 2, previous gives 200 - 99 = 101 and next gives 200 + 101 = 301. The first
    // page is asked for as 0, the last as last * 100 + 1.
    switch (key) {
    case PAGE_PREVIOUS:
        return current > 0 ? current * kPageSize - 99 : -1;
    case PAGE_NEXT:
        return current < last ? current * kPageSize + 101 : -1;
    case PAGE_FIRST:
        return current > 0 ? 0 : -1;
    case PAGE_LAST:
        return current < last ? last * kPageSize + 1 : -1;
    }
    return -1;
}

// Forgets page and cursor, so the next Open sends its request without an index and does not
// restore a card.
void COnlineSceneRankingView::InitRankingList()
{
    s_nTopIndex = -1;
    s_nSavedCursor = -1;
}

COnlineSceneRankingView::COnlineSceneRankingView() { SetHelpID(static_cast<EHelpId>(kHelp)); }

COnlineSceneRankingView::~COnlineSceneRankingView() { DestroyAll(); }

// ---- reading ----

void COnlineSceneRankingView::ShowNarration(int32_t id)
{
    CMesWin* window = pGetMesWin();
    // Without a message window the text is skipped, and the caller still goes on to its cancel.
    if (window == nullptr) {
        return;
    }
    window->Open(CMesWin::kPriorityFront, nullptr);
    window->Narration(pszMessage(id), nullptr, 1, 0, 0);
    window->Close();
}

// Reads one page and sets s_nTopIndex and m_nTotal from the answer. When the read fails or the
// ranking is empty it shows the message and cancels the scene itself, so a caller that gets false
// has just to return. The rows are not touched here; FillEntries copies them afterwards.
bool COnlineSceneRankingView::bReadRankingData(int32_t start)
{
    CNetGetRanking request;
    request.SetInit(0);
    // With -1 no index is put in the request, and the top index becomes 0 until an answer replaces
    // it.
    if (start == -1) {
        s_nTopIndex = 0;
    } else {
        request.SetIndex(static_cast<uint32_t>(start));
    }
    // The request fills this table, so it is read only after the request has succeeded.
    const CNetRankingElement* table = g_GameData.cGetNetRankingElement();
    if (!bRequestGetUserRanking(request.GetData(), 1)) {
        TellRead("ranking not read");
        ShowNarration(kMesUnread);
        m_nSkip = 1;
        EnterCancelButton();
        return false;
    }
    const int32_t count = table->nGetCount();
    // The header's offset is signed and moves the top index: a table starting at 401 with an
    // offset of 50 gives 451. Open reads the same offset again to place the cursor.
    s_nTopIndex = count > 0 ? static_cast<int32_t>(table->uGetTopIndex()) + nGetRawField(table->GetInfo().aby, kHeaderOffset)
                            : 0;
    m_nTotal = table->GetInfo().nGet<SNetRankingInfo::kTotal>();
    // An answer without rows is a successful read, so it gets its own message, but it leaves the
    // scene in the same way as a failed one.
    if (count == 0) {
        TellRead("ranking empty");
        ShowNarration(kMesEmpty);
        m_nSkip = 1;
        EnterCancelButton();
        return false;
    }
    char line[96];
    // Pages are counted from 0 inside and from 1 in the text. With pages of 100, top index 201 and
    // 1150 players, the line says page 3 of 12.
    std::snprintf(line, sizeof(line), "ranking page %d of %d from rank %d, %d players",
                  static_cast<int>(nCurrentPage(s_nTopIndex) + 1), static_cast<int>(nLastPage(m_nTotal) + 1),
                  static_cast<int>(s_nTopIndex), static_cast<int>(m_nTotal));
    TellRead(line);
    return true;
}

void COnlineSceneRankingView::TellRead(const char* line)
{
    online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, line);
    // A ranking line of the run script is answered by the read, whatever it found; its number names
    // the player whose card is then chosen.
    if (online_run_answers::bActive() && online_run_answers::ePeek() == ONLINE_RUN_ANSWER_RANKING) {
        online_run_answers::eTake();
        // The arguments belong to the answer just taken, so eTake has to come first. A line
        // without arguments leaves 0, which AnswerRunScript treats as no player.
        m_uiChosenByScript = online_run_answers::nLastArgs() > 0 ? static_cast<uint32_t>(online_run_answers::nLastArg(0)) : 0;
    }
}

void COnlineSceneRankingView::TellRows() const
{
    SceNpId own{};
    // If the player's own id cannot be had, no row is marked as own.
    const bool known = COnlineManager::bGetMyPrincipalID(&own);
    for (int32_t i = 0; i < m_nEntryCount; ++i) {
        char name[_SNetRecordCardData::kNameBytes];
        m_aCard[i].GetName(name);
        // Larger than the name, because escaping can turn one character into several.
        char shown[_SNetRecordCardData::kNameBytes * 4];
        online_layer_events::EscapeText(name, shown, sizeof(shown));
        char line[160];
        std::snprintf(line, sizeof(line), "ranking row %d: rank %u id %u name=%s brave %d%s", static_cast<int>(i + 1),
                      static_cast<unsigned>(m_aCard[i].uiGetRank()), static_cast<unsigned>(m_auiPrincipal[i]), shown,
                      static_cast<int>(m_aCard[i].nGetBrave()),
                      known && bSameNpId(SceNpId{m_auiPrincipal[i]}, own) ? " own" : "");
        online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, line);
    }
}

void COnlineSceneRankingView::FillEntries()
{
    CNetRankingElement* table = g_GameData.cGetNetRankingElement();
    // The view's arrays hold kPageSize rows, so a longer table is cut there.
    const int32_t count = table->nGetCount() < kPageSize ? table->nGetCount() : kPageSize;
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) {
        const CNetRanking* entry = table->pcGetNetRanking(static_cast<ENetRanking>(i));
        const SNetRanking* record = entry != nullptr ? entry->pGetRecord() : nullptr;
        // Entries without a record are skipped and the rest close up: if entry 1 of 0 to 2 has
        // none, entry 2 goes to row 1. A row index is therefore not always the table index, but
        // m_aCard, m_auiPrincipal and m_aRow share it.
        if (record == nullptr) {
            continue;
        }
        // The row came from the service: its name and parts are made safe before a card shows them.
        net_record_card::CopySafeRecordCard(record->aby, &m_aCard[n]);
        m_auiPrincipal[n] = record->uiGet<SNetRanking::kUserId>();
        // The row refers to the card in m_aCard by address, so that array must outlive the list
        // that shows the rows.
        m_aRow[n] = CSelData(&m_aCard[n], 1, 0);
        ++n;
    }
    // Clears what a longer page left behind, so a shorter page keeps no old cards or ids at its
    // end.
    for (int32_t i = n; i < kPageSize; ++i) {
        m_aRow[i] = CSelData();
        m_auiPrincipal[i] = 0;
    }
    // Set before TellRows, which loops up to this count.
    m_nEntryCount = n;
    TellRows();
}

// ---- building ----

void COnlineSceneRankingView::Open()
{
    if (rGetHistory().eGetScene() == ONLINE_SCENE_RANKING) {
        // Starts from the page remembered in s_nTopIndex, or without an index when that is -1. On
        // failure bReadRankingData has already cancelled, and m_nBuilt stays 0.
        if (!bReadRankingData(s_nTopIndex)) {
            return;
        }
    } else {
        CInpEvent::s_bCancel = 1;
        return;
    }
    Create(kSceneSize, 1, 0);
    m_pcSceneView = pNewWidgetObject<CView>(pGetAllocator());
    if (m_pcSceneView != nullptr) {
        m_pcSceneView->Create(0, uiGetPriority() + 1, kSceneView, this, pGetAllocator());
        AddView(m_pcSceneView);
    }
    CreateKeyGuide();
    FillEntries();
    // The table may have had entries but no usable records, so the count is tested again after
    // FillEntries. Without a list the scene still opens, and later uses of m_pcList test for null.
    if (m_nEntryCount > 0 && m_pcSceneView != nullptr) {
        m_pcList = pNewWidgetObject<CRecordCardImageListCtrl>(
            pGetAllocator(), uiGetPriority() + 4, kList, static_cast<uint32_t>(m_nEntryCount),
            static_cast<uint32_t>(kPageSize), m_aRow, 1u, nullptr, nullptr, kListVisible, m_pcSceneView, pGetAllocator(),
            kListMargin, kListGap, kListTimer);
        if (m_pcList != nullptr) {
            m_pcSceneView->AddView(m_pcList);
            // Hidden while the cursor is placed, then shown below at its final position.
            m_pcList->SetVisibleBase(0);
            int32_t cursor = 0;
            // A remembered card comes first, held to the rows present: saved cursor 60 on a page
            // of 40 rows gives 39. Without one, a top index other than 0 lets the header's offset
            // choose the card, held between 0 and kCursorFirstMax and then to the last row.
            if (s_nSavedCursor >= 0) {
                cursor = s_nSavedCursor < m_nEntryCount ? s_nSavedCursor : m_nEntryCount - 1;
            } else if (s_nTopIndex != 0 && s_nTopIndex != -1) {
                const int32_t offset = nGetRawField(g_GameData.cGetNetRankingElement()->GetInfo().aby, kHeaderOffset);
                cursor = offset < 0 ? 0 : (offset > kCursorFirstMax ? kCursorFirstMax : offset);
                cursor = cursor < m_nEntryCount ? cursor : m_nEntryCount - 1;
            } else {
                s_nSavedCursor = 0;
            }
            m_pcList->CImageListBase::SetDisplayTopIndex(cursor, 1, 0);
            m_pcList->SetVisible(1);
        }
    }
    // From here on UpdateAll, the page keys and Close do their work; each of them returns early
    // while this is 0.
    m_nBuilt = 1;
    COnlineBaseView::Open();
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        manager->SetCaption(COnlineMainManager::CAPTION_RANKING, -25);
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        bar->SetKeyGuide(pszMessage(kMesKeyGuide));
    }
    if (m_pcList != nullptr) {
        // Focus goes to the list, not to this view, so that the cards can be moved through and
        // pushed.
        g_WindowSystem.SetFocusView(m_pcList, 0);
    }
}

void COnlineSceneRankingView::CreateKeyGuide()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    // Without the scene view the guide is attached to this view instead.
    CView* view = m_pcSceneView != nullptr ? m_pcSceneView : static_cast<CView*>(this);
    const uint32_t q = uiGetPriority() + 2;
    m_pcKeyGuide = pNewWidgetObject<CKeyGuideHelper>(a);
    if (m_pcKeyGuide != nullptr &&
        !m_pcKeyGuide->bInitialize(CNPOINT(kKeyGuide.x, kKeyGuide.y), q, CNPOINT(kKeyGuide.width, kKeyGuide.height), view, a)) {
        // A guide that fails to initialise is deleted and set to null, so the later null tests
        // pass over it.
        DeleteWidgetObject(m_pcKeyGuide, a);
        m_pcKeyGuide = nullptr;
    }
    for (int32_t i = 0; i < 2; ++i) {
        const CREGION& r = kKeyText[i];
        // The table's regions are relative to the guide's corner, while the sprites are placed in
        // the view, so the corner is added. The arrows below do the same.
        m_apcKeyText[i] = newgame_parts::pMakeText(view, a, CREGION(kKeyGuide.x + r.x, kKeyGuide.y + r.y, r.width, r.height), q + 1);
    }
    // The arrow parts are loaded just while the four sprites are made and let go after the loop.
    LayoutHelper::LoadParts(static_cast<EG1T>(kArrowGroup), 1);
    for (int32_t i = 0; i < 4; ++i) {
        const CREGION& r = kArrow[i].rg;
        m_apcArrow[i] = newgame_parts::pMakePartSprite(view, a, CREGION(kKeyGuide.x + r.x, kKeyGuide.y + r.y, r.width, r.height),
                                                       q + 1, kArrow[i].nPart, 0);
    }
    LayoutHelper::LoadParts(static_cast<EG1T>(kArrowGroup), 0);
}

// ---- updates ----

void COnlineSceneRankingView::UpdateAll()
{
    if (m_nBuilt == 0) {
        return;
    }
    const int32_t current = nCurrentPage(s_nTopIndex);
    const int32_t last = nLastPage(m_nTotal);
    // The width of the last page number moves the text. With 12 pages d is 2, giving 40 + 20 = 60
    // and 30 - 20 = 10; the two values add up to 70 whatever d is.
    const int32_t d = nDigits(last + 1);
    // The current page is padded to three places, so page 3 of 12 reads "  3/12".
    std::snprintf(m_szPageText, sizeof(m_szPageText), "%3d/%d", static_cast<int>(current + 1), static_cast<int>(last + 1));
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->SetText(m_szPageText, 40 + 10 * d, "", 30 - 10 * d, 0);
        m_pcKeyGuide->SetVisible(1);
    }
    // The same conditions as in nPageKeyStart, so a key is lit exactly when bPageKey would find a
    // page for it.
    const uint32_t before = current > 0 ? kLit : kDark;
    const uint32_t after = current < last ? kLit : kDark;
    for (int32_t i = 0; i < 2; ++i) {
        newgame_parts::DrawText(m_apcKeyText[i], kKeyGlyphs[i], TEXT_LOCATE_LEFT, static_cast<EFontColor>(0));
        if (m_apcKeyText[i] != nullptr) {
            m_apcKeyText[i]->SetColour(i == 0 ? before : after);
            m_apcKeyText[i]->SetVisible(1);
        }
    }
    for (int32_t i = 0; i < 4; ++i) {
        if (m_apcArrow[i] != nullptr) {
            m_apcArrow[i]->SetColour(i < 2 ? before : after);
            m_apcArrow[i]->SetVisible(1);
        }
    }
}

void COnlineSceneRankingView::SetVisible(int32_t visible)
{
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->SetVisibleBackup(visible);
    }
    for (CFontSprite* text : m_apcKeyText) {
        if (text != nullptr) {
            text->SetVisibleBackup(visible);
        }
    }
    CView::SetVisible(visible);
}

bool COnlineSceneRankingView::bAddToManager()
{
    // The casts give the three sprite types one common type for the list. Pointers that are null
    // are passed on too. The list in bRemoveFromManager must name the same sprites, or one that
    // was added would stay behind.
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcKeyGuide), static_cast<CQuorSprite*>(m_apcKeyText[0]),
                                static_cast<CQuorSprite*>(m_apcKeyText[1]), static_cast<CQuorSprite*>(m_apcArrow[0]),
                                static_cast<CQuorSprite*>(m_apcArrow[1]), static_cast<CQuorSprite*>(m_apcArrow[2]),
                                static_cast<CQuorSprite*>(m_apcArrow[3])}) {
        AddSprite(sprite);
    }
    return COnlineBaseView::bAddToManager();
}

bool COnlineSceneRankingView::bRemoveFromManager()
{
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcKeyGuide), static_cast<CQuorSprite*>(m_apcKeyText[0]),
                                static_cast<CQuorSprite*>(m_apcKeyText[1]), static_cast<CQuorSprite*>(m_apcArrow[0]),
                                static_cast<CQuorSprite*>(m_apcArrow[1]), static_cast<CQuorSprite*>(m_apcArrow[2]),
                                static_cast<CQuorSprite*>(m_apcArrow[3])}) {
        RemoveSprite(sprite);
    }
    return COnlineBaseView::bRemoveFromManager();
}

// ---- page keys ----

bool COnlineSceneRankingView::bPageKey(EPageKey key)
{
    // Keys are refused while the connect animation is open and until the scene is built.
    if (bOpenConnectAnime() || m_nBuilt == 0) {
        return false;
    }
    const int32_t start = nPageKeyStart(key, nCurrentPage(s_nTopIndex), nLastPage(m_nTotal));
    if (start < 0) {
        return false;
    }
    // The key still counts as handled when the read fails, since bReadRankingData has by then
    // shown its message and cancelled the scene.
    if (!bReadRankingData(start)) {
        return true;
    }
    // The rows must be refilled before ReplaceData, which is given the new count. The cursor then
    // goes to the first card, and UpdateAll renews the page number and the key colours.
    FillEntries();
    if (m_pcList != nullptr) {
        m_pcList->ReplaceData(static_cast<uint32_t>(m_nEntryCount), m_aRow);
        m_pcList->CImageListBase::SetDisplayTopIndex(0, 1, 0);
    }
    UpdateAll();
    return true;
}

// The four page handlers return 1 if the key was used and 0 if there was no page to go to or input
// was refused.
int32_t COnlineSceneRankingView::on_l1_up(EVENT_DATA* /*event*/) { return bPageKey(PAGE_PREVIOUS) ? 1 : 0; }
int32_t COnlineSceneRankingView::on_r1_up(EVENT_DATA* /*event*/) { return bPageKey(PAGE_NEXT) ? 1 : 0; }
int32_t COnlineSceneRankingView::on_l2_up(EVENT_DATA* /*event*/) { return bPageKey(PAGE_FIRST) ? 1 : 0; }
int32_t COnlineSceneRankingView::on_r2_up(EVENT_DATA* /*event*/) { return bPageKey(PAGE_LAST) ? 1 : 0; }

// AnswerRunScript calls this with a null event, so the parameter has to stay unused.
int32_t COnlineSceneRankingView::on_rd_up(EVENT_DATA* /*event*/)
{
    if (bOpenConnectAnime()) {
        return 0;
    }
    EnterCancelButton();
    return 1;
}

int32_t COnlineSceneRankingView::on_l3_up(EVENT_DATA* /*event*/)
{
    if (bOpenConnectAnime()) {
        return 0;
    }
    // Switches between 0 and 1. The flag is kept in the view and handed to the list, whose buttons
    // are then refreshed to show it.
    m_nShowOnlineId = m_nShowOnlineId != 0 ? 0 : 1;
    online_sound::PlaySe(online_sound::kSeToggle);
    if (m_pcList != nullptr) {
        m_pcList->SetShowOnlineID(m_nShowOnlineId);
        m_pcList->RefreshBtn();
    }
    return 1;
}

int32_t COnlineSceneRankingView::on_se_up(EVENT_DATA* event)
{
    if (bOpenConnectAnime()) {
        return 0;
    }
    return COnlineBaseView::on_se_up(event);
}

void COnlineSceneRankingView::AnswerRunScript()
{
    // Answers once for each view, whatever the outcome.
    if (m_nAnswered != 0) {
        return;
    }
    m_nAnswered = 1;
    const uint32_t wanted = m_uiChosenByScript;
    m_uiChosenByScript = 0;
    // With no player wanted the loop does not run, and an id that is not on this page finds no
    // match; both end in the back key below. The wanted id was cleared above, so it is used once.
    for (int32_t i = 0; wanted != 0 && i < m_nEntryCount; ++i) {
        if (m_auiPrincipal[i] == wanted) {
            // The card of the player the line names, pressed as a player presses it.
            Choose(i);
            return;
        }
    }
    on_rd_up(nullptr);
}

// ---- choosing a player ----

void COnlineSceneRankingView::EventHandle(SEventRecord& record)
{
    // Acts on pushes alone, and not while the connect animation is open or the list is missing or
    // disabled.
    if (record.nType != SEventRecord::kTypePush || bOpenConnectAnime() || m_pcList == nullptr || !m_pcList->isEnable()) {
        return;
    }
    for (int32_t i = 0; i < m_nEntryCount; ++i) {
        if (m_pcList->IsSelect(static_cast<uint32_t>(i)) && m_aRow[i].pGetData() != nullptr) {
            // The selection is cleared before the choice is handled, so the same push is not found
            // again by a later event.
            m_pcList->SetSelect(static_cast<uint32_t>(i), 0);
            Choose(i);
            return;
        }
    }
}

void COnlineSceneRankingView::Choose(int32_t i)
{
    if (i < 0 || i >= m_nEntryCount) {
        return;
    }
    const SceNpId chosen{m_auiPrincipal[i]};
    SceNpId own{};
    COnlineMainManager* manager = m_pManager;
    // Choosing one's own card goes back one step instead of opening another user scene. If the own
    // id cannot be had, the comparison is skipped and the card is treated as another player's.
    if (COnlineManager::bGetMyPrincipalID(&own) && bSameNpId(chosen, own)) {
        if (manager != nullptr) {
            manager->BackHistory(1);
        }
        CInpEvent::s_bCancel = 1;
        return;
    }
    if (manager != nullptr) {
        // The chosen id is written into the current history entry as well as into the next one,
        // which opens the user scene for that player.
        manager->pGetCurrentHistory()->SetNpId(chosen.uiPrincipalId);
        const _SOnlineHistory home = _SOnlineHistory::Make(ONLINE_SCENE_USER, chosen.uiPrincipalId);
        manager->SetNextHistory(&home);
    }
    CInpEvent::s_dwValue = 1;
}

void COnlineSceneRankingView::EnterDecideButton()
{
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        // Unlike Choose, this passes id 0, so no player from the list is carried over.
        const _SOnlineHistory home = _SOnlineHistory::Make(ONLINE_SCENE_USER, 0);
        manager->SetNextHistory(&home);
    }
    CInpEvent::s_dwValue = 1;
    COnlineBaseView::EnterDecideButton();
}

void COnlineSceneRankingView::EnterCancelButton()
{
    // bReadRankingData also calls this from Open before any widget exists, so it may use the
    // manager and the flags but no widgets.
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        manager->BackHistory(1);
    }
    CInpEvent::s_bCancel = 1;
    COnlineBaseView::EnterCancelButton();
}

// ---- closing ----

void COnlineSceneRankingView::DestroyAll()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    // The list goes first and the scene view last, because the list, the guide, the texts and the
    // arrows were made with that view as their parent.
    DropView(m_pcList, a);
    if (m_pcKeyGuide != nullptr) {
        // The guide is terminated before it is deleted, and the pointer is cleared so that a
        // second DestroyAll, from the destructor after Close, skips it.
        m_pcKeyGuide->Terminate();
        DeleteWidgetObject(m_pcKeyGuide, a);
        m_pcKeyGuide = nullptr;
    }
    for (CFontSprite*& text : m_apcKeyText) {
        Drop(text, a);
    }
    for (CImageSprite*& arrow : m_apcArrow) {
        Drop(arrow, a);
    }
    DropView(m_pcSceneView, a);
}

void COnlineSceneRankingView::Close()
{
    if (m_nBuilt == 0) {
        return;
    }
    // The focused card has to be saved while the list still exists. Leaving from card 37 lets the
    // next Open start there, or on the last row if the page has become shorter. Without a list the
    // earlier value is kept.
    if (m_pcList != nullptr) {
        s_nSavedCursor = static_cast<int32_t>(m_pcList->uiGetFocusImageIndex());
    }
    COnlineBaseView::Close();
    DestroyAll();
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        // Open set this caption with -25; here it is set with 25 before the caption is removed.
        manager->SetCaption(COnlineMainManager::CAPTION_RANKING, 25);
        manager->SetCaption(COnlineMainManager::CAPTION_NONE, 0);
    }
    m_nBuilt = 0;
}
