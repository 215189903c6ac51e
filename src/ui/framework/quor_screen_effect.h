// A screen effect: a sprite of the sprite manager's order that, each frame, darkens, whitens, greys or
// sepia-tones everything drawn below it, at a level 0-255 moving over time from where it is to a
// target. Begins nest; the last end fades the effect back to 0 and hides it.
#pragma once

#include <cstdint>

#include "ui/framework/quor_sprite.h"

enum EFFECT_TYPE : int32_t {
    EFFECT_TYPE_BLACK = 0,
    EFFECT_TYPE_WHITE = 1,
    EFFECT_TYPE_GRAY = 2,
    EFFECT_TYPE_SEPIA = 3,
    EFFECT_TYPE_NUM = 4,  // this and above are invalid
};

// The effect keeps its timing in its sprite's draw parameters, which it never draws: the colour holds
// the delay, the Z value the end (both milliseconds after the begin time; the transition runs from
// delay to end), the reserved member the elapsed time as of the last frame, the Z test member the
// hold flag (keep the target after the end) and the draw type the effect type.
class CQuorScreenEffect : public CQuorSprite {
public:
    // The level of a full transform (0 leaves the picture as it is).
    static constexpr int32_t kLevelMax = 255;
    // The outside-batch value of an effect's sprite: drawn outside the manager's 2-D batch.
    static constexpr int32_t kOutsideBatch = 2;

    // Timing all 0, levels 0, not nested; invisible.
    CQuorScreenEffect();
    ~CQuorScreenEffect() override;

    // Creates the sprite on the display's off-screen picture (priority 0, no parent, draw type 4) and
    // registers it with the active sprite screen's manager; true when both succeed. Stays invisible.
    bool bCreate();
    // Unregisters and clears the sprite.
    void Destroy();

    // Starts a transition to level: when not nested, shows the effect with type at priority, from the
    // current level, over delay min(time1, time2) to end max(time1, time2) ms from now; a begin while
    // nested only counts. False only for an invalid type. An effect not registered with a manager is
    // drawn by no frame: its transitions arrive at once. Begins and ends are kept in the draw journal.
    bool bBeginEffect(uint32_t priority, int32_t level, EFFECT_TYPE type, int32_t hold, uint32_t time1,
                      uint32_t time2);
    // Ends one nesting level (all with force); when none remain, starts the transition back to 0 that
    // hides the effect at its end. True.
    bool bEndEffect(uint32_t time1, uint32_t time2, int32_t force);

    // One frame: moves the level by the display clock and transforms the off-screen picture.
    void ManagedDrawToOffScreen() override;
    // A frame nobody sees: the level moves as in a drawn frame, nothing is transformed.
    void ManagedStepUndrawn() override { bStepLevel(); }
    bool bStepsUndrawn() const override { return true; }

    // The level applied in the last frame (0 to 255), and the transition's target.
    int32_t nGetLevel() const { return static_cast<int32_t>(m_uiCurrentLevel); }
    int32_t nGetTargetLevel() const { return static_cast<int32_t>(m_uiTargetLevel); }
    // Begins not yet ended.
    int32_t nGetNestCount() const { return m_nNestCount; }
    bool isActive() const { return m_nNestCount > 0; }
    EFFECT_TYPE eGetType() const { return static_cast<EFFECT_TYPE>(rGetDrawParameter().eDrawType); }
    uint32_t uiGetDelay() const { return rGetDrawParameter().dwColour; }
    uint32_t uiGetEnd() const { return rGetDrawParameter().dwZValue; }
    bool isHold() const { return rGetDrawParameter().isZTest != 0; }

private:
    // The frame's move of the level by the display clock (an invalid type hides the effect); true
    // when the effect is up and its picture is to be transformed at the new level.
    bool bStepLevel();
    // Starts a transition from the current level to target over delay..end from now.
    void StartTransition(uint32_t target, int32_t hold, uint32_t time1, uint32_t time2);

    uint32_t m_uiStartLevel = 0;
    uint32_t m_uiCurrentLevel = 0;
    uint32_t m_uiTargetLevel = 0;
    uint32_t m_uiBeginTime = 0;
    int32_t m_nNestCount = 0;
};
