// The save wait window: the small window that runs one game-slot job of the save service (a save or
// a load) while an animation plays, and tells its caller whether the job succeeded: a 460 x 145 frame
// centred on the screen with its plate, the animation's frame and the line saying what runs, then the
// closing fade after a load from the start-up menus.
#pragma once

#include <cstdint>

#include "shell/save_load.h"

namespace ovra {
class IMemoryAllocator;
}
class CWindow;
class CFontSprite;
class CImageSprite;

// The save and load dialogs' 25-word command block.
struct SSaveLoadCmdParam {
    static constexpr int32_t kWordNum = 25;
    // Word 0: 1 save, 0 load; word 2: the caller's start-menu flag; word 3: the slot.
    static constexpr int32_t kWordSave = 0;
    static constexpr int32_t kWordStartMenu = 2;
    static constexpr int32_t kWordSlot = 3;
    int32_t anWord[kWordNum];
};

class CSaveWaitDlg {
public:
    // The window's id as the dialogs make it.
    static constexpr uint32_t kId = 20101011;
    // The animation: UI parts 2955..2966, ten frames a second.
    static constexpr int32_t kAnimeFirstPart = 2955;
    static constexpr int32_t kAnimeFrameNum = 12;
    static constexpr float kAnimeFrameSeconds = 0.1f;
    // Messages of the window's line: saving, loading.
    static constexpr uint32_t kMsgSaving = 7270;
    static constexpr uint32_t kMsgLoading = 7271;
    // The fade after a load from the start-up menus, in milliseconds.
    static constexpr int32_t kStartMenuFadeMs = 500;

    // The window's size and the animation's.
    static constexpr int32_t kWidth = 460;
    static constexpr int32_t kHeight = 145;
    static constexpr int32_t kAnimeSize = 56;

    CSaveWaitDlg() = default;
    ~CSaveWaitDlg();
    CSaveWaitDlg(const CSaveWaitDlg&) = delete;
    CSaveWaitDlg& operator=(const CSaveWaitDlg&) = delete;

    // Makes the window (recorded: "CSaveWaitDlg::Create", id, priority); true. Its sprites are made
    // when DoModal shows it (the line depends on the parameters).
    bool Create(uint32_t id, uint32_t priority, CWindow* parentDialog, ovra::IMemoryAllocator* allocator);
    void SetParam(const SSaveLoadCmdParam& param) { m_Param = param; }
    // Runs the job (a save of word 3's slot when word 0 is 1, else its load) to its end, one frame a
    // poll, advancing the animation by the platform clock; answers the result word (0). The job
    // failed unless a save ended with SLFLAG_WRITTEN or a load with SLFLAG_READ; a refused start and
    // a missing service fail too.
    int32_t DoModal(CWindow* parent);
    // After a load whose start-menu flag is set, covers the screen for one frame and fades the cover
    // out over 500 ms (returns at once: the fade runs with the frames that follow).
    void Destroy();

    // 1 when the job did not succeed (read after DoModal).
    int32_t nGetFailed() const { return m_nFailed; }
    // The animation frame's UI part now shown.
    int32_t nGetAnimePart() const;
    // The text shown: message 7270 when saving, 7271 when loading.
    uint32_t uiGetMessage() const { return isSave() ? kMsgSaving : kMsgLoading; }
    // One frame of the window: seconds pass and the animation follows.
    void Update(float seconds);
    float fGetElapsed() const { return m_fElapsed; }

private:
    bool isSave() const { return m_Param.anWord[SSaveLoadCmdParam::kWordSave] == 1; }
    // The frame, plate, animation and line, registered and shown; and given back.
    void CreateSprites(uint32_t priority);
    void DeleteSprites();
    void DrawAnime();
    // The per-frame step while the job runs: the time since the last step, from the platform clock.
    static void PollStep(void* context);

    SSaveLoadCmdParam m_Param{};
    int32_t m_nResult = 0;
    int32_t m_nFailed = 0;
    float m_fElapsed = 0.0f;
    int64_t m_llLastTicks = 0;
    bool m_bCreated = false;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CImageSprite* m_pcFrame = nullptr;
    CImageSprite* m_pcAnime = nullptr;
    CFontSprite* m_pcText = nullptr;
    int32_t m_nDrawnPart = -1;
    uint32_t m_uiPriority = 0;
};
