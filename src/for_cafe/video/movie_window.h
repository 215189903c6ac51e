// The windows that play a movie modally over the running scene: the movie window frame (its memory
// and priority, the modal run of Open, Execute and Close over a screen of its own) and the secret-plan
// and castle-gate window, which darkens the scene, opens a frame over it with a banner (the acting
// force's plan set off, or the castle gate broken) and plays the plan's or the gate's movie under it.
#pragma once
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window.h"
#include "ui/widgets/sprite_kinds.h"

class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}
enum EHisaku : int32_t;

struct SMovieWindowParam {
    ovra::IMemoryAllocator* pAllocator = nullptr;
    uint32_t uiPriority = 0x10000000;
};

class CMovieWindow : public CWindow {
public:
    static constexpr uint32_t kDefaultPriority = 0x10000000;

    CMovieWindow() = default;
    ~CMovieWindow() override = default;

    bool bAddToManager() override { return CView::bAddToManager(); }
    bool bRemoveFromManager() override { return CView::bRemoveFromManager(); }
    // Keeps the allocator and priority the window is made with.
    virtual void Initialize(const SMovieWindowParam& param);
    // The scene's picture kept and a screen of the window's own made, then Open, Execute and Close in
    // turn, and the screen given back; 1.
    virtual int32_t DoModal();
    virtual void Execute() {}
    virtual void UpdateAll() {}

    ovra::IMemoryAllocator* pGetMovieAllocator() const { return m_pMovieAllocator; }
    uint32_t uiGetMoviePriority() const { return m_uiMoviePriority; }

protected:
    ovra::IMemoryAllocator* m_pMovieAllocator = nullptr;
    uint32_t m_uiMoviePriority = kDefaultPriority;
    // The modal view before the window took it (kept by the subclass).
    CView* m_pcPrevModal = nullptr;
};

class CMovieHisakuGateWindow : public CMovieWindow {
public:
    static constexpr uint32_t kWindowId = 13716;
    static constexpr int32_t kDarkLevel = 178;
    static constexpr uint32_t kOpenMs = 500;
    static constexpr uint32_t kGateMovie = 49;
    static constexpr uint32_t kGateMovieOther = 50;
    // A secret-plan movie still before this position this long after its start is given up.
    static constexpr uint32_t kStallMs = 3000;
    static constexpr uint32_t kStallPositionMs = 500;
    static constexpr CREGION kFullScreen{0, 0, 1280, 720};
    static constexpr CREGION kBannerFrame{217, 580, 847, 140};
    static constexpr CREGION kBannerText{316, 636, 648, 48};

    // plan: the secret plan, or -1 for the gate; forceName: the acting force's name (may be null);
    // gateVariant: non-zero plays the first gate movie; cancellable: A ends the movie; shortVariant:
    // the plan's movie in its short form.
    CMovieHisakuGateWindow(EHisaku plan, const char* forceName, int32_t gateVariant, int32_t cancellable,
                           int32_t shortVariant);
    ~CMovieHisakuGateWindow() override;

    void Open() override;
    void Execute() override;
    void Close() override;
    // Plays the plan's movie through a movie player, or the gate's through the movie manager.
    void ExecuteSub_MovieOn();

    // The movie of plan p (kind2: the plan's record is of kind 2; shortForm: its short form).
    static uint32_t uiPlanMovie(int32_t plan, bool kind2, bool shortForm);
    // The banner frame widened or narrowed around its centre for a force name of nameBytes bytes.
    static CREGION rgBannerFrame(uint32_t nameBytes);
    // The banner's text (Shift-JIS) for the force name, or the gate's words without one.
    static void FormatBanner(const char* forceName, char* out, uint32_t size);

    const CFontSprite& rcGetBannerText() const { return m_BannerText; }
    const CQuorSprite& rcGetBanner() const { return m_Banner; }

private:
    void ReleaseSurfaces();

    int32_t m_nHisaku;
    const char* m_pszForceName;
    int32_t m_nGateVariant;
    CFontSprite m_BannerText;
    CQuorSprite m_Banner;
    int32_t m_nCancellable;
    int32_t m_nShort;
    CQuorSurface* m_pBaseSurface = nullptr;
    CQuorSurface* m_pBannerSurface = nullptr;
};
