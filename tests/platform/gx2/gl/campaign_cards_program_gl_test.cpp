// The cards a won campaign stage brings, as the program shows them: the first sortie played from the
// main menu (tests/modes/campaign/scripts/first_sortie.txt, its battle on the null backend, the gl one
// drawing from the result on) dumps the card dialog once a direction is chosen and the focus is on the
// decide button, then the card presentation at its two waits. Before deciding, the dialog shows its
// four direction tiles side by side, whole, in the order west, north, east, south, and its centre
// picture not yet; on the id-coded set the tiles decode back into their parts, and the player's set's
// frame is compared with tests/modes/campaign/golden/campaign_cards_directions_player.png. Dealt, every
// drawn card lies face down in its rarity's frame, whole, where the back and the white stand-in it was
// dealt as are gone; turned up, the frames have gone and each card shows its officer's face and name. On the
// id-coded set the frames decode back into their parts; both sets' frames are compared at half size
// with tests/modes/campaign/golden/campaign_cards_dealt(_player).png and campaign_cards_turned(_player).png.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/gx2/gl/picture_golden.h"
#include "support/long_program_run.h"
#include "support/program_run.h"
#include "support/screen/shown_parts.h"
#include "ui/panes/card_get_parts.h"

namespace campaign_cards_program_gl_test {

// The pixels of the parts first..last in a decoded frame.
int32_t nPixelsOf(const std::map<int32_t, int32_t>& pixels, int32_t first, int32_t last)
{
    int32_t sum = 0;
    for (auto at = pixels.lower_bound(first); at != pixels.end() && at->first <= last; ++at) {
        sum += at->second;
    }
    return sum;
}

// The pixels and the mean column of each part in an id-coded frame.
struct SPartSpread {
    int32_t nPixels = 0;
    int64_t llColumns = 0;
    int32_t nMeanColumn() const { return nPixels == 0 ? -1 : static_cast<int32_t>(llColumns / nPixels); }
};
std::map<int32_t, SPartSpread> PartSpreads(const plat::SGx2Frame& frame)
{
    std::map<int32_t, SPartSpread> spreads;
    for (uint32_t y = 0; y < frame.uiHeight; ++y) {
        for (uint32_t x = 0; x < frame.uiWidth; ++x) {
            const int32_t part =
                content_builder::nDecodeIdCodedPart(&frame.Pixels[(static_cast<size_t>(y) * frame.uiWidth + x) * 4], nullptr);
            if (part >= 0) {
                ++spreads[part].nPixels;
                spreads[part].llColumns += x;
            }
        }
    }
    return spreads;
}

TEST(CampaignCardsProgramGl, TheDrawnCardsLieInTheirRarityFramesThenShowTheirFaces)
{
#ifndef QUOR_PROGRAM
    GTEST_SKIP() << "this build has no program to run";
#else
    QUOR_SKIP_IF_LONG_RUNS_ARE_OFF();
    using namespace card_get_parts;
    constexpr int32_t kCard = kCardWidth * kCardHeight;
    struct SSet {
        const char* pszContent;
        const char* pszSuffix;
        bool bIdCoded;
    };
    for (const SSet& set : {SSet{QUOR_CONTENT_DIR, "", true}, SSet{QUOR_PLAYER_CONTENT_DIR, "_player", false}}) {
        SCOPED_TRACE(set.pszSuffix);
        const program_run::CProgramWork work(std::string("campaign_cards") + set.pszSuffix);
        ASSERT_TRUE(work.bMade());
        const program_run::SProgramRun run{
            .strContent = set.pszContent,
            .strOptions = program_run::strScriptWalk(QUOR_CAMPAIGN_SCRIPT_DIR, "/first_sortie.txt", 40000),
            .strGpu = "null",
            .strLog = "run.log"};
        ASSERT_EQ(work.nRun(run), 0) << work.strLogText("run.log");
        plat::SGx2Frame directions = {};
        ASSERT_TRUE(work.bReadShot("campaign_cards_directions", &directions)) << "the direction tiles were not dumped";
        if (set.bIdCoded) {
            // The tiles as the dialog lays them out, left to right, each its 200 x 260 on the screen.
            constexpr int32_t kaTileOrder[] = {5842, 5845, 5841, 5844};
            constexpr int32_t kCentrePicture = 5843;
            constexpr int32_t kTile = 200 * 260;
            const std::map<int32_t, SPartSpread> spreads = PartSpreads(directions);
            const auto spread = [&spreads](int32_t part) {
                const auto at = spreads.find(part);
                return at == spreads.end() ? SPartSpread{} : at->second;
            };
            int32_t left = -1;
            for (const int32_t part : kaTileOrder) {
                SCOPED_TRACE("tile " + std::to_string(part));
                EXPECT_GE(spread(part).nPixels, kTile * 9 / 10)
                    << "the tile is not drawn whole:" << shown_parts::strParts(shown_parts::PartPixels(directions), 400);
                EXPECT_LE(spread(part).nPixels, kTile * 11 / 10);
                EXPECT_GT(spread(part).nMeanColumn(), left) << "the tile stands out of its place";
                left = spread(part).nMeanColumn();
            }
            EXPECT_EQ(spread(kCentrePicture).nPixels, 0) << "the centre picture shows before a direction is chosen";
        }
        plat::SGx2Frame dealt = {};
        plat::SGx2Frame turned = {};
        ASSERT_TRUE(work.bReadShot("campaign_cards_dealt", &dealt)) << "the dealt cards were not dumped";
        ASSERT_TRUE(work.bReadShot("campaign_cards_turned", &turned)) << "the turned cards were not dumped";
        if (set.bIdCoded) {
            // Dealt: the rarity frames cover whole cards, and nothing of the back or the glow shows;
            // turned up, no frame is left and the name plates show.
            const std::map<int32_t, int32_t> down = shown_parts::PartPixels(dealt);
            const int32_t frames = nPixelsOf(down, kaFramePart[3], kaFramePart[2]);
            EXPECT_GE(frames, kCard * 9 / 10) << "no card lies in its rarity's frame:" << shown_parts::strParts(down, 400);
            const int32_t cards = (frames + kCard / 2) / kCard;
            EXPECT_GE(cards, 1);
            EXPECT_LE(std::abs(frames - cards * kCard), kCard / 10) << "a card's frame is not whole";
            EXPECT_EQ(nPixelsOf(down, kBackPart, kGlowPart), 0) << "the back or the glow shows over a dealt card";
            const std::map<int32_t, int32_t> up = shown_parts::PartPixels(turned);
            EXPECT_EQ(nPixelsOf(up, kaFramePart[3], kGlowPart), 0) << "a frame, a back or the glow is left over a turned card";
        }
        const std::string dealtGolden = std::string("campaign_cards_dealt") + set.pszSuffix;
        const std::string turnedGolden = std::string("campaign_cards_turned") + set.pszSuffix;
        if (!set.bIdCoded) {
            program_run::ExpectShotsMatch(work, QUOR_CAMPAIGN_GOLDEN_DIR,
                                          {program_run::SShot{"campaign_cards_directions", "campaign_cards_directions_player"}},
                                          program_run::EShotSize::Half);
        }
        program_run::ExpectShotsMatch(work, QUOR_CAMPAIGN_GOLDEN_DIR,
                                      {program_run::SShot{"campaign_cards_dealt", dealtGolden.c_str()},
                                       program_run::SShot{"campaign_cards_turned", turnedGolden.c_str()}},
                                      program_run::EShotSize::Half);
    }
#endif
}

}  // namespace campaign_cards_program_gl_test
