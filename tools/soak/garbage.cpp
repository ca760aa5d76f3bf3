/*
 * Makes damaged input out of sound input, with every choice drawn from the given Random, so that
 * the same sequence of draws gives the same damage. spoiledValue picks a type first and takes
 * numbers from fixed tables; text goes on to spoiled, which also serves whole files and save
 * strings.
 */
#include "soak/garbage.h"

#include <limits>

#include "soak/saves.h"

namespace qv::soak {
namespace {

using Floats = std::numeric_limits<float>;
constexpr int kInts[] = {INT32_MIN, -1000, -1, 0, 1, 2, 3, 5, 6, 13, 47, 151, 1000, 100'000, INT32_MAX - 1, INT32_MAX};
constexpr float kFloats[] = {
    -1, 0, 1e-40f, 9, Floats::max(), Floats::lowest(), Floats::infinity(), Floats::quiet_NaN()};
// clang-format off
constexpr std::string_view kWords[] = {
    "", "0", "-1", "-2147483648", "2147483647", "99999999999", "3E+38", "-3E+38", "1E-38", "NaN", "Y", "A", "B", "L", "Z",
    "UNLIMITED", "Main", "Loading", "Battle", "Splash", "Princess", "Box", "Sword", "SkillBook", "Artifact", "Skill_A_9",
    "STR", "p_1", "p_99", "../../x", "<color=#", "</color>", "{}", "%s%n", "|", ":", "*", "^", "\n", "\xff\xfe\xc3"};
// clang-format on

size_t placeIn(std::string_view bytes, Random& random) {
  return static_cast<size_t>(random.draw(0, static_cast<int>(bytes.size())));
}

std::string noise(int size, Random& random) {
  std::string bytes;
  while (std::ssize(bytes) < size) bytes += static_cast<char>(random.next());
  return bytes;
}

// Leaves the syntax whole, so that the damage gets past the reader.
void changeAValue(std::string& bytes, Random& random) {
  // In "a:1|b:2", a search from the start finds the colon at 1 and replaces the "1" up to the bar.
  // With no opening mark after the drawn place, the piece at the very beginning is replaced; with
  // no closing mark, everything to the end is.
  const size_t opening = bytes.find_first_of(":^\"", placeIn(bytes, random));
  const size_t start = opening == std::string_view::npos ? 0 : opening + 1;
  bytes.replace(start, bytes.find_first_of("|*^\"", start) - start, random.pick(kWords));
}

}  // namespace

std::string spoiled(std::string bytes, Random& random) {
  // Some draws change nothing, such as a cut at the very end or a word swapped for itself, so it
  // draws again until the bytes differ.
  for (const std::string original = bytes; bytes == original;) {
    switch (random.draw(0, 12)) {
      case 0: bytes.resize(placeIn(bytes, random)); break;
      case 1: bytes = noise(random.pick(std::array{1, 20, 5000}), random); break;
      case 2: bytes = random.pick(kWords); break;
      // Near the end fewer than 64 bytes are left to replace, and the text grows.
      case 3: bytes.replace(placeIn(bytes, random), 64, noise(64, random)); break;
      case 4: bytes.replace(placeIn(bytes, random), 1, noise(1, random)); break;
      case 5: bytes += bytes.substr(placeIn(bytes, random)); break;
      default:
        // Longer texts may take more changes: 5000 bytes raise the upper bound from 4 to 14.
        for (int times = random.draw(1, 4 + static_cast<int>(bytes.size()) / 500); times > 0; --times)
          changeAValue(bytes, random);
    }
  }
  return bytes;
}

Prefs::Value spoiledValue(const Prefs::Value& value, Random& random) {
  // Usually the value keeps its type; now and then one is drawn afresh, so that the game finds,
  // say, text where it stored a number.
  const size_t type = random.draw(0, 5) == 0 ? static_cast<size_t>(random.draw(0, 3)) : value.index();
  if (type == 0) return random.pick(kInts);
  if (type == 1) return random.pick(kFloats);
  const auto* text = std::get_if<std::string>(&value);
  return spoiled(text ? *text : "", random);
}

}  // namespace qv::soak
