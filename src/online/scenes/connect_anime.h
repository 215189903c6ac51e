// The connection animation: the indicator shown while the online layer waits for data.
#pragma once

#include <cstdint>

// Opens the indicator; opens nest: only the first shows it (recorded: "OpenConnectAnime").
void OpenConnectAnime();
// Closes one open; the indicator goes when the opens are all closed (recorded: "CloseConnectAnime").
void CloseConnectAnime();
// Whether the indicator is shown.
bool bOpenConnectAnime();
// One frame of the indicator (render: the caller asks for a frame to be drawn as well): nothing
// while the indicator is not shown. Least form until the indicator's picture exists: a call while it
// is shown is recorded ("UpdateConnectAnime": render) and does nothing else. (The pump calls it every
// frame; the frames with nothing shown stay out of the stand-in journal and are only counted.)
void UpdateConnectAnime(int32_t render);
// The calls of UpdateConnectAnime so far, shown or not.
uint32_t uiGetConnectAnimeUpdateCount();
