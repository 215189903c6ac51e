// The deck edit scene: the six places of the main deck filled with owned cards, one card per officer
// and the total cost within the normal match's limit; the cards chosen in the owned-card list for the
// whole deck or for one place, the deck stored in the card storage, left with or without saving.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "online/core/net_card_requests.h"
#include "online/scenes/online_base_view.h"
#include "ui/lists/sel_data.h"

// Where the deck edit was entered from.
enum E_BEFORE_DECKEDIT : int32_t {
    BEFORE_DECKEDIT_NONE = -1,
    BEFORE_DECKEDIT_MATCH_MENU = 0,
    BEFORE_DECKEDIT_USER = 1,
};

class CDeckEditPersonView;
class CKeyGuideHelper;
class CNetDeckforEdit;
class CNetUserCard;
class CParamView2;

// One deck place's card (null: empty).
struct SDeckEditParam {
    const CNetUserCard* pcCard = nullptr;
};

namespace deck_edit_rules {
constexpr int32_t kPlaces = 6;
constexpr int32_t kRowMax = 1024;

// Why the deck can or cannot be stored, in the order the checks run.
enum EDecide : int32_t {
    DECIDE_EMPTY = 0,         // no card in any place
    DECIDE_SAME_OFFICER = 1,  // two places hold cards of one officer
    DECIDE_OK = 2,
    DECIDE_OVER_COST = 3,  // the total cost is above the limit
};
EDecide eDecide(const SDeckEditParam (&places)[kPlaces], int32_t limit);
int32_t nTotalCost(const SDeckEditParam (&places)[kPlaces]);
int32_t nTotalSoldiers(const SDeckEditParam (&places)[kPlaces]);
int32_t nFilled(const SDeckEditParam (&places)[kPlaces]);
// The owned cards of a card kind below 808, from number 0 up to the first number without a card, in
// the list's order: cost highest first, then leadership highest first, then reading ascending, then
// the table's order. Each row holds its card, selectable, selected when the card is in the deck. The
// row count (at most max).
int32_t nBuildRows(CSelData* rows, int32_t max, const SDeckEditParam (&places)[kPlaces]);
// The deck after the list for the whole deck answered result over the shown rows: unchanged when it
// was cancelled or when the same cards are chosen; else refilled with the chosen rows in list order
// (all empty when nothing was chosen). Whether the places changed.
bool bApplyListChoice(SDeckEditParam (&places)[kPlaces], const CSelData* shown, int32_t shownCount, int32_t result);
// The record the card storage takes: the places' user-card ids in order, all ones for an empty place.
_SNetEntryDeck MakeEntryDeck(const SDeckEditParam (&places)[kPlaces]);
// Whether any place holds another card than the stored deck names for it.
bool bDeckChanged(const SDeckEditParam (&places)[kPlaces], const CNetDeckforEdit& stored);
// The owned card of user-card id (null for none).
const CNetUserCard* pcFindUserCard(uint64_t id);
}  // namespace deck_edit_rules

class COnlineSceneDeckEdit : public COnlineBaseView {
public:
    static constexpr int32_t kPlaces = deck_edit_rules::kPlaces;
    static constexpr uint32_t kPlaceIdBase = 0x40000;
    static constexpr uint32_t kListValue = 0x400000;

    COnlineSceneDeckEdit();
    ~COnlineSceneDeckEdit() override;

    void SetBeforeDeckEditStatus(E_BEFORE_DECKEDIT status) { m_eBefore = status; }
    E_BEFORE_DECKEDIT eGetBeforeDeckEditStatus() const { return m_eBefore; }

    void Open() override;
    void Close() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    void UpdateAll() override;
    void EventHandle(SEventRecord& record) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    void SetVisible(int32_t visible) override;
    void SetVisibleDeckMain(int32_t visible);
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // The list for the whole deck; the list for one place; a place emptied.
    void SelectByList();
    void SelectCard(CDeckEditPersonView* place);
    void EnterPersonCancelButton(SDeckEditParam* param);
    // The skill balloon: whether START has it shown, and the place it belongs to.
    int32_t nGetSkillBalloonShown() const { return m_nSkillBalloon; }
    void SetBalloonPlace(CDeckEditPersonView* place, int32_t index);

    // ---- for tests ----
    const SDeckEditParam (&rGetPlaces() const)[kPlaces] { return m_aParam; }
    SDeckEditParam (&rGetPlaces())[kPlaces] { return m_aParam; }
    int32_t nGetTotalCost() const { return m_nTotalCost; }
    int32_t nGetDecidable() const { return m_nDecidable; }
    CDeckEditPersonView* pcGetPlace(int32_t i) const { return i >= 0 && i < kPlaces ? m_apcPlace[i] : nullptr; }

protected:
    // A deck line places its six cards (by user-card id; an unknown one leaves the place empty) and
    // presses decide; any other line leaves the scene, the home taking it.
    void AnswerRunScript() override;

private:
    bool bReadData();
    void UpdateParamView();
    void UpdateButton();
    // Opens the list over rows until it is closed rather than filtered again; its answer (-1 when it
    // could not be opened), the rows shown last in shown and their count.
    int32_t nRunList(CSelData* rows, int32_t count, int32_t single, CSelData* shown, int32_t& shownCount);
    void RefreshBalloon();
    void DestroyAll();

    CKeyGuideHelper* m_pcKeyGuide = nullptr;
    CView* m_pcSceneView = nullptr;
    CParamView2* m_apcParam[3] = {};
    CDeckEditPersonView* m_apcPlace[kPlaces] = {};
    int32_t m_nSkillBalloon = 0;
    CDeckEditPersonView* m_pcBalloonPlace = nullptr;
    SDeckEditParam m_aParam[kPlaces] = {};
    const CNetDeckforEdit* m_pcDeckForEdit = nullptr;
    E_BEFORE_DECKEDIT m_eBefore = BEFORE_DECKEDIT_NONE;
    int32_t m_nOwned = 0;
    int32_t m_nTotalCost = -1;
    int32_t m_nCurrentPlace = 0;
    int32_t m_nDecidable = 0;
    int32_t m_nOpened = 0;
    CSelData m_aRow[deck_edit_rules::kRowMax] = {};
};
