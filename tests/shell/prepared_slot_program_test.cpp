// The program played by input scripts from prepared save slots: a player's game saved after its
// first month (tests/shell/scripts/new_game_first_month.txt, on the null GPU backend, a second or
// two), fields of its records changed through tests/support/prepared_slot.h, and the slot loaded from
// the title. Every run plays on the null backend (a second or two), and each is checked on its
// chronicle and on the game it saved at the month's end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/fs/core_fs_fixture.h"
#include "gamedata/content_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "platform/fs/fs_client.h"
#include "support/prepared_slot.h"
#include "support/temp_dir.h"

namespace prepared_slot_program_test {
namespace {

namespace fs = std::filesystem;

#ifdef QUOR_PROGRAM
// The new game's player: force 1, whose seat city 15 the strategy screen opens on. Its plots hold a
// market, fields, a recruiting office, an idle technique institute (plot 3), a workshop, a stratagem
// office and a worked patrol station (plot 6); research needs two institutes.
constexpr int32_t kPlayerForce = 1;
constexpr int32_t kSeatCity = 15;
constexpr int32_t kInstitutePlot = 3;
constexpr int32_t kPatrolPlot = 6;
// The institute's design at level 2 (kind 5 of five levels each).
constexpr int32_t kInstituteLevel2 = HOUSE_DESIGN_KIND_GAKUSHA * CHouseDesign::kMaxLevel + 1;

class PreparedSlotProgram : public scn_test::ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        // The scenario load reads the very content the program plays.
        ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_CONTENT, QUOR_PLAYER_CONTENT_DIR));
        fs::create_directories(m_Work.Path() / "save");
    }

    // Runs the program headless on the null backend with the script and the extra options; its status.
    int nRun(const char* script, const std::string& options, const char* chronicle)
    {
        const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 '") + QUOR_PROGRAM +
                                    "' --headless --clock=stepped --gpu=null '--input=" + QUOR_SHELL_SCRIPT_DIR + "/" +
                                    script + "' '--content=" + QUOR_PLAYER_CONTENT_DIR + "' '--save=" + strSave() +
                                    "' '--chronicle=" + m_Work.Host(chronicle) + "' " + options + " > '" +
                                    m_Work.Host("out.log") + "' 2> '" + m_Work.Host("err.log") + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string strErr() const { return fstest::ReadHostFile(m_Work.Host("err.log")); }
    std::string strChronicle(const char* name) const { return fstest::ReadHostFile(m_Work.Host(name)); }
    std::string strSave() const { return m_Work.Host("save"); }
    fs::path SlotFile(int32_t slot) const
    {
        return m_Work.Path() / "save" / "01" / "QuorUx" / ("SaveDatUx_0" + std::to_string(slot) + ".vqx");
    }

    // The player's game saved after its first month into slot 0.
    void SaveFirstMonth()
    {
        ASSERT_EQ(nRun("new_game_first_month.txt", "--save-at=1 --slot=0", "first.txt"), 0) << strErr();
        ASSERT_EQ(strErr(), "");
        ASSERT_NE(strChronicle("first.txt").find("  saved to slot 0\n"), std::string::npos);
        ASSERT_TRUE(fs::exists(SlotFile(0)));
    }

    // The game data of a slot file, its derived data built.
    void LoadSlot(const fs::path& file)
    {
        std::vector<uint8_t> image = prepared_slot::ReadFile(file);
        ASSERT_EQ(prepared_slot::strLoad(image, file.string()), "");
        g_GameData.Initialize();
    }

    testsupport::CTempDir m_Work{"quor_prepared_slot"};
};

CHouse* pHouse(int32_t city, int32_t plot)
{
    return cGetHouseElement()->pcGetHouse(static_cast<EHouse>(city * CHouse::kHousePerCity + plot));
}

uint8_t* pbyHouseRecord(int32_t city, int32_t plot)
{
    return prepared_slot::pbyRecord(cGetHouseElement(), static_cast<uint32_t>(city * CHouse::kHousePerCity + plot));
}

// The technologies the force is researching.
int32_t nStudying(int32_t force)
{
    const CForce* f = cGetForceElement()->pcGetForce(static_cast<EForce>(force));
    int32_t n = 0;
    for (int32_t t = 0; f != nullptr && t < CForce::kTechnologyNum; ++t) {
        n += f->IsGetTechnologyStudying(t) ? 1 : 0;
    }
    return n;
}

TEST_F(PreparedSlotProgram, UneditedSlotKeepsItsBytesAndAnEditedOneLoadsWithTheEdit)
{
    SaveFirstMonth();
    const std::vector<uint8_t> saved = prepared_slot::ReadFile(SlotFile(0));
    ASSERT_EQ(prepared_slot::strPrepare(SlotFile(0), m_Work.Path() / "same.vqx", {}), "");
    EXPECT_TRUE(prepared_slot::ReadFile(m_Work.Path() / "same.vqx") == saved);

    const prepared_slot::SFieldEdit edits[] = {
        {pbyHouseRecord(kSeatCity, kPatrolPlot), SHouseSaveData::kDesign, kInstituteLevel2},
    };
    ASSERT_EQ(prepared_slot::strPrepare(SlotFile(0), m_Work.Path() / "edited.vqx", edits), "");
    const std::vector<uint8_t> edited = prepared_slot::ReadFile(m_Work.Path() / "edited.vqx");
    ASSERT_EQ(edited.size(), saved.size());
    EXPECT_FALSE(edited == saved);
    scn_test::ResetGlobalTables();
    LoadSlot(m_Work.Path() / "edited.vqx");
    EXPECT_EQ(pHouse(kSeatCity, kPatrolPlot)->eGetKind(), HOUSE_DESIGN_KIND_GAKUSHA);
    EXPECT_EQ(pHouse(kSeatCity, kPatrolPlot)->nGetLevel(), 2);
    EXPECT_EQ(pHouse(kSeatCity, kInstitutePlot)->eGetKind(), HOUSE_DESIGN_KIND_GAKUSHA);

    // A field that cannot hold the value is refused, and nothing is written.
    const prepared_slot::SFieldEdit tooWide[] = {
        {pbyHouseRecord(kSeatCity, kPatrolPlot), SHouseSaveData::kStatus, 100},
    };
    EXPECT_NE(prepared_slot::strPrepare(SlotFile(0), m_Work.Path() / "wide.vqx", tooWide), "");
    EXPECT_FALSE(fs::exists(m_Work.Path() / "wide.vqx"));
}

// The player assigns an idle technique institute of a city with two: the research dialog opens, and
// the research its dialogs are answered with is committed. The game saved at the month's end holds
// it: the force researches one technology, the institute that was idle is worked, and the research's
// cost is paid.
TEST_F(PreparedSlotProgram, AssigningAnIdleInstituteOpensTheResearchAndCommitsIt)
{
    SaveFirstMonth();
    const prepared_slot::SFieldEdit edits[] = {
        {pbyHouseRecord(kSeatCity, kPatrolPlot), SHouseSaveData::kDesign, kInstituteLevel2},
    };
    ASSERT_EQ(prepared_slot::strPrepare(SlotFile(0), SlotFile(0), edits), "");
    scn_test::ResetGlobalTables();
    LoadSlot(SlotFile(0));
    ASSERT_EQ(nStudying(kPlayerForce), 0);
    ASSERT_EQ(pHouse(kSeatCity, kInstitutePlot)->pGetWorker(), nullptr);
    const int32_t gold = cGetForceElement()->pcGetForce(static_cast<EForce>(kPlayerForce))->nGetGoldTotal();

    ASSERT_EQ(nRun("research_from_institute.txt", "--save-at=1 --slot=1", "research.txt"), 0) << strErr();
    EXPECT_EQ(strErr(), "");
    const std::string chronicle = strChronicle("research.txt");
    ASSERT_NE(chronicle.find("== loaded from slot 0: month 1 "), std::string::npos) << chronicle;
    ASSERT_NE(chronicle.find("  saved to slot 1\n"), std::string::npos) << chronicle;

    scn_test::ResetGlobalTables();
    LoadSlot(SlotFile(1));
    EXPECT_EQ(nStudying(kPlayerForce), 1);
    EXPECT_NE(pHouse(kSeatCity, kInstitutePlot)->pGetWorker(), nullptr);
    EXPECT_LT(cGetForceElement()->pcGetForce(static_cast<EForce>(kPlayerForce))->nGetGoldTotal(), gold);
}

#endif

}  // namespace
}  // namespace prepared_slot_program_test
