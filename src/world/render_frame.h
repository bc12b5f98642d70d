#include "records/render_state.h"
#pragma once
#include "records/render_state.h"
// One frame of play: the view follows the hero, then the whole frame is
#include "records/render_state.h"
// composed in the display page that is not shown. On return it is complete
#include "records/render_state.h"
// in page drawnPage, which is also the active page; the caller shows it.
#include "records/render_state.h"
void renderFrame();
