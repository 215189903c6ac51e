// The strategy screen's functions menu and its two sub-windows, the records and the battle practice:
// small modal windows of one centred frame with a column of text buttons and a wait of their own.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/window.h"

class CQuorStrButton;
class CQuorSurface;
class CTacMainBase;

namespace ovra {
class IMemoryAllocator;
}

// The six words a functions window is opened with.
struct STacKinouWinParam {
    ovra::IMemoryAllocator* pAllocator = nullptr;      // the window, its buttons, the help and the lists
    ovra::IMemoryAllocator* pWorkAllocator = nullptr;  // handed to the edit mode
    uint32_t uiId = 0x1000;
    uint32_t uiPriority = 0x50000;
    CTacMainBase* pOwner = nullptr;
    int32_t bOwnerActive = 0;  // save, load, practice and demo play need it
};

// The frame the three windows share: centred on the screen, the frame of parts 1582-1590, a column of
// buttons 220 x 36 at x 37 and y 52 + 40 i looped for the pad, the focus on the first; a push on a
// pushable button hides the window while its action runs; a right click or the cancel button cancels.
class CTacKinouFrame : public CWindow {
public:
    static constexpr int32_t kWidth = 294;
    static constexpr int32_t kButtonMax = 9;

    ~CTacKinouFrame() override;
    CTacKinouFrame(const CTacKinouFrame&) = delete;
    CTacKinouFrame& operator=(const CTacKinouFrame&) = delete;

    // Copies the parameter and centres the window (halves rounded toward zero).
    void Initialize(const STacKinouWinParam& param);
    void EventHandle(SEventRecord& record) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // Opens the frame (background, window, modal view, buttons, pad loop, focus on button 0) / closes
    // an open one (modal view back, window closed, background dropped).
    void Open() override;
    void Close() override;

    const CREGION& rgGetWindow() const { return m_rgWindow; }
    int32_t nGetButtonNum() const { return m_nButtonNum; }
    CQuorStrButton* pcGetButton(int32_t i) const { return i >= 0 && i < m_nButtonNum ? m_apButton[i] : nullptr; }
    // The button's region within the window.
    static CREGION rgButton(int32_t i);

protected:
    CTacKinouFrame(int32_t buttons, int32_t height, const char* const* labels, bool narrationButtons);
    // Opens the window, waits until a button or a cancel ends the wait, closes it.
    void RunModal();
    // Ends the wait at the next frame.
    static void ReleaseWait();
    // The button's action, and a cancel (right click or the cancel button: nothing decided).
    virtual void OnButton(int32_t i) = 0;
    virtual void OnCancel();
    // The buttons' pushable rules.
    virtual void UpdateAll() {}

    STacKinouWinParam m_Param;
    CQuorStrButton* m_apButton[kButtonMax] = {};
    CView* m_pPrevModal = nullptr;
    CQuorSurface* m_pBgSurface = nullptr;
    CREGION m_rgWindow;
    int32_t m_bDecided = 0;
    bool m_bOpen = false;

private:
    void CreateButton();
    void DeleteButton();

    int32_t m_nButtonNum;
    int32_t m_nHeight;
    const char* const* m_ppLabels;
    bool m_bNarrationButtons;
};

// The functions menu.
class CTacKinouWin : public CTacKinouFrame {
public:
    enum E_RET : int32_t {
        RET_NONE = -1,
        RET_SAVE = 0,
        RET_LOAD = 1,
        RET_START_MENU = 2,
        RET_DEMO_PLAY = 3,
        RET_TRAINING_BASIC = 4,
        RET_TRAINING_ADVANCE = 5,
        RET_TRAINING_MASTER = 6,
        RET_CANCEL = 7,
    };
    enum E_ENTRY : int32_t {
        ENTRY_SAVE = 0,
        ENTRY_LOAD,
        ENTRY_EDIT,
        ENTRY_SETTINGS,
        ENTRY_TRAINING,
        ENTRY_RECORDS,
        ENTRY_HELP,
        ENTRY_START_MENU,
        ENTRY_DEMO_PLAY,
        ENTRY_NUM
    };
    static constexpr int32_t kHeight = 452;
    static constexpr uint32_t kTextSize = 128;

    CTacKinouWin();
    ~CTacKinouWin() override;

    // Opens the menu, waits, closes it; the result.
    E_RET DoModal();
    void Open() override;
    void Close() override;
    // Sets the result and ends the wait.
    void ExitMenuLoop(E_RET result);
    void DrawNarration(const char* text) override;
    void DrawKeyGuide(const char* text);
    // The entry's action (as a push of its pushable button runs it).
    void RunEntry(int32_t entry);
    E_RET eGetRet() const { return m_eRet; }
    const char* pszGetSaveNarration() const { return m_szSaveNarration; }
    const char* pszGetSaveKeyGuide() const { return m_szSaveKeyGuide; }

    // The texts kept while the menu is open: at most 127 bytes, cut at the last whole character.
    static void CopySavedText(char (&to)[kTextSize], const char* text);

protected:
    void OnButton(int32_t i) override { RunEntry(i); }
    void OnCancel() override;
    void UpdateAll() override;

private:
    bool isGuardedEntryAllowed() const;

    char m_szSaveNarration[kTextSize] = {};
    char m_szSaveKeyGuide[kTextSize] = {};
    E_RET m_eRet = RET_NONE;
};

// The records window: the officer directory and the secret-plan record.
class CTacKinouSubWin_Record : public CTacKinouFrame {
public:
    static constexpr int32_t kHeight = 182;
    static constexpr int32_t kDirectoryMax = 1500;
    static constexpr int32_t kHisakuMax = 60;

    CTacKinouSubWin_Record();
    ~CTacKinouSubWin_Record() override;
    // Opens the window, waits until it is cancelled, closes it; 0.
    int32_t DoModal();
    void ClickBtn_BushouDirectory();
    void ClickBtn_HisakuRecord();
    // The officers the directory lists, in its order (at most kDirectoryMax); their count.
    static int32_t nGatherDirectory(EPerson* out);
    // The secret plans the record lists, sorted (at most kHisakuMax); their count.
    static int32_t nGatherHisakuRecord(EHisaku* out);

protected:
    void OnButton(int32_t i) override;
};

// The battle-practice window: three levels.
class CTacKinouSubWin_Training : public CTacKinouFrame {
public:
    enum E_RET : int32_t { RET_BASIC = 0, RET_ADVANCE = 1, RET_MASTER = 2 };
    static constexpr int32_t kHeight = 222;

    CTacKinouSubWin_Training();
    ~CTacKinouSubWin_Training() override;
    // Opens the window, waits for a level or a cancel, closes it; 1 when a level was chosen.
    int32_t DoModal();
    virtual void ExitMenuLoop(E_RET level);
    E_RET GetRet() const { return m_eRet; }

protected:
    void OnButton(int32_t i) override;

private:
    E_RET m_eRet = RET_BASIC;
};

// The configuration dialog and the edit mode the menu opens, run by whoever provides them; until one
// is installed the call is recorded ("CStartupConfigurationDlg::DoModal": mode; "EditUxMain") and
// returns at once.
namespace tac_kinou {
using PFN_CONFIG = void (*)(ovra::IMemoryAllocator* allocator, int32_t mode, CWindow* parent);
using PFN_EDIT = void (*)(CTacMainBase* owner, ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* work);
void SetConfigRunner(PFN_CONFIG runner);
void SetEditRunner(PFN_EDIT runner);
void RunConfig(ovra::IMemoryAllocator* allocator, int32_t mode, CWindow* parent);
void RunEdit(CTacMainBase* owner, ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* work);
}  // namespace tac_kinou
