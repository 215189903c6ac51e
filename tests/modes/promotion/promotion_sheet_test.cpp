// The promoted officer's sheet, its radar chart and its result panel on the gl backend: the chart's
// polygons pixel by pixel, its grow and flash; the panel's training verdicts and sweep sounds, its
// expedition grades, its six-row limit and the flag each bar reads; the sheet's increase by kind, its
// presentation and skip, its pad by kind; pictures of the radar chart and of the sheet in its kinds.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "batteki_life_fixture.h"
#include "promotion_parts_support.h"
#include "modes/promotion/batteki_growth.h"
#include "modes/promotion/batteki_hisaku_view.h"
#include "modes/promotion/batteki_radar_chart.h"
#include "modes/promotion/batteki_result.h"
#include "modes/promotion/batteki_training_result_view.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "shell/headless/sjis_text.h"
#include "support/lists/list_script.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/parts_mgr.h"
#include "ui/widgets/flags_manager.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/widgets/sprite_kinds.h"

namespace promotion_test {

namespace {

constexpr int32_t kW = CPersonParamRadarChart::kWidth;
constexpr int32_t kH = CPersonParamRadarChart::kHeight;
constexpr uint32_t kPitch = 4 * kW;

struct SPixels {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(static_cast<size_t>(kPitch) * kH, 0);
    const uint8_t* At(int32_t x, int32_t y) const { return &bytes[static_cast<size_t>(y) * kPitch + 4 * x]; }
    uint8_t Alpha(int32_t x, int32_t y) const { return At(x, y)[3]; }
};

SPixels Chart(int32_t l, int32_t w, int32_t i, int32_t p, uint32_t colour = CPersonParamRadarChart::kBeforeColour) {
    SPixels pixels;
    CPersonParamRadarChart::DrawRadarChart(pixels.bytes.data(), kPitch, l, w, i, p, colour);
    return pixels;
}

// The gl screen with the groups the sheet and its parts load: the sample's markers, buttons, frames
// and separator (50), its promotion groups (the chart and panel parts, 246, and the troop-arm icons,
// 335), and archives of the test's own for the panel frame (69) and the force icon and its frame (84,
// whose parts the sample sizes for the middle map).
class CSheetGlScreen : public widget_gl_fixture::WidgetGlFixture {
public:
    void TestBody() override {}
    // planPlates: group 68 (the plan plates' parts) has an archive too.
    void Start(bool planPlates = false) {
        WidgetGlFixture::SetUp();
        const std::vector<content_builder::SIdCodedPartSize> nine(9, {8, 8});
        WritePromotionParts(m_Resources);
        std::vector<widget_parts_fixture::SOwnGroup> own = {{69, 1841, 676, 684, nine},
                                                             {84, 1842, 1126, 1127, {{20, 20}, {24, 24}}}};
        if (planPlates) {
            own.push_back({68, 1843, 667, 675, nine});
        }
        StartScreenWithFaces({22, 23, 24, 26, 34, 35, 37, 38, 42, 43, 50, 53, 79, 83, 225, 226, 227, 228, 229, 235, 276,
                              293, 295},
                             own);
    }
    void Stop() { WidgetGlFixture::TearDown(); }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    uint32_t uiHeapUsed() const { return m_Heap.GetUsedSize(); }
    plat::SGx2Frame Picture() {
        Frame();
        return HalfSize(Frame());
    }
};

uint32_t uiSounds(int32_t id) {
    uint32_t n = 0;
    for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
        const SStandInCall* call = g_StandInJournal.pGetCall(i);
        if (call != nullptr && std::strcmp(call->pszName, "sndmgrPlaySE") == 0 && call->anArg[0] == id) {
            ++n;
        }
    }
    return n;
}

// Steps a view's clock to ms (in steps of at most 10 ms).
template <typename TView>
void StepTo(TView& view, uint32_t& now, uint32_t ms) {
    while (now < ms) {
        const uint32_t step = ms - now < 10 ? ms - now : 10;
        view.Update(static_cast<float>(step) / 1000.0f);
        now += step;
    }
}

std::string strTexts(const CBattekiTrainingResultView& panel) {
    std::string out;
    for (uint32_t t = 0; t < panel.uiGetTextNum(); ++t) {
        out += "[" + headless_text::strSjisToUtf8(panel.strGetText(t)) + "]";
    }
    return out;
}

// The panel after expedition event 3 with the growth given.
void CreateExpeditionPanel(CBattekiTrainingResultView& panel, const SBattekiExpeditionGrowth& growth,
                           ovra::IMemoryAllocator* heap) {
    panel.SetGrowth(&growth);
    SBattekiTrainingResultParam param;
    param.uiPriority = 0x50000;
    param.uiId = 2;
    param.pAllocator = heap;
    param.eExpedition = 3;
    panel.Create(param);
}

}  // namespace

// ======== the radar chart's polygon ========

TEST(BattekiRadarChartTest, PolygonCornersValuesAndEdges) {
    // All four at 100: the diamond's corners lie on the axis ends; the corner pixels themselves sit on
    // two edges and stay untouched, a pixel further in is covered.
    const SPixels full = Chart(100, 100, 100, 100);
    struct SCase {
        const char* pszName;
        int32_t x, y;
        int32_t nAlpha;  // -1: covered fully (255); 0: untouched
    };
    const SCase cases[] = {{"centre", 120, 99, 255},  {"leadership end", 120, 21, 0}, {"above it", 120, 20, 0},
                           {"below it", 120, 24, 255}, {"war end", 198, 99, 0},        {"inside war", 195, 99, 255},
                           {"intelligence end", 120, 177, 0}, {"inside it", 120, 174, 255},
                           {"politics end", 42, 99, 0}, {"inside politics", 45, 99, 255},
                           {"on the edge", 159, 60, 0}, {"less than a pixel in", 158, 60, 78 * 256 / 110}};
    for (const SCase& c : cases) {
        EXPECT_EQ(full.Alpha(c.x, c.y), c.nAlpha) << c.pszName;
    }
    EXPECT_EQ(full.At(120, 99)[0], 0x6D);
    EXPECT_EQ(full.At(120, 99)[1], 0x43);
    EXPECT_EQ(full.At(120, 99)[2], 0x11);
    EXPECT_EQ(full.At(158, 60)[0], 0x6D) << "a soft border keeps the colour";

    // Leadership 50: its vertex at (120, 60).
    const SPixels half = Chart(50, 100, 100, 100);
    EXPECT_EQ(half.Alpha(120, 59), 0);
    EXPECT_EQ(half.Alpha(120, 63), 255);
    // War 0: the vertex at the centre, a triangle without the right half.
    const SPixels triangle = Chart(100, 0, 100, 100);
    EXPECT_EQ(triangle.Alpha(150, 99), 0);
    EXPECT_EQ(triangle.Alpha(121, 60), 0);
    EXPECT_EQ(triangle.Alpha(90, 99), 255);
    // Values above 100 draw as 100.
    EXPECT_EQ(Chart(150, 101, 200, 100).bytes, full.bytes);
}

class CBattekiSheetTest : public CBattekiLifeTest {};

// ======== the radar chart's timeline ========

TEST_F(CBattekiSheetTest, RadarGrowsFlashesAndHidesAZeroIncrease) {
    CSheetGlScreen screen;
    screen.Start();
    const uint32_t before = screen.uiHeapUsed();
    {
        CPersonParamRadarChart chart;
        SPersonParamRadarChartParam param;
        param.uiPriority = 0x50000;
        param.uiId = 1;
        param.pAllocator = screen.pHeap();
        param.pcPerson = pcOfficer();
        chart.Create(param);
        chart.bAddToManager();
        ASSERT_NE(chart.pcGetBeforeSprite(), nullptr);
        ASSERT_NE(chart.pcGetAfterSprite(), nullptr);
        g_StandInJournal.Clear();
        uint32_t now = 0;
        StepTo(chart, now, 5000);
        EXPECT_EQ(chart.nGetPhase(), 0);
        EXPECT_EQ(uiSounds(38), 0u);
        StepTo(chart, now, 5020);
        EXPECT_EQ(chart.nGetPhase(), 1);
        EXPECT_EQ(uiSounds(38), 1u) << "the grow's sound at its start";
        StepTo(chart, now, 5600);
        EXPECT_EQ(chart.nGetPhase(), 2);
        EXPECT_EQ(chart.pcGetAfterSprite()->dwGetColour(), 0x40FFFFFFu) << "the flash's peak";
        StepTo(chart, now, 5900);
        EXPECT_EQ(chart.pcGetAfterSprite()->dwGetColour(), 0x40404040u);
        // All increases 0: the blue polygon is the brown one, hidden behind it.
        CQuorSurface* brown = chart.pcGetBeforeSprite()->pGetOwnSurface();
        CQuorSurface* blue = chart.pcGetAfterSprite()->pGetOwnSurface();
        uint32_t* b = nullptr;
        uint32_t* a = nullptr;
        const uint32_t pitch = brown->pdwGetPixelDataAndLock(&b);
        blue->pdwGetPixelDataAndLock(&a);
        for (int32_t y = 0; y < kH; ++y) {
            for (int32_t x = 0; x < kW; ++x) {
                const uint32_t i = static_cast<uint32_t>(y) * pitch / 4 + static_cast<uint32_t>(x);
                ASSERT_EQ((b[i] >> 24) != 0 || (b[i] & 0xFF) != 0, (a[i] >> 24) != 0 || (a[i] & 0xFF) != 0)
                    << x << "," << y;
            }
        }
        brown->UnlockPixelData();
        blue->UnlockPixelData();
        chart.bRemoveFromManager();
        chart.Destroy();
    }
    EXPECT_EQ(screen.uiHeapUsed(), before);
    screen.Stop();
}

TEST_F(CBattekiSheetTest, RadarChartPicture) {
    pcOfficer()->SetTousotsuGrow(0);
    CSheetGlScreen screen;
    screen.Start();
    {
        CPersonParamRadarChart chart;
        SPersonParamRadarChartParam param;
        param.uiPriority = 0x50000;
        param.uiId = 1;
        param.pAllocator = screen.pHeap();
        param.pcPerson = pcOfficer();
        param.nTousotsuUp = 30;
        param.nBuryokuUp = 10;
        param.nChiryokuUp = 0;
        param.nSeijiUp = 45;
        chart.Create(param);
        chart.SetAreaPos(CNPOINT(400, 200));
        chart.bAddToManager();
        // The test's overlay part is an opaque block; the chart's own overlay is its axis lines.
        chart.pcGetOverlaySprite()->SetVisible(0);
        uint32_t now = 0;
        StepTo(chart, now, 6000);
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PROMOTION_GOLDEN_DIR, "radar_chart", screen.Picture()));
        chart.bRemoveFromManager();
        chart.Destroy();
    }
    screen.Stop();
}

// ======== the result panel ========

TEST_F(CBattekiSheetTest, PanelTrainingVerdictsSoundsAndTheFlagOfEachRow) {
    struct SCase {
        const char* pszName;
        std::function<void()> put;
        std::array<int32_t, 4> flags;
        const char* pszTexts;
        uint32_t uiSweeps;
    };
    const std::vector<SCase> cases = {
        {"four failed",
         [] { PutTraining(7, 0, {{0, 3, -1, 80}, {1, 2, -1, 60}, {2, 1, -1, 40}, {3, 4, -1, 20}}); },
         {0, 0, 0, 0},
         "[統率 + 3][   80%][失敗][武力 + 2][   60%][失敗][政治 + 1][   40%][失敗][知力 + 4][   20%][失敗][T07]",
         0},
        {"a skill already learned",
         [] { PutTraining(7, 0, {{4, 0, 5, 70}, {0, 2, -1, 50}}); },
         {1, 1, 0, 0},
         "[S5][修得][修得済][成功][統率 + 2][   50%][成功][T07]",
         2},
        // An entry of kind 5 before one of kind 1: the bar of row 0 sounds for the kind-1 entry's flag.
        {"a kind outside 0..4 first",
         [] { PutTraining(7, 0, {{5, 1, -1, 90}, {1, 3, -1, 30}}); },
         {0, 1, 0, 0},
         "[武力 + 3][   30%][成功][T07]",
         1},
    };
    Person(kOfficer).Skill(5, 1);
    uint8_t* name = g_GameData.cGetSkillElement()->pGetRecord(5)->pbyGet<SSkillSaveData::kName>();
    name[0] = 'S';
    name[1] = '5';
    CSheetGlScreen screen;
    screen.Start();
    const uint32_t before = screen.uiHeapUsed();
    for (const SCase& c : cases) {
        c.put();
        CBattekiTrainingResultView panel;
        SBattekiTrainingResultParam param;
        param.uiPriority = 0x50000;
        param.uiId = 2;
        param.pAllocator = screen.pHeap();
        param.eTraining = 7;
        for (int32_t k = 0; k < 4; ++k) {
            param.anSuccess[k] = c.flags[static_cast<size_t>(k)];
        }
        panel.Create(param);
        EXPECT_EQ(strTexts(panel), c.pszTexts) << c.pszName;
        g_StandInJournal.Clear();
        uint32_t now = 0;
        StepTo(panel, now, 1700);
        EXPECT_EQ(panel.nGetPhase(), 1) << c.pszName;
        EXPECT_TRUE(panel.rGetBar(0).isVisible()) << c.pszName;
        StepTo(panel, now, 4100);
        EXPECT_EQ(panel.nGetPhase(), CBattekiTrainingResultView::kPhaseDone) << c.pszName;
        EXPECT_EQ(uiSounds(37), c.uiSweeps) << c.pszName;
        for (int32_t r = 0; r < panel.nGetRowNum(); ++r) {
            ASSERT_NE(panel.pcGetVerdict(r), nullptr);
            EXPECT_EQ(panel.pcGetVerdict(r)->byGetAlpha(), 255) << c.pszName << " row " << r;
            EXPECT_FALSE(panel.rGetBar(r).isVisible());
        }
        panel.Destroy();
    }
    EXPECT_EQ(screen.uiHeapUsed(), before);
    screen.Stop();
}

TEST_F(CBattekiSheetTest, PanelExpeditionGradesRowsAndTheSixRowLimit) {
    SetParam(559, 5);
    SetParam(560, 9);
    PutEvent(3, SEventSpec{});
    uint8_t* name = g_GameData.cGetBattekiExpeditionElement()->pGetRecord(3)->pbyGet<SBattekiExpeditionSaveData::kName>();
    std::memcpy(name, "EV3", 4);
    struct SCase {
        const char* pszName;
        SBattekiExpeditionGrowth growth;
        int32_t nRows;
        const char* pszTexts;
    };
    SBattekiExpeditionGrowth grades;
    grades.anAbility[0] = 4;
    grades.anAbility[1] = 5;
    grades.anAbility[2] = 9;
    grades.anAbility[3] = 10;
    SBattekiExpeditionGrowth seven = grades;
    seven.aeSkill[0] = 3;
    seven.aeSkill[1] = 4;
    seven.eHeika = 2;
    const std::vector<SCase> cases = {
        {"grades at and around 559 and 560", grades, 4,
         "[EV3][統率 小上昇][武力 中上昇][知力 中上昇][政治 大上昇][province]"},
        {"no growth", SBattekiExpeditionGrowth{}, 0, "[EV3][province]"},
        {"seven rows", seven, 6, ""},
    };
    CSheetGlScreen screen;
    screen.Start();
    const uint32_t before = screen.uiHeapUsed();
    for (const SCase& c : cases) {
        CBattekiTrainingResultView panel;
        CreateExpeditionPanel(panel, c.growth, screen.pHeap());
        EXPECT_EQ(panel.nGetRowNum(), c.nRows) << c.pszName;
        if (c.pszTexts[0] != '\0') {
            std::string texts = strTexts(panel);
            // The province's name is the sample realm's; only its place is checked.
            const size_t last = texts.rfind('[');
            EXPECT_EQ(texts.substr(0, last) + "[province]", c.pszTexts) << c.pszName;
        }
        g_StandInJournal.Clear();
        uint32_t now = 0;
        StepTo(panel, now, 2000);
        EXPECT_EQ(panel.nGetPhase(), 3) << c.pszName;
        ASSERT_NE(panel.pcGetTitle(), nullptr);
        EXPECT_TRUE(panel.pcGetTitle()->isVisible());
        StepTo(panel, now, 2900);
        EXPECT_EQ(panel.nGetPhase(), 4) << c.pszName;
        StepTo(panel, now, 3700);
        EXPECT_EQ(panel.nGetPhase(), CBattekiTrainingResultView::kPhaseDone) << c.pszName;
        EXPECT_EQ(uiSounds(37), c.nRows > 0 ? 1u : 1u) << "the extension sounds once, rows or not";
        for (int32_t r = 0; r < CBattekiTrainingResultView::kRowMax; ++r) {
            EXPECT_FALSE(panel.rGetBar(r).isVisible()) << c.pszName << " bar " << r;
            const CFontSprite* text = panel.pcGetRowText(r);
            if (r < c.nRows) {
                ASSERT_NE(text, nullptr) << c.pszName << " row " << r;
                EXPECT_TRUE(text->isVisible());
                EXPECT_EQ(text->byGetAlpha(), 255);
            }
        }
        panel.Destroy();
    }
    EXPECT_EQ(screen.uiHeapUsed(), before);
    screen.Stop();
}

// A troop arm's row shows its name centred in the name's place, as its text settings ask.
TEST_F(CBattekiSheetTest, PanelTroopArmNameIsCentred) {
    PutEvent(3, SEventSpec{});
    SBattekiExpeditionGrowth growth;
    growth.eHeika = 2;
    CSheetGlScreen screen;
    screen.Start();
    g_GameData.cGetHeikaElement()->SetLoadedCount(18);
    std::memcpy(g_GameData.cGetHeikaElement()->pGetRecord(2)->pbyGet<SHeikaSaveData::kName>(), "AB", 3);
    ClearDrawCalls();
    CBattekiTrainingResultView panel;
    CreateExpeditionPanel(panel, growth, screen.pHeap());
    ASSERT_EQ(panel.nGetRowNum(), 1);
    const CFontSprite* name = panel.pcGetRowText(0);
    ASSERT_NE(name, nullptr);
    const SDrawCall* drawn = nullptr;
    for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
        const SDrawCall* call = pGetDrawCall(i);
        if (call != nullptr && call->eCall == EDrawCall::TEXT && call->pTarget == name->pGetSurface()) {
            drawn = call;
        }
    }
    ASSERT_NE(drawn, nullptr);
    EXPECT_STREQ(drawn->szText, "AB");
    // Two half-width letters in the 60-pixel place: a left placement would start at 0.
    EXPECT_GT(drawn->nX, 10);
    EXPECT_LT(drawn->nX, 30);
    panel.Destroy();
    screen.Stop();
}

// ======== the sheet ========

TEST_F(CBattekiSheetTest, IncreaseByKind) {
    // Leadership 100 and war 97 before the training; an entry of 5 on each, a failed one on politics
    // and a failed skill.
    Person(kOfficer).Abilities(100, 97, 50, 50);
    PutTraining(4, 0, {{0, 5, -1, 90}, {1, 5, -1, 80}, {2, 5, -1, 70}, {4, 0, 6, 60}});
    CBattekiResultDialog training;
    training.SetKind(BATTEKI_RESULT_TRAINING);
    SBattekiResultInput input;
    input.eBattekiPerson = 0;
    input.eTraining = 4;
    input.anSuccess[0] = 1;
    input.anSuccess[1] = 1;
    training.SetInput(input);
    training.CalcParamUp();
    const SBattekiResultIncreaseParam& up = training.GetIncrease();
    EXPECT_EQ(up.anAbility[0], 0) << "a base at 100 gains nothing";
    EXPECT_EQ(up.anAbility[1], 3) << "97 + 5 gains 3";
    EXPECT_EQ(up.anAbility[3], 0) << "a failed entry adds nothing";
    EXPECT_EQ(up.anNewSkill[6], 0) << "a failed skill flags nothing";

    // An expedition's growth is copied, -1 included; its skills flag, its plans pack to the front.
    SBattekiExpeditionGrowth growth;
    growth.anAbility[0] = 3;
    growth.aeSkill[1] = 7;
    growth.aeHisaku[2] = 11;
    CBattekiResultDialog expedition;
    expedition.SetKind(BATTEKI_RESULT_EXPEDITION);
    expedition.SetGrowth(&growth);
    expedition.CalcParamUp();
    EXPECT_EQ(expedition.GetIncrease().anAbility[0], 3);
    EXPECT_EQ(expedition.GetIncrease().anAbility[1], -1);
    EXPECT_EQ(expedition.GetIncrease().anNewSkill[7], 1);
    EXPECT_EQ(expedition.GetIncrease().aeHisaku[0], 11);

    // Kind 4: the base less the starting values kept in the record.
    Person(kOfficer).Abilities(60, 55, 50, 71);
    CBattekiResultDialog final;
    final.SetKind(BATTEKI_RESULT_FINAL);
    final.SetInput(SBattekiResultInput{0, -1, -1, {}});
    final.CalcParamUp();
    EXPECT_EQ(final.GetIncrease().anAbility[0], 10);
    EXPECT_EQ(final.GetIncrease().anAbility[1], 5);
    EXPECT_EQ(final.GetIncrease().anAbility[2], 0);
    EXPECT_EQ(final.GetIncrease().anAbility[3], 21);
}

// The review of tactic and troop arm (kind 3) of the officer in slot 0, opened.
void OpenReview(CBattekiResultDialog& review, ovra::IMemoryAllocator* heap) {
    review.SetKind(BATTEKI_RESULT_REVIEW);
    review.SetCaption(68);
    review.SetInput(SBattekiResultInput{0, -1, -1, {}});
    review.Setup(heap);
    review.Open();
}

TEST_F(CBattekiSheetTest, SheetPresentationSkipAndPadByKind) {
    Person(kOfficer).Put<SPersonSaveData::kFace>(3);
    PutTraining(4, 0, {{0, 5, -1, 90}, {4, 0, 6, 60}});
    CSheetGlScreen screen;
    screen.Start();
    const uint32_t before = screen.uiHeapUsed();
    {
        // Kind -1 opens nothing.
        CBattekiResultDialog none;
        none.Setup(screen.pHeap());
        none.Open();
        EXPECT_EQ(none.pcGetRadar(), nullptr);
        EXPECT_EQ(none.pcGetRow(0), nullptr);
    }
    {
        CBattekiResultDialog sheet;
        sheet.SetKind(BATTEKI_RESULT_TRAINING);
        sheet.SetCaption(65);
        SBattekiResultInput input{0, 4, -1, {1, 1, 0, 0}};
        sheet.SetInput(input);
        sheet.Setup(screen.pHeap());
        g_StandInJournal.Clear();
        sheet.Open();
        ASSERT_NE(sheet.pcGetRadar(), nullptr);
        ASSERT_NE(sheet.pcGetResult(), nullptr);
        EXPECT_EQ(std::string(sheet.strGetIncreaseText(0)), "+ 5");
        EXPECT_EQ(std::string(sheet.strGetIncreaseText(1)), "");
        ASSERT_NE(sheet.pcGetOverlay(0), nullptr) << "the new skill's overlay";
        EXPECT_EQ(sheet.pcGetOverlay(1), nullptr);
        // Mid-reveal: the panel's verdicts out, the radar growing.
        uint32_t now = 0;
        StepTo(sheet, now, 5200);
        sheet.pcGetRadar()->pcGetOverlaySprite()->SetVisible(0);
        EXPECT_EQ(sheet.pcGetRadar()->nGetPhase(), 1);
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PROMOTION_GOLDEN_DIR, "result_training", screen.Picture()));
        // Decide during the presentation skips it without closing; the second closes.
        sheet.on_rr_up(nullptr);
        EXPECT_EQ(sheet.nGetPhase(), CBattekiResultDialog::kPhaseDone);
        EXPECT_EQ(sheet.pcGetRadar()->nGetPhase(), 2);
        EXPECT_EQ(sheet.nGetResult(), 0);
        EXPECT_EQ(uiSounds(36), 1u);
        EXPECT_EQ(uiSounds(38), 1u);
        sheet.on_rr_up(nullptr);
        EXPECT_EQ(sheet.nGetResult(), 1);
        sheet.Close();
    }
    {
        // Kind 2: the pad's decide cancels, the upper button does nothing.
        CBattekiResultDialog info;
        info.SetKind(BATTEKI_RESULT_INFO);
        info.SetCaption(31);
        info.SetInput(SBattekiResultInput{0, -1, -1, {}});
        info.Setup(screen.pHeap());
        info.Open();
        EXPECT_NE(info.pcGetHisakuView(), nullptr);
        info.on_ru_up(nullptr);
        EXPECT_EQ(info.nGetResult(), 0);
        info.on_rr_up(nullptr);
        EXPECT_EQ(info.nGetResult(), 0);
        // ZL opens the information window in kind 3 only.
        EXPECT_EQ(nPressZl(info), 0);
        EXPECT_EQ(g_CityInfoSeen.nRuns, 0);
        info.Close();
    }
    {
        CBattekiResultDialog review;
        OpenReview(review, screen.pHeap());
        EXPECT_EQ(nPressZl(review), 0);
        EXPECT_EQ(g_CityInfoSeen.nRuns, 1);
        EXPECT_EQ(g_CityInfoSeen.nCity, kCity);
        EXPECT_TRUE(g_CityInfoSeen.bFocusTaken);
        review.Close();
    }
    EXPECT_EQ(screen.uiHeapUsed(), before);
    screen.Stop();
}

// The review's tactic and troop-arm buttons open their lists in the sheet's place: the sheet is hidden
// while a list is open (its caption would stand under the list's own), and shown again with its buttons
// as they were once the list is closed.
TEST_F(CBattekiSheetTest, TheReviewsListsStandInTheSheetsPlace) {
    Person(kOfficer).Put<SPersonSaveData::kFace>(3);
    CSheetGlScreen screen;
    screen.Start();
    {
        CBattekiResultDialog review;
        OpenReview(review, screen.pHeap());
        ASSERT_EQ(g_WindowSystem.pGetModalView(), &review);
        for (int32_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "tactics" : "troop arms");
            ASSERT_NE(review.pcGetKindButton(i), nullptr);
            list_ctrl_script::Clear();
            SEventRecord record{};
            record.nType = SEventRecord::kTypePush;
            record.uiId = review.pcGetKindButton(i)->uiGetId();
            review.EventHandle(record);
            ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 1u);
            EXPECT_FALSE(list_ctrl_script::pGetOpenCall(0)->bUnderShown);
            EXPECT_TRUE(review.isVisible());
            EXPECT_TRUE(review.pcGetKindButton(0)->isVisible());
            EXPECT_TRUE(review.pcGetKindButton(1)->isVisible());
            ASSERT_NE(review.pcGetDecide(), nullptr);
            EXPECT_FALSE(review.pcGetDecide()->isVisible()) << "the review's decide button stays hidden";
        }
        list_ctrl_script::Stop();
        review.Close();
    }
    screen.Stop();
}

TEST_F(CBattekiSheetTest, FinalAndExpeditionPicturesAndAMissingRecord) {
    Person(kOfficer).Abilities(72, 64, 58, 81).Put<SPersonSaveData::kFace>(3);
    SetParam(559, 5);
    SetParam(560, 9);
    PutEvent(3, SEventSpec{});
    std::memcpy(g_GameData.cGetBattekiExpeditionElement()->pGetRecord(3)->pbyGet<SBattekiExpeditionSaveData::kName>(),
                "EV3", 4);
    CSheetGlScreen screen;
    screen.Start();
    const uint32_t before = screen.uiHeapUsed();
    {
        // Kind 4 shows the starting values and the totals at once.
        CBattekiResultDialog sheet;
        sheet.SetKind(BATTEKI_RESULT_FINAL);
        sheet.SetCaption(70);
        sheet.SetInput(SBattekiResultInput{0, -1, -1, {}});
        sheet.Setup(screen.pHeap());
        sheet.Open();
        sheet.pcGetRadar()->pcGetOverlaySprite()->SetVisible(0);
        EXPECT_EQ(std::string(sheet.strGetRowText(1)), "50");
        EXPECT_EQ(std::string(sheet.strGetIncreaseText(0)), "+22");
        EXPECT_EQ(std::string(sheet.strGetIncreaseText(3)), "+31");
        const CParamView2* row = sheet.pcGetRow(1);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->rGetSlot(CParamView2::SPRITE_APPEND).pSprite, nullptr);
        EXPECT_EQ(row->rGetSlot(CParamView2::SPRITE_APPEND).pSprite->byGetAlpha(), 255) << "no presentation";
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PROMOTION_GOLDEN_DIR, "result_final", screen.Picture()));
        sheet.Close();
    }
    {
        SBattekiExpeditionGrowth growth;
        growth.anAbility[1] = 6;
        growth.anAbility[3] = 12;
        growth.aeSkill[0] = 2;
        CBattekiResultDialog sheet;
        sheet.SetKind(BATTEKI_RESULT_EXPEDITION);
        sheet.SetCaption(69);
        sheet.SetInput(SBattekiResultInput{0, -1, 3, {}});
        sheet.SetGrowth(&growth);
        sheet.Setup(screen.pHeap());
        sheet.Open();
        uint32_t now = 0;
        StepTo(sheet, now, 4000);
        sheet.pcGetRadar()->pcGetOverlaySprite()->SetVisible(0);
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PROMOTION_GOLDEN_DIR, "result_expedition", screen.Picture()));
        sheet.Close();
    }
    {
        // Kind 2, the information sheet: the officer's values, skills and tactic with the plan view
        // holding a plate for each of his two plans (slot 1 empty between them).
        for (const int32_t plan : {4, 9}) {
            std::memcpy(g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(plan))->pbyGet<SHisakuSaveData::kName>(),
                        plan == 4 ? "PLAN4" : "PLAN9", 6);
        }
        Person(kOfficer).Hisaku(0, 4).Hisaku(1, -1).Hisaku(2, 9);
        CBattekiResultDialog sheet;
        sheet.SetKind(BATTEKI_RESULT_INFO);
        sheet.SetCaption(31);
        sheet.SetInput(SBattekiResultInput{0, -1, -1, {}});
        sheet.Setup(screen.pHeap());
        sheet.Open();
        ASSERT_NE(sheet.pcGetHisakuView(), nullptr);
        EXPECT_EQ(sheet.pcGetHisakuView()->nGetPlateNum(), 2);
        if (sheet.pcGetRadar() != nullptr) {
            sheet.pcGetRadar()->pcGetOverlaySprite()->SetVisible(0);
        }
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PROMOTION_GOLDEN_DIR, "promotion_person_info", screen.Picture()));
        sheet.Close();
        Person(kOfficer).Hisaku(0, -1).Hisaku(2, -1);
    }
    {
        // A missing record: the rows keep their creation state.
        CBattekiResultDialog sheet;
        sheet.SetKind(BATTEKI_RESULT_INFO);
        sheet.SetInput(SBattekiResultInput{99, -1, -1, {}});
        sheet.Setup(screen.pHeap());
        sheet.Open();
        ASSERT_NE(sheet.pcGetRow(0), nullptr);
        EXPECT_EQ(std::string(sheet.strGetRowText(0)), "");
        EXPECT_EQ(std::string(sheet.strGetRowText(1)), "");
        sheet.Close();
    }
    EXPECT_EQ(screen.uiHeapUsed(), before);
    screen.Stop();
}

// The icon before the officer's name takes the first colour of his force's colour entry, brought to the
// sprite's scale; an officer of no force leaves it drawn as it is.
TEST_F(CBattekiSheetTest, TheNameIconTakesTheColourOfTheOfficersForce) {
    constexpr int32_t kColour = 12;
    g_GameData.cGetForceElement()->pGetRecord(kForce)->Set<SForceSaveData::kColor>(kColour);
    CSheetGlScreen screen;
    screen.Start();
    const uint32_t tinted = dwOnSpriteScale(sGetForceColour(kColour).cloth.dwColour);
    ASSERT_NE(tinted, 0x40404040u) << "the colour chosen tints the icon";
    const struct {
        int32_t nDistrict;
        uint32_t dwColour;
    } cases[] = {{0, tinted}, {-1, 0x40404040u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nDistrict);
        Person(kOfficer).District(c.nDistrict);
        CBattekiResultDialog sheet;
        sheet.SetKind(BATTEKI_RESULT_INFO);
        sheet.SetInput(SBattekiResultInput{0, -1, -1, {}});
        sheet.Setup(screen.pHeap());
        sheet.Open();
        ASSERT_NE(sheet.pcGetIcon(), nullptr);
        EXPECT_EQ(sheet.pcGetIcon()->dwGetColour(), c.dwColour);
        sheet.Close();
    }
    Person(kOfficer).District(0);
    screen.Stop();
}

// The secret-plan view holds the groups of its plates (69 for the base, 68 for the plans) while it
// composes them, whoever opens it, and gives them back.
TEST_F(CBattekiSheetTest, ThePlanViewHoldsItsGroupsWhileItComposes) {
    CSheetGlScreen screen;
    screen.Start(true);
    std::memcpy(g_GameData.cGetHisakuElement()->pGetRecord(4)->pbyGet<SHisakuSaveData::kName>(), "PLAN4", 6);
    Person(kOfficer).Hisaku(0, 4);
    CPartsMgr* parts = pGetPartsMgr();
    ASSERT_NE(parts, nullptr);
    for (const int32_t group : {68, 69}) {
        ASSERT_EQ(parts->nGetRefCount(static_cast<EG1T>(group)), 0) << group;
    }
    // The part pictures drawn onto a surface.
    const auto partDraws = [](const void* target) {
        uint32_t n = 0;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            n += call != nullptr && call->eCall == EDrawCall::DRAW && call->pTarget == target &&
                         call->param.pSource != nullptr
                     ? 1
                     : 0;
        }
        return n;
    };
    {
        ClearDrawCalls();
        CBattekiPersonHisakuView view;
        ASSERT_TRUE(view.Create(0x100, 0x60000, nullptr, CREGION(40, 50, 190, 210), screen.pHeap(),
                                static_cast<EPerson>(kOfficer)));
        ASSERT_NE(view.pcGetBaseSprite(), nullptr);
        ASSERT_EQ(view.nGetPlateNum(), 1);
        EXPECT_GT(partDraws(view.pcGetBaseSprite()->pGetSurface()), 0u) << "the base plate is composed";
        EXPECT_GT(partDraws(view.pcGetPlate(0)->pGetSurface()), 0u) << "the plan's plate is composed";
        for (const int32_t group : {68, 69}) {
            EXPECT_EQ(parts->nGetRefCount(static_cast<EG1T>(group)), 0) << group;
        }
        view.Destroy();
    }
    Person(kOfficer).Hisaku(0, -1);
    screen.Stop();
}

}  // namespace promotion_test
