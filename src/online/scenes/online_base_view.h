// The base of every scene of the online mode: a view under the scene manager's client view with an
// optional full-width background band, the key guide saved while the scene is open, the manager's
// frame shown while the scene waits for input, the frame's buttons forwarded to the scene, and the
// Select button opening the scene's help page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "online/scenes/online_main_manager.h"
#include "text/help_data.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/view.h"

class CQuorSprite;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// The sounds and tracks the online scenes play.
namespace online_sound {
constexpr int32_t kSeDecide = 1;
constexpr int32_t kSeToggle = 2;
constexpr int32_t kSeCancel = 3;
constexpr int32_t kBgmMenu = 1;
constexpr int32_t kBgmMatchMenu = 22;
constexpr int32_t kBgmResult = 23;
// Plays sound effect id.
void PlaySe(int32_t id);
// Changes the music to track id (looped, 2 seconds' fade).
void ChangeBgm(int32_t id);
}  // namespace online_sound

class COnlineBaseView : public CView {
public:
    // The background band's widest extent, and the UI parts and group it is built from.
    static constexpr int32_t kBandWidth = 1184;
    static constexpr int32_t kBandGroup = 44;
    static constexpr int32_t kBandPartLeft = 537;
    static constexpr int32_t kBandPartRight = 545;
    // Where scenes place their children: a view 80 pixels left of the scene, 1184 wide.
    static constexpr int32_t kSceneViewX = -80;
    static constexpr int32_t kSceneViewWidth = 1184;
    // The key guide kept while the scene is open.
    static constexpr uint32_t kKeyGuideBytes = 128;
    // The drawing priority of the card lists a scene opens over itself: above every piece of the
    // scene, below the one-line narration bar, where the list letters its keys.
    static constexpr uint32_t kCardListPriority = 0x60000;

    COnlineBaseView();
    ~COnlineBaseView() override;
    COnlineBaseView(const COnlineBaseView&) = delete;
    COnlineBaseView& operator=(const COnlineBaseView&) = delete;

    // The manager and allocator kept, the entry copied, the manager's help page set to the scene's.
    void Initialize(COnlineMainManager* manager, const _SOnlineHistory* entry, ovra::IMemoryAllocator* allocator);

    // ---- the scene's slots ----
    using CView::Create;
    // The view centred in the manager's client view (moved down by yOffset), one priority above the
    // manager; the background band built when bInitSurface is set and shown by the base sprite.
    virtual void Create(const CNPOINT& size, int32_t bInitSurface, int32_t yOffset);
    // Into the client view, the key guide saved, registered, updated and drawn.
    virtual void Open();
    // Out of the sprite manager and the client view; the key guide put back.
    virtual void Close();
    // Open; the input loop with the frame shown (not when an error is pending or the scene skips);
    // Close.
    virtual void DoModal();
    virtual void EnterDecideButton();
    virtual void EnterCancelButton();
    virtual void EnterThirdButton();
    virtual void UpdateAll() {}
    virtual int32_t isSkip() const { return 0; }
    virtual void SetHelpID(EHelpId id) { m_eHelpId = id; }
    // Redraws the band height high at top (nothing without a band).
    virtual void ResizeBase(int32_t height, int32_t top);

    void Destroy() override;
    // The children, then the run script's answer while the scene's input loop waits.
    void Update(float seconds) override;
    // Select released: the help page (not while the connecting indicator is open).
    int32_t on_se_up(EVENT_DATA* event) override;

    // ---- what scenes call ----
    // The band built as the base surface, bandHeight high (the view's height when 0).
    void InitSurface(int32_t bandHeight = 0);
    // The base sprite over the base surface, centred across the view, its top at top (nothing
    // without a surface).
    void ShowBaseSurface(int32_t top);
    void DeleteSurface();
    void SetEnableDialog(int32_t enable);
    void SetError(EONLINE_ERROR_MES_CODE code);
    // The manager's frame for a scene without bottom buttons: the caption, the scene's help page, the
    // help button off (and hidden when hideHelp is set), no buttons, the second and the help button
    // not pushable.
    void ShowFrameWithoutButtons(COnlineMainManager::E_CAPTION caption, int32_t hideHelp);

    COnlineMainManager* pGetManager() const { return m_pManager; }
    const _SOnlineHistory& rGetHistory() const { return m_History; }
    CQuorSurface* pGetBaseSurface() const { return m_pBaseSurface; }
    EHelpId eGetHelpID() const { return m_eHelpId; }
    // The band's width on this display.
    static int32_t nBandWidth();

protected:
    // A present sprite of the scene's own into or out of the sprite manager (nothing for null).
    static void AddSprite(CQuorSprite* sprite);
    static void RemoveSprite(CQuorSprite* sprite);
    // The scene's pictures and then its texts into the sprite manager; out again the other way round.
    template <size_t NS, size_t NT, class TPicture, class TText>
    static void AddSprites(TPicture* const (&pictures)[NS], TText* const (&texts)[NT])
    {
        for (TPicture* picture : pictures) {
            AddSprite(picture);
        }
        for (TText* text : texts) {
            AddSprite(text);
        }
    }
    template <size_t NS, size_t NT, class TPicture, class TText>
    static void RemoveSprites(TPicture* const (&pictures)[NS], TText* const (&texts)[NT])
    {
        for (TText* text : texts) {
            RemoveSprite(text);
        }
        for (TPicture* picture : pictures) {
            RemoveSprite(picture);
        }
    }
    // Whether the scene's own input loop is the wait running now (not a message or box over it).
    bool isWaitingInput() const;
    // Called while a run script is in force and the scene's input loop waits, from the view's update
    // and from a frame callback (whichever runs: a frame without views still runs the callbacks): a
    // scene that takes the script's lines presses the button a line names, once.
    virtual void AnswerRunScript() {}
    // Whether the scene would answer the script now (a scene that first plays something through
    // says no until it has): a dump line waits for it, so that the frame written is the one a player
    // reads before pressing. Never once the scene has answered.
    virtual bool bRunScriptReady() const { return true; }
    // The scene's own input loop (dwInpEvent(1)), with the run script answered while it waits; its
    // result.
    int32_t nRunInputLoop();

    COnlineMainManager* m_pManager = nullptr;
    // Set once the scene pressed what a run script's line names (a scene that waits again for the
    // next line clears it).
    int32_t m_nAnswered = 0;
    _SOnlineHistory m_History{};
    CQuorSurface* m_pBaseSurface = nullptr;
    EHelpId m_eHelpId = static_cast<EHelpId>(-1);
    // The allocator Initialize gave (the view's own once created).
    ovra::IMemoryAllocator* m_pSceneAllocator = nullptr;

private:
    // The run script's turn while the scene's input loop waits: a dump line has the next frame
    // written under its name, a gpu line switches the backend, and either holds the answer for some
    // updates, so that the frame shows the scene as it waits; any other line is the scene's own to
    // answer.
    void AnswerRunScriptLine();
    // The backend a gpu line names ("gl" or "null"), outside the desktop window.
    static void SwitchBackendByRunScript(const std::string& name);
    // Draws the band's parts height high into the band at top.
    void DrawBand(int32_t height, int32_t top);

    // The frame callback that lets the scene answer the run script while its input loop runs.
    class CAnswerCallback : public CCallbackBase {
    public:
        explicit CAnswerCallback(COnlineBaseView& scene) : m_rScene(scene) {}
        void Update() override;

    private:
        COnlineBaseView& m_rScene;
    };
    CAnswerCallback m_AnswerCallback{*this};

    char m_szKeyGuide[kKeyGuideBytes] = {};
    // The wait depth of the scene's input loop while it runs (0: not running).
    int32_t m_nInputDepth = 0;
    // Updates left before the scene answers, after a dump or gpu line.
    int32_t m_nDumpHold = 0;
    // Set once a dump line wrote this input loop's frame.
    int32_t m_nDumped = 0;
};
