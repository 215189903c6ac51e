// The extras the option menu reaches: the achievement menu (the officer directory and the secret-plan
// achievements) and the collaboration menu (the four collaboration pages), each a row of big buttons
// that fade in when the menu opens and out when one is chosen, and the entry points that own the two
// menus and open the lists their entries stand for.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "startup/startup_anime.h"
#include "startup/startup_base_dialog.h"

class CImageSprite;
class CQuorButton;
class CQuorStrNarButton;
class CSelData;
class CWindow;

namespace ovra {
class IMemoryAllocator;
}

// The two extras menus' shared form: buttons with an emblem behind each, the fade, the selection.
class CExtrasMenuDlg : public CStartupBaseDialog {
public:
    static constexpr int32_t kMaxButtons = 4;
    static constexpr uint32_t kButtonIdOffset = 4096;
    static constexpr int32_t kButtonWidth = 164;
    static constexpr int32_t kEmblemPart = 1262;
    static constexpr uint32_t kKeyGuideMessage = 7116;

    ~CExtrasMenuDlg() override;

    virtual void CreateSprite();
    virtual void DeleteSprite();
    virtual void CreateStrButton() = 0;
    virtual void DeleteStrButton();
    // The fade's value to the buttons and emblems; then the decide once a choice's fade has ended.
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void UpdateAll() override {}

    // The chosen entry once DoModal answered 1.
    int32_t nGetSelect() const { return m_nSelect; }
    int32_t nGetButtonCount() const { return m_nButtons; }
    CQuorButton* pcGetButton(int32_t i) const { return i >= 0 && i < kMaxButtons ? m_apcButton[i] : nullptr; }
    CImageSprite* pcGetEmblem(int32_t i) const { return i >= 0 && i < kMaxButtons ? m_apcEmblem[i] : nullptr; }
    bool IsAnime() const { return m_Fade.IsAnime(); }
    // The button region of the screen's standard size, at the standard region's corner.
    static CREGION rgButtonBase();
    static CREGION rgEmblemBase();

protected:
    CExtrasMenuDlg(int32_t buttons, int32_t none, int32_t caption);
    // The x of button i's region.
    virtual int32_t nButtonX(int32_t i) const = 0;
    virtual int32_t nEmblemX(int32_t i) const = 0;
    // The width of the buttons' regions: the standard region's, unless a row sets them closer.
    virtual int32_t nButtonWidth() const { return rgButtonBase().width; }
    // The entry button i stands for.
    virtual int32_t nEntryOf(int32_t i) const { return i; }
    virtual void BeforeOpen() {}
    void SetAlphaAll(int32_t alpha);
    // Button i of the string-button look with its label in labelRegion, added under the base view
    // and kept as m_apcButton[i]; null when it cannot be had. The caller holds the parts' groups.
    CQuorStrNarButton* pMakeStrButton(int32_t i, const char* label, const CREGION& labelRegion);

    CQuorButton* m_apcButton[kMaxButtons] = {};
    CImageSprite* m_apcEmblem[kMaxButtons] = {};
    int32_t m_nButtons;
    int32_t m_nSelect;
    int32_t m_nNone;
    int32_t m_nCaption;
    CStartupAnimeManager m_Fade;
    int32_t m_nFadingOut = 0;
};

// The achievements: the officer directory (0) and the secret-plan achievements (1).
class CAchievementMenuDlg : public CExtrasMenuDlg {
public:
    static constexpr int32_t kHelpTopic = 186;
    CAchievementMenuDlg();
    void CreateStrButton() override;
    // 180 on a screen below 1000 high, else 190.
    static int32_t nPitch();

protected:
    int32_t nButtonX(int32_t i) const override;
    int32_t nEmblemX(int32_t i) const override;
};

// The collaboration pages, one button each.
class CCollaboMenuDlg : public CExtrasMenuDlg {
public:
    CCollaboMenuDlg();
    ~CCollaboMenuDlg() override;
    void CreateStrButton() override;
    void DeleteStrButton() override;
    bool bRemoveFromManager() override;
    // The pages the menu offers.
    static int32_t nGetEnableCollaboNum() { return 4; }
    // 170 on a screen below 1000 high, else 140.
    static int32_t nPitch();
    int32_t nGetButtonX(int32_t i) const { return i >= 0 && i < kMaxButtons ? m_anX[i] : 0; }

protected:
    int32_t nButtonX(int32_t i) const override { return nGetButtonX(i); }
    int32_t nEmblemX(int32_t i) const override { return nGetButtonX(i) + 19; }
    int32_t nEntryOf(int32_t i) const override { return m_anEntry[i]; }
    void BeforeOpen() override;

private:
    int32_t m_anEntry[kMaxButtons] = {};
    int32_t m_anX[kMaxButtons] = {};
    int32_t m_nGroupsHeld = 0;
};

namespace STARTUP_UTIL {

// The captions of the extras.
inline constexpr int32_t kCaptionAchievements = 116;
inline constexpr int32_t kCaptionCollabo = 168;
inline constexpr int32_t kCaptionDirectory = 117;
inline constexpr int32_t kCaptionHisakuAchievement = 118;
inline constexpr uint32_t kDirectoryRowMax = 1500;

// The officers the directory lists, in its order: 0-799, 800-899, 1300-1349, then the ancient officers
// 1150-1299 that may be shown; valid records only, 750-785 never; sorted by reading, then by number.
// The count written (at most max).
uint32_t uiCollectDirectoryPersons(EPerson* out, uint32_t max);
// The secret plans the achievements list: valid records of a type other than 3, in plan order.
uint32_t uiCollectAchievementHisaku(EHisaku* out, uint32_t max);
// The officer directory list: the officer edits applied for the time it is open.
void PersonDictionary(ovra::IMemoryAllocator* allocator, uint32_t priority, CWindow* parent);
// The secret-plan achievement list.
void HisakuAchievement(ovra::IMemoryAllocator* allocator, uint32_t priority, CWindow* parent);
// The owners of the two extras menus: each runs its menu and the chosen entry until the player leaves.
void AchievementMenu(ovra::IMemoryAllocator* allocator, CWindow* parent);
void CollaboMenu(ovra::IMemoryAllocator* allocator, CWindow* parent);

}  // namespace STARTUP_UTIL
