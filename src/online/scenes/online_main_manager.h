// The online mode's scene manager: a start-up dialog whose frame (caption, bottom buttons, help) is
// the mode's, and whose modal run walks a ring of scene entries, running one scene after another
// until a scene asks for a battle or for leaving the mode, or an error is pending. The shell reads
// the mode result afterwards.
#pragma once

#include <cstdint>

#include "battle/scene/btl_scene_manager.h"
#include "online/scenes/online_battle_result_param.h"
#include "startup/startup_base_dialog.h"
#include "text/help_data.h"

struct _SNetEntryHistory;
class COnlineBaseView;

namespace ovra {
class IMemoryAllocator;
}

// The scene ids a history entry names.
enum EONLINE_SCENE : int32_t {
    ONLINE_SCENE_EXIT = 0,
    ONLINE_SCENE_USER = 1,
    ONLINE_SCENE_DETAIL_RECORD = 3,
    ONLINE_SCENE_CUSTOMIZE = 4,
    ONLINE_SCENE_HISTORY_LIST = 6,
    ONLINE_SCENE_DECK_EDIT = 7,
    ONLINE_SCENE_USER_CARD_LIST = 8,
    ONLINE_SCENE_SECRET_PLAN_LIST = 9,
    ONLINE_SCENE_COMPOSE = 13,
    ONLINE_SCENE_COLLECTION = 18,
    ONLINE_SCENE_HELP = 19,
    ONLINE_SCENE_RANKING = 25,
    ONLINE_SCENE_HISTORY_RESULT = 31,
    ONLINE_SCENE_MATCH_MENU = 34,
    ONLINE_SCENE_AFTER_BATTLE = 36,
    ONLINE_SCENE_GET_CARD = 37,
    ONLINE_SCENE_DELETE_CARD = 38,
    ONLINE_SCENE_CHANGE_BRAVE = 39,
    ONLINE_SCENE_ANNOUNCE = 40,
    // One past the highest id an entry may name.
    ONLINE_SCENE_NUM = 41,
};

// The scene the manager opens with.
enum EONLINE_SCENE_START_TYPE : int32_t {
    ONLINE_SCENE_START_FIRST = 0,         // the first entry into the online mode
    ONLINE_SCENE_START_AFTER_BATTLE = 1,  // after an online battle, with its match entry
    ONLINE_SCENE_START_BACK = 2,          // back to the battle-type menu
    ONLINE_SCENE_START_TUTORIAL = 3,      // after the battle tutorial
    ONLINE_SCENE_START_GAIN_BATTLE = 4,   // after a mock gain battle that earned a card
};

// What the shell does after the manager's run.
enum EONLINE_MODE_RESULT : int32_t {
    ONLINE_MODE_RESULT_LEAVE = 0,    // leave the lobby and the online mode
    ONLINE_MODE_RESULT_BATTLE = 1,   // matching and the online battle
    ONLINE_MODE_RESULT_MIMIC_0 = 2,  // a mock battle
    ONLINE_MODE_RESULT_MIMIC_1 = 3,  // a mock gain battle
};

// Why the mode is to end: 0 nothing, 1 a card request failed or the online layer is gone.
enum EONLINE_ERROR_MES_CODE : int32_t {
    ONLINE_ERROR_MES_NONE = 0,
    ONLINE_ERROR_MES_REQUEST = 1,
};

// How the card acquisition is entered (given to the acquisition scene).
enum EGET_CARD_TYPE : int32_t {
    GET_CARD_TYPE_NONE = 0,
    GET_CARD_TYPE_NORMAL = 1,
    GET_CARD_TYPE_DRAW = 2,
    GET_CARD_TYPE_CAMPAIGN = 4,
};

// One entry of the history ring: 42 words, cleared before it is filled. Word 0 the scene id, word 4
// the account id the scene is about, word 40 set by the home scene's way into the deck edit.
struct _SOnlineHistory {
    static constexpr int32_t kWordNum = 42;
    static constexpr int32_t kSceneWord = 0;
    static constexpr int32_t kNpIdWord = 4;
    static constexpr int32_t kDeckEditFromHomeWord = 40;
    int32_t anWord[kWordNum];

    EONLINE_SCENE eGetScene() const { return static_cast<EONLINE_SCENE>(anWord[kSceneWord]); }
    void SetScene(EONLINE_SCENE scene) { anWord[kSceneWord] = scene; }
    uint32_t uiGetNpId() const { return static_cast<uint32_t>(anWord[kNpIdWord]); }
    void SetNpId(uint32_t id) { anWord[kNpIdWord] = static_cast<int32_t>(id); }
    // A cleared entry of a scene.
    static _SOnlineHistory Make(EONLINE_SCENE scene, uint32_t npId = 0);
};
static_assert(sizeof(_SOnlineHistory) == 42 * 4);

class COnlineMainManager : public CStartupBaseDialog {
public:
    static constexpr int32_t kHistoryNum = 1000;
    // The program's online allocator the frame buffer is made from.
    static constexpr uint32_t kFrameBufferBytes = 0x200000;

    // The first-button, second-button and third-button kinds of the bottom bar (-1: out of use).
    enum E_FIRST_BUTTON : int32_t { E_FIRST_BUTTON_NONE = -1 };
    enum E_SECOND_BUTTON : int32_t { E_SECOND_BUTTON_NONE = -1 };
    enum E_THIRD_BUTTON : int32_t { E_THIRD_BUTTON_NONE = -1 };
    // The caption over the scenes: 0 to 17 a caption, 18 and above none.
    enum E_CAPTION : int32_t {
        CAPTION_USER = 0,
        CAPTION_OTHER_USER = 1,
        CAPTION_DECK_EDIT = 2,
        CAPTION_COMPOSE = 4,
        CAPTION_DETAIL_RECORD = 7,
        CAPTION_CUSTOMIZE = 8,
        CAPTION_RANKING = 12,
        CAPTION_COLLECTION = 13,
        CAPTION_MATCH_MENU = 14,
        CAPTION_CHANGE_BRAVE = 15,
        CAPTION_AFTER_BATTLE = 16,
        CAPTION_GET_CARD = 17,
        CAPTION_NONE = 18,
    };

    COnlineMainManager();
    ~COnlineMainManager() override;
    COnlineMainManager(const COnlineMainManager&) = delete;
    COnlineMainManager& operator=(const COnlineMainManager&) = delete;

    // ---- the shell's run ----
    using CStartupBaseDialog::Initialize;
    // The dialog's parameters for a manager of width x height made from heap.
    void Initialize(ovra::IMemoryAllocator* heap, int32_t width, int32_t height);
    void SetStartType(EONLINE_SCENE_START_TYPE type) { m_eStartType = type; }
    EONLINE_SCENE_START_TYPE eGetStartType() const { return m_eStartType; }
    // The match entry of the battle just fought (start type 1).
    void SetAfterBattleParam(_SNetEntryHistory* entry) { m_pAfterBattle = entry; }
    _SNetEntryHistory* pGetAfterBattleParam() const { return m_pAfterBattle; }
    // Set before a run with start type 4: one score write and ranking refresh left out.
    void SetSkipScoreUpdate(int32_t skip) { m_nSkipScoreUpdate = skip; }
    int32_t nGetSkipScoreUpdate() const { return m_nSkipScoreUpdate; }
    // The scene loop; 0.
    virtual int32_t DoModal();
    EONLINE_MODE_RESULT eGetModeResult() const { return m_eModeResult; }
    void SetModeResult(EONLINE_MODE_RESULT result) { m_eModeResult = result; }
    // Gives back what Initialize and the run made.
    void Destroy();

    // ---- errors ----
    EONLINE_ERROR_MES_CODE GetOnlineError() const { return m_eOnlineError; }
    void SetOnlineError(EONLINE_ERROR_MES_CODE code) { m_eOnlineError = code; }

    // ---- the history ring ----
    // The current entry overwritten with e (the index stays).
    void SetHistory(const _SOnlineHistory* e);
    // One entry on (wrapping at 1000), overwritten with e.
    void SetNextHistory(const _SOnlineHistory* e);
    // The current entry made the home scene, then e on top of it.
    void SetNextHistoryViaSceneUser(const _SOnlineHistory* e);
    // One entry back (wrapping), the entry left cleared when bClear is set.
    void BackHistory(int32_t bClear);
    // Whether the entry before the current one names a scene.
    bool isCanBack() const;
    _SOnlineHistory* pGetCurrentHistory() { return &m_aHistory[m_nHistoryIndex]; }
    const _SOnlineHistory& rGetHistory(int32_t index) const { return m_aHistory[index]; }
    int32_t nGetHistoryIndex() const { return m_nHistoryIndex; }
    // The scene of the entry that was current before the last history change.
    EONLINE_SCENE eGetPrevScene() const { return m_ePrevScene; }
    COnlineBaseView* pGetCurrentScene() const { return m_pCurrentScene; }

    // ---- the card-mode start-up ----
    bool bCheckUserData();
    bool OnlineInitialize();

    // ---- the frame ----
    void Open() override;
    void Close() override;
    void CreateButton() override {}
    void DeleteButton() override {}
    void CreateNarration() {}
    void DeleteNarration() {}
    bool bAddToManager() override;
    void DrawNarration(const char* text) override;
    void ResetNarration();
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    void EnterThirdButton() override;
    void EnterHelpButton() override;
    void UpdateAll() override;
    void SetHelpButton(int32_t on);
    void SetButton(E_FIRST_BUTTON first, E_SECOND_BUTTON second, E_THIRD_BUTTON third);
    void ResetBottomDecoration(int32_t first, int32_t second, int32_t third);
    void SetCaption(E_CAPTION caption, int32_t dy);
    void SetPushableButton(int32_t pushable);
    void SetVisibleHelpButton(int32_t show);
    void SetVisibleTop(int32_t show);
    void SetVisibleBottom(int32_t show);
    void SetEnableDialog(int32_t on);
    // The help page the help button and Select open (-1 none).
    void SetCurrentHelpId(EHelpId id) { m_eHelpId = id; }
    EHelpId eGetCurrentHelpId() const { return m_eHelpId; }
    // The caption shown (18 when hidden), for tests.
    E_CAPTION eGetCaption() const { return m_eCaption; }

    // ---- list scenes and battle result parameters ----
    // The battle history list; selected and scroll keep the list's place across passes of the loop.
    void ShowNetHistoryList(void*& selected, int32_t& scroll);
    // The card list of the player of word 4 of the current entry.
    void ShowNetUserCardList();
    // The player's secret-plan list.
    void ShowNetSecretPlanList();
    // The choice of a card to discard when the card box is full: true when one was removed.
    bool bShowNetUserDeleteCard();
    // The battle-type menu and its result; the brave change.
    bool bDoSceneMatchMenu();
    bool bDoSceneChangeBrave();
    bool bMakeAfterBattleParam(_SOnlineAfterBattleDlgParam& param);
    bool bMakeAfterBattleParamInHistory(_SOnlineAfterBattleDlgParam& param);
    bool bMakeChangeBraveParam(SOnlineChangeBraveInitParam& param);

    // ---- for tests ----
    EGET_CARD_TYPE eGetGetCardType() const { return m_eGetCardType; }
    int32_t nGetFromHome() const { return m_nFromHome; }

private:
    using CStartupBaseDialog::DoModal;

    // One pass's scene; false when the loop ends.
    bool bRunScene(void*& historySelected, int32_t& historyScroll);
    // Each scene class run by the loop.
    template <class TScene>
    void RunSceneClass(TScene& scene);
    void RunSceneUser();
    void RunSceneDeckEdit();
    void RunSceneCompose();
    void RunSceneCollection();
    void RunSceneAfterBattle(bool fromHistory);
    void RunSceneGetCard();
    void RunSceneDeleteCard();
    void RunSceneAnnounce();
    // After the acquisition that followed a battle: home and the menu on top, the data written and,
    // unless skipped, the score and rankings refreshed.
    void AfterBattleContinuation(int32_t writeKind);
    // The error exit: messages, close and clean-up.
    void ErrorExit();
    void EndRun();
    void PlaySceneMusic(EONLINE_SCENE scene);

    COnlineBaseView* m_pCurrentScene = nullptr;
    _SOnlineHistory m_aHistory[kHistoryNum];
    int32_t m_nHistoryIndex = 0;
    EONLINE_MODE_RESULT m_eModeResult = ONLINE_MODE_RESULT_LEAVE;
    EONLINE_SCENE_START_TYPE m_eStartType = ONLINE_SCENE_START_FIRST;
    _SNetEntryHistory* m_pAfterBattle = nullptr;
    EONLINE_ERROR_MES_CODE m_eOnlineError = ONLINE_ERROR_MES_NONE;
    EONLINE_SCENE m_ePrevScene = ONLINE_SCENE_EXIT;
    int32_t m_nSkipScoreUpdate = 0;
    // Across one run: the acquisition kind and whether it was asked for by the home scene.
    EGET_CARD_TYPE m_eGetCardType = GET_CARD_TYPE_NONE;
    int32_t m_nFromHome = 0;
    E_CAPTION m_eCaption = CAPTION_NONE;
    int32_t m_nOpen = 0;
};

// The matching screen: finds an opponent, connects to it and fills the set-up record and the match
// record. Least form: recorded ("doMatching"), *out set to 0; a scripted failure or a scripted answer
// ends it at once. Otherwise, in the lobby, it enters a room through the online state machine and
// renders frames until the consoles are ready to start or the matching can go no further (the steps
// failed, the machine left the room's states, a sign-out, the time limit of tuning 416 when set);
// as no battle can be set up from a match yet, it then leaves the room, clears the application
// error and answers false.
bool doMatching(CBtlSceneManager::SInitParam* param, int32_t* out, _SNetEntryHistory* history,
                ovra::IMemoryAllocator* heap);
// The presentation of the matched opponent. Least form: recorded ("doMatchingAnime").
void doMatchingAnime(_SNetEntryHistory* history, ovra::IMemoryAllocator* heap);
