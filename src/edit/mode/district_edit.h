// Edit mode's district editor: the gold and food of one district on a working copy of the whole
// district table, written back in one step on decide and dropped on cancel (after a question when
// something changed).
#pragma once
#include <cstdint>

#include "edit/mode/edit_frame.h"
#include "edit/mode/edit_record_sprites.h"
#include "edit/mode/edit_slider_page.h"
#include "edit/mode/edit_working_copy.h"
#include "gamedata/data_index.h"
#include "gamedata/realm/district.h"

class CDIMinimapView;
class CParamView2;
class CQuorStrButton;

// The district page: gold and food, each 0 to 10,000,000 in steps of 1,000.
class CDistrictEditDistrictDlg : public CEditSliderPageDlg {
public:
    enum E_SLIDER : int32_t { SLIDER_ALL = -1, SLIDER_GOLD = 0, SLIDER_FOOD = 1 };
    CDistrictEditDistrictDlg();
    // The page values from the district: its gold and food.
    void SetDistrict(CDistrict* district);
};

class CDistrictEdit : public CEditFrameDlg {
public:
    static constexpr int32_t kRowNum = 9;
    static constexpr int32_t kCaption = 141;
    static constexpr uint32_t kPageButtonId = 5120;

    CDistrictEdit();
    ~CDistrictEdit() override;

    // The working copy, then the standard dialog's parameters.
    void Initialize(SQuorDialogParam& param) override;
    void SetDistrict(EDistrict district);
    void SetDistrictData(EDistrict district);
    bool IsChangedData(EDistrict district) const;
    // The working copy of the district table taken from allocator (null: the default one); false
    // without it.
    bool BackupDistrictData(ovra::IMemoryAllocator* allocator);
    void RestoreDistrictData();
    void ResetDistrictManagingCities();
    // Runs the district page and writes what it decided.
    void EditDistrict();
    // What a decided page writes into the working copy: gold and food, each clamped to 0..10,000,000.
    void WriteDistrictPage(uint32_t gold, uint32_t food);

    void EnterDecideButton() override;
    void UpdateAll() override { UpdateDistrict(); }
    void UpdateDistrict();

    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;

    // For tests and the screen.
    CDistrict* pcGetWorking() { return m_pcReal != nullptr ? pcBound(&m_Copy.rGetWorking()) : nullptr; }
    bool isChanged() const { return m_Copy.isLeftChanged(); }
    const char* pszGetHeader() const { return m_szHeader; }
    const char* pszGetRank() const { return m_szRank; }

private:
    bool isAnyChange() const override { return m_Copy.isLeftChanged() || IsChangedData(m_eDistrict); }
    bool bOnPageButton(int32_t n) override;
    void CreateViews() override;
    void DeleteViews() override;
    CDistrict& rWorking() { return m_Copy.rGetWorking(); }

    EDistrict m_eDistrict = static_cast<EDistrict>(-1);
    CDistrict* m_pcReal = nullptr;
    // The working copy: the district table, the working handle bound to the edited district in it, its
    // snapshot.
    TEditWorkingCopy<CDistrictElement, CDistrict> m_Copy;
    char m_szHeader[64] = {};
    char m_szRank[32] = {};

    CParamView2* m_apcRow[kRowNum] = {};
    CQuorStrButton* m_pcPage = nullptr;
    CDIMinimapView* m_pcMinimap = nullptr;
    SEditRecordSprites m_Sprites;
    LayoutHelper::SLayout m_aFocus[1] = {};
};
