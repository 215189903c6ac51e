// Edit mode's force editor: the base fame, secret-plan points, standing with the player's force and
// technology levels of one force on a working copy of the whole force table (both record parts),
// written back in one step on decide and dropped on cancel (after a question when something changed).
#pragma once
#include <cstdint>

#include "edit/mode/edit_frame.h"
#include "edit/mode/edit_record_sprites.h"
#include "edit/mode/edit_slider_page.h"
#include "edit/mode/edit_working_copy.h"
#include "gamedata/data_index.h"
#include "gamedata/realm/force.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/select_dialog.h"

class CDIMinimapView;
class CFontSprite;
class CImageSprite;
class CMarkerView;
class CParamView2;
class CQuorStrButton;

// The "勢力" page: base fame, secret-plan points and, when there is a player's force other than this
// one, the standing with it.
class CForceEditForceDlg : public CEditSliderPageDlg {
public:
    enum E_SLIDER : int32_t { SLIDER_ALL = -1, SLIDER_FAITH = 0, SLIDER_HISAKU = 1, SLIDER_FRIENDSHIP = 2 };
    CForceEditForceDlg();
    ~CForceEditForceDlg() override;
    void SetForce(CForce* force);
    bool hasFriendship() const { return m_bFriendship; }
    // The fame the force would have with the base fame of the slider, 0..9,999.
    int32_t nGetFamePreview() const;
    void UpdateParam() override;
    void Open() override;
    bool bRemoveFromManager() override;

private:
    CForce* m_pcForce = nullptr;
    bool m_bFriendship = false;
    int32_t m_nFame = 0;
    int32_t m_nFaith = 0;
    CParamView2* m_pcFame = nullptr;
    CFontSprite* m_pcNote = nullptr;
    CImageSprite* m_pcSeparator = nullptr;
    char m_szFame[16] = {};
};

// A technology page: one choice row per technology of its group, offering the levels 0 up to the
// force's maximum and starting at its base level.
class CForceEditTechnologyDlg : public CSelectDialog {
public:
    static constexpr int32_t kRowMax = 9;
    CForceEditTechnologyDlg(const char* caption, int32_t width, int32_t height);
    // The page's parameters (priority 0x50000, id base 1,024, its window) with decide and cancel.
    void InitializePage(ovra::IMemoryAllocator* allocator);
    int32_t nGetRowCount() const { return m_nRows; }
    ETechnology eGetRowTechnology(int32_t r) const { return r >= 0 && r < m_nRows ? m_aeTech[r] : static_cast<ETechnology>(-1); }
    // The levels row r offers (the force's maximum + 1).
    int32_t nGetChoiceCount(int32_t r) const { return r >= 0 && r < m_nRows ? m_aRow[r].nCount : 0; }
    // The chosen level of technology t on this page, else 0.
    int32_t nGetLevel(ETechnology t) const;
    // For tests: the current choice of row r.
    void SetChoice(int32_t r, int32_t level);

    void Open() override;
    void Close() override;
    // The rows' current choices into the page's levels, then the select dialog's decide.
    void EnterDecideButton() override;

protected:
    // The rows: technologies techs[0..count-1] of force.
    void SetRows(CForce* force, const ETechnology* techs, int32_t count);

private:
    const char* m_pszCaption;
    int32_t m_nWidth;
    int32_t m_nHeight;
    int32_t m_nRows = 0;
    ETechnology m_aeTech[kRowMax] = {};
    int32_t m_anChoice[kRowMax] = {};
    int32_t m_anLevel[kRowMax] = {};
    SFontSelectData m_aRow[kRowMax] = {};
    CREGION m_aChoiceRegion[kRowMax][6] = {};
    const char* m_apszTitle[kRowMax] = {};
};

// "軍略": technologies 0 to 8.
class CForceEditTacticalDlg : public CForceEditTechnologyDlg {
public:
    CForceEditTacticalDlg();
    void SetForce(CForce* force);
};

// "政略": technologies 9 to 16.
class CForceEditPoliticalDlg : public CForceEditTechnologyDlg {
public:
    CForceEditPoliticalDlg();
    void SetForce(CForce* force);
};

// "固有": the force's own technology (the first of 17 to 21 with a maximum above 0).
class CForceEditOriginalDlg : public CForceEditTechnologyDlg {
public:
    CForceEditOriginalDlg();
    void SetForce(CForce* force);
    ETechnology eGetOriginal() const { return m_eOriginal; }
    // The chosen level for the own technology, 0 for every other of 17 to 21.
    int32_t nGetLevel(ETechnology t) const;

private:
    ETechnology m_eOriginal = static_cast<ETechnology>(-1);
};

class CForceEdit : public CEditFrameDlg {
public:
    static constexpr int32_t kRowNum = 9;
    static constexpr int32_t kMarkerNum = 18;
    static constexpr int32_t kPageNum = 4;
    static constexpr int32_t kCaption = 140;
    static constexpr uint32_t kPageButtonId = 5120;

    CForceEdit();
    ~CForceEdit() override;

    void Initialize(SQuorDialogParam& param) override;
    void SetForce(EForce force);
    void SetForceData(EForce force);
    bool IsChangedData(EForce force) const;
    // The working copy of the force table (both record parts) taken from allocator (null: the default
    // one); false without it.
    bool BackupForceData(ovra::IMemoryAllocator* allocator);
    void RestoreForceData();
    bool IsForceOriginalTechnology() const;

    void EditForce();
    void EditTactical();
    void EditPolitical();
    void EditOriginal();
    // What a decided page writes into the working copy.
    void WriteForcePage(uint32_t faith, uint32_t hisaku, uint32_t friendship);
    void WriteTechnologyPage(const CForceEditTechnologyDlg& page, ETechnology first, ETechnology last);
    void WriteOriginalPage(const CForceEditOriginalDlg& page);

    void EnterDecideButton() override;
    void UpdateAll() override { UpdateForce(); }
    void UpdateForce();
    void UpdateParam();
    void UpdateTechnology();
    void UpdateVisible();

    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;

    CForce* pcGetWorking() { return m_pcReal != nullptr ? pcBound(&m_Copy.rGetWorking()) : nullptr; }
    bool isChanged() const { return m_Copy.isLeftChanged(); }
    const char* pszGetHeader() const { return m_szHeader; }
    const char* pszGetMarker(int32_t n) const { return n >= 0 && n < kMarkerNum ? m_aszMarker[n] : ""; }

private:
    bool isAnyChange() const override { return m_Copy.isLeftChanged() || IsChangedData(m_eForce); }
    bool bOnPageButton(int32_t n) override;
    void CreateViews() override;
    void DeleteViews() override;
    CForce& rWorking() { return m_Copy.rGetWorking(); }
    const CForce& rWorking() const { return m_Copy.rGetWorking(); }

    EForce m_eForce = static_cast<EForce>(-1);
    CForce* m_pcReal = nullptr;
    // The working copy: the force table, the working handle bound to the edited force in it, its
    // snapshot.
    TEditWorkingCopy<CForceElement, CForce> m_Copy;
    char m_szHeader[64] = {};
    char m_szCounter[16] = {};
    char m_aszMarker[kMarkerNum][40] = {};

    CParamView2* m_pcHeader = nullptr;
    CParamView2* m_apcRow[kRowNum] = {};
    CMarkerView* m_apcMarker[kMarkerNum] = {};
    CQuorStrButton* m_apcPage[kPageNum] = {};
    CDIMinimapView* m_pcMinimap = nullptr;
    SEditRecordSprites m_Sprites;
    LayoutHelper::SLayout m_aFocus[kPageNum] = {};
};
