// Least forms of the online scenes that are not built yet: each records its run ("online scene":
// scene id) and makes the history change the scene itself would make; the battle-type menu answers
// the run script's next line, or the player's decide (official battle) and cancel (back).
#pragma once

#include <cstdint>

#include "online/scenes/online_base_view.h"
#include "online/scenes/online_battle_result_param.h"

enum ENetCard : int32_t;

// A least scene: opens and closes at once, after the history change of its own.
class COnlineStandInScene : public COnlineBaseView {
public:
    explicit COnlineStandInScene(EONLINE_SCENE scene) : m_eScene(scene) {}
    void DoModal() override;

protected:
    // The history change the scene makes before it closes (none by default).
    virtual void MoveHistory() {}
    // Back one entry, as a scene left with its cancel does.
    void GoBack();

private:
    EONLINE_SCENE m_eScene;
};

// Scenes that move the history themselves: each goes back one entry.
class COnlineSceneDetailRecordView : public COnlineStandInScene {
public:
    COnlineSceneDetailRecordView() : COnlineStandInScene(ONLINE_SCENE_DETAIL_RECORD) {}

protected:
    void MoveHistory() override { GoBack(); }
};

class COnlineSceneCustomizeView : public COnlineStandInScene {
public:
    COnlineSceneCustomizeView() : COnlineStandInScene(ONLINE_SCENE_CUSTOMIZE) {}

protected:
    void MoveHistory() override { GoBack(); }
};

// Where the deck edit was entered from.
enum E_BEFORE_DECKEDIT : int32_t {
    BEFORE_DECKEDIT_NONE = -1,
    BEFORE_DECKEDIT_MATCH_MENU = 0,
    BEFORE_DECKEDIT_USER = 1,
};

class COnlineSceneDeckEdit : public COnlineStandInScene {
public:
    COnlineSceneDeckEdit() : COnlineStandInScene(ONLINE_SCENE_DECK_EDIT) {}
    void SetBeforeDeckEditStatus(E_BEFORE_DECKEDIT status) { m_eBefore = status; }
    E_BEFORE_DECKEDIT eGetBeforeDeckEditStatus() const { return m_eBefore; }

protected:
    void MoveHistory() override { GoBack(); }

private:
    E_BEFORE_DECKEDIT m_eBefore = BEFORE_DECKEDIT_NONE;
};

class COnlineSceneCollectionView : public COnlineStandInScene {
public:
    static constexpr int32_t kCardMax = 808;
    COnlineSceneCollectionView() : COnlineStandInScene(ONLINE_SCENE_COLLECTION) {}
    // The card kinds offered (at most 808 are kept).
    void SetCard(const ENetCard* list, int32_t count);
    int32_t nGetCardCount() const { return m_nCardCount; }

protected:
    void MoveHistory() override { GoBack(); }

private:
    int32_t m_nCardCount = 0;
};

class COnlineSceneRankingView : public COnlineStandInScene {
public:
    COnlineSceneRankingView() : COnlineStandInScene(ONLINE_SCENE_RANKING) {}

protected:
    void MoveHistory() override { GoBack(); }
};

// Scenes after which the manager moves the history.
// The after-battle screen of the battle just fought (36) or of a past one (31).
class COnlineAfterBattleView : public COnlineStandInScene {
public:
    explicit COnlineAfterBattleView(EONLINE_SCENE scene) : COnlineStandInScene(scene) {}
    void SetParam(const _SOnlineAfterBattleDlgParam& param) { m_Param = param; }
    void SetFromHistory(int32_t fromHistory) { m_nFromHistory = fromHistory; }
    const _SOnlineAfterBattleDlgParam& rGetParam() const { return m_Param; }
    int32_t nGetFromHistory() const { return m_nFromHistory; }

private:
    _SOnlineAfterBattleDlgParam m_Param{};
    int32_t m_nFromHistory = 0;
};

class COnlineChangeBrave : public COnlineStandInScene {
public:
    COnlineChangeBrave() : COnlineStandInScene(ONLINE_SCENE_CHANGE_BRAVE) {}
    void SetInitParam(const SOnlineChangeBraveInitParam& param) { m_Param = param; }
    const SOnlineChangeBraveInitParam& rGetInitParam() const { return m_Param; }

private:
    SOnlineChangeBraveInitParam m_Param{};
};

class COnlineGetCardView : public COnlineStandInScene {
public:
    COnlineGetCardView() : COnlineStandInScene(ONLINE_SCENE_GET_CARD) {}
    void SetGetCardType(EGET_CARD_TYPE type) { m_eType = type; }
    // 1 when the home scene asked for the acquisition, 0 after a battle.
    void SetEntryContext(int32_t context) { m_nContext = context; }
    EGET_CARD_TYPE eGetGetCardType() const { return m_eType; }
    int32_t nGetEntryContext() const { return m_nContext; }

private:
    EGET_CARD_TYPE m_eType = GET_CARD_TYPE_NONE;
    int32_t m_nContext = 0;
};

// The announcements' flags.
enum eONLINE_SCENE_ANNOUNCE_FLAG : int32_t {
    ONLINE_SCENE_ANNOUNCE_FLAG_SHOW = 1,
    ONLINE_SCENE_ANNOUNCE_FLAG_NAME = 2,
    ONLINE_SCENE_ANNOUNCE_FLAG_REFUSED = 4,
};

class COnlineSceneAnnounceView : public COnlineStandInScene {
public:
    COnlineSceneAnnounceView() : COnlineStandInScene(ONLINE_SCENE_ANNOUNCE) {}
    int32_t GetOnlineSceneAnnounceFlag(eONLINE_SCENE_ANNOUNCE_FLAG flag) const { return m_nFlags & flag; }

private:
    int32_t m_nFlags = 0;
};

// The battle-type menu: its result is the battle chosen (0 official, 1 mock, 4 mock gain, -1 none).
class COnlineMatchMenu : public COnlineBaseView {
public:
    static constexpr int32_t kResultNone = -1;
    static constexpr int32_t kResultOfficial = 0;
    static constexpr int32_t kResultMimic = 1;
    static constexpr int32_t kResultMimicGain = 4;

    void Open() override;
    void Close() override;
    // The official battle (the player's decide, or the script's line).
    void EnterDecideButton() override;
    // Back one entry, nothing chosen.
    void EnterCancelButton() override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t nGetResult() const { return m_nResult; }

protected:
    // The script's battle line chosen; any other line goes back to the home scene.
    void AnswerRunScript() override;

private:
    // Chooses a battle kind, as its button does.
    void Choose(int32_t result);

    int32_t m_nResult = kResultNone;
    int32_t m_nAnswered = 0;
};
