// The desktop window: SDL2 video with an OpenGL ES 3 context, presentation of the scanned-out
// pictures with vsync, and the event pump that feeds the exit request and the input samples.
#include "platform/sdl/desktop_display.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "platform/erreula/erreula.h"
#include "platform/gx2/gx2_backend.h"
#include "platform/kpad/kpad.h"
#include "platform/proc/proc_exit.h"
#include "platform/proc/proc_ui.h"
#include "platform/sdl/desktop_overlay.h"
#include "platform/sdl/desktop_swkbd.h"
#include "platform/vpad/vpad.h"

namespace plat {

namespace desktop_display {

constexpr int32_t kTvWidth = 1280;
constexpr int32_t kTvHeight = 720;
constexpr int32_t kGamePadWidth = 854;
constexpr int32_t kGamePadHeight = 480;
constexpr int32_t kMaxControllers = KPAD_CHANNEL_COUNT;
// Both pictures side by side at the same height (both are 16:9, so the window is 32:9 with no dead
// space): 540 rows high, the TV's at three quarters of its size and the GamePad's a little above its
// own, or less where the desktop is narrower.
constexpr int32_t kWindowHeight = kTvHeight * 3 / 4;

// The window's width for its height: both pictures at that height, side by side.
int32_t nPairWidth(int32_t height)
{
    return height * kTvWidth / kTvHeight + height * kGamePadWidth / kGamePadHeight;
}

class CDesktopWindow final : public IGx2Window {
public:
    bool bMakeCurrent(std::string* error) override
    {
        if (SDL_GL_MakeCurrent(m_pWindow, m_Context) != 0) {
            *error = std::string("the window's OpenGL ES context cannot be made current: ") + SDL_GetError();
            return false;
        }
        return true;
    }

    void Present(const SGx2ScanPicture& tv, const SGx2ScanPicture& drc) override
    {
        Compose(tv, drc);
        m_bPlainShown = false;
    }

    // The plain picture is presented once (the vertical sync waited for once, not at every frame of
    // a stretch the program plays as fast as it can), and again while an overlay is up or after the
    // window's size changed; the events are answered at every frame.
    void PresentUndrawn() override
    {
        if (!m_bPlainShown || bDesktopOverlaysShown()) {
            m_bPlainShown = true;
            Compose(SGx2ScanPicture{}, SGx2ScanPicture{});
        } else {
            DesktopPumpEvents();
        }
    }

    // The pictures (a picture with no texture leaves its place black) and the overlays composed,
    // presented, and the events pumped.
    void Compose(const SGx2ScanPicture& tv, const SGx2ScanPicture& drc)
    {
        int32_t w = 0;
        int32_t h = 0;
        SDL_GL_GetDrawableSize(m_pWindow, &w, &h);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        if (m_uiReadFbo == 0) {
            glGenFramebuffers(1, &m_uiReadFbo);
        }
        Show(tv, m_TvRect, h);
        Show(drc, m_GamePadRect, h);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        DesktopDrawOverlays(w, h, m_GamePadRect.w != 0 ? m_GamePadRect : m_TvRect);
        // Kept for checks: the picture just composed.
        m_bHaveFrame = true;
        if (m_bKeepFrame) {
            m_Frame.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
            glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, m_Frame.data());
            m_nFrameWidth = w;
            m_nFrameHeight = h;
        }
        SDL_GL_SwapWindow(m_pWindow);
        DesktopPumpEvents();
    }

    // A picture blitted into its place; its first row (the top) goes to the window's top.
    void Show(const SGx2ScanPicture& picture, const SDesktopRect& rect, int32_t windowHeight)
    {
        if (picture.uiTexture == 0 || rect.w <= 0 || rect.h <= 0) {
            return;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_uiReadFbo);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.uiTexture, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        const int32_t top = windowHeight - rect.y;
        glBlitFramebuffer(0, 0, static_cast<GLint>(picture.uiWidth), static_cast<GLint>(picture.uiHeight), rect.x, top,
                          rect.x + rect.w, top - rect.h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    }

    // The pictures' places for the layout, scaled to fit the window and kept in proportion.
    void Layout()
    {
        int32_t w = 0;
        int32_t h = 0;
        SDL_GetWindowSize(m_pWindow, &w, &h);
        m_TvRect = {};
        m_GamePadRect = {};
        // A picture alone at the greatest size that fits, centred in the window.
        auto fit = [](int32_t pw, int32_t ph, int32_t aw, int32_t ah) {
            const double scale = std::min(static_cast<double>(aw) / pw, static_cast<double>(ah) / ph);
            const int32_t fw = static_cast<int32_t>(pw * scale);
            const int32_t fh = static_cast<int32_t>(ph * scale);
            return SDesktopRect{(aw - fw) / 2, (ah - fh) / 2, fw, fh};
        };
        switch (m_eLayout) {
        case DESKTOP_LAYOUT_TV:
            m_TvRect = fit(kTvWidth, kTvHeight, w, h);
            break;
        case DESKTOP_LAYOUT_GAMEPAD:
            m_GamePadRect = fit(kGamePadWidth, kGamePadHeight, w, h);
            break;
        default: {
            // The pair at the greatest height that fits, centred: the TV's on the left.
            const int64_t perRow = static_cast<int64_t>(kTvWidth) * kGamePadHeight +
                                   static_cast<int64_t>(kGamePadWidth) * kTvHeight;
            int32_t height = static_cast<int32_t>(
                std::min<int64_t>(h, static_cast<int64_t>(w) * kTvHeight * kGamePadHeight / perRow + 1));
            // The widths round down: the estimate may be a row short, or a row over.
            while (height > 0 && nPairWidth(height) > w) {
                --height;
            }
            const int32_t x = (w - nPairWidth(height)) / 2;
            const int32_t y = (h - height) / 2;
            m_TvRect = {x, y, height * kTvWidth / kTvHeight, height};
            m_GamePadRect = {x + m_TvRect.w, y, height * kGamePadWidth / kGamePadHeight, height};
            break;
        }
        }
    }

    SDL_Window* m_pWindow = nullptr;
    SDL_GLContext m_Context = nullptr;
    GLuint m_uiReadFbo = 0;
    EDesktopLayout m_eLayout = DESKTOP_LAYOUT_BOTH;
    SDesktopRect m_TvRect = {};
    SDesktopRect m_GamePadRect = {};
    SDL_GameController* m_apControllers[kMaxControllers] = {};
    // The mouse: its last point over a picture, in picture coordinates, and the left button.
    int32_t m_nMouseX = 0;
    int32_t m_nMouseY = 0;
    bool m_bMouseOverPicture = false;
    bool m_bMouseDown = false;
    // A press released again before the frame's sample: the sample still sees it pressed.
    bool m_bMouseTapped = false;
    // Keys, from the key events (so that injected events count as typed ones do): kKeyHeld while down,
    // kKeyTapped from a press until the next sample, so that a tap shorter than a frame is not lost.
    static constexpr uint8_t kKeyHeld = 1;
    static constexpr uint8_t kKeyTapped = 2;
    uint8_t m_abyKeys[SDL_NUM_SCANCODES] = {};
    uint32_t m_uiPreviousHold = 0;
    uint32_t m_auiPreviousProHold[kMaxControllers] = {};
    bool m_bHaveFrame = false;
    bool m_bKeepFrame = false;
    // The plain picture of frames nothing was drawn for is the one shown.
    bool m_bPlainShown = false;
    std::vector<uint8_t> m_Frame;
    int32_t m_nFrameWidth = 0;
    int32_t m_nFrameHeight = 0;
};

CDesktopWindow* s_pWindow = nullptr;

SDesktopPadState ReadPad(SDL_GameController* controller)
{
    SDesktopPadState state = {};
    for (int32_t b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        state.abButton[b] = SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(b)) != 0;
    }
    for (int32_t a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
        state.asAxis[a] = SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(a));
    }
    return state;
}

void OpenController(CDesktopWindow* window, int32_t deviceIndex)
{
    if (!SDL_IsGameController(deviceIndex)) {
        return;
    }
    for (SDL_GameController*& slot : window->m_apControllers) {
        if (slot == nullptr) {
            slot = SDL_GameControllerOpen(deviceIndex);
            return;
        }
    }
}

void CloseController(CDesktopWindow* window, SDL_JoystickID id)
{
    for (SDL_GameController*& slot : window->m_apControllers) {
        if (slot != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(slot)) == id) {
            SDL_GameControllerClose(slot);
            slot = nullptr;
        }
    }
}

// The mouse at a window point: over a picture it is the pointer there.
void MoveMouse(CDesktopWindow* window, int32_t x, int32_t y)
{
    int32_t px = 0;
    int32_t py = 0;
    if (bDesktopPicturePoint(window->m_GamePadRect, x, y, &px, &py) ||
        bDesktopPicturePoint(window->m_TvRect, x, y, &px, &py)) {
        window->m_nMouseX = px;
        window->m_nMouseY = py;
        window->m_bMouseOverPicture = true;
    } else {
        window->m_bMouseOverPicture = false;
    }
}

// This frame's samples: the GamePad from the keyboard, the first controller and the mouse; each
// controller as a Pro Controller on its channel.
void QueueSamples(CDesktopWindow* window)
{
    // Keys typed into the software keyboard's line are not GamePad buttons, nor is a click while its
    // form is shown a touch: the form is the GamePad's until it is decided.
    const bool keyboard = bDesktopSwkbdTakesKeys();
    VPADStatus pad = keyboard ? VPADStatus{} : DesktopGamePadFromKeys(window->m_abyKeys, SDL_NUM_SCANCODES);
    if (window->m_apControllers[0] != nullptr) {
        DesktopAddPadToGamePad(ReadPad(window->m_apControllers[0]), &pad);
    }
    pad.trigger = pad.hold & ~window->m_uiPreviousHold;
    pad.release = window->m_uiPreviousHold & ~pad.hold;
    window->m_uiPreviousHold = pad.hold;
    VPADTouchData touch = {static_cast<uint16_t>(window->m_nMouseX), static_cast<uint16_t>(window->m_nMouseY),
                           static_cast<uint16_t>((window->m_bMouseDown || window->m_bMouseTapped) && window->m_bMouseOverPicture && !keyboard ? 1 : 0),
                           0};
    pad.tpNormal = touch;
    // What was tapped counts for this sample only.
    for (uint8_t& key : window->m_abyKeys) {
        key &= CDesktopWindow::kKeyHeld;
    }
    window->m_bMouseTapped = false;
    pad.tpFiltered1 = touch;
    pad.tpFiltered2 = touch;
    vpad_script::Clear();
    vpad_script::SetConnected(true);
    vpad_script::PushSample(pad);

    kpad_script::Clear();
    for (int32_t chan = 0; chan < kMaxControllers; ++chan) {
        SDL_GameController* controller = window->m_apControllers[chan];
        if (controller == nullptr) {
            continue;
        }
        KPADStatus pro = DesktopProFromPad(ReadPad(controller));
        pro.pro.trigger = pro.pro.hold & ~window->m_auiPreviousProHold[chan];
        pro.pro.release = window->m_auiPreviousProHold[chan] & ~pro.pro.hold;
        window->m_auiPreviousProHold[chan] = pro.pro.hold;
        kpad_script::SetConnected(chan, true);
        kpad_script::PushSample(chan, pro);
    }
}

// Escape and Return press the error box's left and right buttons while it is displayed.
bool bErrorBoxKey(SDL_Keycode key)
{
    if (nn::erreula::GetStateErrorViewer() != nn::erreula::STATE_DISPLAY) {
        return false;
    }
    if (key == SDLK_ESCAPE) {
        ErrEulaPressButton(ERREULA_BUTTON_LEFT);
        return true;
    }
    if (key == SDLK_RETURN) {
        ErrEulaPressButton(ERREULA_BUTTON_RIGHT);
        return true;
    }
    return false;
}

// Whether SDL's video driver shows its windows to somebody: not the offscreen and dummy drivers SDL
// falls back to without a display, unless SDL_VIDEODRIVER names the driver.
bool bVisibleVideoDriver()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
        return false;
    }
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) {
        return true;
    }
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked != nullptr && SDL_strcasecmp(asked, driver) == 0;
}

}  // namespace desktop_display

bool bDesktopOpen(std::string* error)
{
    namespace dd = desktop_display;
    if (dd::s_pWindow != nullptr) {
        return true;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        *error = std::string("no desktop display: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; a window nobody can see is none,
    // unless SDL_VIDEODRIVER asks for such a driver by name.
    if (!dd::bVisibleVideoDriver()) {
        *error = std::string("no desktop display (SDL's only video driver here is \"") + SDL_GetCurrentVideoDriver() +
                 "\", which shows nothing)";
        SDL_Quit();
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    auto* window = new (std::nothrow) dd::CDesktopWindow();
    if (window == nullptr) {
        *error = "no desktop window: out of memory";
        SDL_Quit();
        return false;
    }
    // As high as the pair's default, lower where the desktop is too narrow or too low for it.
    int32_t height = dd::kWindowHeight;
    if (SDL_Rect usable{}; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        while (height > 90 && (dd::nPairWidth(height) > usable.w || height > usable.h)) {
            --height;
        }
    }
    window->m_pWindow =
        SDL_CreateWindow("Quor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, dd::nPairWidth(height), height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window->m_pWindow == nullptr || (window->m_Context = SDL_GL_CreateContext(window->m_pWindow)) == nullptr) {
        *error = std::string("no desktop window with an OpenGL ES 3.2 context: ") + SDL_GetError();
        if (window->m_pWindow != nullptr) {
            SDL_DestroyWindow(window->m_pWindow);
        }
        delete window;
        SDL_Quit();
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    window->Layout();
    for (int32_t i = 0; i < SDL_NumJoysticks(); ++i) {
        dd::OpenController(window, i);
    }
    dd::s_pWindow = window;
    Gx2SetWindow(window);
    return true;
}

void DesktopClose()
{
    namespace dd = desktop_display;
    dd::CDesktopWindow* window = dd::s_pWindow;
    if (window == nullptr) {
        return;
    }
    DesktopSwkbdStop();
    for (SDL_GameController*& controller : window->m_apControllers) {
        if (controller != nullptr) {
            SDL_GameControllerClose(controller);
            controller = nullptr;
        }
    }
    Gx2SetWindow(nullptr);
    SDL_GL_DeleteContext(window->m_Context);
    SDL_DestroyWindow(window->m_pWindow);
    delete window;
    dd::s_pWindow = nullptr;
    SDL_Quit();
}

bool bDesktopIsOpen() { return desktop_display::s_pWindow != nullptr; }

void DesktopPumpEvents()
{
    namespace dd = desktop_display;
    dd::CDesktopWindow* window = dd::s_pWindow;
    if (window == nullptr) {
        return;
    }
    DesktopSwkbdFollowForm();
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
        case SDL_QUIT:
            ProcRequestExit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                ProcRequestExit();
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                window->Layout();
                window->m_bPlainShown = false;
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                window->m_bPlainShown = false;
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                std::fill(std::begin(window->m_abyKeys), std::end(window->m_abyKeys), 0);
                window->m_bMouseDown = false;
                window->m_bMouseTapped = false;
            }
            break;
        case SDL_KEYUP:
            if (e.key.keysym.scancode < SDL_NUM_SCANCODES) {
                window->m_abyKeys[e.key.keysym.scancode] &= static_cast<uint8_t>(~dd::CDesktopWindow::kKeyHeld);
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.scancode < SDL_NUM_SCANCODES) {
                window->m_abyKeys[e.key.keysym.scancode] = dd::CDesktopWindow::kKeyHeld | dd::CDesktopWindow::kKeyTapped;
            }
            if (bDesktopSwkbdKey(e.key.keysym.sym) || dd::bErrorBoxKey(e.key.keysym.sym)) {
                break;
            }
            if (e.key.keysym.scancode == SDL_SCANCODE_TAB && e.key.repeat == 0) {
                window->m_eLayout = static_cast<EDesktopLayout>((window->m_eLayout + 1) % 3);
                window->Layout();
                window->m_bPlainShown = false;
            } else if (e.key.keysym.scancode == SDL_SCANCODE_HOME && e.key.repeat == 0) {
                ProcPressHomeButton();
            }
            break;
        case SDL_TEXTINPUT:
            DesktopSwkbdText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            dd::MoveMouse(window, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                dd::MoveMouse(window, e.button.x, e.button.y);
                window->m_bMouseDown = e.type == SDL_MOUSEBUTTONDOWN;
                window->m_bMouseTapped = window->m_bMouseTapped || window->m_bMouseDown;
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            dd::OpenController(window, e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            dd::CloseController(window, e.cdevice.which);
            break;
        default:
            break;
        }
    }
    dd::QueueSamples(window);
}

EDesktopLayout eDesktopLayout()
{
    return desktop_display::s_pWindow != nullptr ? desktop_display::s_pWindow->m_eLayout : DESKTOP_LAYOUT_BOTH;
}

SDesktopRect DesktopTvRect()
{
    return desktop_display::s_pWindow != nullptr ? desktop_display::s_pWindow->m_TvRect : SDesktopRect{};
}

SDesktopRect DesktopGamePadRect()
{
    return desktop_display::s_pWindow != nullptr ? desktop_display::s_pWindow->m_GamePadRect : SDesktopRect{};
}

void DesktopKeepFrames(bool keep)
{
    if (desktop_display::s_pWindow != nullptr) {
        desktop_display::s_pWindow->m_bKeepFrame = keep;
    }
}

bool bDesktopReadPixels(std::vector<uint8_t>* rgba, int32_t* width, int32_t* height)
{
    desktop_display::CDesktopWindow* window = desktop_display::s_pWindow;
    if (window == nullptr || !window->m_bHaveFrame || window->m_Frame.empty()) {
        return false;
    }
    const int32_t w = window->m_nFrameWidth;
    const int32_t h = window->m_nFrameHeight;
    rgba->resize(window->m_Frame.size());
    // GL's rows start at the bottom.
    const size_t row = static_cast<size_t>(w) * 4u;
    for (int32_t y = 0; y < h; ++y) {
        std::copy_n(window->m_Frame.data() + static_cast<size_t>(h - 1 - y) * row, row, rgba->data() + y * row);
    }
    *width = w;
    *height = h;
    return true;
}

}  // namespace plat
