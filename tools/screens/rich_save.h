// A late save that crowds every screen: all princesses, dressed and equipped, a bag nearly full, and long numbers.
#pragma once

#include "playtest/driver.h"

namespace qv::screens {

// Leaves the game running on the title.
void makeRichSave(playtest::Driver& driver);

}  // namespace qv::screens
