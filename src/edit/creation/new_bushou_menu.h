// The new-officer menu: how many officers have been made out of 150 and the entries create, change,
// delete and the group birth years, each enabled only when it can act. It records the chosen entry and
// closes; its owner runs the entry and opens it again.
#pragma once

#include <cstdint>

#include "startup/startup_extras.h"

class CParamView2;

class CNewBushouMenuDialog : public CExtrasMenuDlg {
public:
    enum E_ENTRY : int32_t {
        ENTRY_CREATE = 0,
        ENTRY_EDIT = 1,
        ENTRY_DELETE = 2,
        ENTRY_BIRTH_YEAR = 3,
        ENTRY_NONE = 4,
    };
    static constexpr int32_t kCaption = 91;
    static constexpr int32_t kMadeMax = 150;
    static constexpr int32_t kButtonPitch = 190;
    static constexpr uint32_t kMsgFull = 5246;
    static constexpr uint32_t kMsgNone = 5247;
    static constexpr uint32_t kKeyGuide = 7116;

    CNewBushouMenuDialog();
    ~CNewBushouMenuDialog() override;

    void CreateStrButton() override;
    void Open() override;
    void UpdateUI();
    void SetVisible(int32_t visible) override;
    // A push of an enabled entry decides at once with it, unless the opening fade runs.
    void EventHandle(SEventRecord& record) override;
    bool bRemoveFromManager() override;
    // Once the opening fade is over the menu takes a push: an input script waiting for it may go on.
    void Update(float seconds) override;

    // The made officers (1,000..1,149 with a family or given name), counted as the menu opens.
    static int32_t nCountMadePerson();
    int32_t nGetMadeCount() const { return m_nMade; }
    const char* pszGetCountText() const { return m_szCount; }

protected:
    int32_t nButtonX(int32_t i) const override;
    int32_t nEmblemX(int32_t i) const override;

private:
    void CreateParam();
    void DeleteParam();

    CParamView2* m_pcCount = nullptr;
    int32_t m_nMade = 0;
    bool m_bListening = false;
    char m_szCount[16] = {};
};
