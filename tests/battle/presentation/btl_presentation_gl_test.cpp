// The battle's presentations on the gl backend over the sample content, in a battle laid out in memory
// (the player's first army on side 0, one enemy unit on side 1), each pictured at a moment a person
// recognises it by and compared with its golden: the opening cut-in at 5,000 ms (the commander's
// portrait over the green still in its shake), the tactic cut-in at 1,270 ms (the caster's portrait
// travelled in over the player's open band) and a tactic banner slid in on the player's side (plate,
// face in its frame, the tactic's picture). The pictures are id-coded (each part's colour names it);
// the short duel's last round; the duel screen at the first card choice, with a round's cards turned
// up, at the end with the loser in sepia, and the tutorial battle's page at the duel's opening; the
// duel screen's parts in the places its layout gives them. The fixture draws no text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <iterator>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_src.h"
#include "battle/presentation/btl_direction_kinds.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/presentation/btl_simple_direction.h"
#include "battle/presentation/btl_single_combat.h"
#include "battle/presentation/duel_cards_support.h"
#include "content_builder/sample_battle_parts.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/single_combat_card.h"
#include "text/yes_no_narration.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/widgets/inp_event.h"
#include "gamedata/tactics.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "battle/scene/btl_command.h"
#include "platform/gx2/gl/picture_golden.h"

#include "battle/ui/battle_windows_gl_fixture.h"

namespace btl_presentation_gl_test {

// The groups the presentations load besides those of the shown battle's screen: the cut-ins'
// captions and frames (125, 127, 130), the panels' frame (69), the banners' plates and face frame
// (121-123), the portraits' name plates (133), the tactic-name pictures (134), the duels' pictures (311, 312, 308-310) and the duel
// screen's switches and frames (79, 68, 81), made id-coded in memory; the battle has loaded the
// tactics' pictures from the sample content already, in the sample's size.
constexpr int32_t kPresentationGroups[] = {125, 127, 130, 69, 121, 122, 123, 133, 134, 311, 312, 79, 68, 81, 308, 309, 310};
// The tactic the player's first unit casts: a kind 0 tactic of its own side over the whole field.
constexpr int32_t kTactic = 20;

// The battle of the pictures with its cut-in manager reachable.
// The pictures at the sizes the battle lays them out, the tactic names 168 x 32, the rest 8 x 8.
content_builder::SIdCodedPartSize PartSize(int32_t part)
{
    const content_builder::SIdCodedPartSize size = content_builder::BattlePartSize(part);
    if (size.uiWidth != 0) {
        return size;
    }
    return part >= 2810 && part < 2919 ? content_builder::SIdCodedPartSize{168, 32} : content_builder::SIdCodedPartSize{8, 8};
}

class BtlPresentationGl : public battle_windows_gl::CBattleWindowsGl {
protected:
    std::vector<content_builder::SContentResource> MoreResources() override
    {
        std::vector<content_builder::SContentResource> stills = content_builder::SampleBattleStillResources(content_builder::EPartLook::ID_CODED);
        // The tactic cut-in's stills of kind 0, the player's (sky blue) and the other side's (crimson).
        stills.push_back(content_builder::SampleStillResource(395, 1280, 448, {0x30, 0x70, 0xB0}));
        stills.push_back(content_builder::SampleStillResource(396, 1280, 448, {0xA0, 0x20, 0x30}));
        return stills;
    }
    void SetUp() override
    {
        CBattleWindowsGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        for (const int32_t group : kPresentationGroups) {
            MakeIdCodedGroup(static_cast<int32_t>(pGetPartsMgr()->GetGroup(static_cast<EG1T>(group)).uiFirstPart), &PartSize);
            ASSERT_FALSE(HasFatalFailure());
        }
        CTacticsElement* tactics = g_GameData.cGetTacticsElement();
        tactics->SetLoadedCount(std::max(tactics->nGetLoadedCount(), kTactic + 1));
        tactics->Bind();
        STacticsSaveData& r = *tactics->pGetRecord(static_cast<uint32_t>(kTactic));
        r.Set<STacticsSaveData::kNumber>(kTactic);
        r.Set<STacticsSaveData::kTime>(3'000);
        r.Set<STacticsSaveData::kTarget>(0);
        r.SetAt<STacticsSaveData::kEffectHeika>(0, 1);
        r.Set<STacticsSaveData::kRangeX>(1'000'000);
        r.Set<STacticsSaveData::kCost>(0);
        r.Set<STacticsSaveData::kEffectKind>(0);
        m_Battle.Build(2);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(Cutins().bCreate(pHeap()));
    }
    void TearDown() override
    {
        Cutins().Destroy();
        CBattleWindowsGl::TearDown();
    }

public:
    plat::SGx2Frame Picture() { return picture_golden::HalfSize(Frame()); }

protected:
    CBtlDirectionManager& Cutins() { return *g_pBtlDirectionManager; }
    ovra::IMemoryAllocator* pHeap() { return m_Surfaces.pGet(); }

    // Plays the queued cut-in of kind in frames of 10 ms and pictures the screen at half size once it
    // has run ms milliseconds; false when it ended before the picture or never.
    bool bPicture(E_DIRECTION kind, uint32_t ms, plat::SGx2Frame* picture)
    {
        CBtlDirectionManager& cutins = Cutins();
        const CBtlDirectionBase* cutin = cutins.pcGetDirection(kind);
        bool pictured = false;
        for (int32_t frame = 0; frame < 3'000; ++frame) {
            cutins.Update(frame == 0 ? 0u : 10u);
            if (!cutins.isActive()) {
                return pictured;
            }
            if (!pictured && cutin->uiGetElapsed() >= ms) {
                *picture = picture_golden::HalfSize(Frame());
                pictured = true;
            }
        }
        return false;
    }
};

// The opening at 5,000 ms: the still open at full height and shaken off its place, the commander's
// portrait faded in over it.
TEST_F(BtlPresentationGl, TheOpeningCutinAtItsShake)
{
    Cutins().Initialize();
    m_Battle.Scene().SetStateFlags(0);
    Cutins().SetDirectionData(DIRECTION_OPENING, 0);
    plat::SGx2Frame picture = {};
    ASSERT_TRUE(bPicture(DIRECTION_OPENING, 5'000, &picture));
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PRESENTATION_GOLDEN_DIR, "cutin_opening", picture));
}

}  // namespace btl_presentation_gl_test

namespace btl_presentation_gl_test {

// The tactic cut-in at 1,270 ms (half size): the band open at full height over the player's sky-blue
// still with its scrolling light, the caster's portrait travelled in from the left.
TEST_F(BtlPresentationGl, TheTacticCutinWithItsBandOpen)
{
    const_cast<CUnitSrc*>(m_Battle.Unit(0).pcGetSource())->eTactics = static_cast<ETactics>(kTactic);
    m_Battle.Scene().SetSaihaiPoint(0, 100);
    Cutins().Initialize();
    m_Battle.Scene().SetStateFlags(0);
    Cutins().SetDirectionData(DIRECTION_SENPOU, 0);
    plat::SGx2Frame picture = {};
    ASSERT_TRUE(bPicture(DIRECTION_SENPOU, 1'270, &picture));
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PRESENTATION_GOLDEN_DIR, "cutin_tactic", picture));
}

// A tactic banner slid in on the player's side: the plate with the caster's face in its frame, the
// tactic's name and its picture.
TEST_F(BtlPresentationGl, ATacticBannerIn)
{
    const_cast<CUnitSrc*>(m_Battle.Unit(0).pcGetSource())->eTactics = static_cast<ETactics>(kTactic);
    CBtlSimpleDirectionManager& banners = m_Battle.Scene().rGetSimpleDirectionManager();
    banners.Create(pHeap());
    banners.AddSenpouDirection(static_cast<EBTL_SIDE>(0), 0);
    for (int32_t frame = 0; frame < 60; ++frame) {
        banners.Update(16u);
    }
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PRESENTATION_GOLDEN_DIR, "tactic_banner", Frame()));
    banners.Destroy();
}

// A tactic ordered at the battle's first order step, with the short tactics setting, as an order file
// gives it: the battle's own order pass runs it, the tactic takes its instant form (no cut-in to wait
// for) and the battle's frames, 16 ms each on its clock, slide the banner in on the player's side; 500 ms
// after it came it stands at (0, 211), pictured.
TEST_F(BtlPresentationGl, AnEarlyTacticOrderInTheBattleShowsItsBanner)
{
    const_cast<CUnitSrc*>(m_Battle.Unit(0).pcGetSource())->eTactics = static_cast<ETactics>(kTactic);
    CBtlSceneManager& scene = m_Battle.Scene();
    scene.SetSaihaiPoint(0, 100);
    Cutins().Initialize();
    scene.SetStateFlags(0);
    const EBattleEffect effect = pGetGame()->eGetBattleEffect();
    pGetGame()->SetBattleEffect(BATTLE_EFFECT_TINY_TACTICS);
    CBtlSimpleDirectionManager& banners = scene.rGetSimpleDirectionManager();
    banners.Create(pHeap());
    struct SOrder {
        int32_t nGivenAt = -1;
    } order;
    g_pUnitManager->SetOrderSource(
        [](void* context, int32_t step) {
            auto& given = *static_cast<SOrder*>(context);
            if (given.nGivenAt < 0) {
                given.nGivenAt = step;
                const int32_t params[CBtlCommand::kParamNum] = {0};
                g_pUnitManager->rGetMainQueue().Enqueue(BTL_COMMAND_SENPOU, step, params, CBtlCommand::kParamNum, 0);
            }
        },
        &order);
    const auto frame = [this] {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
        return m_Battle.bStep(16);
    };
    int32_t frames = 0;
    for (; frames < 300 && banners.nGetCount(0) == 0; ++frames) {
        ASSERT_TRUE(frame());
    }
    g_pUnitManager->SetOrderSource(nullptr, nullptr);
    ASSERT_EQ(banners.nGetCount(0), 1) << "no banner in " << frames << " frames, the order given at step " << order.nGivenAt;
    EXPECT_GE(order.nGivenAt, 0);
    EXPECT_LT(frames, 60) << "the order ran at once";
    EXPECT_FALSE(Cutins().isActive());
    EXPECT_EQ(banners.nGetCount(1), 0);
    for (int32_t k = 0; k < 32; ++k) {
        ASSERT_TRUE(frame());
    }
    const CBtlSimpleDirectionBase* banner = banners.pcGetBanner(0, 0);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->eGetStatus(), SIMPLE_DIRECTION_RUNNING);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->rcGetArea().x, 0);
    EXPECT_EQ(banner->rcGetArea().y, 211);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PRESENTATION_GOLDEN_DIR, "tactic_banner_battle", Frame()));
    banners.Destroy();
    pGetGame()->SetBattleEffect(effect);
}

}  // namespace btl_presentation_gl_test

namespace btl_presentation_gl_test {

// The short duel's frame pictured at the frame number asked for (each frame 16 ms on the stepped
// clock).
struct SDuelFrames {
    BtlPresentationGl* pTest = nullptr;
    int32_t nAt = 0;
    plat::SGx2Frame picture = {};
    int32_t nFrames = 0;

    // From this frame on the decide button is held (0: never).
    int32_t nDecideAt = 0;

    static void Frame(void* context)
    {
        auto* self = static_cast<SDuelFrames*>(context);
        plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
        if (++self->nFrames == self->nAt) {
            self->picture = self->pTest->Picture();
        }
        if (CCafePadManager* pads = CCafePadManager::pGetInstance(); pads != nullptr && self->nDecideAt != 0 &&
                                                                     self->nFrames >= self->nDecideAt) {
            pads->bValid = 1;
            pads->dwWidgetHold = WIDGET_PADFLAG_RR;
        }
    }
};

// A cut-in's officer portrait: the plate is part 2656 for a side of the player's colour and 2657 for
// another, large enough for the names it carries; AdjustPersonSpritePos(100) puts the face's top at 36 and the plate's at 421 (the face
// centred, the plate 35 left of it); RedrawBushou draws the officer's face over the whole 360 x 512
// surface, wherever the face cache keeps it.
TEST_F(BtlPresentationGl, TheOfficersPortrait)
{
    struct CPortrait : public CBtlDirectionBase {
        void Action() override {}
    };
    CPortrait portrait;
    ASSERT_TRUE(portrait.bCreate(pHeap()));
    const int32_t width = g_WindowSystem.ptGetScreenSize().x;
    for (const int32_t player : {1, 0}) {
        SCOPED_TRACE(player);
        portrait.CreatePersonSpriteBase(0, player);
        ASSERT_NE(portrait.pcGetFaceSprite(), nullptr);
        ASSERT_NE(portrait.pcGetPlateSprite(), nullptr);
        CREGION part;
        pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(player != 0 ? 2656 : 2657), &part);
        EXPECT_EQ(portrait.pcGetPlateSprite()->rcGetArea().width, part.width);
        // The plate holds its army-name area (63, 0, 168, 24) and the officer's name, scaled to
        // 240 x 48 at (51, 26), whole.
        EXPECT_GE(part.width, 51 + 240);
        EXPECT_GE(part.height, 26 + 48);
        EXPECT_EQ(portrait.pcGetPlateSprite()->pGetOwnSurface()->GetLastDraw().rcSource, part);
        portrait.AdjustPersonSpritePos(100);
        const CREGION& face = portrait.pcGetFaceSprite()->rcGetArea();
        EXPECT_EQ(face.y, 36);
        EXPECT_EQ(face.x, (width - 360) / 2);
        EXPECT_EQ(portrait.pcGetPlateSprite()->rcGetArea().y, 421);
        EXPECT_EQ(portrait.pcGetPlateSprite()->rcGetArea().x, face.x - 35);
        portrait.RedrawBushou(&m_Battle.Unit(0));
        EXPECT_EQ(portrait.pcGetFaceSprite()->pGetOwnSurface()->GetLastDraw().rcDestination, CREGION(0, 0, 360, 512));
        portrait.DestroyPersonSprite();
    }
}

// The short duel of three rounds won by side A by 50, in its last round (half size): the panel with
// both portraits, the winner's lunging towards the loser's, knocked back and turned sepia, the
// indicator on its way along the gauge.
TEST_F(BtlPresentationGl, TheShortDuelsLastRound)
{
    SDuelFrames frames;
    frames.pTest = this;
    frames.nAt = 310;
    plat::SteppedClockStart(0);
    SetRenderSceneHook(&SDuelFrames::Frame, &frames);
    CUnitFormation* pair[2] = {&m_Battle.Unit(0), &m_Battle.Unit(16)};
    const int32_t amounts[] = {30, 20, 40};
    const int32_t winners[] = {0, 1, 0};
    CBtlSingleCombatUI screen;
    screen.ShowDirectionSimpleSingleCombat(pair, CSingleCombatResult{{0, 16, 50, 0}}, 0, 1, pHeap(), 3, amounts, winners);
    plat::SteppedClockStop();
    ResetFramePump();
    ASSERT_GT(frames.nFrames, frames.nAt);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PRESENTATION_GOLDEN_DIR, "short_duel_last_round", frames.picture));
}

}  // namespace btl_presentation_gl_test

namespace btl_presentation_gl_test {

// The duel screen over the battle: card kinds 0 beats 1, 1 beats 2, 2 beats 0; the duel's parameters
// at the values of a plain offline duel; the player's officer (slot 0) the stronger.
class DuelScreenGl : public BtlPresentationGl {
protected:
    void SetUp() override
    {
        BtlPresentationGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // Card kinds: 0 beats 1, 1 beats 2, 2 beats 0.
        m_Cards.Install();
        const int32_t kParams[][2] = {{253, 0}, {254, 0}, {255, 0}, {256, 0}, {257, 0}, {258, 0}, {259, 0}, {260, 100},
                                      {261, 0}, {262, 0}, {263, 0}, {265, 2}, {266, 99}, {269, 0}, {271, 10000}, {413, 0}};
        for (uint32_t i = 0; i < std::size(kParams); ++i) {
            m_anParam[i] = kParams[i][1];
            g_AdjustParamElement.pcGetAdjustParam(static_cast<EAdjustParam>(kParams[i][0]))
                ->Initialize(SAdjustParamInit{&m_anParam[i]});
        }
        yes_no_script::Clear();
        plat::SteppedClockStart(0);
        SetRenderSceneHook(&SDuelFrames::Frame, &m_Frames);
        m_Frames.pTest = this;
        m_Duel.Init();
        m_Duel.Create(m_Battle.Unit(0).pcGetSource(), m_Battle.Unit(16).pcGetSource(), pHeap(), 0, 0, 0, 0, &m_Battle.Unit(0),
                      &m_Battle.Unit(16));
    }
    void TearDown() override
    {
        m_Duel.Destroy();
        plat::SteppedClockStop();
        ResetFramePump();
        yes_no_script::Clear();
        m_Cards.Restore();
        BtlPresentationGl::TearDown();
    }
    // Deals the hands and plays the opening; the player's cards then wait for his choice.
    void Deal()
    {
        const int32_t special[2] = {1, 0};
        const int32_t none[2] = {0, 0};
        m_Duel.BeforeBattle(kMine, kTheirs, special, none);
        yes_no_script::PushAnswer(false);
        m_Duel.bStartSingleCombat();
    }
    // Deals in a tutorial battle, whose page the opening shows: the frame 150 frames in is kept and
    // the decide button held from the next; before runs just before the deal, after right after it,
    // while the battle is still the tutorial's.
    void DealTheTutorialPage(const std::function<void()>& before, const std::function<void()>& after)
    {
        CBtlSceneManager* scene = g_pBtlSceneManager;
        ASSERT_NE(scene, nullptr);
        const int32_t tutorial = scene->nGetTutorial();
        const int32_t kind = scene->nGetTutorialKind();
        scene->SetTutorial(1, 1, 0);
        const bool madePads = CCafePadManager::pGetInstance() == nullptr;
        if (madePads) {
            ASSERT_TRUE(CCafePadManager::bInitInstance());
        }
        const int32_t start = m_Frames.nFrames;
        m_Frames.nAt = start + 150;
        m_Frames.nDecideAt = start + 151;
        before();
        Deal();
        after();
        m_Frames.nDecideAt = 0;
        if (CCafePadManager* pads = CCafePadManager::pGetInstance()) {
            pads->dwWidgetHold = 0;
        }
        if (madePads) {
            CCafePadManager::TermInstance();
        }
        scene->SetTutorial(tutorial, 0, kind);
    }
    // The player touches his card in slot.
    void Touch(int32_t slot)
    {
        CQuorCardButton& card = m_Duel.rGetCardButton(0, slot);
        card.SetToggle(!card.isToggle());
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = CBtlSingleCombatUI::kPlayerCardId + static_cast<uint32_t>(slot);
        m_Duel.EventHandle(record);
    }

    const CSingleCombatCardUnit kMine[5] = {{0, 4}, {0, 5}, {1, 6}, {2, 7}, {2, 8}};
    const CSingleCombatCardUnit kTheirs[5] = {{0, 3}, {1, 3}, {2, 3}, {0, 4}, {1, 4}};
    CBtlSingleCombatMain m_Duel;
    SDuelFrames m_Frames;
    duel_cards::CRingCards m_Cards;
    // The duel's parameters (the realm's teardown unbinds them).
    int32_t m_anParam[16] = {};
};

// The first card choice (half size): both portraits over the centre panel, the gauge between the
// special-card slots, both hands dealt below, the player's first two cards (kind 0) chosen.
TEST_F(DuelScreenGl, TheFirstCardChoice)
{
    Deal();
    ASSERT_EQ(m_Duel.isInputActive(), 1);
    Touch(0);
    Touch(1);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PRESENTATION_GOLDEN_DIR, "duel_screen_choice", Picture()));
}

// The parts the screen shows at their own size have the places the screen's layout gives them: the
// top bar, the round's number and caption, both hands' panels and the kind lamps; the band's strip
// and both its edges are read from inside the band's part (not from what lies below it on the sheet);
// the outcome signs stand centred over the other side's cards. The sprites the screen puts on another
// picture once made (the round's number, the outcome signs, the cards' strengths) are still drawn.
TEST_F(DuelScreenGl, ThePartsShowInTheLayoutsPlaces)
{
    Deal();
    Touch(0);
    struct SPlace {
        const char* pszName;
        const CQuorSprite* pSprite;
        CREGION rc;
    };
    const SPlace places[] = {
        {"top bar", &m_Duel.rGetScreenSprite(1), CREGION(294, 48, 692, 92)},
        {"round number", &m_Duel.rGetScreenSprite(2), CREGION(598, 77, 28, 24)},
        {"round caption", &m_Duel.rGetScreenSprite(3), CREGION(626, 77, 52, 24)},
        {"player's hand", &m_Duel.rGetScreenSprite(4), CREGION(63, 523, 476, 92)},
        {"other's hand", &m_Duel.rGetScreenSprite(5), CREGION(754, 523, 468, 88)},
        {"player's first lamp", &m_Duel.rGetLamp(0, 0), CREGION(347, 77, 24, 24)},
        {"other's last glow", &m_Duel.rGetGlow(1, 2), CREGION(907, 77, 24, 24)},
    };
    for (const SPlace& p : places) {
        SCOPED_TRACE(p.pszName);
        const CREGION area = p.pSprite->rcGetArea();
        EXPECT_EQ(area.x, p.rc.x);
        EXPECT_EQ(area.y, p.rc.y);
        EXPECT_EQ(area.width, p.rc.width);
        EXPECT_EQ(area.height, p.rc.height);
    }
    CREGION band;
    ASSERT_NE(pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(5561), &band), nullptr);
    for (const CQuorSprite* piece : {&m_Duel.rGetScreenSprite(0), &m_Duel.rGetBandEdge(0), &m_Duel.rGetBandEdge(1)}) {
        const CREGION from = piece->rcGetSrcRegion();
        EXPECT_GE(from.y, band.y);
        EXPECT_LE(from.y + from.height, band.y + band.height);
        EXPECT_EQ(from.width, band.width);
    }
    for (int32_t slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const CQuorSprite& sign = m_Duel.rGetWinLoss(slot);
        ASSERT_TRUE(sign.isVisible());
        const CREGION card = m_Duel.rGetCardButton(1, slot).rcGetArea();
        EXPECT_EQ(2 * sign.rcGetArea().x + sign.rcGetArea().width, 2 * card.x + card.width);
        EXPECT_LT(sign.rcGetArea().y, card.y);
        EXPECT_TRUE(sign.isInManager());
        EXPECT_TRUE(m_Duel.rGetCardButton(0, slot).rGetOverlay().isInManager());
    }
    EXPECT_TRUE(m_Duel.rGetScreenSprite(2).isInManager());
}

// A round's cards turned up (half size): the player's chosen cards thrown to the centre and turned up
// beside the other side's card of kind 1, the rest of his hand moved together.
TEST_F(DuelScreenGl, ARoundsTurnedUpCards)
{
    Deal();
    Touch(0);
    Touch(1);
    ASSERT_EQ(m_Duel.on_ru_up(nullptr), 1);
    CSingleCombatChoice mine;
    ASSERT_TRUE(m_Duel.bGetResult(mine));
    CSingleCombatChoice theirs;
    theirs.AddCardUnit(kTheirs[1]);
    m_Duel.ThrowCard();
    m_Duel.ThrowCard2();
    m_Duel.TurnUpCard(mine, theirs);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PRESENTATION_GOLDEN_DIR, "duel_screen_cards", Picture()));
}

// The end of the duel without a movie (half size), the other side beaten: its officer's portrait in
// sepia during the 5,000 ms hold.
TEST_F(DuelScreenGl, TheEndWithTheLoserInSepia)
{
    Deal();
    const int32_t lives[2] = {210, -10};
    m_Frames.nAt = m_Frames.nFrames + 2'500 / 16;
    m_Duel.EndSingleCombat(lives, 0);
    ASSERT_GT(m_Frames.nFrames, m_Frames.nAt);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PRESENTATION_GOLDEN_DIR, "duel_screen_end", m_Frames.picture));
}

// The tutorial battle's page at the duel's opening (half size): the page centred over the band and
// the battle darkened, held until the decide button is; the tutorial's step is then marked, so that the
// page shows once a battle.
TEST_F(DuelScreenGl, TheTutorialPage)
{
    DealTheTutorialPage([] {}, [this] {
        CBtlSceneManager* scene = g_pBtlSceneManager;
        EXPECT_EQ(m_Duel.isInputActive(), 1);
        EXPECT_TRUE(scene->isTutorialFlag(90));
        EXPECT_EQ(scene->TriggerTutorial(90), -1);
    });
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PRESENTATION_GOLDEN_DIR, "duel_tutorial_page", m_Frames.picture));
}

// The page over a screen whose heap the cards and numbers have all but filled, as the battle's third
// heap is by the time a duel opens: the page still shows (from the battle's main heap) while the
// screen waits for the decide, rather than a darkened screen with nothing to read.
TEST_F(DuelScreenGl, TheTutorialPageShowsOverAFullHeap)
{
    ASSERT_NE(CBtlSceneManager::pGetMainAllocator(), nullptr);
    ASSERT_NE(CBtlSceneManager::pGetMainAllocator(), pHeap());
    std::vector<void*> taken;
    DealTheTutorialPage(
        [this, &taken] {
            for (uint32_t size = 1u << 20; size >= 16; size /= 2) {
                while (void* block = pHeap()->Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame))) {
                    taken.push_back(block);
                }
            }
        },
        [this, &taken] {
            for (void* block : taken) {
                pHeap()->Free(block);
            }
        });
    ASSERT_GT(m_Frames.nFrames, m_Frames.nAt);
    // The page's teal field above its middle band, where the band of the screen lies otherwise.
    const plat::SGx2Frame& frame = m_Frames.picture;
    ASSERT_GT(frame.uiWidth, 0u);
    const size_t at = (static_cast<size_t>(frame.uiHeight) / 6 * frame.uiWidth + frame.uiWidth / 2) * 4;
    ASSERT_LT(at + 2, frame.Pixels.size());
    EXPECT_NEAR(frame.Pixels[at + 0], 0x20, 24);
    EXPECT_NEAR(frame.Pixels[at + 1], 0x70, 24);
    EXPECT_NEAR(frame.Pixels[at + 2], 0x70, 24);
}

}  // namespace btl_presentation_gl_test
