// The program's one-pass start-up: the engine pool and system, the fixed heaps, the platform, and
// every long-lived manager, in a fixed order that stops at the first failure; with the start-up's
// steering for tests (a smaller engine pool, a call before each step, a full release at the end).
#pragma once
#include <cstdint>
#include <string>

// Brings the system up. False as soon as a step fails, after that step's message (where it has one)
// went to the error log (which records nothing). The loading screen stays open on success.
bool bInitializeSystem();
// Why the last start-up failed: the file that failed in the failing step and why ("<host path>:
// missing"), or else the step's own words ("the engine system cannot be created"); empty when it did
// not fail.
std::string strGetStartupFailure();

// Called once the graphics device is up, before the start-up presents its first frame (the player's
// input script takes there the lines that stand before its first frame); null for none.
using GraphicsReadyHook = void (*)();
void SetGraphicsReadyHook(GraphicsReadyHook hook);

// The resident UI-part groups (group numbers) loaded at the end of start-up and unloaded by the
// teardown.
inline constexpr int32_t kStartupResidentGroups[] = {86, 279};

// The start-up steps, 1 to 30; the teardown leaves out what start-up never reached.
constexpr int32_t kStartupStepCount = 30;
// The last step start-up began (0 before it ran).
int32_t nGetStartupStepReached();

// ---- steering for tests ----

// Called with the step (1 to 30) and sub 0 before the step runs; within step 20 also before each of
// its calls, with sub its place in the order (1 to 18: the 17 managers, the shader manager's start 15).
using StartupStepHook = void (*)(void* context, int32_t step, int32_t sub);

struct SStartupTestConfig {
    // The engine pool and the large heaps are divided by this (1: the program's own sizes).
    uint32_t uiMemoryDivisor = 1;
    // The teardown also releases what the program leaves to the end of the process (the resource
    // and UI-part managers, the managers made in step 20, the remaining heaps and the engine pool),
    // so that a test process can start the system again.
    bool bReleaseEverythingAtEnd = false;
    StartupStepHook pStepHook = nullptr;
    // Called with the teardown step (1 to 17) and sub 0 before that step runs.
    StartupStepHook pTeardownHook = nullptr;
    // Handed to both hooks.
    void* pStepHookContext = nullptr;
};

// Takes effect at the next start-up; the default configuration is the program's.
void SetStartupTestConfig(const SStartupTestConfig& config);
const SStartupTestConfig& GetStartupTestConfig();
// After a teardown with bReleaseEverythingAtEnd, or before any start-up: back to a process that
// never started (the step reached 0, the default configuration).
void ResetStartupState();

// Used by the teardown: lets a test look in before each of its steps.
void BeginTeardownStep(int32_t step);
// Used by the teardown: releases what the program keeps to the end when the configuration asks for
// it; the first part runs while the engine system still exists, the second after it is gone.
void ReleaseKeptBeforeSystemEnd();
void ReleaseKeptAfterSystemEnd();
// Used by the teardown just before the graphics heap goes: the device lives in that heap, so a run
// that releases everything deletes it here, while its memory is still its own.
void ReleaseGraphicsDeviceBeforeHeapEnd();
// Used by the teardown's second step, while the managers the strategy screens live in still exist:
// a run that releases everything gives back the screens the turns left up when it ended within one.
void ReleaseTurnScreensLeftUp();
