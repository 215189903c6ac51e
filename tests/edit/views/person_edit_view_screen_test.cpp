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
#include "support/blank_person.h"
#include "support/edit_view_host.h"
#include "support/text_golden.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/cafe_swkbd_manager.h"

namespace {

using S = SPersonSaveData;
constexpr int32_t kMade = 1000;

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
    edit_view_host::CEditViewHost host(0, [this](const std::string& line) { Log(line); });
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
    const int32_t result = Run(script.str(), [&] { return host.nRun(&m_Heap); });
    Log("result " + std::to_string(result));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(text_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR "/person_edit_view.txt", m_strLog));
}

}  // namespace
