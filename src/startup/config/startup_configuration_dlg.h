// The game configuration dialog: the start-up frame around the configuration view, opened in one of
// the configuration modes; decide commits the working copy, cancel puts the volumes and the picture
// size back; Y on the battle-operation row shows the explanation picture of the value highlighted.
// ChangeConfig runs it in one call.
#pragma once

#include <cstdint>

#include "startup/config/startup_configuration_view.h"
#include "startup/startup_base_dialog.h"
#include "startup/startup_menu.h"

namespace ovra {
class IMemoryAllocator;
}

class CStartupConfigurationDlg : public CStartupBaseDialog {
public:
    static constexpr int32_t kCaption = 39;
    static constexpr int32_t kHelpTopic = 55;
    static constexpr uint32_t kKeyGuide = 7139;
    static constexpr uint32_t kKeyGuideBtlOpe = 7267;

    CStartupConfigurationDlg() = default;
    ~CStartupConfigurationDlg() override;

    // The mode, and the frame's own background picture in modes 1, 4, 6, 7 and 8.
    void SetMode(E_CONFIG_MODE mode);
    E_CONFIG_MODE eGetMode() const { return m_eMode; }
    void SetSystemPageStart(int32_t on) { m_nSystemPageStart = on; }
    CStartupConfigurationView* GetConfigView() const { return m_pcView; }
    // The picture the explanation shows for a pad type and a battle operation.
    static uint32_t uiExplainPicture(int32_t padType, int32_t operation);

    void Open() override;
    void Close() override;
    void EventHandle(SEventRecord& record) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;

    // The explanation pictures shown since construction, for tests.
    uint32_t uiGetExplainShown() const { return m_uiExplainShown; }
    uint32_t uiGetLastExplainPicture() const { return m_uiLastExplain; }
    // The message of the key guide drawn last.
    uint32_t uiGetKeyGuide() const { return m_uiKeyGuide; }

private:
    void CreateConfigEditView();
    void DeleteConfigEditView();
    void ShowExplanation();
    void DrawGuide(uint32_t message);

    CStartupConfigurationView* m_pcView = nullptr;
    E_CONFIG_MODE m_eMode = CONFIG_MODE_NEW_GAME;
    int32_t m_nSystemPageStart = 0;
    uint32_t m_uiExplainShown = 0;
    uint32_t m_uiLastExplain = 0;
    uint32_t m_uiKeyGuide = 0;
};

// What ChangeConfig answers, in the start-up menus' status numbers.
inline constexpr int32_t kConfigDecided = 7;
inline constexpr int32_t kConfigCancelled = 2;

// Runs the configuration in mode (status is not read; null allocator: the default one) over parent
// (hidden while it runs; null for none): 7 after a decide, 2 after a cancel.
int32_t ChangeConfig(ESTARTUP_STATUS status, E_CONFIG_MODE mode, ovra::IMemoryAllocator* allocator = nullptr,
                     CWindow* parent = nullptr);
