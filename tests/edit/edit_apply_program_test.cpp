// The halves of the ctest quor_edit_apply that need the game's own code, run by it with the
// environment naming what to do (skipped otherwise): the fixture's edit files written into the
// program's save folder, with the system data holding the edit settings on or off; and the game the
// program saved at month 1 read back and checked for the edited officer, tactic and made item. The
// halves of one run share the full realm's content: the first writes it into the folder the ctest
// names, the others link it from there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "content_builder/full_realm.h"
#include "edit/creation/edit_person.h"
#include "gamedata/realm_content_folder.h"
#include "gamedata/game_system_data.h"
#include "gamedata/system_data.h"
#include "shell/save_test_support.h"
#include "support/edit_images.h"

namespace {

using save_test_support::Bytes;
using save_test_support::ReadHostBytes;
using save_test_support::WriteHostBytes;
using ST = STacticsSaveData;
namespace stdfs = std::filesystem;

// What the fixture edits: the first valid officer below 900 gets face 1,234, tactic 1 a cost of 123,
// made-item slot 2 (item 252) a name and that officer as its owner.
constexpr int32_t kFace = 1234;
constexpr int32_t kCost = 123;
constexpr uint32_t kItem = 252;
constexpr int32_t kSlot = 3;

const char* pcEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

class EditApplyProgram : public save_test_support::CSaveServiceFixture {
protected:
    // The program's content (the full realm) in place of the small sample, its scenario 0 loaded, and
    // the edited officer, tactic cost and face as the scenario has them.
    void Prepare()
    {
        ASSERT_NO_FATAL_FAILURE(PutRealm());
        ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
        for (int32_t n = 0; n < 900 && m_nOfficer < 0; ++n) {
            if (pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n))) != nullptr) {
                m_nOfficer = n;
            }
        }
        ASSERT_GE(m_nOfficer, 0);
        m_nFace = Officer()->nGetFace();
        m_nCost = Tactics()->pGetRecord()->nGet<ST::kCost>();
        ASSERT_NE(m_nFace, kFace);
        ASSERT_NE(m_nCost, kCost);
    }
    // The full realm's content from the run's shared folder (written there first when it is not), or
    // from this process's own.
    void PutRealm()
    {
        const char* shared = pcEnv("QUOR_EDIT_APPLY_REALM");
        if (shared == nullptr) {
            scn_test::PutFullRealmContent(m_Folders.Content());
            return;
        }
        scn_test::SRealmFolder folder;
        std::string error;
        if (!scn_test::bReadRealmFolder(shared, folder)) {
            ASSERT_TRUE(scn_test::bWriteRealmFolder(shared, content_builder::BuildFullRealmContent(), folder, error)) << error;
        }
        ASSERT_TRUE(scn_test::bLinkRealmFolder(folder, m_Folders.Content(), error)) << error;
    }
    const CPerson* Officer() const
    {
        return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(m_nOfficer));
    }
    static const CTactics* Tactics() { return g_GameData.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(1)); }
    static bool bSettingsOn() { return std::strcmp(pcEnv("QUOR_EDIT_APPLY_SETTINGS"), "off") != 0; }

    int32_t m_nOfficer = -1;
    int32_t m_nFace = 0;
    int32_t m_nCost = 0;
};

TEST_F(EditApplyProgram, WritesTheFixtureFiles)
{
    const char* dir = pcEnv("QUOR_EDIT_APPLY_WRITE");
    if (dir == nullptr || pcEnv("QUOR_EDIT_APPLY_SETTINGS") == nullptr) {
        GTEST_SKIP() << "run by the ctest quor_edit_apply";
    }
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const stdfs::path folder(dir);
    const uint32_t officer = static_cast<uint32_t>(m_nOfficer);
    WriteHostBytes(folder / "BushouDataUx.vqx", edit_images::EditPersonFile([officer](uint32_t n, SEditPersonSaveData& r) {
                       if (n == officer) {
                           r.Set<SEditPersonSaveData::kFace>(kFace);
                           r.Set<SEditPersonSaveData::kEdited>(1);
                       }
                   }));
    WriteHostBytes(folder / "TacticsDataUx.vqx", edit_images::TacticsFile([](uint32_t i, ST& r) {
                       if (i == 1) {
                           r.Set<ST::kCost>(kCost);
                       }
                   }));
    std::memcpy(g_GameData.cGetItemElement()->pGetRecord(kItem)->pbyGet<SItemSaveData::kName>(), "\x96\xbc", 3);
    // Its owner the edited officer: a new game gives it to him.
    g_GameData.cGetItemElement()->pGetRecord(kItem)->Set<SItemSaveData::kOwner>(m_nOfficer);
    WriteHostBytes(folder / "ItemDataUx.vqx", edit_images::MadeItemFile());
    // The settings: edited officers and tactics (0) and made items (0) on, or both off.
    CGameSystemData settings;
    settings.Reset();
    settings.Set<CGameSystemData::kEditHanei>(bSettingsOn() ? 0 : 3);
    settings.Set<CGameSystemData::kNewItem>(bSettingsOn() ? 0 : 1);
    SSystemData image;
    image.Reset();
    image.SetSysSave(&settings);
    Bytes system(sizeof(SSystemData));
    image.Save(system.data());
    WriteHostBytes(folder / "SdataUx.vqx", system);
}

TEST_F(EditApplyProgram, TheSaveCarriesTheEditsTheSettingsChose)
{
    const char* slotFile = pcEnv("QUOR_EDIT_APPLY_SLOT");
    if (slotFile == nullptr || pcEnv("QUOR_EDIT_APPLY_SETTINGS") == nullptr) {
        GTEST_SKIP() << "run by the ctest quor_edit_apply";
    }
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const Bytes saved = ReadHostBytes(slotFile);
    ASSERT_FALSE(saved.empty()) << slotFile;
    WriteHostBytes(SlotFile(kSlot), saved);
    ASSERT_TRUE(Run(SLMODE_GAME_LOAD, kSlot).bRead);
    const bool on = bSettingsOn();
    EXPECT_EQ(Officer()->nGetFace(), on ? kFace : m_nFace);
    EXPECT_EQ(Tactics()->pGetRecord()->nGet<ST::kCost>(), on ? kCost : m_nCost);
    const CItem* made = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(kItem));
    EXPECT_EQ(made->IsDataValid(), on);
    if (on) {
        EXPECT_EQ(made->eGetOwner(), static_cast<EPerson>(m_nOfficer)) << "the made item went to its owner";
    }
}

}  // namespace
