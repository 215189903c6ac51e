// The secret-plan animation on the strategy map: a modal window that announces a plan's execution
// (scene 0) and, once the guard is decided, plays the guard, the versus and the result (scene 1),
// each state drawn frame by frame from the time since it began.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/window.h"

class CQuorSurface;
enum ESurfaceParts : int32_t;
namespace ovra {
class IMemoryAllocator;
}

// What one scene of the animation shows, as the secret-plan command fills it.
struct STacHisakuAnimeData {
    EPerson eExecPerson;   // the officer who executes the plan
    EPerson eGuardPerson;  // the target's guard officer; -1 in scene 0; 1,500 or more is none
    EHisaku eHisaku;       // the plan
    int32_t nGuardRate;    // the guard's chance in percent (0 in scene 0)
    int32_t bUserExec;     // 1 when the player's force executes the plan
    int32_t bGuarded;      // 1 when a guard is attempted (0 in scene 0)
    int32_t bSuccess;      // 1 when the plan takes effect (0 in scene 0)
};

class CTacHisakuAnime : public CWindow {
public:
    // The scenes: the announcement, and the guard with its outcome.
    enum E_SCENE : int32_t { SCENE_NONE = -1, SCENE_EXECUTE = 0, SCENE_GUARD = 1 };
    // The six timed states and their lengths in frames of kFrameMs.
    enum E_STATE : int32_t {
        STATE_NONE = -1,
        STATE_USER_EXECUTE = 0,
        STATE_CPU_EXECUTE = 1,
        STATE_USER_GUARD = 2,
        STATE_CPU_GUARD = 3,
        STATE_VERSUS = 4,
        STATE_RESULT = 5,
        STATE_COUNT = 6,
    };
    static constexpr uint32_t kFrameMs = 33;
    static constexpr uint32_t kExecuteFrames = 81;
    static constexpr uint32_t kGuardFrames = 91;
    static constexpr uint32_t kVersusFrames = 131;
    static constexpr uint32_t kResultFrames = 81;
    // A guard officer numbered this or more is no guard officer.
    static constexpr uint32_t kPersonLimit = 1500;
    static constexpr int32_t kPictureNum = 5;
    static constexpr int32_t kTextNum = 10;
    static constexpr int32_t kWidth = 1280;
    static constexpr int32_t kHeight = 576;

    CTacHisakuAnime();
    ~CTacHisakuAnime() override;
    CTacHisakuAnime(const CTacHisakuAnime&) = delete;
    CTacHisakuAnime& operator=(const CTacHisakuAnime&) = delete;

    // Builds the window centred on the screen under parent (the allocator, or the system's default
    // when null, gives every surface), loads its part groups and makes it the modal view. False,
    // with everything made given back, when the main or the work surface cannot be made: the frames
    // could never advance without them, so such an animation does not start.
    bool Create(uint32_t attributes, CField* parent, ovra::IMemoryAllocator* allocator);
    bool isCreated() const { return m_bCreated; }
    // Tears down what Create built and gives the previous modal view its place back.
    void Destroy() override;
    // Plays one scene (0 or 1) to its end in a modal loop over the frame pump; nothing for another
    // scene, without data or when not created. Recorded ("CTacHisakuAnime::Action": scene, plan,
    // guard officer, guard rate; then "CTacHisakuAnime::Data": executing officer and the three flags).
    void Action(int32_t scene, const STacHisakuAnimeData* data);
    // The tap that skips: ends an announcement, or goes from the guard or versus to the result.
    void OnMouseLeftUp(EVENT_DATA* event) override;

    // The state machine's step: the next state of the scene, its sound, and its start time.
    int32_t eGetNextState();
    // One frame of the current state into the work surface, masked into the main surface.
    void UpdateScene();
    void MaskSurface();
    void Reset();

    // Scene content: faces, names, the plan's banner row, the plates, the panel, the result label.
    void PreparationScene();
    void UpdatePerson();
    void UpdateHisaku();
    // The banner row of a plan index: 0-9 as they are, 20-24 rows 10-14, any other row 0.
    static int32_t nCalcHisakuOffset(int32_t index);
    // The result label part (5780-5783) of the current data; 5782 without data.
    ESurfaceParts eGetResultParts() const;

    // ---- what tests read ----
    int32_t eGetState() const { return m_eState; }
    int32_t eGetScene() const { return m_eScene; }
    // The current state's frame number (ms since it began / 33); 0 without a state.
    uint32_t uiGetFrame() const;
    int32_t nGetGuardSE() const { return m_nGuardSE; }
    const CREGION& rgGetBannerSrc() const { return m_rgBannerSrc; }
    ESurfaceParts eGetResultPartsField() const { return m_eResultParts; }
    CQuorSurface* pcGetMainSurface() const { return m_pMainSurface; }
    CQuorSurface* pcGetPicture(int32_t i) const { return i >= 0 && i < kPictureNum ? m_apPicture[i] : nullptr; }
    CQuorSurface* pcGetText(int32_t i) const { return i >= 0 && i < kTextNum ? m_apText[i] : nullptr; }

private:
    // The frames of the six states, drawn over the background (frame f of the state).
    void UpdateSceneUserExecute(uint32_t f);
    void UpdateSceneCpuExecute(uint32_t f);
    void UpdateSceneUserGuard(uint32_t f);
    void UpdateSceneCpuGuard(uint32_t f);
    void UpdateSceneVursus(uint32_t f);
    void UpdateSceneResult(uint32_t f);
    void DrawExecute(uint32_t f, bool user);
    void DrawGuard(uint32_t f, bool user);

    bool CreateMainSurface();
    void DeleteMainSurface();
    void CreateSurface();
    void DeleteSurface();
    void CreateFontSurface();
    void DeleteFontSurface();
    CQuorSurface* pNewSurface(int32_t width, int32_t height, bool text) const;
    static void FreeSurface(CQuorSurface*& surface);

    // The officer on one side into its portrait and its two name surfaces.
    void DrawPersonSide(EPerson officer, int32_t picture, int32_t forceText, int32_t nameText);
    void DrawText(int32_t slot, const char* text, int32_t font, int32_t locate);
    bool isValidGuard() const;

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CView* m_pPrevModal = nullptr;
    CQuorSurface* m_pMainSurface = nullptr;
    CQuorSurface* m_pWorkSurface = nullptr;
    const STacHisakuAnimeData* m_pData = nullptr;
    int32_t m_eScene = SCENE_NONE;
    int32_t m_eState = STATE_NONE;
    CREGION m_rgBannerSrc{};
    ESurfaceParts m_eResultParts{};
    uint32_t m_auiStartTime[STATE_COUNT] = {};
    int32_t m_nGuardSE = -1;
    int32_t m_bVersusSE = 0;
    int32_t m_bHitSE = 0;
    int32_t m_bResultSE = 0;
    CQuorSurface* m_apPicture[kPictureNum] = {};
    CQuorSurface* m_apText[kTextNum] = {};
    bool m_bCreated = false;
};
