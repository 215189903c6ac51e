// The deck edit scene: the deck read for editing, the places and values drawn, the owned-card lists
// for the whole deck and for one place, the decide checks, the store and the leaving question.
#include "online/scenes/online_scene_deck_edit.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_config.h"
#include "gamedata/net_user_card.h"
#include "gamedata/record_table.h"
#include "online/core/mimic_battle_requests.h"
#include "online/core/net_card_compare.h"
#include "online/core/online_layer_events.h"
#include "online/core/quor_net.h"
#include "online/scenes/deck_edit_person_view.h"
#include "online/scenes/online_run_answers.h"
#include "online/scenes/online_tutorial.h"
#include "params/param_net_user_card.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace deck_edit_rules {

namespace {
// Exclusive bound: nBuildRows accepts kinds 0 to 807 and leaves 808 and above out of the list.
constexpr int32_t kCardKindEnd = 808;
}  // namespace

// An empty place adds 0, so the sum is also valid for a partly filled deck: costs 12 and 8 with
// four empty places give 20.
int32_t nTotalCost(const SDeckEditParam (&places)[kPlaces])
{
    int32_t total = 0;
    for (const SDeckEditParam& p : places) {
        total += p.pcCard != nullptr ? p.pcCard->nGetCardCost() : 0;
    }
    return total;
}

int32_t nTotalSoldiers(const SDeckEditParam (&places)[kPlaces])
{
    int32_t total = 0;
    for (const SDeckEditParam& p : places) {
        total += p.pcCard != nullptr ? p.pcCard->nGetCommandSoldier() : 0;
    }
    return total;
}

int32_t nFilled(const SDeckEditParam (&places)[kPlaces])
{
    int32_t filled = 0;
    for (const SDeckEditParam& p : places) {
        filled += p.pcCard != nullptr ? 1 : 0;
    }
    return filled;
}

// The first check that fails gives the answer, so a deck that both repeats an officer and is too
// expensive reports DECIDE_SAME_OFFICER. The limit is inclusive: a total of 40 against a limit of
// 40 is DECIDE_OK, 41 is DECIDE_OVER_COST.
EDecide eDecide(const SDeckEditParam (&places)[kPlaces], int32_t limit)
{
    if (nFilled(places) == 0) {
        return DECIDE_EMPTY;
    }
    for (int32_t i = 0; i < kPlaces; ++i) {
        // Starting at i + 1 compares each pair of places once, 15 pairs for six places, and never
        // a place with itself. Two empty places do not count as a match, because both cards must
        // be present.
        for (int32_t j = i + 1; j < kPlaces; ++j) {
            if (places[i].pcCard != nullptr && places[j].pcCard != nullptr &&
                places[i].pcCard->nGetPersonID() == places[j].pcCard->nGetPersonID()) {
                return DECIDE_SAME_OFFICER;
            }
        }
    }
    return nTotalCost(places) <= limit ? DECIDE_OK : DECIDE_OVER_COST;
}

// Works in two passes: the card numbers that qualify are gathered and sorted in kept, then one row
// is written per number. The rows point at the table's own cards, so they are usable as long as
// the table keeps those cards.
int32_t nBuildRows(CSelData* rows, int32_t max, const SDeckEditParam (&places)[kPlaces])
{
    if (rows == nullptr || max <= 0) {
        return 0;
    }
    const CNetUserCardElement* table = cGetNetUserCardElement();
    ENetUserCard kept[kRowMax];
    int32_t count = 0;
    // count never exceeds n, so stopping n at kRowMax also keeps kept within its bounds, while
    // count < max protects the caller's rows.
    for (int32_t n = 0; n < table->nGetCount() && n < kRowMax && count < max; ++n) {
        const CNetUserCard* card = pcBound(table->pcGetNetUserCard(static_cast<ENetUserCard>(n)));
        if (card == nullptr) {
            break;
        }
        const int32_t kind = card->eGetCard();
        // An unsuitable kind skips that card, whereas a missing card ends the scan. Kinds 5, -1,
        // 900 and 807 at numbers 0 to 3 leave numbers 0 and 3.
        if (kind >= 0 && kind < kCardKindEnd) {
            kept[count++] = static_cast<ENetUserCard>(n);
        }
    }
    // Three stable sorts, the last key deciding first: reading ascending, then leadership and cost
    // highest first (a comparator answers 1 when its first entry's key is the smaller one).
    const auto sortBy = [&](int32_t (*compare)(void*, const void*, const void*)) {
        std::stable_sort(kept, kept + count, [compare](ENetUserCard a, ENetUserCard b) {
            // The arguments are swapped on purpose: for leaderships a = 90 and b = 70 the
            // comparator gets b first, answers 1, and a is placed ahead of b. Testing for > 0
            // makes equal keys answer false, which std::stable_sort requires of its ordering and
            // which leaves ties in the order of the sort before.
            return compare(nullptr, &b, &a) > 0;
        });
    };
    if (count >= 2) {
        // The order of these calls sets the priority of the keys. Two cards of cost 10 with
        // leaderships 80 and 70 are put in that order by the second sort, and the cost sort then
        // leaves them so.
        sortBy(net_util::nNetUserCardCompareRubi);
        sortBy(net_util::nNetUserCardCompareTousotsu);
        sortBy(net_util::nNetUserCardCompareCost);
    }
    for (int32_t i = 0; i < count; ++i) {
        const CNetUserCard* card = table->pcGetNetUserCard(kept[i]);
        bool inDeck = false;
        for (const SDeckEditParam& p : places) {
            // Cards are matched by slot rather than by pointer. The resulting mark preselects the
            // deck's cards in the list for the whole deck and tells SelectCard which cards are
            // already placed.
            inDeck = inDeck || (p.pcCard != nullptr && p.pcCard->nGetSlot() == card->nGetSlot());
        }
        rows[i] = CSelData(const_cast<CNetUserCard*>(card), 1, inDeck ? 1 : 0);
    }
    return count;
}

// The return value tells SelectByList whether the places were rewritten. result is compared with
// shownCount: a negative one is a cancel, a smaller one refills the places from the selected rows,
// and one equal to or above shownCount empties them all.
bool bApplyListChoice(SDeckEditParam (&places)[kPlaces], const CSelData* shown, int32_t shownCount, int32_t result)
{
    if (result < 0 || shown == nullptr) {
        return false;
    }
    int32_t selected = 0;
    int32_t deckSelected = 0;
    for (int32_t r = 0; r < shownCount; ++r) {
        if (!shown[r].isSelected()) {
            continue;
        }
        ++selected;
        const auto* card = static_cast<const CNetUserCard*>(shown[r].pGetData());
        for (const SDeckEditParam& p : places) {
            if (p.pcCard != nullptr && card != nullptr && p.pcCard->nGetSlot() == card->nGetSlot()) {
                ++deckSelected;
                // Stops at the first matching place, so one row raises deckSelected by at most one
                // and the count can be compared with filled.
                break;
            }
        }
    }
    const int32_t filled = nFilled(places);
    // Equal counts alone are not enough. With three cards placed, choosing the same three gives 3,
    // 3 and 3 and the places keep their order; swapping one for a new card gives filled 3,
    // selected 3, deckSelected 2, and the deck is refilled. A result equal to shownCount bypasses
    // this test so that the places can still be emptied.
    if (filled == selected && deckSelected == filled && result != shownCount) {
        return false;
    }
    int32_t place = 0;
    if (result < shownCount) {
        // Chosen rows are packed from place 0 without gaps, and any selected row beyond the sixth
        // is ignored.
        for (int32_t r = 0; r < shownCount && place < kPlaces; ++r) {
            if (shown[r].isSelected()) {
                places[place++].pcCard = static_cast<const CNetUserCard*>(shown[r].pGetData());
            }
        }
    }
    // Continues from where the refill stopped, so old cards do not linger behind a shorter choice:
    // with two rows chosen, places 2 to 5 are emptied. When the refill was skipped, place is still
    // 0 and all six are cleared.
    for (; place < kPlaces; ++place) {
        places[place].pcCard = nullptr;
    }
    return true;
}

// Each id keeps the index of its place, so a gap in the middle of the deck is stored as a gap. An
// empty place leaves its entry at the record's initial value.
_SNetEntryDeck MakeEntryDeck(const SDeckEditParam (&places)[kPlaces])
{
    _SNetEntryDeck deck;
    for (int32_t i = 0; i < kPlaces; ++i) {
        if (places[i].pcCard != nullptr) {
            deck.aullId[i] = places[i].pcCard->ulGetUserCardID();
        }
    }
    return deck;
}

// The comparison goes place by place, so the same cards in another order count as a change: A, B
// against a stored B, A answers true.
bool bDeckChanged(const SDeckEditParam (&places)[kPlaces], const CNetDeckforEdit& stored)
{
    for (int32_t i = 0; i < kPlaces; ++i) {
        const int64_t entry = stored.nGetMainDeck(i);
        const CNetUserCard* named =
            entry == -1 ? nullptr
                        : cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(static_cast<uint32_t>(entry)));
        const int32_t a = places[i].pcCard != nullptr ? places[i].pcCard->nGetSlot() : -1;
        // A stored entry whose card has a negative kind counts as empty, the same rule bReadData
        // applies when it fills the places. Without it a deck just read could already look
        // changed. Both sides use -1 for empty, so two empty places are equal.
        const int32_t b = named != nullptr && named->eGetCard() >= 0 ? named->nGetSlot() : -1;
        if (a != b) {
            return true;
        }
    }
    return false;
}

// Scans the table from number 0 and returns the first match. Missing cards and negative kinds are
// passed over rather than ending the search. The card returned still belongs to the table.
const CNetUserCard* pcFindUserCard(uint64_t id)
{
    const CNetUserCardElement* table = cGetNetUserCardElement();
    for (int32_t n = 0; n < table->nGetCount() && n < kRowMax; ++n) {
        const CNetUserCard* card = pcBound(table->pcGetNetUserCard(static_cast<ENetUserCard>(n)));
        if (card != nullptr && card->eGetCard() >= 0 && card->ulGetUserCardID() == id) {
            return card;
        }
    }
    return nullptr;
}

}  // namespace deck_edit_rules

namespace online_scene_deck_edit_cpp {

using newgame_parts::DropRow;
using newgame_parts::DropView;
using newgame_parts::pszMessage;

constexpr EHelpId kHelp = static_cast<EHelpId>(470);
// The value the history's scene word must hold; otherwise bReadData cancels the scene without
// sending a request.
constexpr int32_t kScene = 7;
constexpr CNPOINT kSceneSize{1024, 432};
const CREGION kSceneView(COnlineBaseView::kSceneViewX, 0, COnlineBaseView::kSceneViewWidth, 424);
constexpr int32_t kPlaceX = 5;
// Place i starts at 5 + 169 * i, so the six places begin at x = 5, 174, 343, 512, 681 and 850.
constexpr int32_t kPlaceStep = 169;
constexpr int32_t kPlaceY = 61;
// The total cost, troop strength and reserve troop rows (scene view coordinates).
struct SRow {
    CREGION rg;
    const char* pszCaption;
};
const SRow kRows[3] = {{CREGION(92, 15, 180, 36), "\x91\x8d\x83\x52\x83\x58\x83\x67"},
                       {CREGION(272, 15, 150, 36), "\x95\xba\x97\xcd"},
                       {CREGION(422, 15, 190, 36), "\x97\x5c\x94\xf5\x95\xba"}};
constexpr CParamView2::SLayoutParam kRowLayout{10, 80, 0, 80, 90, 2, 0};
const CREGION kKeyGuide(727, 12, 280, 36);
constexpr const char* kGuideList = "\x87\x62\x88\xea\x8a\x87";    // R: all at once
constexpr const char* kGuideRemove = "\x87\x64\x89\xf0\x8f\x9c";  // remove
constexpr const char* kNoMatch =
    "\x8f\xf0\x8c\x8f\x82\xc9\x88\xea\x92\x76\x82\xb7\x82\xe9\x95\x90\x8f\xab\x83\x4a\x81\x5b\x83\x68\x82\xcd\x82\xa0"
    "\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x82\xc5\x82\xb5\x82\xbd";
constexpr int32_t kReserveParam = 487;
constexpr int32_t kCaptionDeckEdit = 2;
constexpr E_DLGCAPTION kListCaption = static_cast<E_DLGCAPTION>(124);
constexpr EDataKind kDeckListData = static_cast<EDataKind>(76);
// Messages.
constexpr int32_t kMesBelowLimit = 6606;
constexpr int32_t kMesLeaveChanged = 6792;
constexpr int32_t kMesEmpty = 6770;
constexpr int32_t kMesSameOfficer = 6673;
constexpr int32_t kMesOverCost = 6773;
constexpr int32_t kMesPlaceDisabled = 6676;
constexpr int32_t kMesGuideReady = 7206;
constexpr int32_t kMesGuideNotReady = 7187;
constexpr uint32_t kWarningColour = 2;
constexpr int32_t kSeRefused = 5;

// Read from the configuration at each use, so the cost row, the decide check and the card list all
// work with the same limit.
int32_t nLimit() { return static_cast<int32_t>(CNetConfig::uGetMatchingNormalCostParam()); }

// The owned cards' five tabs, the deck edit's own related columns on the first.
LIST_TAB_PARAM* pDeckListTabs()
{
    return pUseTabOverFirst(SParamNetUserCard::pGetTabSet(SParamNetUserCard::kTabSetFive),
                            SParamNetUserCard::pcGetRelatedTab(SParamNetUserCard::kRelatedDeck));
}

void SetPushable(CQuorNarButton* button, int32_t on)
{
    if (button != nullptr) {
        button->SetPushable(on);
    }
}

}  // namespace online_scene_deck_edit_cpp

using namespace online_scene_deck_edit_cpp;

using namespace deck_edit_rules;

COnlineSceneDeckEdit::COnlineSceneDeckEdit() { SetHelpID(kHelp); }

// Also releases the widgets when the scene is destroyed without a Close.
COnlineSceneDeckEdit::~COnlineSceneDeckEdit() { DestroyAll(); }

// Fetches the stored deck, counts the owned cards and points the places at the deck's cards. On
// either early return the places, the owned count and m_pcDeckForEdit stay as they were, and the
// cancel flag or the error tells the rest of the program to leave.
bool COnlineSceneDeckEdit::bReadData()
{
    if (m_History.anWord[_SOnlineHistory::kSceneWord] != kScene) {
        CInpEvent::s_bCancel = 1;
        return false;
    }
    if (!bRequestGetUserDeckforEdit(0, 1)) {
        SetError(static_cast<EONLINE_ERROR_MES_CODE>(1));
        return false;
    }
    const CNetWorkData* work = g_QuorNet.pGetWorkData();
    // Keeps a pointer into the work data, not a copy: EnterCancelButton later compares the places
    // with whatever that deck holds by then. Without work data it is null, the places are not
    // filled from it, and leaving asks no question.
    m_pcDeckForEdit = work != nullptr ? &work->rGetDeckForEdit() : nullptr;
    // The scan covers at most kRowMax (1024) numbers, so 16 bits are enough. UpdateAll uses the
    // count to tell whether an empty place can still be given a card.
    uint16_t owned = 0;
    m_nOwned = 0;
    for (int32_t n = 0; n < cGetNetUserCardElement()->nGetCount() && n < kRowMax; ++n) {
        const CNetUserCard* card = pcBound(cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(n)));
        if (card != nullptr && card->eGetCard() >= 0) {
            ++owned;
        }
    }
    m_nOwned = owned;
    if (m_pcDeckForEdit != nullptr) {
        for (int32_t i = 0; i < kPlaces; ++i) {
            const int64_t entry = m_pcDeckForEdit->nGetMainDeck(i);
            const CNetUserCard* card =
                entry == -1 ? nullptr
                            : pcBound(cGetNetUserCardElement()->pcGetNetUserCard(
                                  static_cast<ENetUserCard>(static_cast<uint32_t>(entry))));
            // A place ends up empty in three cases: the entry is -1, no card stands at that
            // number, or the card's kind is negative.
            m_aParam[i].pcCard = card != nullptr && card->eGetCard() >= 0 ? card : nullptr;
        }
    }
    return true;
}

// Reads the deck first, because the place views are then bound to m_aParam. The result is not
// tested here, and the widgets are built after a failed read too; bReadData has by then set the
// cancel flag or the error.
void COnlineSceneDeckEdit::Open()
{
    bReadData();
    Create(kSceneSize, 1, 0);
    ovra::IMemoryAllocator* a = pGetAllocator();
    const uint32_t q = uiGetPriority();
    m_pcSceneView = pNewWidgetObject<CView>(a);
    if (m_pcSceneView != nullptr) {
        m_pcSceneView->Create(0, q + 1, kSceneView, this, a);
        m_pcSceneView->SetVisible(1);
        AddView(m_pcSceneView);
    }
    // If the scene view could not be allocated, the places and rows are attached to the scene
    // itself, so the code below needs just one parent pointer.
    CView* view = m_pcSceneView != nullptr ? m_pcSceneView : static_cast<CView*>(this);
    CView* row[kPlaces] = {};
    for (int32_t i = 0; i < kPlaces; ++i) {
        CDeckEditPersonView* place = pNewWidgetObject<CDeckEditPersonView>(a);
        // A place that cannot be allocated leaves its entry null and the others are still made;
        // this is why the other methods test each place before using it.
        if (place == nullptr) {
            continue;
        }
        // The id carries the index: place 3 gets 0x40003, and SelectCard subtracts kPlaceIdBase to
        // get 3 back.
        place->Create(CNPOINT(kPlaceX + kPlaceStep * i, kPlaceY), kPlaceIdBase + static_cast<uint32_t>(i), q + 8, a, view);
        // The view receives the address of the scene's own entry. SelectCard and
        // EnterPersonCancelButton change m_aParam through this pointer, so the array must stay
        // where it is while the views exist.
        place->SetUnitParam(&m_aParam[i]);
        place->SetScene(this);
        place->SetVisible(1);
        view->AddView(place);
        m_apcPlace[i] = place;
        row[i] = place->pcGetButton();
    }
    // Left and right go around the places' buttons; up and down lead nowhere.
    for (int32_t i = 0; i < kPlaces; ++i) {
        if (row[i] != nullptr && m_apcPlace[i] != nullptr) {
            m_apcPlace[i]->AddPadInfoLoopArray(row[i], i, row, kPlaces, 0);
            AddPadInfoLoopArray(row[i], i, row, kPlaces, 0);
        }
    }
    for (int32_t i = 0; i < 3; ++i) {
        m_apcParam[i] = newgame_parts::pMakeRow(view, a, 4096 + static_cast<uint32_t>(i), q + 4, kRows[i].rg, kRowLayout,
                                                kRows[i].pszCaption);
    }
    m_pcKeyGuide = pNewWidgetObject<CKeyGuideHelper>(a);
    if (m_pcKeyGuide != nullptr) {
        if (m_pcKeyGuide->bInitialize(CNPOINT(kKeyGuide.x, kKeyGuide.y), q + 4, CNPOINT(kKeyGuide.width, kKeyGuide.height),
                                      this, a)) {
            m_pcKeyGuide->SetText(kGuideList, 60, kGuideRemove, 60, 8);
        } else {
            DeleteWidgetObject(m_pcKeyGuide, a);
        }
    }
    CBalloonInfoManager::Create(a);
    if (!bWaitNotifyCommunication()) {
        CInpEvent::s_bCancel = 1;
        SetError(static_cast<EONLINE_ERROR_MES_CODE>(1));
    }
    if (m_pManager != nullptr) {
        m_pManager->SetCaption(static_cast<COnlineMainManager::E_CAPTION>(kCaptionDeckEdit), 0);
        m_pManager->SetHelpButton(0);
        m_pManager->SetButton(COnlineMainManager::E_FIRST_BUTTON_NONE, COnlineMainManager::E_SECOND_BUTTON_NONE,
                              COnlineMainManager::E_THIRD_BUTTON_NONE);
    }
    if (m_apcPlace[0] != nullptr && m_apcPlace[0]->pcGetButton() != nullptr) {
        g_WindowSystem.SetFocusView(m_apcPlace[0]->pcGetButton(), 0);
    }
    m_nCurrentPlace = 0;
    // From here on SetVisible also reaches the places, the rows and the key guide, so it is set
    // once they have been created.
    m_nOpened = 1;
    COnlineBaseView::Open();
    DoOnlineTutorial(ONLINE_TUTORIAL_DECK_EDIT, nullptr);
}

// The narration bar is not one of this scene's widgets, so its text is cleared here by hand. The
// child widgets are dropped before the scene's own view is destroyed.
void COnlineSceneDeckEdit::Close()
{
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        bar->SetOneNarration("");
    }
    COnlineBaseView::Close();
    CBalloonInfoManager::Destroy();
    DestroyAll();
    Destroy();
    m_nOpened = 0;
}

// The rows and places are dropped before the scene view that normally holds them. The key guide is
// terminated before it is deleted.
void COnlineSceneDeckEdit::DestroyAll()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->Terminate();
        DeleteWidgetObject(m_pcKeyGuide, a);
    }
    for (CParamView2*& row : m_apcParam) {
        DropRow(row, a);
    }
    for (CDeckEditPersonView*& place : m_apcPlace) {
        DropView(place, a);
    }
    DropView(m_pcSceneView, a);
    AllDeletePadNode();
    // This pointed at one of the places just dropped, and SelectByList tests it before refreshing
    // the balloon.
    m_pcBalloonPlace = nullptr;
}

// Must follow any change to m_aParam: the shown totals, m_nTotalCost and m_nDecidable are not
// recalculated anywhere else.
void COnlineSceneDeckEdit::UpdateAll()
{
    UpdateParamView();
    UpdateButton();
    // Owned cards not yet in the deck. With 4 owned and 4 placed this is 0, so the two empty
    // places get 0 while the filled ones still get 1; with 8 owned and 5 placed it is 3 and the
    // empty place gets 1.
    const int32_t spare = m_nOwned - nFilled(m_aParam);
    for (int32_t i = 0; i < kPlaces; ++i) {
        if (m_apcPlace[i] != nullptr) {
            m_apcPlace[i]->Update(m_aParam[i].pcCard != nullptr || spare > 0 ? 1 : 0);
        }
    }
}

void COnlineSceneDeckEdit::UpdateParamView()
{
    // Stored as well as shown, since nRunList hands this total to the list when choosing for one
    // place.
    m_nTotalCost = nTotalCost(m_aParam);
    const int32_t limit = nLimit();
    char text[32];
    if (CParamView2* cost = m_apcParam[0]; cost != nullptr) {
        std::snprintf(text, sizeof(text), "%d/%d", static_cast<int>(m_nTotalCost), static_cast<int>(limit));
        cost->rGetSlot(CParamView2::SPRITE_RIGHT).eColour =
            static_cast<EFontColor>(m_nTotalCost > limit ? kWarningColour : 0);
        cost->set_right(text);
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        // The ready text needs a total from 1 up to and including the limit, so an empty deck gets
        // the other text.
        bar->SetKeyGuide(pszMessage(m_nTotalCost > 0 && m_nTotalCost <= limit ? kMesGuideReady : kMesGuideNotReady));
    }
    if (m_apcParam[1] != nullptr) {
        m_apcParam[1]->set_right(nTotalSoldiers(m_aParam));
    }
    if (m_apcParam[2] != nullptr) {
        m_apcParam[2]->set_right(nAdjustParam(kReserveParam));
    }
}

// Turns eDecide's answer into the m_nDecidable flag, the state of the decide button and one
// narration. on_ru_up and AnswerRunScript rely on the flag, so it has to be current before either
// of them tests it.
void COnlineSceneDeckEdit::UpdateButton()
{
    const EDecide state = eDecide(m_aParam, nLimit());
    m_nDecidable = state == DECIDE_OK ? 1 : 0;
    const char* narration = "";
    switch (state) {
    case DECIDE_EMPTY:
        narration = pszMessage(kMesEmpty);
        break;
    case DECIDE_SAME_OFFICER:
        narration = pszMessage(kMesSameOfficer);
        break;
    case DECIDE_OVER_COST:
        narration = pszMessage(kMesOverCost);
        break;
    case DECIDE_OK:
        break;
    }
    if (m_pManager != nullptr) {
        SetPushable(m_pManager->pcGetDecide(), m_nDecidable);
    }
    // The places' buttons and the narration bar get the same reason.
    for (CDeckEditPersonView* place : m_apcPlace) {
        if (place != nullptr && place->pcGetButton() != nullptr) {
            place->pcGetButton()->SetNarrationMsg(narration, pszMessage(kMesPlaceDisabled));
        }
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        bar->SetOneNarration(narration);
    }
}

// single chooses between picking one card for a place and picking the whole deck. The answer
// refers to shown, the filtered rows, not to rows, so callers must read the chosen card from
// shown. A count of 0 ends with -1.
int32_t COnlineSceneDeckEdit::nRunList(CSelData* rows, int32_t count, int32_t single, CSelData* shown,
                                       int32_t& shownCount)
{
    CListCtrl list;
    list.SetFlag(CListCtrl::FLAG_NOT_DRAW_BG, 1);
    list.SetFlag(CListCtrl::FLAG_NOT_CREATE_ALL_CHECK, 1);
    list.SetNetCardType(single != 0 ? 1 : 0);
    list.SetMaxCost(nLimit());
    if (single != 0) {
        list.SetNowCost(m_nTotalCost);
        list.SetCostLimitFlag(1);
    }
    if (m_pManager != nullptr) {
        // The manager's top is hidden and a caption added for the duration of the list. Both are
        // undone after the loop, so the loop must be left by break; a return inside it would leave
        // them in place.
        m_pManager->SetVisibleTop(0);
    }
    CListManager::AddCaption(kListCaption);
    list.ValidateLimit(rows, count);
    int32_t answer = -1;
    shownCount = 0;
    for (;;) {
        // Rebuilds shown from rows on every pass with the filter as it now stands. The choice for
        // one place and the choice for the whole deck treat selected rows differently here.
        list.ExcludeLimitCollide(rows, count, shown, shownCount,
                                 single != 0 ? CListCtrl::SELECTED_FILTER : CListCtrl::SELECTED_KEEP);
        if (shownCount == 0) {
            Narration(kNoMatch, nullptr, 1, 0);
            // A filter that matches nothing is dropped after the message, and the rows are built
            // again without it. If rows now appear, the loop starts over and opens the list with
            // them.
            list.SetNoLimit();
            // Without a row at all the list could never be closed: the choice ends unchanged.
            list.ExcludeLimitCollide(rows, count, shown, shownCount,
                                     single != 0 ? CListCtrl::SELECTED_FILTER : CListCtrl::SELECTED_KEEP);
            if (shownCount == 0) {
                answer = -1;
                break;
            }
            continue;
        }
        // For one place a single row is picked; for the whole deck the bounds run from 0 to 6 with
        // multiple selection, so an empty choice is possible.
        answer = list.nOpen(LISTTYPE_NORMAL, kDeckListData, shown, static_cast<uint32_t>(shownCount),
                            single != 0 ? 1 : 0, single != 0 ? 1 : kPlaces, single != 0 ? LBMODE_NORMAL : LBMODE_MULTI,
                            this, pDeckListTabs(), kCardListPriority,
                            static_cast<ECancel>(2), pGetAllocator(), nullptr, -1, -1, nullptr, -1);
        // Copies the selection marks back to rows before the next pass rebuilds shown from them.
        // Without this, cards chosen before the filter was changed would lose their mark.
        list.SyncSelectedState(shown, shownCount, rows, count);
        // When the list closed to be filtered again, its answer is dropped and the next pass
        // overwrites it.
        if (list.IsEndLimitList()) {
            break;
        }
    }
    CListManager::RemoveCaption(kListCaption);
    if (m_pManager != nullptr) {
        m_pManager->SetVisibleTop(1);
    }
    return answer;
}

// Offers all the owned cards with the deck's cards already marked, then lets bApplyListChoice
// rewrite the places. The balloon is refreshed only if the places changed and a balloon place is
// set.
void COnlineSceneDeckEdit::SelectByList()
{
    const int32_t count = nBuildRows(m_aRow, kRowMax, m_aParam);
    // Static keeps 1024 rows off the stack. Old contents do no harm, since nRunList resets
    // shownCount and only that many rows are read.
    static CSelData shown[kRowMax];
    int32_t shownCount = 0;
    const int32_t answer = nRunList(m_aRow, count, 0, shown, shownCount);
    if (bApplyListChoice(m_aParam, shown, shownCount, answer) && m_pcBalloonPlace != nullptr) {
        RefreshBalloon();
    }
    UpdateAll();
}

// Changes one place by picking from the cards that are not in use elsewhere in the deck. The place
// must already have its parameter from Open; otherwise nothing happens.
void COnlineSceneDeckEdit::SelectCard(CDeckEditPersonView* place)
{
    if (place == nullptr || place->pGetParam() == nullptr) {
        return;
    }
    SDeckEditParam* param = place->pGetParam();
    const int32_t count = nBuildRows(m_aRow, kRowMax, m_aParam);
    int32_t candidates = 0;
    for (int32_t r = 0; r < count; ++r) {
        const auto* card = static_cast<const CNetUserCard*>(m_aRow[r].pGetData());
        const bool own = param->pcCard != nullptr && card->nGetSlot() == param->pcCard->nGetSlot();
        // Leaves out cards held by other places but keeps this place's own card, so one card
        // cannot fill two places. Editing the place of B in a deck of A and B, rows A, B, C become
        // B, C.
        if (!m_aRow[r].isSelected() || own) {
            // Compacting in place works because candidates never runs ahead of r, so no row is
            // overwritten before it has been read.
            m_aRow[candidates++] = m_aRow[r];
        }
    }
    static CSelData shown[kRowMax];
    int32_t shownCount = 0;
    const int32_t answer = nRunList(m_aRow, candidates, 1, shown, shownCount);
    // Unlike the list for the whole deck, an answer equal to shownCount changes nothing here; the
    // place keeps its card.
    if (answer >= 0 && answer < shownCount) {
        param->pcCard = static_cast<const CNetUserCard*>(shown[answer].pGetData());
        RefreshBalloon();
    }
    UpdateAll();
    m_nCurrentPlace = static_cast<int32_t>(place->uiGetId() - kPlaceIdBase);
}

// param is one of the scene's own entries, so clearing it empties the place directly. UpdateAll
// then brings the totals, the decide state and the places into line.
void COnlineSceneDeckEdit::EnterPersonCancelButton(SDeckEditParam* param)
{
    if (param != nullptr) {
        param->pcCard = nullptr;
    }
    UpdateAll();
}

void COnlineSceneDeckEdit::SetBalloonPlace(CDeckEditPersonView* place, int32_t index)
{
    m_pcBalloonPlace = place;
    // An index out of range is ignored, although the place is still stored. This keeps
    // m_nCurrentPlace usable as an array index in RefreshBalloon, which does not check it.
    if (index >= 0 && index < kPlaces) {
        m_nCurrentPlace = index;
    }
}

void COnlineSceneDeckEdit::RefreshBalloon()
{
    CDeckEditPersonView* place = m_apcPlace[m_nCurrentPlace];
    if (place != nullptr) {
        place->UpdateSkillBalloon();
    }
}

void COnlineSceneDeckEdit::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush && record.uiId == kListValue) {
        SelectByList();
        UpdateAll();
    }
}

// Trusts m_nDecidable from the last UpdateButton. When it is 0 the press gives just the refusal
// sound, and nothing is asked or stored.
int32_t COnlineSceneDeckEdit::on_ru_up(EVENT_DATA* /*event*/)
{
    if (m_nDecidable == 0) {
        online_sound::PlaySe(kSeRefused);
        return 0;
    }
    online_sound::PlaySe(online_sound::kSeDecide);
    EnterDecideButton();
    return 0;
}

int32_t COnlineSceneDeckEdit::on_r1_up(EVENT_DATA* /*event*/)
{
    online_sound::PlaySe(online_sound::kSeDecide);
    SelectByList();
    return 0;
}

int32_t COnlineSceneDeckEdit::on_st_up(EVENT_DATA* /*event*/)
{
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    if (balloon == nullptr) {
        return 0;
    }
    // Read before the toggle, because the sound depends on the balloon's state both before and
    // after it.
    const bool before = balloon->isVisible();
    m_nSkillBalloon = m_nSkillBalloon != 0 ? 0 : 1;
    balloon->SetVisible(m_nSkillBalloon);
    RefreshBalloon();
    // RefreshBalloon has run by now, so its effect on the balloon counts. If the balloon was
    // hidden and is still hidden after being switched on, the refusal sound plays; if it was
    // visible at either end, the toggle sound plays.
    online_sound::PlaySe(before || balloon->isVisible() ? online_sound::kSeToggle : kSeRefused);
    return 0;
}

// Stores the deck and leaves the scene. It does not repeat the checks for an empty deck, a
// repeated officer or too high a cost: on_ru_up calls it only once m_nDecidable is set.
void COnlineSceneDeckEdit::EnterDecideButton()
{
    const int32_t limit = nLimit();
    // The question comes up only below the limit: 38 of 40 asks, 40 of 40 goes straight on.
    // Declining it returns before anything has been sent.
    if (nTotalCost(m_aParam) < limit && !bYesNoNarration(pszMessage(kMesBelowLimit), nullptr)) {
        return;
    }
    const _SNetEntryDeck deck = MakeEntryDeck(m_aParam);
    if (!bRequestEditUserDeck(deck, 0, 1)) {
        CInpEvent::s_bCancel = 1;
        SetError(static_cast<EONLINE_ERROR_MES_CODE>(1));
        return;
    }
    // The transcript: the stored deck's card kinds in stored order (gaps closed) and its cost.
    int32_t kinds[kPlaces] = {-1, -1, -1, -1, -1, -1};
    int32_t k = 0;
    for (const SDeckEditParam& p : m_aParam) {
        if (p.pcCard != nullptr) {
            // k grows only for filled places and so stays below 6. With kinds 40 and 7 in places 1
            // and 3, the line begins "deck 40 7 -1 -1 -1 -1".
            kinds[k++] = p.pcCard->eGetCard();
        }
    }
    char line[96];
    std::snprintf(line, sizeof(line), "deck %d %d %d %d %d %d cost %d", kinds[0], kinds[1], kinds[2], kinds[3],
                  kinds[4], kinds[5], static_cast<int>(nTotalCost(m_aParam)));
    online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, line);
    if (m_pManager != nullptr) {
        m_pManager->BackHistory(1);
    }
    // Reached only after the deck was stored; a declined question or a failed request returns
    // before this value is set.
    CInpEvent::s_dwValue = 1;
    COnlineBaseView::EnterDecideButton();
}

void COnlineSceneDeckEdit::EnterCancelButton()
{
    // The question is asked only when the places differ from the stored deck. Declining it returns
    // with the history and the cancel flag untouched, so editing goes on.
    if (m_pcDeckForEdit != nullptr && bDeckChanged(m_aParam, *m_pcDeckForEdit)) {
        online_sound::PlaySe(online_sound::kSeCancel);
        if (!bYesNoNarration(pszMessage(kMesLeaveChanged), nullptr)) {
            return;
        }
    }
    // The flag guards the history: if a cancel is already pending, from an earlier call or a
    // failed request, the scene does not step back a second time.
    if (CInpEvent::s_bCancel == 0) {
        if (m_pManager != nullptr) {
            m_pManager->BackHistory(1);
        }
        CInpEvent::s_bCancel = 1;
    }
}

void COnlineSceneDeckEdit::AnswerRunScript()
{
    // Runs once per scene; later calls do nothing.
    if (m_nAnswered != 0) {
        return;
    }
    m_nAnswered = 1;
    // Peeking leaves an answer of another kind unconsumed for the next reader. Only a deck answer
    // is taken, and that happens before its arguments are read.
    if (online_run_answers::ePeek() != ONLINE_RUN_ANSWER_DECK) {
        EnterCancelButton();
        return;
    }
    online_run_answers::eTake();
    for (int32_t i = 0; i < kPlaces; ++i) {
        const int32_t id = online_run_answers::nLastArg(i);
        // An id of 0 or below empties the place without a search.
        m_aParam[i].pcCard = id > 0 ? pcFindUserCard(static_cast<uint64_t>(id)) : nullptr;
    }
    // Needed before the test below, which would otherwise see the decide state of the deck as it
    // was before the new cards.
    UpdateAll();
    if (m_nDecidable != 0) {
        on_ru_up(nullptr);
    } else {
        online_sound::PlaySe(kSeRefused);
        // The places now hold the refused deck, so this may lead to the question about leaving
        // with changes.
        EnterCancelButton();
    }
}

void COnlineSceneDeckEdit::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    // While the scene is not open only its own view is switched; the child widgets may not exist
    // yet or may already have been dropped.
    if (m_nOpened != 0) {
        SetVisibleDeckMain(visible);
    }
}

void COnlineSceneDeckEdit::SetVisibleDeckMain(int32_t visible)
{
    for (CDeckEditPersonView* place : m_apcPlace) {
        if (place != nullptr) {
            place->SetVisible(visible);
            place->SetEnable(visible);
        }
    }
    for (CParamView2* row : m_apcParam) {
        if (row != nullptr) {
            row->SetVisible(visible);
            row->SetEnable(visible);
        }
    }
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->SetVisible(visible);
    }
}

// The key guide is registered along with the scene. Its own result is dropped, so the answer is
// that of the base view alone; bRemoveFromManager mirrors this.
bool COnlineSceneDeckEdit::bAddToManager()
{
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->bAddToManager();
    }
    return COnlineBaseView::bAddToManager();
}

bool COnlineSceneDeckEdit::bRemoveFromManager()
{
    if (m_pcKeyGuide != nullptr) {
        m_pcKeyGuide->bRemoveFromManager();
    }
    return COnlineBaseView::bRemoveFromManager();
}
