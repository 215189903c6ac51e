// The desktop window under a display (Xvfb when none is set): frames presented through the gl
// backend show the TV and GamePad pictures the right way up, closing the window ends the program
// with status 0, and key and mouse events reach a view through the pad and touch dispatch.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/xvfb_display.h"
#include "platform/gx2/gl/gl_test_images.h"
#include "platform/gx2/gx2.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/gx2/gx2_calls.h"
#include "platform/erreula/erreula.h"
#include "platform/proc/proc_exit.h"
#include "platform/swkbd/swkbd.h"
#include "platform/sdl/desktop_display.h"
#include "platform/sdl/desktop_swkbd.h"
#include "ui/framework/pad_test_fixture.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/view.h"
#include "ui/framework/window_system.h"

namespace desktop_window_test {

xvfb_display::CXvfb s_Xvfb;
std::string s_strNoDisplay;

// One display and one window for every test of the executable: the gl backend keeps the context
// it started in.
class DesktopWindowEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        s_strNoDisplay = s_Xvfb.strStart();
        if (!s_strNoDisplay.empty()) {
            return;
        }
        std::string error;
        if (!plat::bDesktopOpen(&error)) {
            s_strNoDisplay = "the window cannot be opened: " + error;
            return;
        }
        plat::DesktopKeepFrames(true);
    }
    void TearDown() override
    {
        plat::DesktopClose();
        s_Xvfb.Stop();
    }
};

const ::testing::Environment* const s_pEnvironment =
    ::testing::AddGlobalTestEnvironment(new DesktopWindowEnvironment());

#define SKIP_WITHOUT_DISPLAY()                                                          \
    do {                                                                                \
        if (!s_strNoDisplay.empty()) {                                                  \
            GTEST_SKIP() << "desktop window tests skipped: " << s_strNoDisplay;         \
        }                                                                               \
    } while (0)

// A key event in the window's queue, as the keyboard would send it.
bool bPushKey(SDL_Scancode key, bool down)
{
    SDL_Event e = {};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    return SDL_PushEvent(&e) == 1;
}

// The GPU stand-in on the gl backend in the window's context, with a TV and a GamePad picture.
class DesktopFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        plat::Gx2Reset();
        GX2Init(nullptr, 0);
        std::string error;
        ASSERT_TRUE(plat::bGx2SelectBackend(plat::GX2_BACKEND_GL, &error)) << error;
        gl_test_images::MakeImage(&m_Tv, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 1280, 720);
        gl_test_images::MakeImage(&m_GamePad, GX2_SURFACE_FORMAT_TCS_R8_G8_B8_A8_UNORM, 854, 480);
        plat::ProcResetExit();
    }
    void TearDown() override
    {
        if (!s_strNoDisplay.empty()) {
            return;
        }
        GX2DrawDone();
        plat::bGx2SelectBackend(plat::GX2_BACKEND_NULL, nullptr);
        GX2Shutdown();
        plat::Gx2Reset();
        plat::ProcResetExit();
    }

    // The picture's top tenth painted white by the CPU, the rest of its memory left as it is.
    static void PaintTopBand(gl_test_images::SImage* image)
    {
        const GX2Surface& s = image->Texture.surface;
        const uint32_t rows = s.height / 10;
        for (uint32_t y = 0; y < rows; ++y) {
            std::fill_n(image->Memory.data() + static_cast<size_t>(y) * s.pitch * 4u, s.width * 4u, uint8_t{255});
        }
        GX2Invalidate(GX2_INVALIDATE_MODE_CPU, image->Memory.data(), static_cast<uint32_t>(image->Memory.size()));
    }

    // One frame: both pictures cleared to their colours with a white top band, scanned out and
    // presented.
    void Frame()
    {
        for (gl_test_images::SImage* image : {&m_Tv, &m_GamePad}) {
            const bool tv = image == &m_Tv;
            std::fill(image->Memory.begin(), image->Memory.end(), uint8_t{0});
            for (size_t i = 0; i < image->Memory.size(); i += 4) {
                image->Memory[i + (tv ? 0 : 2)] = 255;  // red TV, blue GamePad
                image->Memory[i + 3] = 255;
            }
            PaintTopBand(image);
        }
        GX2CopyColorBufferToScanBuffer(&m_Tv.Buffer, GX2_SCAN_TARGET_TV);
        GX2CopyColorBufferToScanBuffer(&m_GamePad.Buffer, GX2_SCAN_TARGET_DRC);
        GX2DrawDone();
        GX2SwapScanBuffers();
    }

    gl_test_images::SImage m_Tv;
    gl_test_images::SImage m_GamePad;
};

struct SPixel {
    int32_t r;
    int32_t g;
    int32_t b;
};

SPixel PixelAt(const std::vector<uint8_t>& rgba, int32_t width, int32_t x, int32_t y)
{
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4u;
    return SPixel{rgba[i], rgba[i + 1], rgba[i + 2]};
}

// A loose comparison: each channel within 40 of the expected value (scaling blurs the edges).
bool bNear(SPixel p, SPixel expected)
{
    return std::abs(p.r - expected.r) <= 40 && std::abs(p.g - expected.g) <= 40 && std::abs(p.b - expected.b) <= 40;
}

// The error viewer brought up with a code and shown, its work memory in work.
void ShowErrorViewer(std::vector<uint8_t>* work)
{
    plat::ErrEulaReset();
    work->assign(nn::erreula::GetWorkMemorySize(), 0);
    ASSERT_TRUE(nn::erreula::Create({work->data(), 0, 0, reinterpret_cast<FSClient*>(work->data())}));
    nn::erreula::AppearArg arg;
    arg.errorArg.nErrorCode = 1234567;
    nn::erreula::AppearErrorViewer(arg);
    while (nn::erreula::GetStateErrorViewer() != nn::erreula::STATE_DISPLAY) {
        nn::erreula::Calc({});
    }
}

// The pixels of the overlay panel's frame colour within the rectangle of the window's last frame.
int32_t nPanelFramePixels(const plat::SDesktopRect& rect)
{
    std::vector<uint8_t> rgba;
    int32_t width = 0;
    int32_t height = 0;
    if (!plat::bDesktopReadPixels(&rgba, &width, &height)) {
        return -1;
    }
    int32_t framePixels = 0;
    for (int32_t y = rect.y; y < rect.y + rect.h; ++y) {
        for (int32_t x = rect.x; x < rect.x + rect.w; ++x) {
            framePixels += bNear(PixelAt(rgba, width, x, y), SPixel{255, 204, 77}) ? 1 : 0;
        }
    }
    return framePixels;
}

TEST_F(DesktopFrameTest, PresentedFramesShowBothPicturesTheRightWayUp)
{
    for (int32_t i = 0; i < 3; ++i) {
        Frame();
    }
    std::vector<uint8_t> rgba;
    int32_t width = 0;
    int32_t height = 0;
    ASSERT_TRUE(plat::bDesktopReadPixels(&rgba, &width, &height));
    const SPixel white = {255, 255, 255};
    const struct {
        const char* pcName;
        plat::SDesktopRect rect;
        SPixel colour;
    } pictures[] = {{"TV", plat::DesktopTvRect(), {255, 0, 0}}, {"GamePad", plat::DesktopGamePadRect(), {0, 0, 255}}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.pcName);
        ASSERT_GT(p.rect.w, 0);
        const int32_t cx = p.rect.x + p.rect.w / 2;
        // The band at the top of the picture memory is at the top of the window.
        const SPixel top = PixelAt(rgba, width, cx, p.rect.y + p.rect.h / 30);
        const SPixel middle = PixelAt(rgba, width, cx, p.rect.y + p.rect.h / 2);
        const SPixel bottom = PixelAt(rgba, width, cx, p.rect.y + p.rect.h - p.rect.h / 30);
        EXPECT_TRUE(bNear(top, white)) << top.r << "," << top.g << "," << top.b;
        EXPECT_TRUE(bNear(middle, p.colour)) << middle.r << "," << middle.g << "," << middle.b;
        EXPECT_TRUE(bNear(bottom, p.colour)) << bottom.r << "," << bottom.g << "," << bottom.b;
    }
    // Tab shows the TV picture alone, then the GamePad's, each as large as the window holds and
    // centred in it (the window opened for both is twice as wide as either).
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    int32_t w = 0;
    int32_t h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const struct {
        plat::EDesktopLayout eLayout;
        bool bTv;
    } alone[] = {{plat::DESKTOP_LAYOUT_TV, true}, {plat::DESKTOP_LAYOUT_GAMEPAD, false}};
    for (const auto& a : alone) {
        ASSERT_TRUE(bPushKey(SDL_SCANCODE_TAB, true));
        plat::DesktopPumpEvents();
        EXPECT_EQ(plat::eDesktopLayout(), a.eLayout);
        const plat::SDesktopRect shown = a.bTv ? plat::DesktopTvRect() : plat::DesktopGamePadRect();
        const plat::SDesktopRect hidden = a.bTv ? plat::DesktopGamePadRect() : plat::DesktopTvRect();
        SCOPED_TRACE(a.bTv ? "TV alone" : "GamePad alone");
        EXPECT_EQ(hidden.w, 0);
        ASSERT_GT(shown.w, 0);
        EXPECT_TRUE(w - shown.w <= 1 || h - shown.h <= 1) << "neither the width nor the height filled";
        EXPECT_LE(std::abs(shown.x - (w - shown.x - shown.w)), 1) << "not centred across";
        EXPECT_LE(std::abs(shown.y - (h - shown.y - shown.h)), 1) << "not centred down";
    }
    ASSERT_TRUE(bPushKey(SDL_SCANCODE_TAB, true));
    plat::DesktopPumpEvents();
    EXPECT_EQ(plat::eDesktopLayout(), plat::DESKTOP_LAYOUT_BOTH);
}

// Both pictures stand side by side at one height and fill the window as it opens; a window made
// wider or higher keeps them whole and in proportion, centred.
TEST_F(DesktopFrameTest, ThePicturesFillTheWindowSideBySideAndKeepTheirProportionsWhenItChanges)
{
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    int32_t w = 0;
    int32_t h = 0;
    SDL_GetWindowSize(window, &w, &h);
    auto check = [&](int32_t width, int32_t height, bool filled) {
        const plat::SDesktopRect tv = plat::DesktopTvRect();
        const plat::SDesktopRect pad = plat::DesktopGamePadRect();
        EXPECT_EQ(tv.h, pad.h);
        EXPECT_EQ(pad.x, tv.x + tv.w);
        EXPECT_EQ(pad.y, tv.y);
        EXPECT_NEAR(tv.w * 720, tv.h * 1280, 1280);
        EXPECT_NEAR(pad.w * 480, pad.h * 854, 854);
        EXPECT_LE(pad.x + pad.w, width);
        EXPECT_LE(tv.y + tv.h, height);
        // Centred: the space left is shared between both sides.
        EXPECT_LE(std::abs(tv.x - (width - pad.x - pad.w)), 1);
        EXPECT_LE(std::abs(tv.y - (height - tv.y - tv.h)), 1);
        if (filled) {
            EXPECT_LE(width - tv.w - pad.w, 2) << "dead columns";
            EXPECT_EQ(tv.h, height) << "dead rows";
        }
    };
    {
        SCOPED_TRACE("as opened");
        check(w, h, true);
    }
    const struct {
        int32_t w;
        int32_t h;
    } sizes[] = {{1280, 540}, {1000, 900}, {2400, 400}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
        SDL_SetWindowSize(window, size.w, size.h);
        // The window system resizes in its own time: the layout follows the size-changed event.
        for (int32_t i = 0; i < 200; ++i) {
            plat::DesktopPumpEvents();
            int32_t nw = 0;
            int32_t nh = 0;
            SDL_GetWindowSize(window, &nw, &nh);
            if (nw == size.w && nh == size.h) {
                break;
            }
            SDL_Delay(5);
        }
        int32_t nw = 0;
        int32_t nh = 0;
        SDL_GetWindowSize(window, &nw, &nh);
        plat::DesktopPumpEvents();
        check(nw, nh, false);
    }
    SDL_SetWindowSize(window, w, h);
    plat::DesktopPumpEvents();
}

// The error viewer's box is drawn over the picture while it is shown, and Return presses its right
// button.
TEST_F(DesktopFrameTest, TheErrorBoxIsDrawnOverThePictureAndTakesItsButtonFromTheKeyboard)
{
    std::vector<uint8_t> work;
    ASSERT_NO_FATAL_FAILURE(ShowErrorViewer(&work));
    Frame();
    // The panel's frame colour appears over the GamePad picture, where the picture is blue.
    EXPECT_GT(nPanelFramePixels(plat::DesktopGamePadRect()), 100);

    ASSERT_TRUE(bPushKey(SDL_SCANCODE_RETURN, true));
    ASSERT_TRUE(bPushKey(SDL_SCANCODE_RETURN, false));
    plat::DesktopPumpEvents();
    nn::erreula::Calc({});
    EXPECT_TRUE(nn::erreula::IsDecideSelectRightButtonError());
    nn::erreula::Destroy();
    plat::ErrEulaReset();
}

// The keyboard's panel draws typed Japanese characters as themselves: "\u81EA\u52D5" and
// "\u624B\u52D5", as wide as each other and different only in their first character, draw
// different panels (a mark for every character outside ASCII drew them alike).
TEST_F(DesktopFrameTest, TheKeyboardPanelDrawsJapaneseCharactersAsThemselves)
{
    plat::SwkbdReset();
    std::vector<uint8_t> work(nn::swkbd::GetWorkMemorySize(0));
    ASSERT_TRUE(nn::swkbd::Create({work.data(), 0, 0, reinterpret_cast<FSClient*>(work.data())}));
    nn::swkbd::AppearArg arg = {};
    ASSERT_TRUE(nn::swkbd::AppearInputForm(arg));
    nn::swkbd::Calc({});
    ASSERT_EQ(nn::swkbd::GetStateInputForm(), nn::swkbd::INPUT_FORM_SHOWN);
    plat::DesktopSwkbdFollowForm();
    ASSERT_TRUE(plat::bDesktopSwkbdTakesKeys());
    const auto shown = [&](const char* utf8) {
        while (*plat::pDesktopSwkbdLine() != 0) {
            plat::bDesktopSwkbdKey(SDLK_BACKSPACE);
        }
        plat::DesktopSwkbdText(utf8);
        Frame();
        std::vector<uint8_t> rgba;
        int32_t width = 0;
        int32_t height = 0;
        EXPECT_TRUE(plat::bDesktopReadPixels(&rgba, &width, &height));
        return rgba;
    };
    const std::vector<uint8_t> jidou = shown("\xE8\x87\xAA\xE5\x8B\x95");
    const std::vector<uint8_t> shudou = shown("\xE6\x89\x8B\xE5\x8B\x95");
    ASSERT_EQ(jidou.size(), shudou.size());
    int32_t differing = 0;
    for (size_t i = 0; i < jidou.size(); i += 4) {
        differing += std::abs(jidou[i] - shudou[i]) > 100 ? 1 : 0;
    }
    EXPECT_GT(differing, 10);
    ASSERT_TRUE(nn::swkbd::DisappearInputForm());
    nn::swkbd::Calc({});
    plat::DesktopSwkbdFollowForm();
    EXPECT_FALSE(plat::bDesktopSwkbdTakesKeys());
    nn::swkbd::Destroy();
    plat::SwkbdReset();
}

// A frame the null backend stands in for (an input script's undrawn stretch) shows a plain black
// picture, not the last one drawn as if the game stood still there, with an overlay that comes up
// meanwhile drawn over it; the window's events are still answered (its close requests the exit);
// the gl backend draws both pictures again once it takes over. Before, the window kept its last
// picture and handled no event until gl drew again.
TEST_F(DesktopFrameTest, FramesTheNullBackendStandsInForShowAPlainPictureAndAnswerTheWindow)
{
    const plat::SDesktopRect pictures[] = {plat::DesktopTvRect(), plat::DesktopGamePadRect()};
    // Each picture's middle in the window's last frame.
    const auto middles = [&pictures]() {
        std::vector<uint8_t> rgba;
        int32_t width = 0;
        int32_t height = 0;
        EXPECT_TRUE(plat::bDesktopReadPixels(&rgba, &width, &height));
        std::vector<SPixel> out;
        for (const plat::SDesktopRect& rect : pictures) {
            out.push_back(rgba.empty() ? SPixel{-1, -1, -1} : PixelAt(rgba, width, rect.x + rect.w / 2, rect.y + rect.h / 2));
        }
        return out;
    };
    const SPixel red = {255, 0, 0};
    const SPixel blue = {0, 0, 255};
    const SPixel black = {0, 0, 0};
    Frame();
    std::vector<SPixel> shown = middles();
    EXPECT_TRUE(bNear(shown[0], red) && bNear(shown[1], blue)) << "drawn";

    std::string error;
    ASSERT_TRUE(plat::bGx2SwitchBackend(plat::GX2_BACKEND_NULL, &error)) << error;
    for (int32_t i = 0; i < 3; ++i) {
        Frame();
        shown = middles();
        EXPECT_TRUE(bNear(shown[0], black) && bNear(shown[1], black)) << "undrawn frame " << i << ": " << shown[0].r;
    }

    // The error viewer's box, come up in the stretch, is drawn over the plain picture.
    std::vector<uint8_t> work;
    ASSERT_NO_FATAL_FAILURE(ShowErrorViewer(&work));
    Frame();
    EXPECT_GT(nPanelFramePixels(pictures[1]), 100) << "the error box over the plain picture";
    nn::erreula::Destroy();
    plat::ErrEulaReset();

    SDL_Event close = {};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    ASSERT_EQ(SDL_PushEvent(&close), 1);
    Frame();
    EXPECT_TRUE(plat::bProcExitRequested()) << "the close of a window nothing is drawn in";

    ASSERT_TRUE(plat::bGx2SwitchBackend(plat::GX2_BACKEND_GL, &error)) << error;
    Frame();
    shown = middles();
    EXPECT_TRUE(bNear(shown[0], red) && bNear(shown[1], blue)) << "drawn again: " << shown[0].r << "," << shown[0].g;
}

// The program's way out: the window's close event requests the exit, and the process ends with 0.
TEST_F(DesktopFrameTest, ClosingTheWindowEndsTheProcessWithStatusZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            for (int32_t i = 0; i < 2; ++i) {
                Frame();
            }
            SDL_Event close = {};
            close.type = SDL_WINDOWEVENT;
            close.window.event = SDL_WINDOWEVENT_CLOSE;
            close.window.windowID = 1;
            SDL_PushEvent(&close);
            // The frame loop runs until the exit is asked for (the present pumps the events).
            int32_t frames = 0;
            while (!plat::bProcExitRequested() && frames < 5) {
                Frame();
                ++frames;
            }
            plat::DesktopClose();
            std::exit(plat::bProcExitRequested() ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

// ---- input through the dispatch ----

class CInputView : public CView {
public:
    explicit CInputView(std::vector<std::string>* log) : m_pLog(log) {}
    int32_t on_rr_down(EVENT_DATA*) override { return Log("rr_down"); }
    int32_t on_rr_up(EVENT_DATA*) override { return Log("rr_up"); }
    int32_t on_lu_down(EVENT_DATA*) override { return Log("lu_down"); }
    int32_t on_tap(EVENT_DATA*) override { return Log("tap"); }
    int32_t on_drag_start(EVENT_DATA*) override { return Log("drag_start"); }

private:
    int32_t Log(const char* handler)
    {
        m_pLog->push_back(handler);
        return 1;
    }
    std::vector<std::string>* m_pLog;
};

class DesktopInputTest : public pad_test_fixture::CPadFixture {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        systest::SystemFixture::SetUp();
        StartPads(false);
        ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
        m_Root.AddView(&m_View);
        g_WindowSystem.SetFocusView(&m_View, 0);
        // Whatever an earlier test left queued goes.
        plat::DesktopPumpEvents();
        Frame();
        m_Log.clear();
    }
    void TearDown() override
    {
        if (!s_strNoDisplay.empty()) {
            return;
        }
        g_WindowSystem.SetFocusView(nullptr, 1);
        m_Root.DelView(&m_View);
        g_SystemManager.Term();
        StopPads();
        systest::SystemFixture::TearDown();
    }

    // One frame: the window's events become the controllers' samples, then the system manager's step.
    void Frame()
    {
        plat::DesktopPumpEvents();
        g_SystemManager.SystemEvent();
    }

    static void Key(SDL_Scancode key, bool down) { ASSERT_TRUE(bPushKey(key, down)); }

    static void Mouse(Uint32 type, int32_t x, int32_t y)
    {
        SDL_Event e = {};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }

    std::vector<std::string> m_Log;
    CView m_Root;
    CInputView m_View{&m_Log};
};

TEST_F(DesktopInputTest, KeysPressTheGamePadsButtons)
{
    Key(SDL_SCANCODE_X, true);  // A
    Frame();
    Key(SDL_SCANCODE_X, false);
    Frame();
    Key(SDL_SCANCODE_UP, true);
    Frame();
    Key(SDL_SCANCODE_UP, false);
    Frame();
    EXPECT_EQ(m_Log, (std::vector<std::string>{"rr_down", "rr_up", "lu_down"}));
}

// A key or a click pressed and released between two frames, as a quick tap can be, still presses for
// one frame and lets go in the next.
TEST_F(DesktopInputTest, ATapShorterThanAFrameIsNotLost)
{
    Key(SDL_SCANCODE_X, true);
    Key(SDL_SCANCODE_X, false);
    Frame();
    Frame();
    EXPECT_EQ(m_Log, (std::vector<std::string>{"rr_down", "rr_up"}));
    m_Log.clear();
    const plat::SDesktopRect pad = plat::DesktopGamePadRect();
    ASSERT_GT(pad.w, 0);
    const int32_t x = pad.x + pad.w / 2;
    const int32_t y = pad.y + pad.h / 2;
    Mouse(SDL_MOUSEMOTION, x, y);
    Mouse(SDL_MOUSEBUTTONDOWN, x, y);
    Mouse(SDL_MOUSEBUTTONUP, x, y);
    Frame();
    Frame();
    EXPECT_EQ(m_Log, (std::vector<std::string>{"drag_start", "tap"}));
}

// The software keyboard's shown form takes SDL's text input into its line, Backspace deletes, and
// Return presses OK; the keys typed are no GamePad buttons meanwhile.
TEST_F(DesktopInputTest, TypedTextFillsTheShownKeyboardFormAndReturnPressesOk)
{
    plat::SwkbdReset();
    std::vector<uint8_t> work(nn::swkbd::GetWorkMemorySize(0));
    ASSERT_TRUE(nn::swkbd::Create({work.data(), 0, 0, reinterpret_cast<FSClient*>(work.data())}));
    nn::swkbd::AppearArg arg = {};
    ASSERT_TRUE(nn::swkbd::AppearInputForm(arg));
    nn::swkbd::SetEnableOkButton(true);
    nn::swkbd::Calc({});
    ASSERT_EQ(nn::swkbd::GetStateInputForm(), nn::swkbd::INPUT_FORM_SHOWN);
    Frame();  // the form is followed: text input starts
    for (const char* text : {"x", "y\xC3\xA9", "z"}) {
        SDL_Event e = {};
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof(e.text.text), "%s", text);
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    Key(SDL_SCANCODE_X, true);
    Key(SDL_SCANCODE_BACKSPACE, true);
    Frame();
    EXPECT_EQ(std::u16string(nn::swkbd::GetInputFormString()), u"xy\u00E9");
    EXPECT_TRUE(m_Log.empty());
    Key(SDL_SCANCODE_X, false);
    Key(SDL_SCANCODE_RETURN, true);
    Frame();
    nn::swkbd::Calc({});
    EXPECT_TRUE(nn::swkbd::IsDecideOkButton(nullptr));
    Key(SDL_SCANCODE_RETURN, false);
    ASSERT_TRUE(nn::swkbd::DisappearInputForm());
    nn::swkbd::Calc({});
    Frame();
    EXPECT_FALSE(plat::bDesktopSwkbdTakesKeys());
    nn::swkbd::Destroy();
    plat::SwkbdReset();
}

// While the software keyboard's form is shown, a click on the picture is no tap either: the screen
// under the form takes no touch until the form is decided, and then a click taps again.
TEST_F(DesktopInputTest, AClickWhileTheKeyboardFormIsShownIsNoTap)
{
    plat::SwkbdReset();
    std::vector<uint8_t> work(nn::swkbd::GetWorkMemorySize(0));
    ASSERT_TRUE(nn::swkbd::Create({work.data(), 0, 0, reinterpret_cast<FSClient*>(work.data())}));
    nn::swkbd::AppearArg arg = {};
    ASSERT_TRUE(nn::swkbd::AppearInputForm(arg));
    nn::swkbd::Calc({});
    ASSERT_EQ(nn::swkbd::GetStateInputForm(), nn::swkbd::INPUT_FORM_SHOWN);
    Frame();  // the form is followed
    const plat::SDesktopRect pad = plat::DesktopGamePadRect();
    ASSERT_GT(pad.w, 0);
    const int32_t x = pad.x + pad.w / 2;
    const int32_t y = pad.y + pad.h / 2;
    const auto click = [&] {
        Mouse(SDL_MOUSEMOTION, x, y);
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frame();
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        Frame();
    };
    click();
    EXPECT_TRUE(m_Log.empty());
    ASSERT_TRUE(nn::swkbd::DisappearInputForm());
    nn::swkbd::Calc({});
    Frame();
    ASSERT_FALSE(plat::bDesktopSwkbdTakesKeys());
    click();
    EXPECT_EQ(m_Log, (std::vector<std::string>{"drag_start", "tap"}));
    nn::swkbd::Destroy();
    plat::SwkbdReset();
}

TEST_F(DesktopInputTest, AMouseClickOnThePictureIsATapWhereItWasClicked)
{
    const plat::SDesktopRect pad = plat::DesktopGamePadRect();
    ASSERT_GT(pad.w, 0);
    // The picture's centre, in the game's 1280 x 720 coordinates.
    const int32_t x = pad.x + pad.w / 2;
    const int32_t y = pad.y + pad.h / 2;
    Mouse(SDL_MOUSEMOTION, x, y);
    Mouse(SDL_MOUSEBUTTONDOWN, x, y);
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, x, y);
    Frame();
    EXPECT_EQ(m_Log, (std::vector<std::string>{"drag_start", "tap"}));
    EXPECT_NEAR(g_WindowSystem.pGetEvent()->touch.xDown, 640, 2);
    EXPECT_NEAR(g_WindowSystem.pGetEvent()->touch.yDown, 360, 2);
}

}  // namespace desktop_window_test
