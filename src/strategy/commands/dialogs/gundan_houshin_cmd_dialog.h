// The corps permission dialogs: one selector per domestic-plan permission of a family (the facility
// policy or the production policy), each on "allowed" or "not allowed"; decide hands every flag back.
#pragma once

#include <cstdint>

#include "ui/dialogs/simple_dialog.h"

class CDistrict;
class CFontSelectView;
class CFontSprite;
class CImageSprite;
class CParamView2;

class CGundanHoushinCmdDialog : public CSimpleDialog {
public:
    // The key guide: A and X decide, B goes back, the cross keys' left and right allow or forbid.
    static constexpr uint32_t kKeyGuide = 7149;
    static constexpr int32_t kRowMax = 7;
    static constexpr int32_t kWidth = 440;
    static constexpr int32_t kHeight = 404;
    static constexpr uint32_t kSelectIdOffset = 16;
    // A row: the permission's index in the district record and its label.
    struct SRow {
        int32_t nIndex;
        const char* pszLabel;
    };

    CGundanHoushinCmdDialog(const char* title, const SRow* rows, int32_t count);
    ~CGundanHoushinCmdDialog() override;

    // The flags, one per row (1 allowed).
    void SetAllow(const int32_t* flags);
    int32_t nGetAllow(int32_t row) const { return row >= 0 && row < m_nRow ? m_anAllow[row] : 0; }
    int32_t nGetRowNum() const { return m_nRow; }
    int32_t nGetIndex(int32_t row) const { return row >= 0 && row < m_nRow ? m_pRows[row].nIndex : -1; }
    CFontSelectView* pcGetSelector(int32_t row) const { return row >= 0 && row < m_nRow ? m_apcSelect[row] : nullptr; }
    // The flags read from district / written into it (every row, changed or not).
    void ReadFrom(const CDistrict& district);
    void WriteTo(CDistrict& district) const;

    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    // Decides when the decide button is enabled (sound 1).
    int32_t on_rr_up(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // The dialog's parameters: 440 x 404 centred on the screen.
    static SQuorDialogParam MakeParam(ovra::IMemoryAllocator* allocator);

private:
    void DeleteParts();

    const char* m_pszTitle;
    const SRow* m_pRows;
    int32_t m_nRow;
    CImageSprite* m_pcFrame = nullptr;
    CParamView2* m_pcTitle = nullptr;
    CFontSelectView* m_apcSelect[kRowMax] = {};
    CFontSprite* m_apcLabel[kRowMax] = {};
    int32_t m_anAllow[kRowMax] = {};
    int32_t m_bOpen = 0;
};

// The facility policy: rebuilding, appointment, recruitment, patrol, gold and food raising.
class CGundanShisetsuHoushinCmdDialog : public CGundanHoushinCmdDialog {
public:
    CGundanShisetsuHoushinCmdDialog();
};

// The production policy: the seven arms.
class CGundanSeizouHoushinCmdDialog : public CGundanHoushinCmdDialog {
public:
    CGundanSeizouHoushinCmdDialog();
};
