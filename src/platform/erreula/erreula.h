// Host stand-in for the console's error viewer: a modal error box that shows an error code or a
// text with two buttons, and the HOME-button-not-available sign. It fades in and out over a few
// frames (one frame is one Calc call) and takes the player's decision once it is displayed.
//
// Where a window would draw it, the stand-in draws nothing; in its headless form it prints every
// appearance (the code or the text, with the frame number) to the debug output, standard error. Its
// automatic answer, when switched on, presses a configured button a configured number of frames
// after the box is displayed; otherwise a button is decided only through plat::ErrEulaPressButton.
#pragma once
#include <cstdint>

struct FSClient;

namespace nn::erreula {

enum ErrorViewerState : int32_t {
    STATE_HIDDEN = 0,
    STATE_FADE_IN = 1,
    STATE_DISPLAY = 2,
    STATE_FADE_OUT = 3,
};

enum ErrorType : int32_t {
    ERROR_TYPE_CODE = 0,  // the error code is shown
    ERROR_TYPE_TEXT = 2,  // the text is shown
};

enum RenderTarget : int32_t {
    RENDER_TARGET_TV = 0,
    RENDER_TARGET_DRC = 1,
    RENDER_TARGET_BOTH = 2,
};

// UTF-16 units of a text, terminator included.
constexpr uint32_t kTextUnits = 256;
// Frames of a fade in or out, and how long the HOME-button-not-available sign stays.
constexpr uint32_t kFadeFrames = 3;
constexpr uint32_t kHomeNixSignFrames = 60;

struct CreateArg {
    void* pWorkMemory;   // at least GetWorkMemorySize() bytes
    int32_t nRegion;
    int32_t nLanguage;
    FSClient* pFsClient;
};

struct ErrorArg {
    ErrorType eErrorType = ERROR_TYPE_CODE;
    RenderTarget eRenderTarget = RENDER_TARGET_TV;
    int32_t nControllerType = 0;
    int32_t nErrorCode = 0;
    const char16_t* pText = nullptr;  // ERROR_TYPE_TEXT: a terminated text, at most kTextUnits units kept
};

struct AppearArg {
    ErrorArg errorArg;
};

struct HomeNixSignArg {
    int32_t nShow = 0;  // 1: show the sign
};

// The controllers' input of one frame. The stand-in takes its buttons from its answer and from
// plat::ErrEulaPressButton, not from the controllers.
struct ControllerInfo {
    int32_t nReserved = 0;
};

uint32_t GetWorkMemorySize();
// False when already created, or when the work memory is missing.
bool Create(const CreateArg& arg);
// Hides everything at once and forgets the work memory.
void Destroy();

// Shows the box (fading in) when it is hidden or fading out; otherwise nothing.
void AppearErrorViewer(const AppearArg& arg);
// Starts the fade-out when the box is displayed or fading in; otherwise nothing.
void DisappearErrorViewer();
ErrorViewerState GetStateErrorViewer();
// True once the player decided that button in the box shown now (or last shown).
bool IsDecideSelectRightButtonError();
bool IsDecideSelectLeftButtonError();

// Shows the HOME-button-not-available sign for kHomeNixSignFrames frames (when arg.nShow is 1).
void AppearHomeNixSign(const HomeNixSignArg& arg);
void DisappearHomeNixSign();
bool IsAppearHomeNixSign();

// One frame: the fades and the sign's time advance, the automatic answer counts.
void Calc(const ControllerInfo& info);
// Draws into the TV or the GamePad frame: nothing to draw here; counted.
void DrawTV();
void DrawDRC();

}  // namespace nn::erreula

namespace plat {

// The error viewer's buttons.
enum EErrEulaButton : int32_t {
    ERREULA_BUTTON_RIGHT = 0,
    ERREULA_BUTTON_LEFT = 1,
};

// Headless: every appearance is printed to the debug output.
void ErrEulaSetHeadless(bool headless);
// The automatic answer: when enabled, button is decided once the box has been displayed for frames
// frames (0: at the first frame it is displayed).
void ErrEulaSetAnswer(bool enabled, EErrEulaButton button, uint32_t frames);
// The player decides button; it takes effect only while the box is displayed. Safe from any thread.
void ErrEulaPressButton(EErrEulaButton button);

// What the program asked of the viewer, for tests.
struct SErrEulaJournal {
    bool bCreated;
    uint32_t uiFrame;            // Calc calls since the reset
    uint32_t uiAppearCount;      // boxes shown
    uint32_t uiHomeNixSignCount; // signs shown
    uint32_t uiDrawTVCount;
    uint32_t uiDrawDRCCount;
    nn::erreula::ErrorArg lastArg;  // the last box shown, pText null: its text is lastText
    char16_t lastText[nn::erreula::kTextUnits];
    FSClient* pFsClient;
};
SErrEulaJournal GetErrEulaJournal();
// Back to the state at program start: not created, hidden, not headless, no answer, counts 0.
void ErrEulaReset();

}  // namespace plat
