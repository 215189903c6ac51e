// The save dialog as the display shows it on the gl backend, over the sample content's UI parts and
// base scenario with the synthetic font, the portrait cache and the save service: slots 1 and 3 hold
// the game (slot 3 the later file), so the dialog opens on its first page with the third line focused
// as the newest and the pane showing that slot's game. The settled frame at half size against
// tests/shell/golden/save_dialog.png (QUOR_UPDATE_GOLDEN=1 rewrites it); then the cancel, which
// writes nothing. The same dialog over the player's UI parts against save_dialog_player.png.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content_builder/sample_startup.h"
#include "core/fs/core_fs_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/save_header.h"
#include "platform/gx2/gl/gl_save_service.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/sample_realm_files.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "shell/save_dlg.h"
#include "shell/save_files.h"
#include "shell/save_slot_screen.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"

namespace save_dialog_gl_test {

namespace fs = std::filesystem;

// The frames the dialog is left to settle (its opening and the pane drawn).
constexpr int32_t kPictureFrame = 12;

class SaveDialogGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        ASSERT_TRUE(g_SystemManager.bInit(nullptr));
        // Every group of the sample content: the frame's, the slot lines', the tabs', the pane's.
        for (const content_builder::SSampleUiGroup& g : content_builder::kSampleUiGroups) {
            WriteGroup(g.nGroup);
        }
        StartScreenWithFaces({}, {});
        sample_realm_files::Start(m_Folders.Content(), &m_Heap);
        m_bUp = true;
        m_Save.Start();
        g_GameData.Initialize();
    }
    void TearDown() override
    {
        if (m_bUp) {
            CInpEvent::SetFrame(nullptr);
            g_WindowSystem.SetFocusView(nullptr, 1);
            CStartupBaseDialog::DeleteFromStreamBaseDialogBG();
            m_Save.Stop();
            sample_realm_files::End();
        }
        WidgetGlFixture::TearDown();
        g_SystemManager.Term();
    }

    fs::path SlotFile(int32_t slot) const
    {
        char name[32];
        std::snprintf(name, sizeof(name), "SaveDatUx_%02d.vqx", slot);
        return m_Folders.Save() / "01" / "QuorUx" / name;
    }
    // The game in memory saved into slot, the file's time set to day of January 2026 at 09:30, so
    // that the line's date is the same on every run.
    void WriteSlot(int32_t slot, int32_t day)
    {
        std::vector<uint8_t> image(kSaveGameImageBytes);
        ASSERT_NE(g_GameData.SaveSaveDataToMemory(image.data(), kSaveGameImageBytes), 0u);
        fstest::WriteHostFile(SlotFile(slot), image.data(), image.size());
        const std::chrono::sys_seconds when = std::chrono::sys_days{std::chrono::year{2026} / 1 / day} +
                                              std::chrono::hours{9} + std::chrono::minutes{30};
        fs::last_write_time(SlotFile(slot), fs::file_time_type::clock::from_sys(when));
    }

    // The dialog opened over slots 1 and 3 and left to settle: its page, its cursor, nothing saved, and
    // its picture against the golden.
    void ExpectFirstPage(const char* golden)
    {
        WriteSlot(0, 3);
        WriteSlot(2, 5);
        ASSERT_EQ(CSaveDlg::FindSaveFiles(), 2);
        CSaveDlg dialog;
        int32_t page = -1;
        int32_t cursor = -1;
        const plat::SGx2Frame picture = SteppedPicture(kPictureFrame, kPictureFrame - 1, [&] {
            SQuorDialogParam param = CSaveDlg::UsualParam(0x1000);
            param.pAllocator = &m_Heap;
            dialog.Initialize(param);
            EXPECT_EQ(dialog.DoModal(nullptr), 0);
        }, [&] {
            page = dialog.nGetPage();
            cursor = dialog.nGetCursorSlot();
        });
        EXPECT_EQ(page, 0);
        EXPECT_EQ(cursor, 2);
        EXPECT_FALSE(dialog.isSaved());
        EXPECT_FALSE(fs::exists(m_Folders.Save() / "01" / "QuorUx" / "SdataUx.vqx"));
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_SHELL_GOLDEN_DIR, golden, picture));
    }

    bool m_bUp = false;
    gl_save_service::CSaveService m_Save;
};

TEST_F(SaveDialogGl, TheFirstPageWithTheNewestSlotFocusedAndItsPane) { ExpectFirstPage("save_dialog"); }

class SaveDialogPlayerGl : public SaveDialogGl {
protected:
    SaveDialogPlayerGl() { m_eLook = content_builder::EPartLook::PLAYER; }
};

TEST_F(SaveDialogPlayerGl, TheFirstPageOverThePlayersParts) { ExpectFirstPage("save_dialog_player"); }

}  // namespace save_dialog_gl_test
