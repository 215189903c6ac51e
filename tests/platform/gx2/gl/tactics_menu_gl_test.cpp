// The tactic menu as the display shows it on the gl backend, over the sample content's base scenario
// with the synthetic font and the save service: the stored edits (tactic 1 dearer) read from the save
// folder, and the tactic list under its caption with the edit column marking the edited tactic. The
// settled frame at half size is compared with its golden under tests/edit/golden/
// (QUOR_UPDATE_GOLDEN=1 rewrites it); then the list is cancelled and the menu leaves the file as it
// was.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content_builder/sample_content.h"
#include "core/fs/core_fs_fixture.h"
#include "edit/mode/tactics_edit_manager.h"
#include "gamedata/game_data.h"
#include "params/param_tactics.h"
#include "platform/gx2/gl/gl_save_service.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/sample_realm_files.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "shell/cafe_error_manager.h"
#include "shell/game_system.h"
#include "shell/save_load.h"
#include "shell/shell_services.h"
#include "shell/work_allocator.h"
#include "support/edit_images.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_base.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/list_window.h"

namespace tactics_menu_gl_test {

// The tactic list's edit column.
constexpr int32_t kColumnEdit = 23;
// The frames the list is left to settle once it is the modal view.
constexpr int32_t kSettleFrames = 20;

class TacticsMenuGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        StartScreen({22, 23, 24, 26, 53, 79, 82, 83, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 240, 295},
                    ListBoxGroups());
        ResetListManagerForTests();
        sample_realm_files::Start(m_Folders.Content(), &m_Heap);
        m_bUp = true;
        // The save service over the save volume, which holds the stored edits.
        m_Save.Start();
        m_Stored = edit_images::TacticsFile([](uint32_t i, STacticsSaveData& r) {
            if (i == kEditedTactic) {
                r.Set<STacticsSaveData::kCost>(r.nGet<STacticsSaveData::kCost>() + 5);
            }
        });
        fstest::WriteHostFile(StoredFile(), m_Stored.data(), m_Stored.size());
    }
    void TearDown() override
    {
        if (m_bUp) {
            CInpEvent::SetFrame(nullptr);
            g_WindowSystem.SetFocusView(nullptr, 1);
            ResetListManagerForTests();
            CListWindow::SetMouseOverList(0);
            m_Save.Stop();
            sample_realm_files::End();
        }
        WidgetGlFixture::TearDown();
    }

    // One frame of the menu's waits: the clock on, the windows and timers; once the list has been the
    // modal view for kSettleFrames frames the display's frame is kept and every wait is cancelled.
    static int32_t WaitFrame()
    {
        if (s_nListFrames >= kSettleFrames) {
            CInpEvent::s_bCancel = 1;
            return 0;
        }
        if (dynamic_cast<const CListBase*>(g_WindowSystem.pGetModalView()) != nullptr && ++s_nListFrames == kSettleFrames) {
            s_Picture = HalfSize(Frame());
            // The edit column's values as the list shows them: 0 (marked) for the edited tactic.
            const LIST_PARAM* edit = SParamTactics::GetListParam(kColumnEdit);
            for (uint32_t i = 0; i < content_builder::kSampleCountedRecords; ++i) {
                s_aEditValue[i] = edit->pfnValue(g_GameData.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(i)));
            }
            CInpEvent::s_bCancel = 1;
            return 0;
        }
        StepInputFrame();
        return 0;
    }

    std::filesystem::path StoredFile() const { return m_Folders.Save() / "01" / "QuorUx" / "TacticsDataUx.vqx"; }

    static constexpr uint32_t kEditedTactic = 1;
    bool m_bUp = false;
    gl_save_service::CSaveService m_Save;
    content_builder::Bytes m_Stored;
    static inline int32_t s_nListFrames = 0;
    static inline plat::SGx2Frame s_Picture;
    static inline int32_t s_aEditValue[content_builder::kSampleCountedRecords] = {};
};

TEST_F(TacticsMenuGl, TheTacticListWithItsEditColumn)
{
    s_nListFrames = 0;
    CInpEvent::SetFrame(&WaitFrame);
    EXPECT_TRUE(TACTICS_EDIT_UTIL::TacticsMenu(&m_Heap));
    CInpEvent::SetFrame(nullptr);
    ASSERT_EQ(s_nListFrames, kSettleFrames);
    EXPECT_EQ(s_aEditValue[0], 1);
    EXPECT_EQ(s_aEditValue[kEditedTactic], 0);
    EXPECT_EQ(s_aEditValue[2], 1);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "tactics_menu", s_Picture));
    EXPECT_FALSE(g_TacticsEditManager.isCreated());
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_EQ(fstest::ReadHostFile(StoredFile()), std::string(m_Stored.begin(), m_Stored.end()));
}

}  // namespace tactics_menu_gl_test
