// The rules that every frame a player stops to look at must keep.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace qv::screens {

// One line for each shown text that does not fit or is too small to read, is still being typed or keeps a blank after a
// Chinese or Japanese stop, each control too small or off screen, each text or message plate that overlaps another, a
// control or a picture not its own or that the screen's edge cuts off, each bare frame or badge over a text or control
// not its own, each message across a window's frame, each window that stands over other things without a cover, lies
// whole on another window with both their title bars or close buttons in sight, or leaves a stub of them showing under
// a cover, each cover that lets the texts behind it read or stops short of the screen's edge, and each titled window
// that ends far below what it holds.
std::vector<std::string> flawsOf(Scene& scene);

}  // namespace qv::screens
