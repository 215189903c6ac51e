// The desktop's key, controller and mouse tables and the samples they give.
#include "platform/sdl/desktop_input_map.h"

#include <cmath>
#include <iterator>

namespace plat {

namespace desktop_input_map {

// GamePad buttons (VPADStatus hold bits).
constexpr uint32_t kGpA = 0x8000, kGpB = 0x4000, kGpX = 0x2000, kGpY = 0x1000;
constexpr uint32_t kGpLeft = 0x0800, kGpRight = 0x0400, kGpUp = 0x0200, kGpDown = 0x0100;
constexpr uint32_t kGpZL = 0x0080, kGpZR = 0x0040, kGpL = 0x0020, kGpR = 0x0010;
constexpr uint32_t kGpPlus = 0x0008, kGpMinus = 0x0004;
constexpr uint32_t kGpStickR = 0x20000, kGpStickL = 0x40000;
// Pro Controller buttons (KPAD Pro hold bits).
constexpr uint32_t kProUp = 0x0001, kProLeft = 0x0002, kProZR = 0x0004, kProX = 0x0008, kProA = 0x0010;
// The two controllers lay out their bits differently, so a mask of one means something else on the
// other: 0x8000 is A on the GamePad but right on the Pro Controller. That is why the button table
// carries a separate mask for each.
constexpr uint32_t kProY = 0x0020, kProB = 0x0040, kProZL = 0x0080, kProR = 0x0200, kProPlus = 0x0400;
constexpr uint32_t kProMinus = 0x1000, kProL = 0x2000, kProDown = 0x4000, kProRight = 0x8000;
constexpr uint32_t kProStickR = 0x10000, kProStickL = 0x20000;

// SDL scancodes name key positions rather than printed letters, so the layout keeps its shape on
// other keyboards. No key here also appears in kStickKeys, so one key press cannot both hold a
// button and push a stick.
constexpr SDesktopKey kKeys[] = {
    {SDL_SCANCODE_UP, kGpUp},         {SDL_SCANCODE_DOWN, kGpDown},  {SDL_SCANCODE_LEFT, kGpLeft},
    {SDL_SCANCODE_RIGHT, kGpRight},   {SDL_SCANCODE_X, kGpA},        {SDL_SCANCODE_Z, kGpB},
    {SDL_SCANCODE_S, kGpX},           {SDL_SCANCODE_A, kGpY},        {SDL_SCANCODE_Q, kGpL},
    {SDL_SCANCODE_W, kGpR},           {SDL_SCANCODE_1, kGpZL},       {SDL_SCANCODE_2, kGpZR},
    {SDL_SCANCODE_RETURN, kGpPlus},   {SDL_SCANCODE_BACKSPACE, kGpMinus},
    {SDL_SCANCODE_C, kGpStickL},      {SDL_SCANCODE_V, kGpStickR},
};

// The y directions are already the console's, positive up, so the sums need no sign change later.
constexpr SDesktopStickKey kStickKeys[] = {
    {SDL_SCANCODE_I, 0, 0.0f, 1.0f}, {SDL_SCANCODE_K, 0, 0.0f, -1.0f}, {SDL_SCANCODE_J, 0, -1.0f, 0.0f},
    {SDL_SCANCODE_L, 0, 1.0f, 0.0f}, {SDL_SCANCODE_T, 1, 0.0f, 1.0f},  {SDL_SCANCODE_G, 1, 0.0f, -1.0f},
    {SDL_SCANCODE_F, 1, -1.0f, 0.0f}, {SDL_SCANCODE_H, 1, 1.0f, 0.0f},
};

// By position: the controller's bottom face button is the console's B, the right one A, the left
// one Y and the top one X.
constexpr SDesktopPadButton kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, kGpB, kProB},
    {SDL_CONTROLLER_BUTTON_B, kGpA, kProA},
    {SDL_CONTROLLER_BUTTON_X, kGpY, kProY},
    {SDL_CONTROLLER_BUTTON_Y, kGpX, kProX},
    {SDL_CONTROLLER_BUTTON_BACK, kGpMinus, kProMinus},
    {SDL_CONTROLLER_BUTTON_START, kGpPlus, kProPlus},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, kGpStickL, kProStickL},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, kGpStickR, kProStickR},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kGpL, kProL},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kGpR, kProR},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kGpUp, kProUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kGpDown, kProDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kGpLeft, kProLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kGpRight, kProRight},
};

// A trigger pulled past half way holds ZL or ZR.
constexpr int16_t kTriggerHeld = 16384;
// Sticks inside this part of their range rest.
constexpr float kDeadZone = 0.15f;

// The two divisors make both ends of the uneven 16-bit range land exactly on -1 and 1. A raw 4000
// gives about 0.12 and rests at 0, while 8192 gives about 0.25 and passes unchanged. The range
// outside the dead zone is not stretched, so the output steps from 0 straight to about 0.15.
float fAxis(int16_t raw, bool up)
{
    float v = static_cast<float>(raw) / (raw < 0 ? 32768.0f : 32767.0f);
    if (std::fabs(v) < kDeadZone) {
        v = 0.0f;
    }
    // The controller's y grows downward; the console's sticks are positive up.
    return up ? -v : v;
}

// With one key per direction in kStickKeys the sums already stay within -1..1. The clamp keeps
// that range should a second key be given the same direction.
float fClamp(float v) { return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v); }

// The one of a and b pushed further.
float fFurther(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace desktop_input_map

// The table is static, so the pointer stays valid for the whole run and the caller must not free
// it. The count is written without a check, so it must not be null; the two functions below work
// the same way.
const SDesktopKey* pDesktopKeys(uint32_t* count)
{
    *count = static_cast<uint32_t>(std::size(desktop_input_map::kKeys));
    return desktop_input_map::kKeys;
}

const SDesktopStickKey* pDesktopStickKeys(uint32_t* count)
{
    *count = static_cast<uint32_t>(std::size(desktop_input_map::kStickKeys));
    return desktop_input_map::kStickKeys;
}

const SDesktopPadButton* pDesktopPadButtons(uint32_t* count)
{
    *count = static_cast<uint32_t>(std::size(desktop_input_map::kPadButtons));
    return desktop_input_map::kPadButtons;
}

VPADStatus DesktopGamePadFromKeys(const uint8_t* keys, int32_t numKeys)
{
    namespace dim = desktop_input_map;
    // Zeroed first, because only the hold bits and the two sticks are filled in here and the loops
    // below add to them.
    VPADStatus sample{};
    auto held = [keys, numKeys](SDL_Scancode key) {
        // The bound is tested before the array is read, so a short array or a null one simply
        // counts as keys not held.
        return keys != nullptr && static_cast<int32_t>(key) < numKeys && keys[key] != 0;
    };
    for (const SDesktopKey& k : dim::kKeys) {
        if (held(k.eKey)) {
            sample.hold |= k.uiButton;
        }
    }
    for (const SDesktopStickKey& k : dim::kStickKeys) {
        if (held(k.eKey)) {
            VPADVec2D& stick = k.nStick == 0 ? sample.leftStick : sample.rightStick;
            // Adding rather than assigning lets opposite keys cancel: J and L together give 0. Two
            // keys at right angles give a full 1 on both axes, as the diagonal is not shortened to
            // unit length.
            stick.x = dim::fClamp(stick.x + k.fX);
            stick.y = dim::fClamp(stick.y + k.fY);
        }
    }
    return sample;
}

// Merges into a sample that is already filled, normally the keyboard's, so the keyboard and the
// controller can be used together.
void DesktopAddPadToGamePad(const SDesktopPadState& pad, VPADStatus* sample)
{
    namespace dim = desktop_input_map;
    for (const SDesktopPadButton& b : dim::kPadButtons) {
        if (pad.abButton[b.eButton]) {
            sample->hold |= b.uiGamePad;
        }
    }
    // SDL reports the triggers as axes, so they cannot be rows of kPadButtons. The comparison is
    // strict: 16384 is not held, 16385 is.
    if (pad.asAxis[SDL_CONTROLLER_AXIS_TRIGGERLEFT] > dim::kTriggerHeld) {
        sample->hold |= dim::kGpZL;
    }
    if (pad.asAxis[SDL_CONTROLLER_AXIS_TRIGGERRIGHT] > dim::kTriggerHeld) {
        sample->hold |= dim::kGpZR;
    }
    // Each axis is decided on its own, so x may come from the keyboard and y from the controller.
    // A keyboard x of 1 beats a controller x of -0.6, and on a tie the value already in the sample
    // stays.
    sample->leftStick.x = dim::fFurther(sample->leftStick.x, dim::fAxis(pad.asAxis[SDL_CONTROLLER_AXIS_LEFTX], false));
    sample->leftStick.y = dim::fFurther(sample->leftStick.y, dim::fAxis(pad.asAxis[SDL_CONTROLLER_AXIS_LEFTY], true));
    sample->rightStick.x =
        dim::fFurther(sample->rightStick.x, dim::fAxis(pad.asAxis[SDL_CONTROLLER_AXIS_RIGHTX], false));
    sample->rightStick.y =
        dim::fFurther(sample->rightStick.y, dim::fAxis(pad.asAxis[SDL_CONTROLLER_AXIS_RIGHTY], true));
}

KPADStatus DesktopProFromPad(const SDesktopPadState& pad)
{
    namespace dim = desktop_input_map;
    KPADStatus sample{};
    // Marks the sample as a Pro Controller's, since the buttons and sticks go into its pro part
    // alone.
    sample.extensionType = WPAD_EXT_PRO_CONTROLLER;
    for (const SDesktopPadButton& b : dim::kPadButtons) {
        if (pad.abButton[b.eButton]) {
            sample.pro.hold |= b.uiPro;
        }
    }
    if (pad.asAxis[SDL_CONTROLLER_AXIS_TRIGGERLEFT] > dim::kTriggerHeld) {
        sample.pro.hold |= dim::kProZL;
    }
    if (pad.asAxis[SDL_CONTROLLER_AXIS_TRIGGERRIGHT] > dim::kTriggerHeld) {
        sample.pro.hold |= dim::kProZR;
    }
    // The same conversion as for the GamePad, dead zone and flipped y included, but assigned
    // directly as there is no keyboard value to compare with.
    sample.pro.leftStick = {dim::fAxis(pad.asAxis[SDL_CONTROLLER_AXIS_LEFTX], false),
                            dim::fAxis(pad.asAxis[SDL_CONTROLLER_AXIS_LEFTY], true)};
    sample.pro.rightStick = {dim::fAxis(pad.asAxis[SDL_CONTROLLER_AXIS_RIGHTX], false),
                             dim::fAxis(pad.asAxis[SDL_CONTROLLER_AXIS_RIGHTY], true)};
    return sample;
}

bool bDesktopPicturePoint(const SDesktopRect& rect, int32_t windowX, int32_t windowY, int32_t* x, int32_t* y)
{
    // The size test also guards the divisions below against zero. The right and bottom edges lie
    // outside, which keeps the results at most 1279 and 719. With x = 100 and w = 640, window x
    // 739 gives 639 * 1280 / 640 = 1278. On false the outputs are left untouched, and the 64-bit
    // product cannot overflow.
    if (rect.w <= 0 || rect.h <= 0 || windowX < rect.x || windowY < rect.y || windowX >= rect.x + rect.w ||
        windowY >= rect.y + rect.h) {
        return false;
    }
    *x = static_cast<int32_t>(static_cast<int64_t>(windowX - rect.x) * kDesktopPictureWidth / rect.w);
    *y = static_cast<int32_t>(static_cast<int64_t>(windowY - rect.y) * kDesktopPictureHeight / rect.h);
    return true;
}

}  // namespace plat
