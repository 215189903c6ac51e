// The presentation objects of an event pull: the still manager, the person-still manager, the
// background manager with its screen effects and event map view, the skip view and the result window.
#pragma once

#include <cstdint>

#include "events/event_bg_manager.h"
#include "events/event_person_still_manager.h"
#include "events/event_result_window.h"
#include "events/event_skip_view.h"
#include "events/event_still_manager.h"
