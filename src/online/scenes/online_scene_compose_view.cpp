// The compose scene: building and taking down its buttons and pad moves, the two card lists with
// their sort passes and selection limits, the compose flow with its questions, request and
// presentation, and the run script's compose line.
#include "online/scenes/online_scene_compose_view.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "gamedata/game_data.h"
#include "gamedata/net_user_card.h"
#include "online/core/compose_exp.h"
#include "online/core/net_card_requests.h"
#include "online/core/net_util.h"
#include "online/core/online_layer_events.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_card_fusion_anime.h"
#include "online/scenes/online_card_reinforce_anime.h"
#include "online/scenes/online_run_answers.h"
#include "online/scenes/online_tutorial.h"
#include "params/net_card_sel_compare.h"
#include "params/param_catalogue.h"
#include "params/param_net_user_card.h"
#include "rules/quorfunc.h"
#include "startup/newgame/newgame_view_parts.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/framework/window_system.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace online_scene_compose {

using newgame_parts::DropView;
using newgame_parts::pszMessage;

constexpr CNPOINT kComposeSceneSize{1024, 478};
constexpr EHelpId kComposeHelp = static_cast<EHelpId>(151);
constexpr int32_t kComposeCardKinds = 808;
// Bounds two things at once: the slot numbers pcCard accepts and the size of the static row arrays
// in ShowNetUserCardList, which clamps its loop to this value so that a larger card table cannot
// write past them.
constexpr uint32_t kComposeUserCardSlots = 1024;
// Given in scene coordinates. CreateButtons subtracts kSceneViewX, because the buttons' parent is
// the scene view, which itself stands at that x. Both entries have the same size, and Open relies
// on this when it makes the surfaces of both sides from the first one.
const CREGION kComposeCardButton[2] = {CREGION(253, 77, 144, 220), CREGION(627, 77, 144, 220)};
const CREGION kCursorFrame(-13, -11, 144 + 24, 220 + 22);
constexpr int32_t kComposeFocusGroup = 111;
constexpr int32_t kComposeFocusFirst = 2192;
constexpr int32_t kComposeFocusLast = 2200;
const CREGION kComposeButton(9, 395, 180, 36);
constexpr int32_t kComposeParts = 303;
constexpr const char* kComposeLabel = "\x8d\x87\x90\xac";  // "合成"
constexpr int32_t kMesComposeNarration = 6760;
constexpr int32_t kMesKeyGuide = 7116;
constexpr int32_t kMesFusionQuestion = 6607;
constexpr int32_t kMesReinforceQuestion = 6757;
constexpr int32_t kMesMaterialExpQuestion = 6609;
constexpr E_DLGCAPTION kComposeListCaption = static_cast<E_DLGCAPTION>(126);
constexpr EDataKind kComposeListKind = static_cast<EDataKind>(76);
constexpr ECancel kComposeListCancel = static_cast<ECancel>(2);
// "条件に一致する武将カードはありませんでした"
constexpr const char* kNoMatchingCard =
    "\x8f\xf0\x8c\x8f\x82\xc9\x88\xea\x92\x76\x82\xb7\x82\xe9\x95\x90\x8f\xab\x83\x4a\x81\x5b\x83\x68\x82\xcd"
    "\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1\x82\xc5\x82\xb5\x82\xbd";
// The focus pieces of the two card buttons and of the compose button.
LayoutHelper::SLayout kCardFocus{-42, 54, 1108, 336};
LayoutHelper::SLayout kComposeFocus{-42, 391, 1108, 77};

}  // namespace online_scene_compose

using namespace online_scene_compose;

COnlineSceneComposeView::COnlineSceneComposeView()
{
    // The header gives m_anMaterial no initial value, so the entries are set here to -1, the mark
    // of a free entry that nGetMaterialCount tests for.
    std::fill(std::begin(m_anMaterial), std::end(m_anMaterial), -1);
    SetHelpID(kComposeHelp);
}

// Close runs DestroyObjects too, so after an ordinary close it runs a second time from here.
// Whatever is added to DestroyObjects has to cope with pointers that were already dropped.
COnlineSceneComposeView::~COnlineSceneComposeView() { DestroyObjects(); }

// ---- rules ----

int32_t COnlineSceneComposeView::nGetAddExp(const CNetUserCard* base, const CNetUserCard* material)
{
    return compose_exp::nGetAddExp(base, material);
}

// Example: 50 rows with a base chosen leave 49 listed; with 60 materials ticked outside the
// current filter, 100 - 60 = 40 may still be ticked, so the result is 40. With one listed row or
// none the answer is 1, whatever is selected outside. The outer max keeps the limit from going
// below zero.
int32_t COnlineSceneComposeView::nMaterialListMax(int32_t rows, bool baseChosen, int32_t selectedOutside)
{
    const int32_t listed = rows - (baseChosen ? 1 : 0);
    if (listed <= 1) {
        return 1;
    }
    return std::max(0, std::min(listed, kMaterialMax - selectedOutside));
}

// Packs the valid slots to the front and leaves the rest at -1: {5, -1, 9} becomes 5, 9, -1 and so
// on. The others depend on this packing: IsComposePossible and nFusionResult look at entry 0, and
// DoCompose sends the first nGetMaterialCount() entries. A null pointer or a count of 0 clears the
// choice; duplicates are not filtered here.
void COnlineSceneComposeView::SetMaterialSlots(const int32_t* slots, int32_t count)
{
    std::fill(std::begin(m_anMaterial), std::end(m_anMaterial), -1);
    int32_t n = 0;
    for (int32_t i = 0; slots != nullptr && i < count && n < kMaterialMax; ++i) {
        if (slots[i] >= 0) {
            m_anMaterial[n++] = slots[i];
        }
    }
}

int32_t COnlineSceneComposeView::nGetMaterialCount() const
{
    return static_cast<int32_t>(std::count_if(std::begin(m_anMaterial), std::end(m_anMaterial),
                                              [](int32_t slot) { return slot != -1; }));
}

// Turns a slot number into a usable card, or null when the slot is out of range (the free mark -1
// included), has no record or holds a negative card kind. A stored slot can outlive its card, so
// callers look it up again and test for null instead of keeping the pointer.
const CNetUserCard* COnlineSceneComposeView::pcCard(int32_t slot) const
{
    if (slot < 0 || static_cast<uint32_t>(slot) >= kComposeUserCardSlots) {
        return nullptr;
    }
    const CNetUserCard* card = g_GameData.cGetNetUserCardElement()->pcGetNetUserCard(static_cast<ENetUserCard>(slot));
    return card != nullptr && card->pGetRecord() != nullptr && card->eGetCard() >= 0 ? card : nullptr;
}

// Checking the first material is enough to know that one is there, because SetMaterialSlots leaves
// no gap before a filled entry.
bool COnlineSceneComposeView::IsComposePossible() const
{
    return m_nBase != -1 && nGetMaterialCount() > 0 && pcCard(m_nBase) != nullptr && pcCard(m_anMaterial[0]) != nullptr;
}

// A fusion needs exactly one material. With two or more the table is not searched and the result
// is -1, so DoCompose asks the reinforcement question even if one of the pairs would have a
// result.
int32_t COnlineSceneComposeView::nFusionResult() const
{
    const CNetUserCard* base = pcCard(m_nBase);
    const CNetUserCard* material = pcCard(m_anMaterial[0]);
    if (nGetMaterialCount() != 1 || base == nullptr || material == nullptr) {
        return -1;
    }
    return net_util::eSearchCompose(base->eGetCard(), material->eGetCard(), -1);
}

// ---- building ----

void COnlineSceneComposeView::Open()
{
    // 1, 2. The view and its scene view.
    Create(kComposeSceneSize, 1, 0);
    m_pcSceneView = pNewWidgetObject<CView>(pGetAllocator());
    if (m_pcSceneView != nullptr) {
        m_pcSceneView->Create(0, uiGetPriority(), CREGION(kSceneViewX, 0, 1104, kComposeSceneSize.y), this, pGetAllocator());
        m_pcSceneView->SetVisible(1);
        // The buttons' pushes go on through it to the scene.
        m_pcSceneView->SetViewFlag(kFlagPassEvent, true);
        AddView(m_pcSceneView);
    }
    // 3, 4. The button images and the display objects.
    for (auto& side : m_apcButtonImage) {
        newgame_parts::MakeStateSurfaces(side, CNPOINT(kComposeCardButton[0].width, kComposeCardButton[0].height), pGetAllocator());
    }
    CreateObjects();
    // 5, 6. The buttons, their pad moves and focus pieces.
    CreateButtons();
    // 7, 8. The frame.
    COnlineBaseView::Open();
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        manager->SetCaption(COnlineMainManager::CAPTION_COMPOSE, 0);
        manager->SetCurrentHelpId(kComposeHelp);
        manager->SetHelpButton(0);
        manager->SetButton(COnlineMainManager::E_FIRST_BUTTON_NONE, COnlineMainManager::E_SECOND_BUTTON_NONE,
                           COnlineMainManager::E_THIRD_BUTTON_NONE);
    }
    // 9. The key guide (the base view keeps the one before).
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        bar->SetKeyGuide(pszMessage(kMesKeyGuide));
    }
    // 10.
    UpdateUI();
    DoOnlineTutorial(ONLINE_TUTORIAL_COMPOSE, 0);
}

void COnlineSceneComposeView::CreateButtons()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    CView* parent = m_pcSceneView != nullptr ? m_pcSceneView : static_cast<CView*>(this);
    // Moves the rectangles from scene coordinates into those of the scene view, which Open places
    // at x = kSceneViewX.
    const CNPOINT origin(-kSceneViewX, 0);
    for (int32_t k = 0; k < CARD_POS_NUM; ++k) {
        CQuorNarButton* button = pNewWidgetObject<CQuorNarButton>(a);
        if (button == nullptr) {
            continue;
        }
        button->SetCursorButtonFlag(1, &kCursorFrame);
        for (const int32_t state : {1, 2, 3, 5}) {
            button->SetCursorFrame(static_cast<EButtonState>(state), static_cast<EG1T>(kComposeFocusGroup),
                                   static_cast<ESurfaceParts>(kComposeFocusFirst), static_cast<ESurfaceParts>(kComposeFocusLast));
        }
        const CREGION& r = kComposeCardButton[k];
        // The id is the scene's own id plus 240 plus the panel number. EventHandle matches pushes
        // against it, and DoCompose subtracts the same base again to learn which card button had
        // the focus, so the two formulas must stay alike.
        button->Create(uiGetId() + kCardButtonIdOffset + static_cast<uint32_t>(k), uiGetPriority() + 3,
                       CREGION(r.x + origin.x, r.y + origin.y, r.width, r.height), parent, a);
        button->SetViewFlag(kFlagPassEvent, true);
        parent->AddView(button);
        m_apcCardButton[k] = button;
    }
    LayoutHelper::LoadHanyouBtnParts(1);
    m_pcComposeButton = pNewWidgetObject<CQuorStrNarButton>(a);
    if (m_pcComposeButton != nullptr) {
        m_pcComposeButton->Create(kComposeButtonId, uiGetPriority() + 1,
                                  CREGION(kComposeButton.x + origin.x, kComposeButton.y, kComposeButton.width,
                                          kComposeButton.height),
                                  parent, a);
        LayoutHelper::SetButtonMultiParts(m_pcComposeButton, static_cast<ESurfaceParts>(kComposeParts));
        m_pcComposeButton->SetString(kComposeLabel, nullptr, TEXT_LOCATE_CENTER);
        m_pcComposeButton->SetEnable(1);
        m_pcComposeButton->SetVisible(1);
        // Starts out unpushable. EventHandle and AnswerRunScript both test this state before they
        // compose, so a push does nothing until the button has been made pushable.
        m_pcComposeButton->SetPushable(0);
        m_pcComposeButton->SetNarrationMsg(pszMessage(kMesComposeNarration), nullptr);
        m_pcComposeButton->SetViewFlag(kFlagPassEvent, true);
        parent->AddView(m_pcComposeButton);
    }
    LayoutHelper::LoadHanyouBtnParts(0);

    COnlineMainManager* manager = m_pManager;
    CView* card0 = m_apcCardButton[0];
    CView* card1 = m_apcCardButton[1];
    CView* compose = m_pcComposeButton;
    // Without a manager there is nowhere to register pad moves or focus pieces, so the first card
    // button just gets the focus.
    if (manager == nullptr) {
        g_WindowSystem.SetFocusView(card0, 0);
        return;
    }
    // The neighbours follow the layout: from either card one axis leads to the compose button and
    // the other to the opposite card. The compose button leads back to the first card along one
    // axis and has no neighbour along the other.
    manager->AddPadInfo(card0, compose, compose, card1, card1, 1, 0, 1, 0, 0);
    manager->AddPadInfo(card1, compose, compose, card0, card0, 1, 0, 0, 1, 0);
    manager->AddPadInfo(compose, card0, card0, nullptr, nullptr, 0, 1, 1, 1, 1);
    manager->AddFocusList(card0, &kCardFocus);
    manager->AddFocusList(card1, &kCardFocus);
    manager->AddFocusList(compose, &kComposeFocus);
    manager->InitializeFocus(this, nullptr, 2);
    g_WindowSystem.SetFocusView(card0, 0);
    manager->UpdateFocus(card0, 1);
}

void COnlineSceneComposeView::Close()
{
    COnlineBaseView::Close();
    // The focus list and the pad moves were registered with the button pointers, so they are
    // cleared while the buttons still exist; DestroyObjects comes after them.
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        manager->AllDeleteFocusList();
        manager->ReleaseFocus();
        manager->AllDeletePadNode();
    }
    DestroyObjects();
    Destroy();
}

void COnlineSceneComposeView::DestroyObjects()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    DropView(m_pcComposeButton, a);
    for (CQuorNarButton*& button : m_apcCardButton) {
        DropView(button, a);
    }
    for (CParamView2*& row : m_apcRow) {
        newgame_parts::DropRow(row, a);
    }
    for (CMarkerView*& marker : m_apcMarker) {
        DropView(marker, a);
    }
    for (auto& side : m_apcPanel) {
        for (CImageSprite*& sprite : side) {
            newgame_parts::Drop(sprite, a);
        }
    }
    for (CFontSprite*& text : m_apcExpText) {
        newgame_parts::Drop(text, a);
    }
    // The array mixes two sprite classes behind one base pointer. isCentreText tells which class
    // an index holds, so each sprite is dropped as the type it was made as. That function has to
    // agree with the code that creates the sprites.
    for (int32_t i = 0; i < kCentres; ++i) {
        if (isCentreText(i)) {
            auto* text = static_cast<CFontSprite*>(m_apcCentre[i]);
            newgame_parts::Drop(text, a);
        } else {
            auto* image = static_cast<CImageSprite*>(m_apcCentre[i]);
            newgame_parts::Drop(image, a);
        }
        // The drop above worked on a local copy of the pointer, so the member is cleared by hand.
        // Otherwise a second run of DestroyObjects would drop the same sprite again.
        m_apcCentre[i] = nullptr;
    }
    for (auto& side : m_apcButtonImage) {
        newgame_parts::DropStateSurfaces(side);
    }
    // Goes last because the buttons dropped above were created with it as their parent.
    DropView(m_pcSceneView, a);
}

// ---- input ----

void COnlineSceneComposeView::EventHandle(SEventRecord& record)
{
    if (record.nType != SEventRecord::kTypePush) {
        return;
    }
    // The index of the button is also the panel: button 0 opens the base list and button 1 the
    // material list. The list runs to its end inside the call, so the UpdateUI after it already
    // sees the new choice.
    for (int32_t k = 0; k < CARD_POS_NUM; ++k) {
        CQuorNarButton* button = m_apcCardButton[k];
        if (button != nullptr && button->isPushable() && button->uiGetId() == record.uiId) {
            ShowNetUserCardList(static_cast<ECARD_POS>(k));
            UpdateUI();
            return;
        }
    }
    if (m_pcComposeButton != nullptr && m_pcComposeButton->isPushable() && m_pcComposeButton->uiGetId() == record.uiId) {
        DoCompose();
        UpdateUI();
    }
}

void COnlineSceneComposeView::SetVisiblePreviousDialog(COnlineMainManager* manager, int32_t top, int32_t bottom,
                                                       int32_t third)
{
    if (manager == nullptr) {
        return;
    }
    manager->SetVisibleBottom(bottom);
    manager->SetVisibleTop(top);
    manager->ResetBottomDecoration(bottom, third, 0);
}

void COnlineSceneComposeView::AnswerRunScript()
{
    // The compose line names the base card's id and the materials' ids: they become the choice, as
    // the two lists would leave it, and the compose button is pressed; any other line leaves.
    if (m_nAnswered != 0 || !online_run_answers::bActive() || !isWaitingInput()) {
        return;
    }
    // Set before anything is pressed. The push further down runs the whole of DoCompose with its
    // questions and presentation, and a call arriving in that time must return at the test above
    // instead of answering twice.
    m_nAnswered = 1;
    // The line is only peeked at here, so one of another kind stays in the script for the scene it
    // belongs to. It is taken below, once it is known to be a compose line, and its arguments are
    // read after that.
    if (online_run_answers::ePeek() != ONLINE_RUN_ANSWER_COMPOSE) {
        EnterCancelButton();
        return;
    }
    online_run_answers::eTake();
    const auto slotOf = [](int32_t id) {
        const CNetUserCardElement* table = g_GameData.cGetNetUserCardElement();
        for (int32_t i = 0; i < table->nGetCount(); ++i) {
            const CNetUserCard* card = table->pcGetNetUserCard(static_cast<ENetUserCard>(i));
            // The id goes through uint32_t before it is widened, so a script value with the top
            // bit set is not sign-extended: -1 compares as 4294967295 and not as the largest
            // 64-bit number.
            if (card != nullptr && card->pGetRecord() != nullptr && card->eGetCard() >= 0 &&
                card->ulGetUserCardID() == static_cast<uint64_t>(static_cast<uint32_t>(id))) {
                return i;
            }
        }
        return -1;
    };
    // Argument 0 is the base card and the rest are materials. An id that matches no owned card
    // gives slot -1: as the base it leaves the base free, as a material it is passed over.
    const int32_t args = online_run_answers::nLastArgs();
    m_nBase = args > 0 ? slotOf(online_run_answers::nLastArg(0)) : -1;
    int32_t slots[kMaterialMax];
    int32_t n = 0;
    for (int32_t k = 1; k < args && n < kMaterialMax; ++k) {
        // The material list's rules: neither the base card nor a card of the main deck.
        const int32_t slot = slotOf(online_run_answers::nLastArg(k));
        CNetUserCard* card = slot >= 0 ? const_cast<CNetUserCard*>(pcCard(slot)) : nullptr;
        // The search through the slots gathered so far drops an id that the line names twice,
        // which the list could not produce either since a card has one row there.
        if (card != nullptr && slot != m_nBase && SParamNetUserCard::i_in_dekki(card) == 0 &&
            std::find(slots, slots + n, slot) == slots + n) {
            slots[n++] = slot;
        }
    }
    SetMaterialSlots(slots, n);
    UpdateUI();
    if (m_pcComposeButton != nullptr && m_pcComposeButton->isPushable()) {
        SEventRecord push{};
        push.nType = SEventRecord::kTypePush;
        push.uiId = m_pcComposeButton->uiGetId();
        // As the button's push reaches the scene: up through the scene view.
        m_pcComposeButton->CallEventHandle(push);
    }
    // The scene is left once the line is answered: the next line belongs to the home.
    EnterCancelButton();
}

// ---- the card lists ----

namespace online_scene_compose {

// The comparators of the sort passes, first to last (the last is the primary key).
constexpr quorfunc::PFN_MARGE_COMPARE kBasePasses[] = {
    net_util::nNetUserCardSelDataCompareRubi,   net_util::nNetUserCardSelDataCompareTousotsu,
    net_util::nNetUserCardSelDataCompareCost,   net_util::nNetUserCardSelDataCompareRarity,
    net_util::nNetUserCardSelDataCompareExp,    net_util::nNetUserCardSelDataCompareLevel,
    net_util::nNetUserCardSelDataCompareInDekki};
// One merge sort runs per entry, so the order here reads from the least to the most important key:
// special compositions decide first, then same card, rarity, level, and so on down to the first
// entry. This works because a merge sort leaves rows that compare equal in the order of the
// earlier pass.
constexpr quorfunc::PFN_MARGE_COMPARE kMaterialPasses[] = {
    net_util::nNetUserCardSelDataCompareRubi,     net_util::nNetUserCardSelDataCompareTousotsu,
    net_util::nNetUserCardSelDataCompareLevel,    net_util::nNetUserCardSelDataCompareRarity,
    net_util::nNetUserCardSelDataCompareSameCard, net_util::nNetUserCardSelDataCompareSpecialCompose};

}  // namespace online_scene_compose

// Collects the owned cards as rows, sorts them, then filters and opens the list until the list
// control reports the end. The choice is written to the members only after that loop, so a cancel
// leaves the earlier one as it was.
void COnlineSceneComposeView::ShowNetUserCardList(ECARD_POS pos)
{
    // Static, so that two arrays of 1024 rows do not lie on the stack. The calls share them, and a
    // second call made while a list is open would overwrite the rows of the first.
    static CSelData s_aRows[kComposeUserCardSlots];
    static CSelData s_aFiltered[kComposeUserCardSlots];
    const bool material = pos == CARD_POS_MATERIAL;
    CNetUserCardElement* table = g_GameData.cGetNetUserCardElement();
    const CNetUserCard* base = pcCard(m_nBase);
    int32_t count = 0;
    const int32_t cards = std::min<int32_t>(table->nGetCount(), kComposeUserCardSlots);
    for (int32_t slot = 0; slot < cards; ++slot) {
        CNetUserCard* card = table->pcGetNetUserCard(static_cast<ENetUserCard>(slot));
        if (card == nullptr || card->pGetRecord() == nullptr || card->eGetCard() < 0 ||
            card->eGetCard() >= kComposeCardKinds) {
            continue;
        }
        CSelData row(card);
        const bool chosen = std::find(std::begin(m_anMaterial), std::end(m_anMaterial), slot) != std::end(m_anMaterial);
        // The two branches together keep a card from being base and material at once: the base
        // list locks the chosen materials, the material list locks the base. The material list
        // also locks cards in a deck, since composing uses materials up, and ticks the earlier
        // choice so that it can be changed instead of made anew.
        if (!material) {
            row.SetSelectable(!chosen);
        } else {
            row.SetSelected(chosen);
            const bool inDeck = SParamNetUserCard::i_in_dekki(card) != 0;
            row.SetSelectable(slot != m_nBase && !inDeck);
        }
        s_aRows[count++] = row;
    }
    // A static member, so it is set before the sort passes run and reset to null for the base
    // list; otherwise the base of an earlier material list would still stand there.
    SParamNetUserCard::pcComposeBaseCard = material ? base : nullptr;
    using Passes = std::span<const quorfunc::PFN_MARGE_COMPARE>;
    // The two tables differ in length, so they are wrapped in spans to give both sides of the
    // choice one type.
    for (const quorfunc::PFN_MARGE_COMPARE pass : material ? Passes(kMaterialPasses) : Passes(kBasePasses)) {
        quorfunc::MargeSort(s_aRows, static_cast<uint32_t>(count), sizeof(CSelData), pass, nullptr);
    }

    COnlineMainManager* manager = m_pManager;
    SetVisiblePreviousDialog(manager, 0, 0, 0);
    CListManager::AddCaption(kComposeListCaption);
    if (manager != nullptr) {
        manager->UpdateFocus(nullptr, 1);
    }
    CListCtrl list;
    list.ValidateLimit(s_aRows, count);
    int32_t answer = -1;
    int32_t filtered = 0;
    do {
        list.ExcludeLimitCollide(s_aRows, count, s_aFiltered, filtered, CListCtrl::SELECTED_FILTER);
        if (filtered == 0) {
            Narration(kNoMatchingCard, nullptr, 1, 0);
            list.SetNoLimit();
            if (material) {
                list.SyncSelectedState(s_aFiltered, filtered, s_aRows, count);
            }
            answer = -1;
            // Without a card at all no filter can help: the choice ends unchanged instead of telling
            // the player the same thing for ever.
            if (count == 0) {
                break;
            }
            // In a do-while loop this jumps to the condition at the bottom, so IsEndLimitList
            // still decides whether another round follows now that the filter is lifted.
            continue;
        }
        LIST_TAB_PARAM* tabs = pUseTabOverFirst(
            SParamNetUserCard::pGetTabSet(SParamNetUserCard::kTabSetFive),
            SParamNetUserCard::pcGetRelatedTab(material ? SParamNetUserCard::kRelatedComposeMaterial
                                                        : SParamNetUserCard::kRelatedComposeBase));
        if (!material) {
            answer = list.nOpen(LISTTYPE_NORMAL, kComposeListKind, s_aFiltered, static_cast<uint32_t>(filtered), 1, 1,
                                LBMODE_NORMAL, this, tabs, kCardListPriority, kComposeListCancel, pGetAllocator(), nullptr, -1, 0,
                                nullptr, 0);
        } else {
            // Counts the ticks hidden by the filter: all ticked rows less those among the filtered
            // ones. With 12 ticked in all and 5 of them visible, 7 are outside, and at most 93 may
            // be ticked in this list, so the total stays within 100.
            int32_t outside = 0;
            for (int32_t i = 0; i < count; ++i) {
                outside += s_aRows[i].isSelected() ? 1 : 0;
            }
            for (int32_t i = 0; i < filtered; ++i) {
                outside -= s_aFiltered[i].isSelected() ? 1 : 0;
            }
            const int32_t most = nMaterialListMax(count, base != nullptr, outside);
            answer = list.nOpen(LISTTYPE_NORMAL, kComposeListKind, s_aFiltered, static_cast<uint32_t>(filtered), 0, most,
                                LBMODE_MULTI, this, tabs, kCardListPriority, kComposeListCancel, pGetAllocator(), nullptr, -1, 0,
                                nullptr, 0);
            // Carries the ticks of the filtered copy back into the full rows. The next round
            // filters from the full rows and the final choice is read from them, so without this
            // step the ticks just made would be lost.
            list.SyncSelectedState(s_aFiltered, filtered, s_aRows, count);
        }
    } while (!list.IsEndLimitList());

    if (!material) {
        // For the base the answer is an index into the filtered rows, not into the full ones, and
        // hence must be below filtered.
        if (answer >= 0 && answer < filtered && s_aFiltered[answer].pGetData() != nullptr) {
            m_nBase = static_cast<const CNetUserCard*>(s_aFiltered[answer].pGetData())->nGetSlot();
        }
    } else if (answer >= 0 && answer <= filtered) {
        // Here the answer merely shows that the list was confirmed; it may equal filtered, and the
        // cards come from the ticks. The slots are gathered in sorted row order, which becomes the
        // order of the materials in the request. A confirmation without ticks clears the
        // materials.
        int32_t slots[kMaterialMax];
        int32_t n = 0;
        for (int32_t i = 0; i < count && n < kMaterialMax; ++i) {
            if (s_aRows[i].isSelected() && s_aRows[i].pGetData() != nullptr) {
                slots[n++] = static_cast<const CNetUserCard*>(s_aRows[i].pGetData())->nGetSlot();
            }
        }
        SetMaterialSlots(slots, n);
    }

    SetVisiblePreviousDialog(manager, 1, 1, 1);
    CListManager::RemoveCaption(kComposeListCaption);
    if (manager != nullptr) {
        manager->SetCaption(COnlineMainManager::CAPTION_COMPOSE, 0);
        manager->SetHelpButton(0);
        manager->SetButton(COnlineMainManager::E_FIRST_BUTTON_NONE, COnlineMainManager::E_SECOND_BUTTON_NONE,
                           COnlineMainManager::E_THIRD_BUTTON_NONE);
        manager->UpdateFocus(1);
    }
    SetEnableDialog(1);
}

// ---- composing ----

CNPOINT COnlineSceneComposeView::ptScreen(const CView* view)
{
    return view != nullptr ? view->ptGetAreaPosAbs() : CNPOINT(0, 0);
}

namespace online_scene_compose {

constexpr uint32_t kPresentationPriority = 0x10001000;

// The fields every presentation's parameter takes from the scene: its allocator, the priority and the
// scene as the owner.
template <class TParam>
void FillOwner(TParam& param, ovra::IMemoryAllocator* allocator, COnlineSceneComposeView* owner)
{
    param.pAllocator = allocator;
    param.uiPriority = kPresentationPriority;
    param.pOwner = owner;
}

}  // namespace online_scene_compose

void COnlineSceneComposeView::MakeFusionDirectionParam(SOnlineCardFusionAnimeInitParam& param) const
{
    FillOwner(param, m_pSceneAllocator, const_cast<COnlineSceneComposeView*>(this));
    const CNetUserCard* base = pcCard(m_nBase);
    if (base == nullptr) {
        return;
    }
    param.eBaseCard = base->eGetCard();
    param.ptBase = ptScreen(m_apcCardButton[0]);
    const CNetUserCard* material = pcCard(m_anMaterial[0]);
    if (material == nullptr) {
        return;
    }
    param.eMaterialCard = material->eGetCard();
    param.ptMaterial = ptScreen(m_apcCardButton[1]);
    // A pair without a result leaves -1 here. DoCompose fills this parameter for every
    // composition, reinforcements included, and uses it only after a fusion.
    param.eResultCard = static_cast<ENetCard>(net_util::eSearchCompose(base->eGetCard(), material->eGetCard(), -1));
}

void COnlineSceneComposeView::MakePowerUpDirectionParam(SOnlineCardReinforceAnimeInitParam& param) const
{
    param = SOnlineCardReinforceAnimeInitParam();
    FillOwner(param, m_pSceneAllocator, const_cast<COnlineSceneComposeView*>(this));
    const CNetUserCard* base = pcCard(m_nBase);
    if (base == nullptr) {
        return;
    }
    param.eBaseCard = base->eGetCard();
    // m_anMaterial is indexed with the presentation's own limit, so kMaterials must not exceed
    // kMaterialMax. Free entries are written as -1.
    for (int32_t k = 0; k < SOnlineCardReinforceAnimeInitParam::kMaterials; ++k) {
        const CNetUserCard* material = pcCard(m_anMaterial[k]);
        param.aeMaterial[k] = material != nullptr ? material->eGetCard() : static_cast<ENetCard>(-1);
    }
    param.ptBase = ptScreen(m_apcCardButton[0]);
    param.ptMaterial = ptScreen(m_apcCardButton[1]);
    const CNetUserCard* materials[kMaterialMax];
    for (int32_t i = 0; i < kMaterialMax; ++i) {
        materials[i] = pcCard(m_anMaterial[i]);
    }
    const compose_exp::SComposePreview preview = compose_exp::Preview(base, materials, kMaterialMax, false);
    param.nExpBefore = preview.nExpBefore;
    param.nMaxExp = preview.nMaxExp;
    param.nExpAfter = preview.nExpAfter;
}

void COnlineSceneComposeView::NoteCompose(int32_t baseId, int32_t materials, int32_t expBefore, int32_t expAfter,
                                          int32_t levelBefore, int32_t levelAfter)
{
    // The fixed text takes 44 characters and six 32-bit numbers take at most 11 each, 110 in all,
    // so the line fits. Longer wording has to keep within the 128 bytes, or snprintf cuts it off.
    char line[128];
    std::snprintf(line, sizeof(line), "compose base=%d materials=%d exp %d -> %d level %d -> %d", baseId, materials,
                  expBefore, expAfter, levelBefore, levelAfter);
    online_layer_events::Notify(online_layer_events::EVENT_SCENE_TEXT, 0, 0, line);
}

// Asks the questions, locks the scene, sends the request, plays the presentation that matches the
// answer and unlocks the scene. The returns of 0 all lie before the lock; from there on the code
// runs through to the end, so that the help button, scene view and focus are restored after a
// failure too.
int32_t COnlineSceneComposeView::DoCompose()
{
    // 1, 2.
    const int32_t n = nGetMaterialCount();
    if (m_nBase == -1 || n == 0 || !IsComposePossible()) {
        return 0;
    }
    const CNetUserCard* base = pcCard(m_nBase);
    // 3, 4, 5.
    const bool fusion = nFusionResult() != -1;
    if (!bYesNoNarration(pszMessage(fusion ? kMesFusionQuestion : kMesReinforceQuestion), nullptr)) {
        return 0;
    }
    if (m_nMaterialExp != 0 && !bYesNoNarration(pszMessage(kMesMaterialExpQuestion), nullptr)) {
        return 0;
    }
    // 6, 7.
    m_nFocusedCard = 0;
    if (const CView* focus = g_WindowSystem.pGetFocusView(); focus != nullptr) {
        // Undoes the id formula of CreateButtons: 0 or 1 for a card button. For another view, such
        // as the compose button, the difference is some other number, and the focus later goes
        // back to the base card's button.
        const int32_t k = static_cast<int32_t>(focus->uiGetId() - (uiGetId() + kCardButtonIdOffset));
        m_nFocusedCard = k == 0 || k == 1 ? k : 0;
    }
    g_WindowSystem.SetFocusView(nullptr, 1);
    if (m_pcSceneView != nullptr) {
        m_pcSceneView->SetEnable(0);
    }
    COnlineMainManager* manager = m_pManager;
    if (manager != nullptr) {
        manager->SetVisibleHelpButton(0);
    }
    // 8. The request, in material-entry order.
    _SNetComposeUserCard* request = pNewWidgetObject<_SNetComposeUserCard>(pGetAllocator());
    int32_t result = 1;
    if (request != nullptr) {
        request->ullBase = base->ulGetUserCardID();
        request->uiUnused = ~uint32_t{0};
        request->nMaterials = n;
        for (int32_t i = 0; i < n; ++i) {
            const CNetUserCard* material = pcCard(m_anMaterial[i]);
            request->aullMaterial[i] = material != nullptr ? material->ulGetUserCardID() : 0;
        }
        // 9. The presentations' parameters from the state before.
        SOnlineCardFusionAnimeInitParam fusionParam;
        // Both parameters are filled before the request, because the answer decides which
        // presentation plays, and by then the materials are used up and the choice is cleared.
        MakeFusionDirectionParam(fusionParam);
        SOnlineCardReinforceAnimeInitParam reinforceParam;
        MakePowerUpDirectionParam(reinforceParam);
        // Copied now because the request can change the card table; the base pointer is not used
        // after it.
        const uint64_t baseId = base->ulGetUserCardID();
        const int32_t levelBefore = base->nGetCardLevel();
        // 10.
        if (bRequestComposeUserCard(*request, 1)) {
            CNetWorkData* work = g_QuorNet.pGetWorkData();
            // The answer, not nFusionResult, decides what took place: 0xFFFF stands for no fusion.
            // Missing work data is treated the same way and leads to the reinforcement
            // presentation.
            const int32_t kind = work != nullptr ? work->rGetComposeResult().GetData().wKind : 0xFFFF;
            const bool fused = kind != 0xFFFF;
            m_nBase = -1;
            std::fill(std::begin(m_anMaterial), std::end(m_anMaterial), -1);
            if (!fused) {
                const CNetUserCardElement* table = g_GameData.cGetNetUserCardElement();
                // The base is found again by its id, since its slot may no longer be the same once
                // the materials are gone. After a fusion this search is skipped and the base panel
                // is left without a choice.
                for (int32_t i = 0; i < table->nGetCount(); ++i) {
                    const CNetUserCard* card = table->pcGetNetUserCard(static_cast<ENetUserCard>(i));
                    if (card != nullptr && card->pGetRecord() != nullptr && card->ulGetUserCardID() == baseId) {
                        m_nBase = i;
                        break;
                    }
                }
            }
            const CNetUserCard* after = pcCard(m_nBase);
            // The experience and level after come from the card as it now stands in the table.
            // Without a base card, as after a fusion, the line falls back on the previewed
            // experience and repeats the level from before.
            NoteCompose(static_cast<int32_t>(baseId), n, reinforceParam.nExpBefore,
                        after != nullptr ? static_cast<int32_t>(after->uiGetExperience()) : reinforceParam.nExpAfter,
                        levelBefore, after != nullptr ? after->nGetCardLevel() : levelBefore);
            if (fused) {
                doCardFusionAnime(fusionParam);
            } else {
                doCardReinforceAnime(reinforceParam);
            }
            UpdateUI();
        } else {
            SetError(static_cast<EONLINE_ERROR_MES_CODE>(1));
            CInpEvent::s_dwValue = 1;
        }
        DeleteWidgetObject(request, pGetAllocator());
    } else {
        SetError(static_cast<EONLINE_ERROR_MES_CODE>(1));
        CInpEvent::s_dwValue = 1;
    }
    if (manager != nullptr) {
        manager->SetVisibleHelpButton(1);
    }
    // 11.
    if (m_pcSceneView != nullptr) {
        m_pcSceneView->SetEnable(1);
    }
    g_WindowSystem.SetFocusView(m_apcCardButton[m_nFocusedCard], 0);
    if (manager != nullptr) {
        manager->UpdateFocus(0);
    }
    return result;
}
