// The option and edit menus the main menu's options and edit rooms open: a row of big buttons over a
// bottom band and the start-up backdrop that fade in when the menu opens and out when an entry is
// chosen, the loop that runs the chosen entry's screen and shows the menu again until the player
// cancels, and the two menus' differences (entries, buttons, captions, layout).
#pragma once

#include <cstdint>

#include "startup/startup_anime.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/view.h"

class CImageSprite;
class CQuorButton;

namespace ovra {
class IMemoryAllocator;
}

// What sets one entry menu apart from the other.
struct SStartupEntryMenuKind {
    int32_t nButtons;
    // Text buttons with captions (the edit menu) or picture buttons (the options menu).
    int32_t nTextButtons;
    const int32_t* pnButtonParts;        // one part per button (picture buttons) or the one look (text)
    const char* const* ppszCaptions;     // text buttons only
    int32_t nHalfStep;                   // buttons and plates stand half a step right of their slots
    const int32_t* pnExtraGroups;        // part groups the view holds beside 82 and 86
    int32_t nExtraGroups;
    // The first two button slots and the first two plate slots of the 1280 x 720 layout.
    CREGION rgButton0;
    CREGION rgButton1;
    CREGION rgPlate0;
    CREGION rgPlate1;
};

// The menu's view: the buttons, the band with a plate under each button, the backdrop, and the fade.
class CStartupEntryMenuView : public CView {
public:
    static constexpr int32_t kMaxButtons = 4;
    static constexpr uint32_t kButtonIdOffset = 4099;
    static constexpr uint32_t kButtonPriority = 0x10110;
    static constexpr uint32_t kBandPriority = 288;
    static constexpr uint32_t kBackdropPriority = 48;
    static constexpr int32_t kPlatePart = 1262;

    explicit CStartupEntryMenuView(const SStartupEntryMenuKind& kind) : m_Kind(kind) {}
    ~CStartupEntryMenuView() override;

    // The view, its buttons (focus on the first, left and right wrap), band and backdrop; the fade-in
    // started.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    // The fade advanced (its value given to the parts), then the view's.
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& /*record*/) override {}
    bool bAddToManager() override;
    virtual void CreateButton();
    virtual void DeleteButton();

    // The fade in (the request capped at 250 ms), every button and the band at alpha 0 first.
    void SetAnime(uint32_t ms);
    // The fade out over 83 ms.
    void SetFadeOutAnime();
    bool IsAnime() const { return m_Fade.IsAnime(); }
    // The buttons and the band take alpha; the backdrop only while fading out.
    void SetAnimeAlpha(int32_t alpha);
    void UpdateAnime();

    int32_t nGetButtonCount() const { return m_Kind.nButtons; }
    CQuorButton* pcGetButton(int32_t i) const { return i >= 0 && i < kMaxButtons ? m_apcButton[i] : nullptr; }
    CImageSprite* pcGetBand() const { return m_pcBand; }
    CImageSprite* pcGetBackdrop() const { return m_pcBackdrop; }
    bool IsFadingOut() const { return m_nFadingOut != 0; }
    // Button i's region on the screen (the standard region's corner added).
    CREGION rgGetButtonRegion(int32_t i) const;

private:
    void CreateSprite();
    void DeleteSprite();
    void LoadGroups(int32_t load) const;

    const SStartupEntryMenuKind& m_Kind;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorButton* m_apcButton[kMaxButtons] = {};
    CImageSprite* m_pcBackdrop = nullptr;
    CImageSprite* m_pcBand = nullptr;
    CStartupAnimeManager m_Fade;
    int32_t m_nFadingOut = 0;
};

class CStartupOptionView : public CStartupEntryMenuView {
public:
    static const SStartupEntryMenuKind kKind;
    CStartupOptionView() : CStartupEntryMenuView(kKind) {}
};

class CStartupEditView : public CStartupEntryMenuView {
public:
    static const SStartupEntryMenuKind kKind;
    CStartupEditView() : CStartupEntryMenuView(kKind) {}
};

// The menu's dialog on the start-up frame: one full-screen view; a pushed button starts the fade-out
// and the dialog closes with result 1 once it has ended; cancel closes it with 0.
class CStartupEntryMenuDialog : public CStartupBaseDialog {
public:
    static constexpr uint32_t kKeyGuideMessage = 7116;
    static constexpr uint32_t kButtonIdOffset = 4100;

    CStartupEntryMenuDialog(int32_t help, int32_t caption) : m_nCaption(caption)
    {
        m_eHelpId = static_cast<EHelpId>(help);
    }
    ~CStartupEntryMenuDialog() override;

    void Initialize(SQuorDialogParam& param) override { CStartupBaseDialog::Initialize(param); }
    virtual int32_t DoModal() { return CStartupBaseDialog::DoModal(nullptr); }
    int32_t DoModal(CWindow* parent) override { return CStartupBaseDialog::DoModal(parent); }
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;

    int32_t nGetEntry() const { return m_nEntry; }
    CStartupEntryMenuView* pcGetView() const { return m_pcView; }

protected:
    virtual CStartupEntryMenuView* pcMakeView() = 0;

private:
    CStartupEntryMenuView* m_pcView = nullptr;
    int32_t m_nEntry = -1;
    int32_t m_nCaption;
};

class CStartupOptionDialog : public CStartupEntryMenuDialog {
public:
    static constexpr int32_t kHelpTopic = 43;
    static constexpr int32_t kCaption = 114;
    CStartupOptionDialog() : CStartupEntryMenuDialog(kHelpTopic, kCaption) {}

protected:
    CStartupEntryMenuView* pcMakeView() override;
};

class CStartupEditDialog : public CStartupEntryMenuDialog {
public:
    static constexpr int32_t kHelpTopic = 468;
    static constexpr int32_t kCaption = 157;
    CStartupEditDialog() : CStartupEntryMenuDialog(kHelpTopic, kCaption) {}

protected:
    CStartupEntryMenuView* pcMakeView() override;
};

// The menus' loops: first the entry firstEntry (-1: the menu first), then the menu again after each
// entry's screen, until the player cancels; -1. A null allocator is the default one, which the edit
// entries are given too.
int32_t OptionMenuDlg(int32_t firstEntry, ovra::IMemoryAllocator* allocator);
int32_t EditMenuDlg(int32_t firstEntry, ovra::IMemoryAllocator* allocator);
// The loops run until they answer -1; 10.
int32_t OptionMenu(ovra::IMemoryAllocator* allocator);
int32_t EditMenu(ovra::IMemoryAllocator* allocator);
