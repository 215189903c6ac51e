// Edit mode's city editor: the soldiers, defence, public order, siege weapons, armaments and city
// technologies of one city on a working copy of the whole city table, written back in one step on
// decide and dropped on cancel (after a question when something changed).
#pragma once
#include <cstdint>

#include "edit/mode/edit_record_sprites.h"
#include "edit/mode/edit_slider_page.h"
#include "gamedata/data_index.h"
#include "gamedata/realm/city.h"
#include "edit/mode/edit_frame.h"
#include "edit/mode/edit_working_copy.h"

class CDIMinimapView;
class CMarkerView;
class CParamView2;
class CQuorStrButton;
class CSelData;

// The "都市" page: soldiers, defence (1 to the city's defence maximum) and public order.
class CCityEditCityDlg : public CEditSliderPageDlg {
public:
    enum E_SLIDER : int32_t { SLIDER_ALL = -1, SLIDER_SOLDIER = 0, SLIDER_DEFENCE = 1, SLIDER_SECURITY = 2 };
    CCityEditCityDlg();
    void SetCity(CCity* city);
};

// The "兵器" page: battering rams and catapults.
class CCityEditArmsDlg : public CEditSliderPageDlg {
public:
    enum E_SLIDER : int32_t { SLIDER_ALL = -1, SLIDER_SHOUSHA = 0, SLIDER_TOUSEKI = 1 };
    CCityEditArmsDlg();
    void SetCity(CCity* city);
};

// The "兵装" page: heavy armour, large shields, kogai armour, chariots and repeating crossbows.
class CCityEditArmamentDlg : public CEditSliderPageDlg {
public:
    enum E_SLIDER : int32_t {
        SLIDER_ALL = -1, SLIDER_JUUSOU = 0, SLIDER_OOTATE, SLIDER_KOGAI, SLIDER_SENSHA, SLIDER_RENDO, SLIDER_NUM
    };
    CCityEditArmamentDlg();
    void SetCity(CCity* city);
};

class CCityEdit : public CEditFrameDlg {
public:
    static constexpr int32_t kHeaderNum = 2;
    static constexpr int32_t kRowNum = 16;
    static constexpr int32_t kStateMarkerNum = 3;
    static constexpr int32_t kTechMarkerNum = 9;
    static constexpr int32_t kPageNum = 4;
    static constexpr int32_t kCaption = 142;
    static constexpr int32_t kTechCaption = 149;
    static constexpr int32_t kTechSelectMax = 9;
    static constexpr uint32_t kPageButtonId = 5120;

    CCityEdit();
    ~CCityEdit() override;

    // The working copy, then the standard dialog's parameters.
    void Initialize(SQuorDialogParam& param) override;
    void SetCity(ECity city);
    void SetCityData(ECity city);
    bool IsChangedData(ECity city) const;
    void ResetAllStayers();
    // The working copy of the city table taken from allocator (null: the default one); false without it.
    bool BackupCityData(ovra::IMemoryAllocator* allocator);
    void RestoreCityData();
    // Every defence part above 0 of both sets to percent of its kind's maximum, at least 1.
    void SetDefence(int32_t percent);

    // The pages, each run over the hidden editor and written back when decided.
    void EditCity();
    void EditArms();
    void EditArmament();
    void EditTechnology();
    // What a decided page writes into the working copy (clamped as each field allows).
    void WriteCityPage(uint32_t soldiers, uint32_t defence, uint32_t security);
    void WriteArmsPage(uint32_t rams, uint32_t catapults);
    void WriteArmamentPage(const uint32_t (&values)[CCityEditArmamentDlg::SLIDER_NUM]);
    // The technology list's rows (every valid technology, held ones selected) into rows; the count.
    uint32_t uiMakeTechnologyRows(CSelData (&rows)[37]) const;
    // A decided list (result 0..count) writes the selected technologies from slot 0 and empties the
    // rest; a cancelled one changes nothing.
    void WriteTechnologies(const CSelData* rows, uint32_t count, int32_t result);

    void EnterDecideButton() override;
    void UpdateAll() override { UpdateCity(); }
    void UpdateCity();
    void UpdateVisible();

    void SetVisible(int32_t visible) override;
    bool bAddToManager() override;

    // For tests and the screen.
    CCity* pcGetWorking() { return m_pcReal != nullptr ? pcBound(&m_Copy.rGetWorking()) : nullptr; }
    bool isChanged() const { return m_Copy.isLeftChanged(); }
    const char* pszGetHeader() const { return m_szHeader; }

private:
    bool isAnyChange() const override { return m_Copy.isLeftChanged() || IsChangedData(m_eCity); }
    bool bOnPageButton(int32_t n) override;
    void CreateViews() override;
    void DeleteViews() override;
    CCity& rWorking() { return m_Copy.rGetWorking(); }

    ECity m_eCity = static_cast<ECity>(-1);
    CCity* m_pcReal = nullptr;
    // The working copy: the city table, the working handle bound to the edited city in it, its snapshot.
    TEditWorkingCopy<CCityElement, CCity> m_Copy;
    char m_szHeader[64] = {};
    char m_szType[32] = {};

    CParamView2* m_apcHeader[kHeaderNum] = {};
    CParamView2* m_apcRow[kRowNum] = {};
    CMarkerView* m_apcState[kStateMarkerNum] = {};
    CMarkerView* m_apcTech[kTechMarkerNum] = {};
    CQuorStrButton* m_apcPage[kPageNum] = {};
    CDIMinimapView* m_pcMinimap = nullptr;
    SEditRecordSprites m_Sprites;
    CImageSprite* m_pcEmperor = nullptr;
    LayoutHelper::SLayout m_aFocus[kPageNum] = {};
};

// Whether each city held each city technology with its facilities; then, after the editor, the gains
// and losses applied.
struct SCityTechHeld {
    bool abHeld[CCity::kCityNum][37] = {};
    void Record();
    void Settle() const;
};
