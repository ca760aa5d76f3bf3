// The games that trials start from.
#pragma once

#include "playtest/driver.h"
#include "soak/trials.h"

namespace qv::soak {

enum class Stage { Fresh, Early, Middle, Ending, SecondChapter, Late };

// Builds a game at about that point of the story in the driver's empty store, and leaves the game running.
void buildSave(playtest::Driver& driver, Stage stage);
// The same for any stage, or a copy of any home in the options' folder. Returns its name.
std::string takeAnySave(playtest::Driver& driver, const Options& options);

// Those whose path has that piece in it, in a fixed order.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view piece);

}  // namespace qv::soak
