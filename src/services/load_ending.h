// How a load from the cloud and one from the server both end.
#pragma once

#include <string_view>

namespace qv {

class Component;

// Applies the save string and goes on to completeLoad; if it is empty or damaged, says so and changes nothing.
void finishLoad(Component& owner, std::string_view saveString, float toastSeconds);

// The toast, the fade, and the title screen of the restored game.
void completeLoad(Component& owner, float toastSeconds);

}  // namespace qv
