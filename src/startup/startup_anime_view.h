// The main menu's animated scene: the six command buttons on their bar, the focus highlight, one room
// picture per command that fades in behind the focused button, the ten gate pieces, four clouds, the
// new-game panels and the black masks beside the standard area; a push turns into a menu status, and
// each status plays its step animation (the gates opening, the panels spreading, the fades between
// the new-game steps and the closing of the other commands) whose end the menu dialog polls.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "startup/startup_anime.h"
#include "startup/startup_menu.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/view.h"

class CEffectAnime;
class CGroupButton;
class CImageSprite;
class CQuorNarButton;

namespace ovra {
class IMemoryAllocator;
}

class CStartupAnimeView : public CView {
public:
    static constexpr int32_t kButtonCount = 6;
    static constexpr int32_t kGateCount = 10;
    static constexpr int32_t kCloudCount = 4;
    static constexpr int32_t kRoomCount = 7;
    static constexpr int32_t kPanelCount = 4;
    static constexpr int32_t kFadeCount = 7;
    // The rooms by index.
    static constexpr int32_t kRoomLoad = 0;
    static constexpr int32_t kRoomNewGame = 1;
    static constexpr int32_t kRoomEdit = 2;
    static constexpr int32_t kRoomOnline = 3;
    static constexpr int32_t kRoomCampaign = 4;
    static constexpr int32_t kRoomOptions = 5;
    static constexpr int32_t kRoomQuit = 6;
    // The ids after the view's id: the six buttons, then Quit, which has no button here.
    static constexpr uint32_t kFirstRoomId = 4096;
    static constexpr uint32_t kQuitId = 4102;
    // The scene's layout items, per screen mode.
    static constexpr int32_t kSceneItemCount = 44;
    // The fades' and paths' length.
    static constexpr int32_t kAnimeMs = 250;
    static constexpr int32_t kReturnFadeMs = 200;
    // Priorities over the view's.
    static constexpr uint32_t kButtonPriority = 8272;
    static constexpr uint32_t kPlainBarPriority = 8271;
    static constexpr uint32_t kGatePriority = 96;
    static constexpr uint32_t kCloudPriority = 112;
    static constexpr uint32_t kRoomPriority = 48;
    static constexpr uint32_t kAnchorPriority = 8320;
    static constexpr uint32_t kEffectPriority = 8448;
    static constexpr uint32_t kCloudEffectPriority = 33;
    // The effects: focus, choice, and the three clouds'.
    static constexpr int32_t kFocusEffect = 103;
    static constexpr int32_t kSelectEffect = 104;
    // Where the focus effect stands from the cursor anchor's corner.
    static constexpr CNPOINT kEffectOffset{126, 202};

    // The fades by role: M0 the menu's fade-in; M1-M5 the phases 0, 2, 3, 4 and 5; M6 the closing.
    enum EFade : int32_t { FADE_MAIN, FADE_PHASE0, FADE_PHASE2, FADE_PHASE3, FADE_PHASE4, FADE_PHASE5, FADE_CLOSE };

    CStartupAnimeView();
    ~CStartupAnimeView() override;
    CStartupAnimeView(const CStartupAnimeView&) = delete;
    CStartupAnimeView& operator=(const CStartupAnimeView&) = delete;

    // The view (a null allocator: the UI's default), its buttons, bars, cursor anchor, masks, gates,
    // clouds, rooms and new-game panels; the focus to the Load button, the menu faded in.
    bool Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;

    // ---- the idle menu ----
    void StartAnimeMain();
    void SkipAnimeMain();
    void SetAlphaMain(int32_t alpha);
    // The dialog's 200 ms fade-in on its return to the menu.
    void ResetAnimeMain();
    bool IsEndAnimeMain() const { return m_aFade[FADE_MAIN].m_nFinished != 0; }
    void SetButtonFocus(int32_t id);
    // The room of a relative id 4096..4102 fades in; another id forgets the room. Nothing while a
    // command is chosen.
    void ChangeRoom(int32_t id);
    // Draws the New-game room's four pictures at their menu places (spread 0) or spread out.
    void CreateRoomSpriteNew(int32_t spread);
    int32_t IsSavedataLoad() const { return 1; }

    // ---- the statuses ----
    void SetNextCommand(ESTARTUP_STATUS status);
    // The status whose animation has ended, or -1 (the backward ones move the status on).
    int32_t MoveNextCommand();
    void ClearNextCommand() { m_eStatus = STARTUP_STATUS_NONE; }
    int32_t PrevCommand() const { return m_ePrevStatus; }
    bool IsCommandSelected() const { return m_eStatus != STARTUP_STATUS_NONE; }
    void SetCommandDuring(int32_t during);
    int32_t IsCommandDuring() const { return m_nCommandDuring; }
    // Whether any of M1-M6 runs (the menu's fade-in does not count).
    bool IsAnyAnime() const;

    // ---- the step animations ----
    void ResetAnime(int32_t back);
    void StartAnime();
    bool IsEndAnime() const;
    void SkipAnime();
    void ResetAnime2(int32_t back);
    void StartAnime2();
    bool IsEndAnime2() const;
    void SkipAnime2();
    void ResetAnime3(int32_t back);
    void StartAnime3();
    bool IsEndAnime3() const;
    void SkipAnime3();
    void ResetAnime4(int32_t back);
    void StartAnime4();
    bool IsEndAnime4() const;
    void SkipAnime4();
    void ResetAnime5(int32_t back);
    void StartAnime5();
    bool IsEndAnime5() const;
    void StartAnime7(ESTARTUP_STATUS status);
    bool IsEndAnime7() const;
    void ResetAnime7();
    void ResetAnimeRoom();
    void SetSelectEffect();

    // ---- what the dialog and tests read ----
    ESTARTUP_STATUS eGetStatus() const { return m_eStatus; }
    int32_t nGetCurrentRoom() const { return m_nCurrentRoom; }
    CQuorNarButton* pcGetButton(int32_t index) const { return m_apcButton[index]; }
    CImageSprite* pcGetRoom(int32_t index) const { return m_apcRoom[index]; }
    CImageSprite* pcGetGate(int32_t index) const { return m_apcGate[index]; }
    CImageSprite* pcGetCloud(int32_t index) const { return m_apcCloud[index]; }
    CImageSprite* pcGetPanel(int32_t index) const { return m_apcPanel[index]; }
    CImageSprite* pcGetAnchor() const { return m_pcAnchor; }
    CImageSprite* pcGetPlateBar() const { return m_pcPlateBar; }
    CImageSprite* pcGetPlainBar() const { return m_pcPlainBar; }
    CImageSprite* pcGetMask(int32_t index) const { return m_apcMask[index]; }
    CEffectAnime* pcGetSelectEffect() const { return m_pcSelectEffect; }
    CEffectAnime* pcGetFocusEffect() const { return m_pcFocusEffect; }
    const CStartupAnimeManager& rGetFade(EFade fade) const { return m_aFade[fade]; }
    // The scene's layout table of a mode (0: 1920, 1: 1600, 2: 1280) and an item of the screen's mode,
    // relative to the standard area or on the screen.
    static const CParamView2::SLayoutParamBase* pcGetSceneItems(int32_t table);
    static CREGION rgGetSceneItem(int32_t index, int32_t centre);
    // The room a relative id 4096..4102 shows; -1 for another id.
    static int32_t nRoomOfId(int32_t id);

private:
    void CreateNarButton();
    void DeleteNarButton();
    void CreateSprite();
    void DeleteSprite();
    void CreateMaskSprite();
    void CreateGateSprite();
    void CreateCloudSprite();
    void DeleteCloudSprite();
    void CreateRoomSprite();
    void CreateNewGameSprite();
    // The per-frame steps.
    void UpdateAnimeMain();
    void UpdateGateAnime();
    void UpdateAnime();
    void UpdateAnime2();
    void UpdateAnime3();
    void UpdateAnime4();
    void UpdateAnime5();
    void UpdateAnime7();
    void UpdateAnimeRoom();
    // A sprite of size at pos with its own surface; null when it cannot be made.
    CImageSprite* pMakeSprite(const CNPOINT& pos, const CNPOINT& size, uint32_t priority);
    // Start-up picture id drawn into surface at region (a screen mode's item), with the access mode.
    void DrawPicture(CQuorSurface* surface, uint32_t id, const CREGION& region, int32_t mode);
    void DropEffect(CEffectAnime*& effect);
    // The ten gate pieces / clouds / panels at their places.
    void PlaceGates(const CNPOINT* places);
    void SetGateAlpha(int32_t alpha);
    void ShowGates(int32_t visible);
    void SetPanelsAlpha(int32_t alpha, int32_t visible);
    void SetButtonsAlpha(int32_t alpha);
    // A gate phase ended at once: its fade and paths reset, the plain bar and the panels out, the
    // gate pieces at their second stops.
    void SkipGatePhase(CStartupAnimeManager& fade, CStartupAnimePointManager (&paths)[kGateCount]);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorNarButton* m_apcButton[kButtonCount] = {};
    CGroupButton* m_pcGroupButton = nullptr;
    CImageSprite* m_pcPlateBar = nullptr;
    CImageSprite* m_pcPlainBar = nullptr;
    CImageSprite* m_apcGate[kGateCount] = {};
    CImageSprite* m_apcCloud[kCloudCount] = {};
    CImageSprite* m_apcRoom[kRoomCount] = {};
    CImageSprite* m_apcPanel[kPanelCount] = {};
    CImageSprite* m_pcAnchor = nullptr;
    CImageSprite* m_apcMask[2] = {};
    CEffectAnime* m_pcFocusEffect = nullptr;
    CEffectAnime* m_pcSelectEffect = nullptr;
    CEffectAnime* m_apcCloudEffect[3] = {};
    CStartupAnimeManager m_aFade[kFadeCount];
    CStartupAnimePointManager m_aGatePathA[kGateCount];
    CStartupAnimePointManager m_aGatePathB[kGateCount];
    CStartupAnimePointManager m_aGatePathC[kGateCount];
    CStartupAnimePointManager m_aGatePathD[kGateCount];
    CStartupAnimePointManager m_aCloudPath[kCloudCount];
    CStartupAnimePointManager m_aSparePath[2];
    CStartupAnimePointManager m_aPanelPath[kPanelCount];
    CStartupAnimePointManager m_aPanelFade[kPanelCount];
    CStartupAnimePointManager m_aRoomFade[kRoomCount];
    // Menu places and path ends of the gate pieces, clouds and panels (screen mode of the opening).
    CNPOINT m_aptGateMenu[kGateCount];
    CNPOINT m_aptGateFirst[kGateCount];
    CNPOINT m_aptGateSecond[kGateCount];
    CNPOINT m_aptCloudMenu[kCloudCount];
    CNPOINT m_aptCloudExit[kCloudCount];
    CNPOINT m_aptPanelMenu[kPanelCount];
    CNPOINT m_aptPanelSpread[kPanelCount];
    CREGION m_rgStandard;
    ESTARTUP_STATUS m_eStatus = STARTUP_STATUS_NONE;
    ESTARTUP_STATUS m_ePrevStatus = STARTUP_STATUS_NONE;
    int32_t m_nCommandDuring = 0;
    int32_t m_nCurrentRoom = -1;
};
