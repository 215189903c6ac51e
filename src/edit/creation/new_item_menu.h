// The new-item menu: how many of the 50 made items are in use and the commands create, change and
// delete, each enabled only when it can act. It records the chosen command and closes; its owner runs
// the command and opens it again.
#pragma once

#include <cstdint>

#include "startup/startup_extras.h"

class CParamView2;

class CNewItemMenuDialog : public CExtrasMenuDlg {
public:
    enum E_COMMAND : int32_t {
        COMMAND_CREATE = 0,
        COMMAND_EDIT = 1,
        COMMAND_DELETE = 2,
        COMMAND_NONE = 3,
    };
    static constexpr int32_t kCaption = 158;
    static constexpr int32_t kHelpTopic = 243;
    static constexpr int32_t kMadeMax = 50;
    static constexpr int32_t kButtonPitch = 150;
    static constexpr uint32_t kMsgFull = 5293;
    static constexpr uint32_t kMsgNone = 5294;
    static constexpr uint32_t kKeyGuide = 7116;

    CNewItemMenuDialog();
    ~CNewItemMenuDialog() override;

    void CreateStrButton() override;
    void Open() override;
    void UpdateUI();
    void SetVisible(int32_t visible) override;
    // A push of an enabled command decides at once with it, unless the opening fade runs.
    void EventHandle(SEventRecord& record) override;
    bool bRemoveFromManager() override;
    // Once the opening fade is over the menu takes a push: an input script waiting for it may go on.
    void Update(float seconds) override;

    // The made items in use (valid items among 250..299), counted as the menu opens.
    static int32_t nCountMadeItem();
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
