// The process-wide head-up display and its pages: pages bind at construction, one of them is the
// target, and at the end of every frame the display prints a heading line and lets an enabled
// target draw itself with the debug writer, handed the keyboard, mouse and pad it asks for.
#pragma once
#include <cstdint>

#include "core/system/resource.h"

namespace ovra {

class CCafeGraphicsDevice;
class CDebugWriter;
class CCafeStandardKeyboard;
class CCafeStandardMouse;
class CCafeStandardPad;
class IMemoryAllocator;
class CHeadUpDisplay;

// A page of the display.
class CHeadUpDisplayResource : public CSafeResource {
public:
    using DrawFunc = void (*)(CHeadUpDisplayResource* page, CDebugWriter* writer, CCafeStandardKeyboard* keyboard,
                              CCafeStandardMouse* mouse, CCafeStandardPad* pad);

    // Binds the page to the display when one exists; draw null: the page cannot draw.
    explicit CHeadUpDisplayResource(DrawFunc draw);
    // Unbinds the page.
    ~CHeadUpDisplayResource() override;

    virtual const char* GetPageName() const = 0;
    virtual CCafeGraphicsDevice* GetTargetDevice() const = 0;
    virtual bool IsUsePad() const { return false; }
    virtual bool IsUseKeyboard() const { return false; }
    virtual bool IsUseMouse() const { return false; }

    DrawFunc pGetDrawFunc() const { return m_pDraw; }
    CHeadUpDisplayResource* pGetNext() const { return m_pNext; }

private:
    friend class CHeadUpDisplay;
    CHeadUpDisplayResource* m_pNext = nullptr;
    DrawFunc m_pDraw;
};

class CHeadUpDisplay final : public CSafeResource {
public:
    using HookFunc = void (*)(CHeadUpDisplay* hud, CDebugWriter* writer, CCafeStandardKeyboard* keyboard,
                              CCafeStandardMouse* mouse, CCafeStandardPad* pad);

    static CHeadUpDisplay* GetHeadUpDisplay();
    // The display, created on the first call (allocator null: the system's default one) with one
    // reference; null when it cannot be allocated.
    static CHeadUpDisplay* CreateHeadUpDisplayInternal(IMemoryAllocator* allocator);
    static void DeleteHeadUpDisplay(CHeadUpDisplay* hud);

    void InterRelease() override;

    void Bind(CHeadUpDisplayResource* page);
    void Unbind(CHeadUpDisplayResource* page);
    void ForceSetTarget(CHeadUpDisplayResource* page);
    void ForceEnable(bool enable);
    bool IsEnable();

    // Detaches the display from its device and attaches it to device (null: to none).
    void SetGraphicsDevice(CCafeGraphicsDevice* device);
    void SetKeyboard(CCafeStandardKeyboard* keyboard);
    void SetMouse(CCafeStandardMouse* mouse);
    void SetPad(CCafeStandardPad* pad);
    CCafeGraphicsDevice* GetGraphicsDevice();
    CCafeStandardKeyboard* GetKeyboard();
    CCafeStandardMouse* GetMouse();
    CCafeStandardPad* GetPad();
    CHeadUpDisplayResource* GetCurrentTarget();
    uint16_t uiGetBoundCount();

    bool IsTargetUsePad();
    bool IsTargetUseKeyboard();
    bool IsTargetUseMouse();

    // The device's end of frame, inside its 2-D batch.
    void OnEndRenderingWithBegin2D(CDebugWriter* writer);
    // The standard hook: the heading line, then the target page.
    static void DrawStrip(CHeadUpDisplay* hud, CDebugWriter* writer, CCafeStandardKeyboard* keyboard,
                          CCafeStandardMouse* mouse, CCafeStandardPad* pad);

private:
    CHeadUpDisplay() = default;
    ~CHeadUpDisplay() override = default;
    // True when the target may draw: enabled, a drawing function, and drawing for this device.
    bool bTargetMayDraw() const;

    IMemoryAllocator* m_pAllocator = nullptr;
    CHeadUpDisplayResource* m_pFirst = nullptr;
    CHeadUpDisplayResource* m_pTarget = nullptr;
    uint16_t m_uiBound = 0;
    bool m_bEnabled = false;
    CCafeStandardKeyboard* m_pKeyboard = nullptr;
    CCafeStandardMouse* m_pMouse = nullptr;
    CCafeStandardPad* m_pPad = nullptr;
    CCafeGraphicsDevice* m_pDevice = nullptr;
    HookFunc m_pHook = nullptr;
};

}  // namespace ovra
