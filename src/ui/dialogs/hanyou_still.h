// The general-purpose still: one of ten still pictures shown centred above the whole interface,
// faded in and out, until the player touches the screen or two seconds pass; the interface is frozen
// meanwhile (no focus, no pointer cursor, an empty narration bar) and given back afterwards.
#pragma once

#include <cstdint>

#include "ui/framework/quor_sprite.h"

// The still picture of each kind, a still number of the background loader.
inline constexpr int32_t kHanyouStillPictures[10] = {1473, 1474, 1475, 1478, 1479, 1480, 1471, 1486, 1488, 1783};

class CHanyouStill : public CQuorSprite {
public:
    static constexpr int32_t kKinds = 10;
    static constexpr uint32_t kPriority = 0x10000FFF;
    static constexpr uint32_t kFadeMs = 500;
    // The wait between the fades, in the frame pump's units of 10 ms.
    static constexpr int32_t kWaitUnits = 200;

    CHanyouStill() = default;
    // Takes a still that is still shown out of the sprite manager.
    ~CHanyouStill() override;

    // Shows the still of the kind, waits and fades it out again; returns when it is gone. A kind of 10
    // or more, or a picture that cannot be loaded, shows nothing, and the wait runs as usual. Without a
    // window system there is no screen and no input: nothing is shown and it returns at once. Each call
    // is noted in the stand-in journal ("CHanyouStill::Open": kind), which is how the turn engine's
    // tests and the headless run see which still the game showed.
    void Open(int32_t kind);
    // Closes a still that is shown, then loads and fades in the kind's still.
    void Show(int32_t kind);
    // Fades a shown still out and takes it away.
    void Close();

    // The still picture of a kind; -1 outside 0..9.
    static constexpr int32_t nGetStillPicture(int32_t kind)
    {
        return kind >= 0 && kind < kKinds ? kHanyouStillPictures[kind] : -1;
    }
    // The first byte of the colour word elapsed ms into a fade in (out): 64 x (250,000 - t x t) /
    // 250,000 (64 x t x t / 250,000) with t = 500 - elapsed, 64 (0) from 500 ms on.
    static uint8_t byFadeInLevel(uint32_t elapsed);
    static uint8_t byFadeOutLevel(uint32_t elapsed);

private:
    // Runs frames while the level of each frame's elapsed time is applied, until the fade's end.
    void Fade(uint8_t (*level)(uint32_t));
};
