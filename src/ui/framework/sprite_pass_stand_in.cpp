// Least bodies of the sprite passes' graphics calls until the scenes on the display's off-screen
// picture, the surfaces' batch draws and the movie's rendering exist: each such call is recorded in
// the stand-in journal (so the passes' order can be checked) and does the least it can. The display's
// picture and clock, the picture transforms, the platform surface utility's calls (which record
// themselves) and the movie manager's state are the real ones.
#include "for_cafe/video/movie_manager.h"
#include "gamedata/stand_in_journal.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/sprite_pass_calls.h"
#include "ui/framework/window_system.h"

namespace sprite_pass_stand_in {

// Stands for the display's off-screen picture while the display is not up (tests without a display):
// a surface object without image, so that the screen effects have their surface to be created on.
CQuorSurface& OffScreenStandIn() {
    static CQuorSurface s_OffScreen;
    return s_OffScreen;
}

// A transform of the display's picture, recorded with its level so that tests see which ran.
void Transform(const char* name, uint32_t (CQuorSurface::*change)(int32_t), int32_t level) {
    g_StandInJournal.Record(name, level);
    (sprite_pass::pcGetOffScreen()->*change)(level);
}

}  // namespace sprite_pass_stand_in

namespace sprite_pass {

CQuorSurface* pcGetOffScreen() {
    CQuorSurface* picture = g_WindowSystem.pcGetOffScreenSurface();
    return picture != nullptr ? picture : &sprite_pass_stand_in::OffScreenStandIn();
}

uint32_t dwGetDisplayTime() { return g_WindowSystem.dwGetElapseTime(); }

void BeforeDrawToOffScreen() { CCafeSurfaceUtil::CallBeforeDrawToOffScreen(); }

void AfterDrawToOffScreen() { CCafeSurfaceUtil::CallAfterDrawToOffScreen(); }

bool bBeginScreenScene(bool clear) {
    g_StandInJournal.Record("sprite_pass::bBeginScreenScene", clear ? 1 : 0);
    return !g_StandInJournal.bTakeFailure("sprite_pass::bBeginScreenScene");
}

void EndScreenScene() { g_StandInJournal.Record("sprite_pass::EndScreenScene"); }

void ClearStencil() { g_StandInJournal.Record("sprite_pass::ClearStencil"); }

bool bBeginStencilScene() {
    g_StandInJournal.Record("sprite_pass::bBeginStencilScene");
    return !g_StandInJournal.bTakeFailure("sprite_pass::bBeginStencilScene");
}

void EndStencilScene() { g_StandInJournal.Record("sprite_pass::EndStencilScene"); }

bool bBegin2D() {
    g_StandInJournal.Record("sprite_pass::bBegin2D");
    return !g_StandInJournal.bTakeFailure("sprite_pass::bBegin2D");
}

void End2D() { g_StandInJournal.Record("sprite_pass::End2D"); }

void DrawDummySurface() { CCafeSurfaceUtil::DrawDummySurface(pcGetOffScreen()); }

void WaitDrawDone() { CCafeSurfaceUtil::WaitDrawDone(); }

// The destination's position and the draw type identify the draw for a reader of the journal.
void DrawToOffScreen(const CQuorSurface::SDrawParameter& param, uint32_t target) {
    g_StandInJournal.Record("CQuorSurface::DrawToOffScreen", param.rcDestination.x, param.rcDestination.y,
                            param.eDrawType, static_cast<int32_t>(target));
}

void DrawLineToOffScreen(const CNPOINT& from, const CNPOINT& to, uint32_t /*colour*/, DRAW_TYPE type) {
    g_StandInJournal.Record("CQuorSurface::DrawLineToOffScreen", from.x, from.y, to.x, type);
}

void PrepareDrawToOffScreenForCafe(const CQuorSurface::SDrawParameter& param) {
    g_StandInJournal.Record("CQuorSurface::PrepareDrawToOffScreenForCafe", param.rcDestination.x,
                            param.rcDestination.y, param.eDrawType);
}

void ChangeBlack(int32_t level) {
    sprite_pass_stand_in::Transform("CQuorSurface::ChangeBlack", &CQuorSurface::ChangeBlack, level);
}

void ChangeWhite(int32_t level) {
    sprite_pass_stand_in::Transform("CQuorSurface::ChangeWhite", &CQuorSurface::ChangeWhite, level);
}

void ChangeGray(int32_t level) {
    sprite_pass_stand_in::Transform("CQuorSurface::ChangeGray", &CQuorSurface::ChangeGray, level);
}

void ChangeSepia(int32_t level) {
    sprite_pass_stand_in::Transform("CQuorSurface::ChangeSepia", &CQuorSurface::ChangeSepia, level);
}

bool isMoviePlaying() {
    const CMovieManager* movie = CMovieManager::GetInstance();
    return movie != nullptr && movie->nGetState() >= CMovieManager::kStateOpen;
}

void RenderMovie() { g_StandInJournal.Record("CMovieManager::Render"); }

}  // namespace sprite_pass
