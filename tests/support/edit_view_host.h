// The officer edit view hosted as the new-officer dialog hosts it, for the screen and picture tests: a
// start-up dialog over the whole screen with the view of the chosen mode as its content. With a log,
// the host writes each page-one command of the view, the names after a name command and the decide
// rule's answer after every command, and ends decided when the decide command finds it allowed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "edit/creation/person_edit_view.h"
#include "gamedata/game_data.h"
#include "startup/startup_base_dialog.h"
#include "startup/startup_util.h"
#include "ui/framework/window_system.h"

namespace edit_view_host {

class CEditViewHost : public CStartupBaseDialog {
public:
    using Log = std::function<void(const std::string&)>;

    CEditViewHost(int32_t campaign, Log log) : m_nCampaign(campaign), m_Log(std::move(log)) {}
    ~CEditViewHost() override { DeleteContentView(m_pcView); }

    // Runs the host over the screen with the allocator; the dialog's result.
    int32_t nRun(ovra::IMemoryAllocator* allocator)
    {
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        SQuorDialogParam param =
            STARTUP_UTIL::MakeDialogParam(allocator, 16, CREGION(0, 0, screen.x, screen.y), 0x10000, -1);
        Initialize(param);
        STARTUP_UTIL::SetCancelOnly(*this);
        return DoModal(nullptr);
    }
    void Open() override
    {
        CreateBase();
        CreateButton();
        m_pcView = pNewWidgetObject<CPersonEditView>(pGetAllocator());
        if (m_pcView != nullptr) {
            m_pcView->m_nCampaign = m_nCampaign;
            m_pcView->Create(uiGetChildIdBase() + 0x1000, uiGetPriority() + 1,
                             CREGION(128, 120, CPersonEditView::kPageWidth, CPersonEditView::kPageHeight),
                             pcGetBaseView(), pGetAllocator());
        }
        CStartupBaseDialog::Open();
    }
    bool bAddToManager() override
    {
        AddContentView(m_pcView);
        return CStartupBaseDialog::bAddToManager();
    }
    bool bRemoveFromManager() override
    {
        DeleteContentView(m_pcView);
        return CStartupBaseDialog::bRemoveFromManager();
    }
    void EventHandle(SEventRecord& record) override
    {
        if (m_Log && record.nType == SEventRecord::kTypePush && m_pcView != nullptr) {
            const uint32_t command = record.uiId - m_pcView->uiGetId();
            if (command >= CPersonEditView::kButton1Id && command < CPersonEditView::kButton1Id + 14) {
                const int32_t button = static_cast<int32_t>(command - CPersonEditView::kButton1Id);
                m_Log("push page-one button " + std::to_string(button));
                if (button >= 1 && button <= 5) {
                    m_Log("names: " + Names());
                }
                const bool allowed = m_pcView->UpdateDecideButton();
                m_Log(allowed ? std::string("rule: allowed")
                              : "rule: refused, message " + std::to_string(m_pcView->uiGetDecideMessage()));
                if (button == CPersonEditView::kDecide1 && allowed) {
                    EnterDecideButton();
                    return;
                }
            }
        }
        CStartupBaseDialog::EventHandle(record);
    }
    CPersonEditView* pcGetView() const { return m_pcView; }

private:
    // The current officer's family name, given name and reading as hex bytes ("-" for an empty one).
    static std::string Names()
    {
        const CPerson* person = CPersonEditView::pcGetPerson();
        if (person == nullptr) {
            return "-";
        }
        const SPersonSaveData* r = person->pGetRecord();
        auto text = [r](SRawBytes f) {
            std::string hex;
            for (uint32_t i = 0; i < f.uiLength && r->aby[f.uiOffset + i] != 0; ++i) {
                char b[4];
                std::snprintf(b, sizeof(b), "%02X", r->aby[f.uiOffset + i]);
                hex += b;
            }
            return hex.empty() ? std::string("-") : hex;
        };
        using S = SPersonSaveData;
        return text(S::kSeiName) + " " + text(S::kMeiName) + " " + text(S::kRuby);
    }

    int32_t m_nCampaign;
    Log m_Log;
    CPersonEditView* m_pcView = nullptr;
};

}  // namespace edit_view_host
