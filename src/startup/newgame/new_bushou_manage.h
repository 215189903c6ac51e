// The new-officer management screen of a new game: the summary of the registered officers and new
// forces of the coming game with five commands (enter, new forces, place, withdraw, start over), and
// its driver, which runs the command chosen and shows the screen again until the player goes on or
// leaves.
#pragma once

#include <cstdint>

#include "startup/startup_anime.h"
#include "startup/startup_base_dialog.h"

class CFontSprite;
class CImageSprite;
class CParamView2;
class CQuorStrNarButton;
class CStartupMap;
class CView;
class CWindow;
namespace ovra {
class IMemoryAllocator;
}

class CNewBushouManageDlg : public CStartupBaseDialog {
public:
    static constexpr int32_t kButtonNum = 5;
    static constexpr int32_t kRowNum = 6;
    static constexpr int32_t kFaceNum = 4;
    // The choice while no command was pushed.
    static constexpr int32_t kNoChoice = 5;
    static constexpr uint32_t kButtonIdOffset = 4096;
    static constexpr int32_t kHelpTopic = 235;
    static constexpr uint32_t kFadeMs = 500;

    CNewBushouManageDlg();
    ~CNewBushouManageDlg() override;

    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void UpdateAll() override {}

    // The counts, the buttons' states and the new forces' faces from the game data.
    void UpdateUI();
    // The buttons' fade-in over min(duration, 250) ms.
    void SetAnime(uint32_t duration);
    void SetAnimeAlpha(int32_t alpha);
    void UpdateAnime();
    bool IsAnime() const;

    int32_t nGetChoice() const { return m_nChoice; }
    CQuorStrNarButton* pcGetButton(int32_t k) const { return m_apcButton[k]; }
    // The six summary rows' values as shown ("%3d/%3d" or a number), and the date line.
    const char* pszGetRowValue(int32_t k) const { return m_aszRow[k]; }
    const char* pszGetDateLine() const { return m_szDate; }
    // The sovereign face shown in slot k (-1: hidden).
    int32_t nGetShownFace(int32_t k) const { return m_anFace[k]; }
    // The layout table in use (0: 1,200 high or more, 1: 1,000 to 1,199, 2: below).
    static int32_t nLayoutOf(int32_t height);
    // The place of command button k in a screen of that height (the standard region's origin at 0).
    static CREGION rgButtonRegion(int32_t k, int32_t height);

    CParamView2* pcGetRow(int32_t k) const { return m_apcRow[k]; }
    CImageSprite* pcGetFace(int32_t k) const { return m_apcFace[k]; }
    CStartupMap* pcGetMap() const { return m_pcMap; }

private:
    void CreateStrButton();
    void DeleteStrButton();
    void MakeDateLine();
    void ShowNotice();
    // The summary rows, the panels and plates, the faces, the date and the country map, and their
    // removal.
    void CreateParam();
    void DeleteParam();
    void CreateSprite();
    void DeleteSprite();
    void CreateFace();
    void DeleteFace();
    void CreateFontSprite();
    void DeleteFontSprite();
    void CreateMap();
    void DeleteMap();
    // Every view above, in the order the frame's removal asks: map, date, faces, buttons, panels and
    // plates, rows.
    void DeleteViews();
    // The rows' values and the faces as UpdateUI found them.
    void DrawSummary();

    CParamView2* m_apcRow[kRowNum] = {};
    CImageSprite* m_apcPanel[2] = {};
    CImageSprite* m_apcPlate[kButtonNum] = {};
    CImageSprite* m_apcFace[kFaceNum] = {};
    CFontSprite* m_pcDate = nullptr;
    CStartupMap* m_pcMap = nullptr;

    CQuorStrNarButton* m_apcButton[kButtonNum] = {};
    char m_aszRow[kRowNum][16] = {};
    char m_szDate[64] = {};
    int32_t m_anFace[kFaceNum] = {-1, -1, -1, -1};
    int32_t m_nChoice = kNoChoice;
    CStartupAnimeManager m_Fade{0, 255, 250};
};

namespace STARTUP_UTIL {

// The registered officers of the new game: 1 to go on, 0 when the player left (everything reset).
// A null allocator means the default one; the second argument is not read.
int32_t ManageNewBushou(ovra::IMemoryAllocator* allocator, int32_t backwards, CWindow* parent);

}  // namespace STARTUP_UTIL
