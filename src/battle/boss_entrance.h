// What is seen when a boss takes the field: it rears up, the ground shakes, and its name crosses the screen.
#pragma once

namespace qv {

class Enemy_Cntr;

void announce(Enemy_Cntr& boss);

}  // namespace qv
