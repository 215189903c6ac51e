// The new game's scenario selection: a view that reads the header of every candidate scenario file,
// sorts the scenarios by their start date (three extra scenarios last) and shows them as a strip of
// seven buttons with paging, a preview (date and title, description, the country map in the
// scenario's start colours) and a badge on every scenario the player has unified; and the start-up
// dialog around it, which decides as soon as a scenario is pushed.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/game_block.h"
#include "startup/newgame/startup_view_dialog.h"
#include "startup/startup_anime.h"
#include "startup/startup_base_dialog.h"
#include "startup/startup_menu.h"
#include "ui/framework/view.h"

class CButton;
class CFontSprite;
class CImageSprite;
class CQuorButton;
class CQuorStrNarButton;
class CStartupMap;

namespace ovra {
class IMemoryAllocator;
}

class CStartupScenarioView : public CView {
public:
    // The candidate scenario numbers in the order they are tried.
    static constexpr int32_t kCandidateNum = 22;
    static constexpr int32_t kCandidates[kCandidateNum] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                           11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 98};
    static constexpr int32_t kRowNum = 7;
    // Identifiers after the view's: the rows, the left and right arrows.
    static constexpr uint32_t kRowIdOffset = 4096;
    static constexpr uint32_t kLeftIdOffset = 4112;
    static constexpr uint32_t kRightIdOffset = 4113;
    // The title and description fields are read as if they ended at these lengths.
    static constexpr int32_t kTitleMax = 20;
    static constexpr int32_t kDescriptionMax = 462;
    static constexpr int32_t kDescriptionOffset = 25;
    static constexpr int32_t kColourOffset = 488;
    // The opening fade's longest time.
    static constexpr uint32_t kFadeMaxMs = 250;
    // Sound effect of a focus move in the strip.
    static constexpr int32_t kMoveSound = 6;

    CStartupScenarioView() = default;
    ~CStartupScenarioView() override;
    CStartupScenarioView(const CStartupScenarioView&) = delete;
    CStartupScenarioView& operator=(const CStartupScenarioView&) = delete;

    // Reads the scenarios, then builds the texts, pictures, map and buttons; a fade time of 0 starts
    // no fade. The first visible scenario is previewed and focused.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator, uint32_t fadeMs);
    void Destroy() override;
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;

    // The selected scenario's number; -1 when none is selected.
    int32_t GetScenarioIndex() const;
    // The list index previewed and focused (-1: none).
    int32_t GetFocusScenario() const { return m_nShown; }
    void UpdateVisible() {}
    void UpdateUI() {}
    void SetAnime(uint32_t ms);
    void SetAnimeAlpha(int32_t alpha);
    void UpdateAnime();
    // Previews the scenario of button (null: nothing shown), selecting it when decide is set.
    void ChangeStatus(CButton* button, int32_t decide);
    // Pages the strip by delta (only with more than seven scenarios).
    void ChangeScenarioButton(int32_t delta);
    void UpdateScenarioButton();
    // Gives the button of the shown scenario the focus (the dialog, once it is the modal view).
    void FocusShown();

    // ---- the scenario headers ----
    // Reads the accepted candidates into headers (room for kCandidateNum), sorted by start date with
    // scenarios 7, 11 and 8 last; their count.
    static int32_t nReadScenario(SScenarioHeader* headers);
    // The sort key: start year x 12 + start month, scenarios 7, 11 and 8 raised past every date.
    static int32_t nSortKey(const SScenarioHeader& header);
    static bool IsShijitsuScenario(const SScenarioHeader& header);
    static bool IsUxAddScenario(const SScenarioHeader& header);
    // The title and the description, never read past their fields' bounded lengths.
    static void GetTitle(const SScenarioHeader& header, char (&out)[kTitleMax + 1]);
    static void GetDescription(const SScenarioHeader& header, char (&out)[kDescriptionMax + 1]);
    // The strip button's label and the preview's title line of a header.
    static void FormatButtonLabel(const SScenarioHeader& header, char* out, uint32_t size);
    static void FormatTitleLine(const SScenarioHeader& header, char* out, uint32_t size);

    // ---- read by the dialog and tests ----
    int32_t nGetCount() const { return m_nCount; }
    int32_t nGetTop() const { return m_nTop; }
    int32_t nGetSelected() const { return m_nSelected; }
    const SScenarioHeader* pcGetHeader(int32_t index) const;
    CQuorStrNarButton* pcGetRowButton(int32_t row) const { return row >= 0 && row < kRowNum ? m_apcButton[row] : nullptr; }
    CQuorButton* pcGetArrow(int32_t right) const { return m_apcArrow[right != 0 ? 1 : 0]; }
    CImageSprite* pcGetBadge(int32_t row) const { return row >= 0 && row < kRowNum ? m_apcBadge[row] : nullptr; }
    CFontSprite* pcGetTitleText() const { return m_pcTitle; }
    CFontSprite* pcGetDescriptionText() const { return m_pcDescription; }
    CStartupMap* pcGetMap() const { return m_pcMap; }
    bool isFading() const { return m_Fade.IsAnime(); }
    // The texts last drawn into the title line and the description.
    const char* pszGetTitleLine() const { return m_szTitleLine; }
    const char* pszGetDescription() const { return m_szDescription; }

private:
    void CreateText();
    void CreateSprite();
    void CreateOthers();
    void CreateStrButton();
    void ShowBadges();
    // The key move of the strip: its new index, and the preview and focus that follow.
    void MoveFocus(int32_t index);
    bool isVisibleIndex(int32_t index) const { return index >= m_nTop && index < m_nTop + m_nVisible; }

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CQuorStrNarButton* m_apcButton[kRowNum] = {};
    CQuorButton* m_apcArrow[2] = {};
    CFontSprite* m_pcTitle = nullptr;
    CFontSprite* m_pcDescription = nullptr;
    CStartupMap* m_pcMap = nullptr;
    CImageSprite* m_pcBackdrop = nullptr;
    CImageSprite* m_pcGate = nullptr;
    CImageSprite* m_pcTitleBar = nullptr;
    CImageSprite* m_pcPicture = nullptr;
    CImageSprite* m_pcStrip = nullptr;
    CImageSprite* m_apcBadge[kRowNum] = {};
    SScenarioHeader* m_pHeaders = nullptr;
    int32_t m_nTop = 0;
    int32_t m_nVisible = 0;
    int32_t m_nCount = 0;
    int32_t m_nSelected = -1;
    int32_t m_nShown = -1;
    CStartupAnimeManager m_Fade;
    bool m_bButtonPartsLoaded = false;
    char m_szTitleLine[96] = {};
    char m_szDescription[kDescriptionMax + 1] = {};
};

class CDavrOpeningScenarioSelectionDialog : public CStartupViewDialog<CStartupScenarioView> {
public:
    static constexpr int32_t kCaption = 79;
    static constexpr int32_t kHelpTopic = 187;
    static constexpr int32_t kKeyGuideMessage = 7116;
    static constexpr int32_t kNoChoiceMessage = 5198;
    static constexpr int32_t kPartGroups[kPartGroupNum] = {82, 86, 289};

    CDavrOpeningScenarioSelectionDialog() : CStartupViewDialog(kPartGroups, kCaption, kHelpTopic) {}
    ~CDavrOpeningScenarioSelectionDialog() override;

    // The fade time kept for the view, then the frame's Initialize.
    virtual void Initialize(SQuorDialogParam& param, uint32_t fadeMs);
    using CStartupBaseDialog::Initialize;
    // The frame's run without a parent; never 1 without a selected scenario.
    virtual int32_t DoModal();
    using CStartupBaseDialog::DoModal;
    // Writes the chosen scenario into out's scenario word (the force untouched); 0.
    uint32_t GetSelectedParam(SScenarioSelectParam* out) const;
    void SetDecideButton(int32_t enable);

    void Update(float seconds) override;
    void EventHandle(SEventRecord& record) override;
    void Open() override;
    void CreateButton() override;
    void EnterDecideButton() override;
    void EnterThirdButton() override {}
    void UpdateAll() override {}

    void CreateMainView() override;
    int32_t nGetChosenScenario() const { return m_nChosen; }
    // The opening fade time asked for.
    uint32_t uiGetFadeMs() const { return m_uiFadeMs; }

private:
    int32_t m_nChosen = -1;
    uint32_t m_uiFadeMs = 0;
};
