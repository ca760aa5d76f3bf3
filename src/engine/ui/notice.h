// A message on a bare screen. It needs no scene and no content, so it can tell of trouble with either.
#pragma once

#include "engine/gfx/draw_list.h"
#include "engine/gfx/fonts.h"

namespace qv {

DrawList noticeOf(std::string_view message, Fonts& fonts, Language face);

}  // namespace qv
