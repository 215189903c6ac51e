// The strategy main screen's base: the map operations the rules call (redraw, city blinking, effects).
#pragma once

class CTacMainBase;
