// The officer edit view on the screen, driven by the input script tests/edit/scripts/person_edit_view.txt
// in a dialog that hosts it as the new-officer dialog does: the page keys, the decide rule refusing an
// officer without a given name, the name typed through the stand-in keyboard and the decide rule
// allowing him. The transcript (pages, pushes, names, the decide rule's answers and the sounds) is
// compared with tests/edit/golden/person_edit_view.txt (QUOR_UPDATE_GOLDEN=1 rewrites it).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "edit/creation/person_edit_manager.h"
#include "edit/creation/person_edit_view.h"
#include "gamedata/game_data.h"
#include "gamedata/game_data_fixture.h"
#include "startup/startup_base_dialog.h"
#include "startup/startup_util.h"
#include "support/blank_person.h"
#include "support/text_golden.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/widgets/nar_button.h"

namespace {

using S = SPersonSaveData;
constexpr int32_t kMade = 1000;

// The new-officer dialog's part the walk needs: it hosts the view, asks the decide rule after every
// command of the view and decides when the rule allows.
class CEditViewHost : public CStartupBaseDialog {
public:
    explicit CEditViewHost(std::function<void(const std::string&)> log) : m_Log(std::move(log)) {}
    ~CEditViewHost() override { DeleteContentView(m_pcView); }
    void Open() override
    {
        CreateBase();
        CreateButton();
        m_pcView = pNewWidgetObject<CPersonEditView>(pGetAllocator());
        if (m_pcView != nullptr) {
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
        if (record.nType == SEventRecord::kTypePush && m_pcView != nullptr) {
            const uint32_t command = record.uiId - m_pcView->uiGetId();
            if (command >= CPersonEditView::kButton1Id && command < CPersonEditView::kButton1Id + 14) {
                const int32_t button = static_cast<int32_t>(command - CPersonEditView::kButton1Id);
                m_Log("push page-one button " + std::to_string(button));
                if (button >= 1 && button <= 5) {
                    m_Log("names: " + Names());
                }
                // The decide command, and after every other command the owner asks the rule again.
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
    static std::string Names()
    {
        const S* r = g_GameData.cGetPersonElement()->pGetRecord(kMade);
        auto text = [r](SRawBytes f) {
            const char* p = reinterpret_cast<const char*>(r->aby + f.uiOffset);
            std::string s(p, strnlen(p, f.uiLength));
            std::string hex;
            for (const unsigned char c : s) {
                char b[4];
                std::snprintf(b, sizeof(b), "%02X", c);
                hex += b;
            }
            return hex.empty() ? std::string("-") : hex;
        };
        return text(S::kSeiName) + " " + text(S::kMeiName) + " " + text(S::kRuby);
    }

    std::function<void(const std::string&)> m_Log;
    CPersonEditView* m_pcView = nullptr;
};

class EditViewsScreen : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        m_nBudget = 400;
        ASSERT_EQ(CCafeSwkbdManager::bInitInstance(), 1);
        g_GameData.Initialize();
        SPersonSaveData* r = gd_test::SetPerson(g_GameData, kMade, 3, -1, -1, "\x92\xa3", "");
        blank_person::BlankPersonLinks(r, kMade);
        std::memcpy(r->aby + S::kRuby.uiOffset, "\xc1\xae\xb3", 3);
        r->Set<S::kBirthYear>(190);
        r->Set<S::kDeathYear>(250);
        g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(kMade));
    }
    void TearDown() override
    {
        g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(-1));
        CCafeSwkbdManager::TermInstance();
        std::destroy_at(&g_GameData);
        std::construct_at(&g_GameData);
        ModalScriptFixture::TearDown();
    }
};

TEST_F(EditViewsScreen, PageKeysANameTypedAndTheDecideRule)
{
    std::ifstream file(QUOR_EDIT_SCRIPT_DIR "/person_edit_view.txt");
    ASSERT_TRUE(file.good());
    std::stringstream script;
    script << file.rdbuf();
    CEditViewHost host([this](const std::string& line) { Log(line); });
    int32_t page = -1;
    m_EveryFrame = [&] {
        // The keyboard's frame is recorded in the bounded journal: the sounds are logged and it is
        // emptied every frame.
        ClearJournal();
        CCafeSwkbdManager::pGetInstance()->Update();
        if (host.pcGetView() != nullptr && !host.pcGetView()->isSliding() && host.pcGetView()->nGetPage() != page) {
            page = host.pcGetView()->nGetPage();
            Log("page " + std::to_string(page));
        }
    };
    const int32_t result = Run(script.str(), [&] {
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        SQuorDialogParam param =
            STARTUP_UTIL::MakeDialogParam(&m_Heap, 16, CREGION(0, 0, screen.x, screen.y), 0x10000, -1);
        host.Initialize(param);
        STARTUP_UTIL::SetCancelOnly(host);
        return host.DoModal(nullptr);
    });
    Log("result " + std::to_string(result));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(text_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR "/person_edit_view.txt", m_strLog));
}

}  // namespace
