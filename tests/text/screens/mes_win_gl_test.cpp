// The message window on the gl backend, drawn through the display as the game shows it: the frame
// composed from the id-coded window part (read back as that part along its edges), the narration in the synthetic fonts, a speech with the
// speaker's portrait (a face of the sample content) and name plate, and a question with the yes/no box beside the window. The bottom of the presented TV frame is
// compared with the goldens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content_builder/id_coded_parts.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "support/part_picture.h"
#include "ui/widgets/sprite_kinds.h"
#include "text/mes_win.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/yn_window.h"

namespace mes_win_gl_test {

using widget_gl_fixture::kScreenHeight;
using widget_gl_fixture::kScreenWidth;

// The strip compared: the window (from y 456) and the box below its right half; a speech's strip
// starts higher, at the portrait's top.
constexpr int32_t kStripTop = 400;

class MesWinGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The window's group and the yes/no box's with its green and red buttons.
        StartScreenWithFaces({82, 79, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 269, 270}, {});
        m_Window.Create(&m_Heap, 1);
        ASSERT_TRUE(m_Window.isCreated());
    }
    void TearDown() override
    {
        m_Window.Destroy();
        WidgetGlFixture::TearDown();
    }

    static plat::SGx2Frame Strip(const plat::SGx2Frame& frame, int32_t top = kStripTop)
    {
        const int32_t height = kScreenHeight - top;
        plat::SGx2Frame strip = {kScreenWidth, static_cast<uint32_t>(height),
                                 std::vector<uint8_t>(static_cast<size_t>(kScreenWidth) * height * 4)};
        const uint8_t* from = picture_golden::pcPixel(frame, 0, static_cast<uint32_t>(top));
        std::copy(from, from + strip.Pixels.size(), strip.Pixels.begin());
        return strip;
    }

    // Opens the window with a question and the yes/no box at its place beside it, and updates the
    // views twice: the yes button's highlight skips the box's first update and shows from the next.
    // Returns the frame; the caller closes the box and the window.
    plat::SGx2Frame AskQuestion(const char* question, CYNWindow& box, CREGION& region)
    {
        m_Window.Open(CMesWin::kPriorityFront, nullptr);
        m_Window.Narration(question, nullptr, 0, 0, 0);
        ResetYNWinPos();
        CMesWin::CalcMsgWinRegion(region);
        box.Open(CNPOINT(region.x + 306, region.y + 146), &m_Window);
        g_WindowSystem.UpdateView();
        g_WindowSystem.UpdateView();
        return Frame();
    }

    CMesWin m_Window;
};

TEST_F(MesWinGl, ANarrationInTheWindow)
{
    m_Window.Open(CMesWin::kPriorityFront, nullptr);
    m_Window.Narration("The spring rains have come to the river valley. The farmers are planting.", nullptr, 0, 0, 0);
    const plat::SGx2Frame frame = Frame();
    // The frame stretched over the window's region, the text sprite in front of it.
    EXPECT_TRUE(m_Window.pcGetBackSprite()->isInManager());
    EXPECT_EQ(m_Window.pcGetBackSprite()->rcGetArea(), CREGION(154, 456, 972, 212));
    EXPECT_TRUE(m_Window.pcGetTextSprite()->isVisible());
    // The id-coded frame reads back as the window's part along a band round its edges (twice the part's
    // band, stretched), its middle left white under the text.
    const part_picture::CPartPicture window =
        part_picture::CPartPicture::FromFrame(frame, m_Window.pcGetBackSprite()->rcGetArea());
    const int32_t band = 2 * content_builder::kMessageFrameBand;
    const CNPOINT edges[] = {{band / 2, 106}, {972 - band / 2, 106}, {486, band / 2}, {486, 212 - band / 2}};
    for (const CNPOINT& at : edges) {
        EXPECT_EQ(window.nAt(at.x, at.y), CMesWin::kFramePart) << at.x << ", " << at.y;
    }
    const uint8_t* middle = window.pcPixel(2 * band, 106);
    EXPECT_EQ(std::min({middle[0], middle[1], middle[2]}), 255) << "the frame's middle stays white";
    EXPECT_TRUE(picture_golden::MatchesGolden("mes_win_narration", Strip(frame)));
    m_Window.Close();
}

TEST_F(MesWinGl, ASpeechWithThePortraitAndNamePlate)
{
    // The speaker: officer 0 with the sample's face 2.
    CPersonElement* people = g_GameData.cGetPersonElement();
    people->Bind();
    SPersonSaveData* speaker = people->pGetRecord(0);
    const int32_t oldFace = speaker->nGet<SPersonSaveData::kFace>();
    speaker->Set<SPersonSaveData::kFace>(2);
    m_Window.Open(CMesWin::kPriorityFront, nullptr);
    m_Window.Narration("We march at dawn. Ready the troops.", nullptr, 0, 0, 0);
    m_Window.CreateBustupSprite(static_cast<EPerson>(0), BUSTUP_POS_LEFT, "Officer", -1);
    const plat::SGx2Frame frame = Frame();
    EXPECT_TRUE(m_Window.pcGetNamePlate()->isVisible());
    // The strip from the portrait's top: the face stands above and behind the window.
    CREGION portrait;
    CMesWin::CalcPersonRegion(portrait, BUSTUP_POS_LEFT);
    EXPECT_EQ(m_Window.pcGetBustupSprite()->rcGetArea(), portrait);
    EXPECT_TRUE(picture_golden::MatchesGolden("mes_win_speech", Strip(frame, portrait.y)));
    m_Window.Close();
    speaker->Set<SPersonSaveData::kFace>(oldFace);
}

TEST_F(MesWinGl, AQuestionWithTheYesNoBox)
{
    CYNWindow box(&m_Heap);
    CREGION region;
    const plat::SGx2Frame frame = AskQuestion("Shall we attack the castle?", box, region);
    EXPECT_TRUE(picture_golden::MatchesGolden("mes_win_yes_no", Strip(frame)));
    box.Close();
    m_Window.Close();
}

// The same question as the player sees it, in the player's parts and the built content's own letters:
// the box opens with the yes button focused, its highlight at its brightest. On each button the
// letter reads on its face: the brightest pixel of its caption (the strokes, in the colours the program
// gives the state) is at least two and a half times as luminous as the face beside the caption (1.5
// it was: a pale focused face had left the white yes, in its rim of green, on a plate lighter than the
// rim). The box keeps its place beside the window.
class PlayersMesWinGl : public MesWinGl {
protected:
    PlayersMesWinGl()
    {
        m_eLook = content_builder::EPartLook::PLAYER;
        m_FontContent = QUOR_BUILT_CONTENT_DIR;
    }
};

// The relative luminance of a pixel (sRGB channels, R first).
double Luminance(const uint8_t* p)
{
    const auto linear = [](uint8_t c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
}

TEST_F(PlayersMesWinGl, AQuestionsYesAndNoReadOnTheirButtons)
{
    CYNWindow box(&m_Heap);
    CREGION region;
    const plat::SGx2Frame frame = AskQuestion("Quit the game?", box, region);
    const CNPOINT at = box.ptGetAreaPosAbs();
    EXPECT_EQ(at.x, region.x + 306);
    EXPECT_EQ(at.y, region.y + 146);
    struct SButton {
        const char* pcName;
        int32_t nCaptionX;  // the caption's 20 x 20 cell, from the box's corner
        int32_t nFaceX;     // a column of the face beside the caption
    };
    for (const SButton& b : {SButton{"yes", 135, 118}, SButton{"no", 205, 238}}) {
        SCOPED_TRACE(b.pcName);
        double letter = 0.0;
        int32_t strokes = 0;
        for (int32_t y = 25; y < 45; ++y) {
            for (int32_t x = b.nCaptionX; x < b.nCaptionX + 20; ++x) {
                const double l = Luminance(picture_golden::pcPixel(frame, static_cast<uint32_t>(at.x + x),
                                                                   static_cast<uint32_t>(at.y + y)));
                letter = std::max(letter, l);
                strokes += l >= 0.5 ? 1 : 0;
            }
        }
        double face = 0.0;
        for (int32_t y = 25; y < 45; ++y) {
            face += Luminance(picture_golden::pcPixel(frame, static_cast<uint32_t>(at.x + b.nFaceX),
                                                      static_cast<uint32_t>(at.y + y))) / 20.0;
        }
        EXPECT_GE(strokes, 10) << "the letter is drawn";
        EXPECT_GE((letter + 0.05) / (face + 0.05), 2.5) << "letter " << letter << " on a face of " << face;
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("mes_win_yes_no_player", Strip(frame)));
    box.Close();
    m_Window.Close();
}

}  // namespace mes_win_gl_test
