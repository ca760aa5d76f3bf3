/*
 * Draws the full set of sheets by writing an argument line for each and handing it to the drawing
 * function that understands it. Most lines are fixed patterns, while the battle lines are put
 * together from the lists of enemies and places and from each princess's row. A battle take reads
 * place:team:enemies, with deeds after a further colon.
 */
#include <fmt/core.h>

#include <algorithm>

#include "data/princess_types.h"
#include "engine/core/strings.h"
#include "sheet/sheet.h"

namespace qv::sheet {
namespace {

// Order matters: lineUps takes everything before Boss_A as a plain enemy and everything from it on
// as a boss. A new plain enemy must therefore stand before Boss_A.
constexpr std::string_view kEnemies =
    "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z AA AB AC AD AE AF AG AH AI AJ AK AL AM "
    "Boss_A Boss_B Boss_C Boss_D Boss_E Boss_F Boss_G Boss_H Boss_I Boss_Z "
    "Boss_PA Boss_PB Boss_PC Boss_PD Boss_PE Boss_PF Boss_PG Boss_PH Boss_PJ Boss_PK";
constexpr std::string_view kPlaces = "A B C D E F G H I J K L M N O P Q R S Z Arena Landscape Village";

// Each place with the next two enemies and the next boss on it. The dragon fights alone.
std::string lineUps() {
  const auto enemies = splitWords(kEnemies);
  // The number of plain enemies, here 39, and also the index of the first boss.
  const size_t plain = static_cast<size_t>(std::ranges::find(enemies, "Boss_A") - enemies.begin());
  std::string takes;
  for (size_t n = 0; const std::string_view place : splitWords(kPlaces)) {
    // Both lists wrap round, as there are 23 places but 20 bosses: the 21st place gets Boss_A
    // again, with B and C as escort.
    const std::string_view boss = enemies[plain + n % (enemies.size() - plain)];
    const std::string escort =
        boss == "Boss_Z" ? "" : fmt::format("{},{},", enemies[2 * n % plain], enemies[(2 * n + 1) % plain]);
    // The first two takes are " A:ABDCE:A,B,Boss_A" and " B:EFGIA:C,D,Boss_B". The leading blank
    // lets them be strung together behind the columns and moments.
    takes += fmt::format(" {}:{}:{}{}", place, n++ % 2 ? "EFGIA" : "ABDCE", escort, boss);
  }
  return takes;
}

// Her five buttons, from the place where she fights.
std::string buttonsOf(PrincessType type) {
  // A and B get other companions, so that no princess stands twice in one team.
  const std::string friends = type == PrincessType::A || type == PrincessType::B ? "DE" : "AB";
  const bool supports = rowOf(type).ranged;
  // Five places, with a dash for an empty one. A ranged princess stands fourth and the others
  // first, which must match the P4 or P1 in the deed: a ranged C gives "AB-C-" and "
  // B:AB-C-:A,E,F:P4.0".
  const std::string team = supports ? friends + "-" + nameOf(type) + "-" : nameOf(type) + friends + "--";
  std::string takes;
  for (int slot = 0; slot < kSkillSlots; ++slot)
    takes += fmt::format(" B:{}:A,E,F:P{}.{}", team, supports ? 4 : 1, slot);
  return takes;
}

}  // namespace

void drawAll(const std::filesystem::path& baked, const std::filesystem::path& folder) {
  // The line is split at blanks, so no single argument may hold one. Names may hold a slash, hence
  // the folder made for each picture.
  const auto draw = [&](Draw* how, const std::string& name, const std::string& line) {
    const std::filesystem::path png = folder / (name + ".png");
    std::filesystem::create_directories(png.parent_path());
    const auto words = splitWords(line);
    how(baked, png, std::vector<std::string>(words.begin(), words.end()));
  };
  draw(drawSprites, "princesses", "Rig/Princess/*");
  draw(drawSprites, "silhouettes", "--black Rig/Princess/*/Skin_0 Rig/Enemy/? Rig/Enemy/??");
  draw(drawSprites, "portraits", "Sprite/Princess/Portrait/*_Idle Sprite/Princess/Portrait/*_Skill");
  draw(drawSprites, "faces",
       "--columns 10 Sprite/Princess/Portrait/*y Sprite/Princess/Portrait/*_Basic Sprite/Princess/Portrait/*_Sad");
  draw(drawSprites, "enemies", "Rig/Enemy/? Rig/Enemy/??");
  draw(drawSprites, "bosses", "Rig/Enemy/Boss_*");
  draw(drawSprites, "backgrounds", "--columns 3 Sprite/BG/BG_*");
  draw(drawEffects, "effects/effects", "B");
  draw(drawBattles, "places", "3 0" + lineUps());
  for (const PrincessType type : allOf<PrincessType>()) {
    draw(drawClips, "clips/Princess_" + nameOf(type), "Clips/Princess/" + nameOf(type));
    // Five columns for five moments, so that each button's take fills one row.
    draw(drawBattles, "buttons/" + nameOf(type), "5 .15,.45,.8,1.1,1.6" + buttonsOf(type));
  }
  for (const std::string_view code : splitWords(kEnemies)) {
    draw(drawClips, fmt::format("clips/Enemy_{}", code), fmt::format("Clips/Enemy/{}", code));
  }
}

}  // namespace qv::sheet
