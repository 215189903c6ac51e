// The officer editor's pages: the ability, personal (loyalty and salary) and life-span pages of
// sliders, and the person page of choice rows (righteousness, bravery, troop arm, voice). Each reads the
// editor's working officer when it opens and, decided, hands its values to the editor's write-back.
#pragma once

#include <cstdint>

#include "ui/dialogs/simple_dialog.h"

class CKeyGuideHelper;
class CParamView2;
class CPerson;
class CPersonEdit;
class CSliderView;

// A page of one to four sliders with a title and a value row each.
class CPersonEditSliderDlg : public CSimpleDialog {
public:
    static constexpr int32_t kSliderMax = 4;
    struct SSlider {
        const char* pszTitle = "";
        int32_t nValue = 0;
        int32_t nMin = 0;
        int32_t nMax = 0;
        int32_t nStep = 10;
    };

    CPersonEditSliderDlg() = default;
    ~CPersonEditSliderDlg() override;

    // The page over the sliders (count 1..4), width by height, its sliders disabled when enabled is 0.
    void Setup(ovra::IMemoryAllocator* allocator, const SSlider* sliders, int32_t count, int32_t width,
               int32_t height, int32_t enabled);
    void Open() override;
    void Close() override;
    void UpdateAll() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    int32_t nGetValue(int32_t i) const { return i >= 0 && i < m_nCount ? m_aSlider[i].nValue : 0; }
    CSliderView* pcGetSlider(int32_t i) const { return i >= 0 && i < kSliderMax ? m_apcSlider[i] : nullptr; }

private:
    void CreateParts();
    void DeleteParts();

    SSlider m_aSlider[kSliderMax] = {};
    int32_t m_nCount = 0;
    int32_t m_nEnabled = 1;
    CParamView2* m_apcRow[kSliderMax * 2] = {};
    CSliderView* m_apcSlider[kSliderMax] = {};
    CKeyGuideHelper* m_apcGuide[3] = {};
    char m_aszValue[kSliderMax][16] = {};
};

namespace person_edit_pages {

// The pages of the buttons: each runs modally over the editor's working officer and, decided, writes
// its values through the editor; true when decided.
bool bRunAbilityPage(CPersonEdit& editor);
bool bRunPersonalPage(CPersonEdit& editor);
bool bRunLifePage(CPersonEdit& editor);
bool bRunPersonPage(CPersonEdit& editor);
// Whether the personal page may edit p: he serves a force and is neither its sovereign nor a close
// blood relation of him.
bool bPersonalEditable(const CPerson& p);
// The person page's labels of a troop arm and a voice ("" for one without a choice).
const char* pszHeikaLabel(int32_t heika);
const char* pszVoiceLabel(int32_t voice);
// The person page's choice index of a troop arm (0 for an arm without a choice) and back.
int32_t nHeikaIndex(int32_t heika);
int32_t nHeikaOf(int32_t index);
// The voice of an officer's own (one of 14 to 44), -1 for an officer without one.
int32_t nOwnVoice(int32_t person);
// The person page's voice entry of a voice: with an own voice "専用" is entry 10 and stands for every
// voice from 14 to 44, the voices 10 to 13 move one on; a voice without an entry opens on entry 0.
int32_t nVoiceEntry(int32_t voice, bool ownVoice);
// The voice a decided entry stores (ownVoice: the officer's own voice, or -1).
int32_t nVoiceOfEntry(int32_t entry, int32_t ownVoice);

// A test's stand-in for a page's modal run: page (the button), the page's values in their order (in:
// as opened; out: as decided) and their count; true decides. Null: the modal run.
using PFN_PAGE = bool (*)(int32_t page, int32_t* values, int32_t count);
void SetPageRun(PFN_PAGE run);

}  // namespace person_edit_pages
