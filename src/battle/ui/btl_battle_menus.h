// The battle's two menus the scene opens: the delegation menu (the four delegation switches of one of
// the player's armies) and the function menu of the + button (resume, the switch to a battle without
// display, the return to the main menu).
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

class CBtlIninMenu {
public:
    static constexpr int32_t kKindNum = 4;
    // The battle's one delegation menu.
    static CBtlIninMenu& rGetMenu();
    // The state shown for a delegation kind (0 automatic, 1 manual).
    void SetIninState(int32_t kind, int32_t state);
    int32_t nGetIninState(int32_t kind) const { return kind >= 0 && kind < kKindNum ? m_anState[kind] : 0; }
    // The army whose switches the dialog shows and changes.
    void SetCurrentGunzei(int32_t army) { m_nArmy = army; }
    int32_t nGetCurrentGunzei() const { return m_nArmy; }
    // Opens the dialog; the menu's own update runs it.
    void DoTrustDialog();
    int32_t isOpen() const { return m_nOpen; }
    void Close() { m_nOpen = 0; }

private:
    int32_t m_anState[kKindNum] = {};
    int32_t m_nArmy = -1;
    int32_t m_nOpen = 0;
};

class CBtlKinouWin {
public:
    // DoModal's answers: back to the battle, the battle switched to run without display, the return to
    // the main menu (confirmed inside the menu).
    static constexpr int32_t kResultResume = 0;
    static constexpr int32_t kResultMapWar = 1;
    static constexpr int32_t kResultMainMenu = 2;

    CBtlKinouWin(ovra::IMemoryAllocator* allocator, uint32_t options, int32_t layoutA, int32_t layoutB);
    // Runs the menu modally; one of the answers above.
    int32_t DoModal();
    // The answer of a later menu, used in order (tests and input scripts of headless runs); without one
    // the menu answers resume.
    static void PushAnswer(int32_t answer);
    static void ClearAnswers();

private:
    ovra::IMemoryAllocator* m_pAllocator;
};
