// The city switch in the player's command loop: a scripted L1, R1 and L1 on the city view each ask for
// the next or previous directly ruled city, the loop tears the view down and builds the next one, and
// every frame the pump runs sees a whole view; the transcript of the frames and the screens' life is
// a golden.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "strategy/screen/tac_domain_city.h"
#include "strategy/screen/picker_parts.h"
#include "strategy/turn/tacs_dom_main.h"
#include "strategy/turn/tacs_screen.h"
#include "strategy/turn/tacs_allocator.h"
#include "strategy/turn/turn_tacs_fixture.h"
#include "support/text_golden.h"

namespace tac_domain_city_switch_test {

using namespace turn_tacs_fixture;

// The pad buttons a frame presses on the city view, in turn; past the last the turn ends.
enum EPress : int32_t { PRESS_L1, PRESS_R1 };

struct SScript {
    std::vector<EPress> presses;
    size_t uiNext = 0;
    std::string strTranscript;
    int32_t nFrames = 0;
    bool bHalfMade = false;
};

SScript& rScript()
{
    static SScript s_Script;
    return s_Script;
}

// The frame's input: a line of what runs, then the next press (or the end of the turn).
bool bPress(CTacMainBase& screen)
{
    SScript& script = rScript();
    ++script.nFrames;
    auto* view = dynamic_cast<CTacDomainCity*>(&screen);
    std::string line = "frame " + std::to_string(script.nFrames) + ": ";
    if (view == nullptr) {
        line += "force map on city " + std::to_string(screen.eGetCity());
    } else {
        line += "city view of city " + std::to_string(view->eGetCity()) + ", " +
                std::to_string(view->nGetHouseNum()) + " houses, " + (view->isBuilt() != 0 ? "built" : "half-made");
        script.bHalfMade = script.bHalfMade || view->isBuilt() == 0;
    }
    if (view == nullptr || script.uiNext >= script.presses.size()) {
        script.strTranscript += line + ", end of the turn\n";
        CTacMainBase::SRequest end;
        end.bProceedTurn = 1;
        screen.PostRequest(end);
        return true;
    }
    const EPress press = script.presses[script.uiNext++];
    if (press == PRESS_L1) {
        view->on_l1_up(nullptr);
    } else {
        view->on_r1_up(nullptr);
    }
    script.strTranscript += line + (press == PRESS_L1 ? ", L1" : ", R1") + " asks for city " +
                            std::to_string(view->eGetSwitchCity()) + "\n";
    return view->isLeave() != 0;
}

class TacDomainCitySwitchTest : public CTurnTacsTest {
protected:
    void SetUp() override
    {
        CTurnTacsTest::SetUp();
        // A third city of the player's district.
        AddCity(kThirdCity, 0);
        Rebuild();
        g_GameData.cGetCityElement()->pGetRecord(kPlayerSeat)->Set<SCitySaveData::kHouseSlotNum>(4);
        g_GameData.cGetCityElement()->pGetRecord(kPlayerCity)->Set<SCitySaveData::kHouseSlotNum>(2);
        g_GameData.cGetCityElement()->pGetRecord(kThirdCity)->Set<SCitySaveData::kHouseSlotNum>(3);
        for (uint32_t h = 0; h < 480; ++h) {
            g_GameData.cGetHouseElement()->pGetRecord(h)->Set<SHouseSaveData::kNumber>(static_cast<int32_t>(h));
        }
        rScript() = SScript{};
        CTacMainBase::SetInputSource(&bPress);
        // The screens' heap.
        pGetTacsAllocator()->Term();
        m_pHeap.reset(new uint8_t[kHeapBytes]);
        ASSERT_TRUE(pGetTacsAllocator()->Init(m_pHeap.get(), kHeapBytes, 4, 4, 16));
        m_PickerParts.Start();
    }
    void TearDown() override
    {
        tac_main_script::Clear();
        delete m_pScreen;
        m_pScreen = nullptr;
        m_PickerParts.Stop();
        CTurnTacsTest::TearDown();
        EXPECT_EQ(pGetTacsAllocator()->GetUsedSize(), 0u);
        pGetTacsAllocator()->Term();
    }

    static constexpr uint32_t kHeapBytes = 24u << 20;
    std::unique_ptr<uint8_t[]> m_pHeap;
    picker_parts::CPickerParts m_PickerParts;

    static constexpr int32_t kThirdCity = 12;
};

TEST_F(TacDomainCitySwitchTest, L1AndR1WalkTheDirectlyRuledCities)
{
    rScript().presses = {PRESS_L1, PRESS_L1, PRESS_R1, PRESS_L1, PRESS_L1};
    m_pScreen = pCreateTacsScreen(CTacMainBase::kScreenKindCity, static_cast<ECity>(kPlayerSeat), 1);
    ASSERT_NE(m_pScreen, nullptr);
    m_pScreen->Open();
    doDomMain(m_pScreen, static_cast<ECity>(kPlayerSeat));
    std::string transcript = rScript().strTranscript;
    transcript += "screens:\n";
    for (const std::string& call : Trace({"CTacDomainCity::Create", "CForceMap::Create"})) {
        transcript += "  " + call + "\n";
    }
    EXPECT_FALSE(rScript().bHalfMade) << transcript;
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_GOLDEN_DIR) + "/city_view_switch.txt", transcript));
}

}  // namespace tac_domain_city_switch_test
