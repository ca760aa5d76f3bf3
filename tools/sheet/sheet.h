// Contact sheets of baked content, for working by looking. See docs/art.md.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace qv::sheet {

// Each takes the words after the output file, and throws when it cannot make the sheet.
void drawSprites(const std::filesystem::path& baked, const std::filesystem::path& png,
                 std::span<const std::string> arguments);
void drawClips(const std::filesystem::path& baked, const std::filesystem::path& png,
               std::span<const std::string> arguments);
void drawEffects(const std::filesystem::path& baked, const std::filesystem::path& png,
                 std::span<const std::string> arguments);
void drawBattles(const std::filesystem::path& baked, const std::filesystem::path& png,
                 std::span<const std::string> arguments);

}  // namespace qv::sheet
