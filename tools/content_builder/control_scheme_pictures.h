// The player's pictures of the battle's control schemes, shown over the whole screen from the
// configuration's battle-operation row and the battle's function menu: for each controller (the
// GamePad, the Pro Controller) and each scheme (standard 1, standard 2, expert), the controller drawn
// with every button it uses named by what it does in that scheme.
#pragma once

#include <cstdint>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "content_builder/sample_content.h"

namespace content_builder {

// The pictures' resources: the GamePad's schemes from 652, the Pro Controller's from 655.
inline constexpr uint32_t kControlSchemeFirstPicture = 652;
inline constexpr int32_t kControlSchemeCount = 3;
inline constexpr int32_t kControlPadCount = 2;
// The picture's size (the screen's) and its texture's, whose top left it fills.
inline constexpr int32_t kControlPictureWidth = 1280;
inline constexpr int32_t kControlPictureHeight = 720;
inline constexpr uint32_t kControlTextureLog2Width = 11;
inline constexpr uint32_t kControlTextureLog2Height = 10;

// What a button of the controller does in a scheme: the button's name as printed on it, the action.
struct SControlLabel {
    const char* pcButton;
    const char* pcAction;
};

// The labels of scheme (0..2), each button once.
std::vector<SControlLabel> ControlSchemeLabels(int32_t scheme);

// The picture of pad (0 the GamePad, 1 the Pro Controller) and scheme, RGBA, kControlPictureWidth x
// kControlPictureHeight, rows top first.
Bytes ControlSchemePixels(int32_t pad, int32_t scheme);

// The six pictures as the program reads them: a texture file each (BC1, the picture at its top left).
std::vector<SContentResource> ControlSchemePictureResources();

}  // namespace content_builder
