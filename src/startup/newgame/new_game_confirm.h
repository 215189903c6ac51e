// The new game's confirmation: one screen that sums up the coming game (the scenario's date and title,
// the player's force with its ruler's face and name, the fourteen game settings) and asks to accept it
// or go back; and CheckConfirm, the whole dialog in one call.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "startup/newgame/startup_view_dialog.h"
#include "startup/startup_base_dialog.h"
#include "startup/startup_menu.h"
#include "ui/framework/view.h"

class CFontSprite;
class CImageSprite;
class CParamView2;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

class CStartupConfirmationView : public CView {
public:
    static constexpr int32_t kRowNum = 14;
    static constexpr uint32_t kRowIdOffset = 4099;

    CStartupConfirmationView() = default;
    ~CStartupConfirmationView() override;
    CStartupConfirmationView(const CStartupConfirmationView&) = delete;
    CStartupConfirmationView& operator=(const CStartupConfirmationView&) = delete;

    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator, int32_t scenario, int32_t force);
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& /*record*/) override {}
    bool bAddToManager() override;

    // The date line of a scenario start (year, month from 0, title).
    static void FormatDateLine(int32_t year, int32_t month, const char* title, char* out, uint32_t size);

    // What the screen shows, for tests: the date and force lines, each row's label and value.
    const char* pszGetDateLine() const { return m_szDate; }
    const char* pszGetForceLine() const { return m_szForce; }
    const char* pszGetRowLabel(int32_t row) const;
    const char* pszGetRowValue(int32_t row) const;
    int32_t nGetShownFace() const { return m_nShownFace; }
    const CFontSprite* pcGetForceText() const { return m_pcForce; }
    const CImageSprite* pcGetFace() const { return m_pcFace; }
    const CImageSprite* pcGetFrame() const { return m_pcFrame; }
    CParamView2* pcGetRow(int32_t row) const { return row >= 0 && row < kRowNum ? m_apcRow[row] : nullptr; }

private:
    void CreateSprite();
    void CreateText();
    void CreateParam();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CImageSprite* m_pcFace = nullptr;
    CImageSprite* m_pcPlate = nullptr;
    CImageSprite* m_pcFrame = nullptr;
    CFontSprite* m_pcDate = nullptr;
    CFontSprite* m_pcForce = nullptr;
    CParamView2* m_apcRow[kRowNum] = {};
    // The texts each row was drawn with (the shared setting texts).
    const char* m_apszLabel[kRowNum] = {};
    const char* m_apszValue[kRowNum] = {};
    CParamView2* m_pcHeading = nullptr;
    CQuorSurface* m_pcPanel = nullptr;
    int32_t m_nScenario = -1;
    int32_t m_nForce = -1;
    int32_t m_nShownFace = -1;
    char m_szDate[96] = {};
    char m_szForce[96] = {};
};

class CStartupConfirmationDialog : public CStartupViewDialog<CStartupConfirmationView> {
public:
    static constexpr int32_t kCaption = 82;
    static constexpr int32_t kHelpTopic = 264;
    static constexpr int32_t kKeyGuideMessage = 7139;
    static constexpr int32_t kPartGroups[kPartGroupNum] = {82, 46, 86};

    CStartupConfirmationDialog() : CStartupViewDialog(kPartGroups, kCaption, kHelpTopic) {}
    ~CStartupConfirmationDialog() override;

    virtual void Initialize(SQuorDialogParam& param, int32_t scenario, int32_t force);
    using CStartupBaseDialog::Initialize;
    // The frame's run without a parent: non-zero when accepted.
    virtual int32_t DoModal() { return CStartupBaseDialog::DoModal(nullptr); }
    using CStartupBaseDialog::DoModal;

    void SetVisible(int32_t visible) override;
    // Releasing the right face button accepts at once.
    int32_t on_rr_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    void Open() override;

    void CreateMainView() override;

private:
    int32_t m_nScenario = -1;
    int32_t m_nForce = -1;
};

// The confirmation run in one call: 8 when accepted, 5 when refused (the status given is not read).
ESTARTUP_STATUS CheckConfirm(ESTARTUP_STATUS status, int32_t scenario, int32_t force);
