// The tutorial still viewer: a still picture shown beside tutorial messages. Least form until stills
// are drawn: it keeps the shown flag and counts what it was asked to do.
#pragma once

#include <cstdint>

// A tutorial still picture.
enum eTUTOSTILL : int32_t {};
// Where a still stands on the screen.
enum E_PUT_POS : int32_t {};

class CTutoStill {
public:
    constexpr CTutoStill() = default;

    // Shows still id at position pos (with a fade-in).
    void Show(eTUTOSTILL id, E_PUT_POS pos);
    // Closes the still (with a fade-out).
    void Close();
    bool isShow() const { return m_bShown; }

    // ---- what the least form recorded, for tests ----
    uint32_t uiGetShowCount() const { return m_uiShowCount; }
    uint32_t uiGetCloseCount() const { return m_uiCloseCount; }
    eTUTOSTILL eGetLastStill() const { return m_eLastStill; }
    E_PUT_POS eGetLastPos() const { return m_eLastPos; }

private:
    bool m_bShown = false;
    uint32_t m_uiShowCount = 0;
    uint32_t m_uiCloseCount = 0;
    eTUTOSTILL m_eLastStill = static_cast<eTUTOSTILL>(-1);
    E_PUT_POS m_eLastPos = static_cast<E_PUT_POS>(-1);
};
