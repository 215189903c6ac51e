// The menus of the player's made officers and made items: how many of the slots are in use on a
// parameter row, and a row of commands over emblems, the first of which (create) is enabled below the
// slots' count and the others only with one made. A push of an enabled command decides at once with
// it; the owner runs it and opens the menu again.
#pragma once

#include <cstdint>

#include "startup/startup_extras.h"

class CParamView2;

class CMadeCountMenuDlg : public CExtrasMenuDlg {
public:
    // What a menu of made things is made of.
    struct SSpec {
        int32_t nButtons;
        int32_t nNone;
        int32_t nCaption;
        const char* const* ppLabels;
        const char* pszCountTitle;
        int32_t nMax;
        uint32_t uiMsgFull;
        uint32_t uiMsgNone;
        int32_t nPitch;
        // The input scripts' point reached once the menu has faded in and takes a push.
        const char* pszPoint;
        // The part groups held while the buttons are made.
        const int32_t* pnGroups;
        int32_t nGroups;
    };
    static constexpr uint32_t kKeyGuide = 7116;

    explicit CMadeCountMenuDlg(const SSpec& spec);
    ~CMadeCountMenuDlg() override;

    void CreateStrButton() override;
    void Open() override;
    void UpdateUI();
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bRemoveFromManager() override;
    void Update(float seconds) override;

    int32_t nGetMadeCount() const { return m_nMade; }
    const char* pszGetCountText() const { return m_szCount; }
    const CParamView2* pcGetCountRow() const { return m_pcCount; }

protected:
    // The made things in use, counted as the menu opens.
    virtual int32_t nCountMade() const = 0;
    int32_t nButtonX(int32_t i) const override;
    int32_t nEmblemX(int32_t i) const override;
    int32_t nButtonWidth() const override;

private:
    // How far each side of a button comes in from the standard button's.
    int32_t nNarrowing() const;
    void CreateParam();
    void DeleteParam();

    SSpec m_Spec;
    CParamView2* m_pcCount = nullptr;
    int32_t m_nMade = 0;
    bool m_bListening = false;
    char m_szCount[16] = {};
};
