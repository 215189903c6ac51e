// Host stand-in for the console's software keyboard, headless variant. The input form appears and
// disappears over a frame each, as the console's does; what the player types comes from a script
// (a text, and OK or cancel after a given number of shown frames). Font and word-prediction work
// is asked for after every appearance and done on the caller's worker threads.
#pragma once
#include <cstdint>

struct FSClient;

namespace nn::swkbd {

// The appear record's bytes (big-endian fields), followed in the host's block by the initial and the
// guide text (64 UTF-16 units each); the record's text fields hold the texts' offsets in the block.
constexpr uint32_t kAppearRecordSize = 224;
constexpr uint32_t kAppearTextUnits = 64;
constexpr uint32_t kAppearInitialTextOffset = kAppearRecordSize;
constexpr uint32_t kAppearGuideTextOffset = kAppearInitialTextOffset + kAppearTextUnits * 2u;
constexpr uint32_t kAppearBlockSize = kAppearGuideTextOffset + kAppearTextUnits * 2u;
// Fields of the record the keyboard reads.
constexpr uint32_t kAppearControllerField = 4;
constexpr uint32_t kAppearInitialTextField = 200;
constexpr uint32_t kAppearGuideTextField = 204;
constexpr uint32_t kAppearMaxLengthField = 208;
// The controller value of the GamePad (0-3 are the other controllers).
constexpr int32_t kControllerGamePad = 4;

struct AppearArg {
    uint8_t abyBlock[kAppearBlockSize];
};

struct CreateArg {
    void* pWorkMemory;
    uint32_t uiRegion;
    uint32_t uiReserved;
    FSClient* pFSClient;
};

// States of the input form.
enum EInputFormState : int32_t {
    INPUT_FORM_IDLE = 0,
    INPUT_FORM_APPEARING = 1,
    INPUT_FORM_SHOWN = 2,
    INPUT_FORM_DISAPPEARING = 3,
};

// The controllers of one frame: the GamePad's and four other controllers' states (not read here).
struct ControllerInfo {
    const void* pVpadStatus;
    const void* apKpadStatus[4];
};

uint32_t GetWorkMemorySize(uint32_t mode);
// False for a null work area or file-system client, or a keyboard that exists already.
bool Create(const CreateArg& arg);
void Destroy();
// Starts showing the input form with the block's texts; false unless created and idle.
bool AppearInputForm(const AppearArg& arg);
// Starts hiding a shown form; false otherwise.
bool DisappearInputForm();
int32_t GetStateInputForm();
// The input text (owned by the keyboard; empty before any input).
const char16_t* GetInputFormString();
// One frame: the form's state moves on and the script's answer comes.
void Calc(const ControllerInfo& info);
// Background work: asked for after an appearance; done from any thread.
bool IsNeedCalcSubThreadFont();
void CalcSubThreadFont();
bool IsNeedCalcSubThreadPredict();
void CalcSubThreadPredict();
// True from the frame the button was decided until the form is hidden.
bool IsDecideOkButton(void* reserved);
bool IsDecideCancelButton(void* reserved);
void SetEnableOkButton(bool bEnable);
void DrawTV();
void DrawDRC();

}  // namespace nn::swkbd

namespace plat {

// What the keyboard was asked and showed, for the tests.
struct SSwkbdJournal {
    bool bCreated;
    uint32_t uiCreateCount;
    uint32_t uiDestroyCount;
    uint32_t uiCalcCount;
    uint32_t uiDrawTVCount;
    uint32_t uiDrawDRCCount;
    uint32_t uiAppearCount;
    uint32_t uiDisappearCount;
    uint32_t uiFontCalcCount;     // done on a worker thread
    uint32_t uiPredictCalcCount;  // done on a worker thread
    bool bOkEnabled;              // as last set
    uint8_t abyLastAppear[nn::swkbd::kAppearRecordSize];
    char16_t aszInitialText[nn::swkbd::kAppearTextUnits];
    char16_t aszGuideText[nn::swkbd::kAppearTextUnits];
};
SSwkbdJournal GetSwkbdJournal();

// The player's answer to the next appearance: the text typed at once, then after frames shown frames
// OK (bOk) or cancel. An OK the keyboard refuses (its OK button disabled) is taken back as cancel.
// Without a script the form stays shown with an empty text.
void SwkbdScriptAnswer(const char16_t* text, bool bOk, uint32_t frames);
// Types text into the shown form now (the next frames' OK test sees it).
void SwkbdSetInputText(const char16_t* text);
// The player presses OK (bOk) or cancel on the shown form now; an OK the keyboard refuses (its OK
// button disabled) is taken as cancel. Nothing while no form is shown or one is decided already.
void SwkbdDecide(bool bOk);
// Waits until the worker threads have done at least fontCalcs font and predictCalcs prediction runs.
void SwkbdWaitBackgroundWork(uint32_t fontCalcs, uint32_t predictCalcs);
// Back to the state at program start: not created, no script, counts 0.
void SwkbdReset();

}  // namespace plat
