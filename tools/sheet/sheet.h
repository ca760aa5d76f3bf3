// Contact sheets of baked content, for working by looking. See docs/art.md.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace qv::sheet {

// Each takes the words after the output file, and throws when it cannot make the sheet.
using Draw = void(const std::filesystem::path& baked, const std::filesystem::path& png,
                  std::span<const std::string> arguments);
Draw drawSprites, drawClips, drawEffects, drawBattles, drawFights;

// Every sheet that shows the game's art.
void drawAll(const std::filesystem::path& baked, const std::filesystem::path& folder);

}  // namespace qv::sheet
