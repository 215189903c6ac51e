// The war council before a battle the player takes part in: both sides' officers and troop totals,
// their strategists, the mini-map, and the choice of the secret plan the player's side carries into the
// battle; the player decides or quits.
#pragma once

#include <cstdint>

#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/data_index.h"
#include "online/core/np_id.h"
#include "ui/dialogs/quor_dialog.h"

class CBtlMiniMap;
class CCouncilPersonView;
class CForce;
class CFontSprite;
class CImageSprite;
class CKeyGuideHelper;
class CMarkerView;
class CParamView2;
class CPerson;
class CSelData;
class CStrategistView;
struct _SNetEntryHistory;

class CCouncilSceneManager : public CQuorDialog {
public:
    static constexpr int32_t kCandidateNum = 3;
    static constexpr int32_t kPersonViewNum = 6;
    static constexpr int32_t kParamViewNum = 10;
    static constexpr int32_t kSpriteNum = 6;
    static constexpr int32_t kOnlineRowMax = 60;
    // The key guides: the two army switches, the two side lists, the field preview.
    static constexpr int32_t kKeyGuideNum = 5;
    static constexpr int32_t kGuideLeftSwitch = 0;
    static constexpr int32_t kGuideRightSwitch = 1;
    static constexpr int32_t kGuideLeftList = 2;
    static constexpr int32_t kGuideRightList = 3;
    static constexpr int32_t kGuidePreview = 4;
    // The rows of the plan points and of the chosen plan.
    static constexpr int32_t kRowHisakuPoint = 8;
    static constexpr int32_t kRowHisaku = 9;
    // The exchange state: no failure; below this (compared unsigned) it failed.
    static constexpr int32_t kExchangeNoFailure = -1;
    static constexpr int32_t kExchangeTimedOut = 0;
    static constexpr int32_t kExchangeSendFailed = 3;
    static constexpr uint32_t kExchangeFailureBelow = 4;
    // The exchange's timers: the decision limit, the exchange limit, the receive poll, the decide retry.
    static constexpr uint32_t kTimerDecide = 0x20120131;
    static constexpr uint32_t kTimerExchange = 0x20120132;
    static constexpr uint32_t kTimerReceive = 0x20120133;
    static constexpr uint32_t kTimerRetry = 0x20120134;
    // The countdown's ring: one of its eleven pictures shows at a time (a twelfth stays empty).
    static constexpr int32_t kRingNum = 12;

    CCouncilSceneManager();
    ~CCouncilSceneManager() override;
    CCouncilSceneManager(const CCouncilSceneManager&) = delete;
    CCouncilSceneManager& operator=(const CCouncilSceneManager&) = delete;

    static const CREGION& rgGetCouncilSceneManagerRegion();
    // The frame's parameters of the council over allocator.
    static SQuorDialogParam DialogParam(ovra::IMemoryAllocator* allocator);
    // The side shown on the left (the player's side when he takes part; -1 without a battle scene) and
    // the one on the right.
    static int32_t eGetLeftSide();
    static int32_t eGetRightSide();

    // What bDoCouncil gives the scene before it runs: the battle's start record (read for the plans,
    // commanders, strategists and army names) and the entry history of an online battle.
    void SetBtlParam(const CBtlSceneManager::SInitParam* param) { m_pParam = param; }
    void SetEntryHistory(const _SNetEntryHistory* history) { m_pHistory = history; }
    void SetChosenHisaku(EHisaku plan) { m_eHisaku = plan; }

    int32_t DoModal() override;
    void Open() override;
    void Close() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    void UpdateAll() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Update(float seconds) override;
    void TimerEventHandle(uint32_t id, uint32_t count) override;

    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_r2_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;
    int32_t on_l3_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;

    // ---- the plan rules ----
    // The battle plans the player's force holds (campaign: plan 17 alone).
    void CalcHisaku();
    // The plan exists, is a battle plan and costs officer no more than the force's plan points.
    bool IsUsableHisaku(EForce force, EHisaku plan, const CPerson* officer) const;
    // Whether the player may choose a plan in this council.
    bool bSelectableHisaku() const;
    // The plan the council opens with, from the start value (the record's plan of the player's side).
    EHisaku ePresetHisaku(EHisaku start) const;
    // The preset plan of an online battle: the last used online plan, else the first valid online plan.
    EHisaku eGetDefaultHisaku_Online() const;
    // The plan list for the player; his pick becomes the chosen plan (a cancelled list changes nothing).
    void SelectHisaku();
    // Rows 9 and 8: the chosen plan's name and, offline, its cost against the force's points.
    void UpdateHisaku();
    // The online plan rows (up to 60, in record order: the first that qualify); their number.
    static int32_t nMakeOnlineHisakuRows(CSelData* rows, int32_t capacity);

    // The field preview: the council hidden while the battle-map view of the field is open.
    void EnterBtlMap();
    // The key guides' texts (the army switches by what their side shows) and which are shown.
    void UpdateKeyGuide();
    CKeyGuideHelper* pcGetKeyGuide(int32_t i) const { return i >= 0 && i < kKeyGuideNum ? m_apKeyGuide[i] : nullptr; }
    CMarkerView* pcGetSkillPlate(int32_t i) const { return i == 0 || i == 1 ? m_apSkillPlate[i] : nullptr; }
    int32_t nGetEnemyNameSwitch() const { return m_nEnemyName; }

    // ---- the officer views ----
    void UpdatePerson();
    void SetPadInfo();
    void ShowPerson(int32_t left);
    int32_t nGetPersonNum(int32_t left) const;
    void MakePersonSelData(CSelData* rows, int32_t capacity, int32_t left) const;
    // The four troop totals (side x 2, + 1 for reinforcements), side 0's and side 1's reserves added to
    // totals 0 and 2.
    static void CalcForceSoldier(int32_t totals[4]);

    // ---- what the runner and tests read ----
    EHisaku eGetHisaku() const { return m_eHisaku; }
    EHisaku eGetCandidate(int32_t i) const { return i >= 0 && i < kCandidateNum ? m_aeCandidate[i] : static_cast<EHisaku>(-1); }
    EHisaku eGetEnemyHisaku() const { return m_eEnemyHisaku; }
    void SetEnemyHisaku(EHisaku plan) { m_eEnemyHisaku = plan; }
    int32_t nGetExchangeState() const { return m_nExchangeState; }
    int32_t nGetShowReinforce(int32_t side) const { return side == 0 || side == 1 ? m_anShowReinforce[side] : 0; }
    int32_t nGetBalloon() const { return m_nBalloon; }
    CParamView2* pcGetParamView(int32_t row) const { return row >= 0 && row < kParamViewNum ? m_apParam[row] : nullptr; }
    CCouncilPersonView* pcGetPersonView(int32_t left, int32_t i) const
    {
        return i >= 0 && i < kPersonViewNum ? (left != 0 ? m_apLeft[i] : m_apRight[i]) : nullptr;
    }
    CStrategistView* pcGetStrategistView(int32_t i) const { return i == 0 || i == 1 ? m_apStrategist[i] : nullptr; }
    CBtlMiniMap* pcGetMiniMap() const { return m_pMiniMap; }
    // The key-guide message the council opens with.
    uint32_t uiOpeningKeyGuide() const;

    // ---- the council's end, for the battle log ----
    using PFN_END = void (*)(void* context, int32_t side, int32_t plan, int32_t result);
    static void SetEndObserver(PFN_END observer, void* context);
    static void NotifyEnd(int32_t side, int32_t plan, int32_t result);

    // Where no player can answer (a run without one): the council decides at once with the plan it
    // opens with instead of waiting for input. Off by default.
    static void SetDecideAtOnce(int32_t on);
    static int32_t isDecideAtOnce();

    // The online plan data of the player fetched from the online service.
    static bool bRequestOnlineHisakuData();

    // ---- the plan exchange with the other player ----
    // Starts the exchange: no failure, the preset online plan, the countdown shown, the decision limit.
    void Open_Online();
    // Sends plan to the other player and records it as the last used plan: 0 sent, 2 failed.
    int32_t eTryToSendAndReceiveHisaku(EHisaku plan);
    // A start-match result present in the card storage: cleared, and plan 17 taken as the other's.
    bool isSucceedReceiveHisaku(EHisaku& plan, int32_t unused) const;
    // One try to receive the other player's word: true with plan when the whole word is in; else error
    // tells whether an application error was noted.
    bool bTryToRecieveHisakuEnemy(EHisaku& plan, int32_t& error);
    // The decide the decision limit makes when the player did not decide (unless the plan was sent).
    void AutoEnterDecideBtn();
    // The countdown of the decision limit: its seconds and one picture of the ring.
    void UpdateTimer();
    // The other player's account id from the entry history (0 without one).
    SceNpId GetEnemyNpId() const;
    int32_t isTimerDisplay() const { return m_nTimerDisplay; }
    int32_t isDecided() const { return m_nDecided; }
    // The ring picture shown (0..10, sprite 9 + it; -1 none) and the seconds shown (-1 none).
    int32_t nGetShownRing() const;
    int32_t nGetShownSeconds() const;

private:
    // The battle view manager's field view switched on or off (nothing without one).
    static void SetFieldView(int32_t on);
    ovra::IMemoryAllocator* pAlloc() const { return pGetParamAllocator(); }
    // The commander of the player's side's first army, his force and the side's strategist.
    const CPerson* pcCommander() const;
    const CForce* pcCommanderForce() const;
    const CPerson* pcStrategist(int32_t side) const;
    int32_t nPlayerSide() const;
    bool isCampaignBattle() const;
    bool isOnlineBattle() const;
    bool isPvP() const;
    bool isTutorialOffline() const;
    void SelectHisakuOffline();
    void SelectHisakuCampaign();
    void SelectHisakuOnline();
    // Opens the council plan list over rows; the pick (if any) becomes the chosen plan.
    void OpenHisakuList(CSelData* rows, int32_t count, int32_t tabSet);
    // The plan exchange of a battle against a player, at the decide.
    void EnterDecideBtn_OnlinePVP();
    // The frame's decide and cancel buttons (where they exist) made pushable or not.
    void SetFrameButtonsPushable(int32_t pushable);

    void CreateParamView();
    void CreateSprite();
    void CreateFontSprite();
    void CreateMiniMap();
    void CreatePersonView();
    void CreateStrategistView();
    void DeleteParamView();
    void DeleteSprite();
    void DeleteFontSprite();
    void DeleteMiniMap();
    void DeletePersonView();
    void DeleteStrategistView();
    void CreateKeyGuide();
    void DeleteKeyGuide();
    void SetVisibleKeyGuide(int32_t visible);
    void CreateCountdown();
    void DeleteCountdown();
    void SetVisibleCountdown(int32_t visible);
    // The exchange's end: the message window closed, the darkening lifted.
    void EndWaitingScreen();
    void UpdateParamView();
    void UpdateFontSprite();

    const CBtlSceneManager::SInitParam* m_pParam = nullptr;
    EHisaku m_eHisaku = static_cast<EHisaku>(-1);
    EHisaku m_aeCandidate[kCandidateNum];
    int32_t m_anShowReinforce[2] = {};
    CBtlMiniMap* m_pMiniMap = nullptr;
    CCouncilPersonView* m_apLeft[kPersonViewNum] = {};
    CCouncilPersonView* m_apRight[kPersonViewNum] = {};
    CParamView2* m_apParam[kParamViewNum] = {};
    CImageSprite* m_apSprite[kSpriteNum] = {};
    CFontSprite* m_pLocation = nullptr;
    // The own and the enemy strategist's names (offline).
    CFontSprite* m_apStrategistName[2] = {};
    int32_t m_nCommentary = 0;
    int32_t m_nBalloon = 0;
    int32_t m_nDecided = 0;
    // 1 while the decide renders its frame.
    int32_t m_nDeciding = 0;
    const _SNetEntryHistory* m_pHistory = nullptr;
    int32_t m_nBusy = 0;
    int32_t m_nExchangeState = kExchangeNoFailure;
    EHisaku m_eEnemyHisaku = static_cast<EHisaku>(-1);
    int32_t m_nTimerDisplay = 0;
    // The other player's word as it arrives.
    uint8_t m_abyEnemyWord[4] = {};
    uint32_t m_uiEnemyBytes = 0;
    // The countdown: its frame, ring and seconds, and what they show.
    CImageSprite* m_pCountdownFrame = nullptr;
    CImageSprite* m_apRing[kRingNum] = {};
    CFontSprite* m_pSeconds = nullptr;
    int32_t m_nShownSeconds = -1;
    int32_t m_nShownRing = -1;
    CStrategistView* m_apStrategist[2] = {};
    // The strategists' skill plates, own then enemy (offline), and the plate between the strategists.
    CMarkerView* m_apSkillPlate[2] = {};
    CImageSprite* m_pStrategistPlate = nullptr;
    CKeyGuideHelper* m_apKeyGuide[kKeyGuideNum] = {};
    // Against another player: the right header row shows the other player's own name.
    int32_t m_nEnemyName = 0;
    bool m_bOpened = false;
};

namespace council {
// The other player's word is a plan the battle can carry: -1 (none) or a battle plan 10..19, 30..34.
bool bIsBattlePlanWord(int32_t word);
// The other player's word written as the other side's plan of param (the player on playerSide): only a
// battle plan is written; -1 leaves the plan as it is, and any other word too, with a line in the error
// log. True when written.
bool bWriteEnemyPlan(CBtlSceneManager::SInitParam& param, int32_t playerSide, int32_t word);
}  // namespace council
