// The battle tutorial's page sequences before the battle: the council's pages of each tutorial type,
// the deployment scene's pages and the council's explanation of a battle against a foreign tribe.
// Each page is a message of the adviser to the player's officer, some beside a still picture; each
// waits for the player.
#pragma once

#include <cstdint>

class CBtlTutorial {
public:
    CBtlTutorial() = default;
    ~CBtlTutorial() = default;
    // online: the battle being prepared is online.
    void Create(int32_t online) { m_nOnline = online; }
    void Destroy() {}

    // The council's pages of the scene's tutorial type.
    void DoTutorial();
    // The deployment scene's pages (tutorial type 2 only).
    void DoTutorialUnitRelocate();
    // The council's page on a battle against a foreign tribe (not under game rule 1).
    void DoTutorialForeignerBattle();

private:
    int32_t m_nOnline = 0;
};
