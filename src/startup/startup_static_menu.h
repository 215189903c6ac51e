// The static start menu and the online versus menu built on it: a fixed scene (a command bar with seven
// buttons, the gate pieces, the clouds, the room pictures and a focus cursor) whose room buttons close
// the dialog at once, and the versus variant that keeps three of the buttons and can open the game
// configuration on its own. No screen of the running menus reaches either.
#pragma once

#include <cstdint>

#include "startup/startup_anime.h"
#include "startup/startup_menu.h"
#include "ui/framework/view.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/widget_alloc.h"

class CEffectAnime;
class CGroupButton;
class CImageSprite;
class CQuorNarButton;

namespace ovra {
class IMemoryAllocator;
}

class CStartupMainView : public CView {
public:
    static constexpr int32_t kButtonCount = 7;
    static constexpr int32_t kGateCount = 10;
    static constexpr int32_t kCloudCount = 4;
    static constexpr int32_t kRoomCount = 7;
    static constexpr uint32_t kFirstId = 4096;
    static constexpr int32_t kMainFadeMs = 250;
    // Priorities over the view's.
    static constexpr uint32_t kButtonPriority = 8272;
    static constexpr uint32_t kBarPriority = 80;
    static constexpr uint32_t kGatePriority = 96;
    static constexpr uint32_t kCloudPriority = 112;
    static constexpr uint32_t kCursorPriority = 8320;
    static constexpr uint32_t kEffectPriority = 8448;

    CStartupMainView() = default;
    ~CStartupMainView() override;

    // The view (a null allocator: the UI's default), its buttons, group, sprites, gates, clouds and
    // rooms; every alpha 0 and the main fade started.
    bool Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    void Update(float seconds) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;

    virtual void CreateNarButton();
    virtual void DeleteNarButton();
    virtual void CreateGroupButton() {}
    virtual void DeleteGroupButton();
    virtual void CreateSprite();
    virtual void DeleteSprite();
    virtual void CreateSpriteOther();
    virtual void DeleteSpriteOther() {}
    virtual void CreateCloudSprite();
    virtual void DeleteCloudSprite();
    virtual void CreateGateSprite();
    virtual void DeleteGateSprite() {}
    virtual void CreateRoomSprite();
    virtual void DeleteRoomSprite() {}
    virtual void UpdateVisible();
    // The cursor over button (offset - 4096) for offsets 4096..4102, else hidden.
    virtual void SetButtonFocus(int32_t offset);
    // The room of offset 4096..4102 shown and faded in; -1 for another offset.
    virtual void ChangeRoom(int32_t offset);

    CQuorNarButton* pcGetButton(int32_t index) const { return m_apcButton[index]; }
    CGroupButton* pcGetGroup() const { return m_pcGroup; }
    CImageSprite* pcGetRoom(int32_t index) const { return m_apcRoom[index]; }
    CImageSprite* pcGetCursor() const { return m_pcCursor; }
    int32_t nGetCurrentRoom() const { return m_nCurrentRoom; }
    // The room each button's offset shows: 0, 1, 2, 3, 5, 6, 4.
    static int32_t nRoomOfOffset(int32_t offset);

protected:
    // Every part's alpha.
    void SetAlphaAll(int32_t alpha);
    // Draws the plate part behind the buttons whose bit is set in mask, shifted by dx.
    void DrawPlates(uint32_t mask, int32_t dx);
    void ShowRooms(int32_t visible);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorNarButton* m_apcButton[kButtonCount] = {};
    CGroupButton* m_pcGroup = nullptr;
    CImageSprite* m_apcBar[2] = {};
    CImageSprite* m_apcCloud[kCloudCount] = {};
    CImageSprite* m_apcGate[kGateCount] = {};
    CImageSprite* m_apcRoom[kRoomCount] = {};
    CImageSprite* m_pcCursor = nullptr;
    CStartupAnimeManager m_MainFade{0, 255, kMainFadeMs};
    CStartupAnimePointManager m_aRoomAnime[kRoomCount];
    int32_t m_nCurrentRoom = -1;
    CEffectAnime* m_pcFocusEffect = nullptr;
    CEffectAnime* m_pcSpareEffect = nullptr;
    CEffectAnime* m_apcCloudEffect[3] = {};
    int32_t m_nCursorStep = 0;
};

// The plain start menu: a room button closes it with its entry.
class CDavrOpeningStartDialog : public CStartupBaseDialog {
public:
    CDavrOpeningStartDialog() = default;
    ~CDavrOpeningStartDialog() override;

    // The frame's modal loop without a parent.
    virtual int32_t DoModal() { return CStartupBaseDialog::DoModal(nullptr); }
    int32_t DoModal(CWindow* parent) override { return CStartupBaseDialog::DoModal(parent); }
    virtual void CreateMainView();
    virtual void DeleteMainView();
    void UpdateAll() override {}
    void Open() override;
    void Close() override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    E_GAMECREATE_MAINVIEW eGetEntry() const { return m_eEntry; }
    CStartupMainView* pcGetMainView() const { return m_pcMainView; }

protected:
    // The view's id offset of a button-push record, or -1 for another record.
    int32_t nPushOffset(const SEventRecord& record) const;
    // The content view of the kind given, made over the whole screen (null without memory).
    template <class TView>
    TView* pMakeView()
    {
        TView* view = pNewWidgetObject<TView>(pGetAllocator());
        if (view != nullptr) {
            const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
            view->Create(uiGetChildIdBase() + 1, uiGetPriority() + 1, CREGION(0, 0, screen.x, screen.y),
                         pcGetBaseView(), pGetAllocator());
        }
        return view;
    }

    E_GAMECREATE_MAINVIEW m_eEntry = GAMECREATE_MAINVIEW_NONE;
    CStartupMainView* m_pcMainView = nullptr;
};

class CStartupVSOnlineView : public CStartupMainView {
public:
    // The room every button shows.
    static constexpr int32_t kVersusRoom = 3;

    void CreateNarButton() override;
    void CreateSprite() override;
    void CreateRoomSprite() override;
    void SetButtonFocus(int32_t offset) override;
    void ChangeRoom(int32_t offset) override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    int32_t nGetCentring() const { return m_nCentring; }

private:
    int32_t m_nCentring = 0;
};

class CStartupVSOnlineDialog : public CDavrOpeningStartDialog {
public:
    // The game configuration's mode the versus menu opens.
    static constexpr int32_t kConfigMode = 3;

    CStartupVSOnlineDialog() = default;
    ~CStartupVSOnlineDialog() override;

    // The frame's Initialize; the status becomes status, except that 6 becomes 5.
    virtual void Initialize(SQuorDialogParam& param, ESTARTUP_STATUS status);
    using CStartupBaseDialog::Initialize;
    void CreateMainView() override;
    void DeleteMainView() override;
    void Open() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    void EnterCancelButton() override {}
    // With status 4 or 5 the game configuration opens first (SetConfig); then the frame's update.
    void Update(float seconds) override;
    bool bAddToManager() override;
    E_GAMECREATE_KIND GetGameCreateKind() const { return ExchangeGameCreateKind(m_eEntry); }
    ESTARTUP_STATUS eGetStatus() const { return m_eStatus; }
    CStartupVSOnlineView* pcGetVersusView() const { return m_pcVersusView; }

private:
    void SetConfig();

    CStartupVSOnlineView* m_pcVersusView = nullptr;
    ESTARTUP_STATUS m_eStatus = STARTUP_STATUS_NONE;
};
