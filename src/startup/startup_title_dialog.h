// The title screen's dialog. Least form until the start-up menus draw it: unless a test scripted a
// wait, the player starts from the title at once; a scripted wait waits for a touch for up to 30 s
// of the platform clock and reports whether the title timed out (the opening then plays again).
#pragma once

#include <cstdint>

class CStartupTitleDialog {
public:
    // How long the title waits without input before the opening plays again.
    static constexpr int32_t kTimeOutMs = 30000;
    // The fade to black of a timed-out title.
    static constexpr int32_t kTimeOutFadeMs = 500;

    CStartupTitleDialog() = default;

    // Sets the dialog up (recorded: "CStartupTitleDialog::Initialize", caption, the option words).
    void Initialize(int32_t caption, uint32_t option0, uint32_t option1);
    // With a scripted wait: waits at the title, pumping frames, until the screen is touched or 30 s
    // of the platform clock pass without input; a time-out first fades the screen to black over
    // 500 ms (the cover left at full) and sets the replay flag. Without one the title is passed at
    // once (recorded: "CStartupTitleDialog::DoModal"). Answers 0.
    int32_t DoModal();
    // 1 when the title timed out.
    int32_t nGetReplayFlag() const { return m_nReplay; }

private:
    int32_t m_nReplay = 0;
};

// ---- the script of title waits, for tests ----
namespace startup_title_script {

// The next showing of the title waits for the player (waits are used in order).
void PushWait();
// Forgets the waits not used yet.
void Clear();

}  // namespace startup_title_script
