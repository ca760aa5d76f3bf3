// Chapter 1 and the endless dungeon. Thirty floors are written for each list; the last twenty are played twice.
// In the tables "!" is the floor's boss, and the letters a to f are roles that each dungeon casts with its own enemies.
#include <fmt/format.h>

#include <span>

#include "engine/core/strings.h"
#include "tables/floor_lists.h"

namespace qv {
namespace {

using enum Dungeon;

// The size of kPattern and of kLastDungeon. A row left out of either still compiles: the floors
// after it move up by one and the last becomes an empty text. The number also decides which floors
// writtenFloor plays again.
constexpr int kWrittenFloors = 30;
// Used for dungeon Z alone: floors 0 to 4 belong to the first entry of BossTypes, 5 to 9 to the
// second, and 45 to 49 to the tenth.
constexpr int kFloorsPerBoss = 5;

// clang-format off
constexpr std::string_view kPattern[kWrittenFloors] = {
    "a:a*b:b*c:c",                 "b:b*c:c*a:a",                 "c:c*a:a*a:c",
    "a:a*a:c*a:b:c",               "a:c*a:a:b*!",                 "b:b*a:b:d*c:c:d",
    "b:d*c:d:d*d:d:d",             "d:d*d:d:d*d:c:b",             "d:d*d:c:b*c:c:a",
    "c:b*c:c:a*b:d:!",             "c:e*e:a:c*a:d:e*a:c:e",       "a:c*a:d:e*a:c:e*b:b:e",
    "d:e*a:c:e*b:b:e*a:b:d",       "c:e*b:b:e*a:b:d*e:b:c",       "b:e*a:b:d*e:b:c*a:e:!",
    "f:d*f:e:c*a:e:f*e:e:f",       "e:c*a:e:f*e:e:f*d:b:a",       "e:f*e:e:f*d:b:a*a:f:c",
    "e:f*d:b:a*a:f:c*b:b:f",       "b:a*a:f:c*b:b:f*c:f:!",       "f:c*b:b:f*c:f:a*b:d:f",
    "b:f*c:f:a*b:d:f*b:d:d",       "f:a*b:d:f*b:d:d*f:d:c",       "d:f*b:d:d*f:d:c*e:c:a",
    "d:d*f:d:c*e:c:a*e:a:!",       "d:d*f:d:c*e:c:a*e:a:f*b:b:f", "d:c*e:c:a*e:a:f*b:b:f*c:c:b",
    "c:a*e:a:f*b:b:f*c:c:b*d:d:c", "a:f*b:b:f*c:c:b*d:d:c*a:f:e", "b:f*c:c:b*d:d:c*a:f:e*e:a:!",
};

// Who plays a to f, from dungeon A to I.
constexpr std::string_view kCasts[][6] = {
    {"A", "B", "C", "D", "E", "F"},  {"G", "H", "I", "D", "E", "F"},  {"G", "H", "I", "J", "K", "L"},
    {"M", "N", "O", "J", "K", "L"},  {"M", "N", "O", "P", "Q", "R"},  {"S", "T", "U", "P", "Q", "R"},
    {"S", "T", "U", "V", "W", "X"},  {"Y", "Z", "AA", "V", "W", "X"}, {"Y", "Z", "AA", "V", "W", "X"},
};

// The game's very first floors are thinner than the pattern, and are not repeated.
constexpr std::string_view kOpening[] = {
    "A*B*C",               "B*C*A",               "C*A*A:C",
    "A*A:C*A:C",           "A:C*A:B*!",           "B:B*A:D*C:D",
    "B:D*C:D*D:D",         "D:D*D:D*D:C:B",       "D:D*D:C:B*C:C:A",
    "C:B*C:C:A*D:!",       "C:E*E:A:C*D:E*A:C:E", "A:C*A:D:E*A:E*B:B:E",
    "D:E*A:C:E*B:E*A:B:D", "C:E*B:B:E*B:D*E:B:C",
};

// Where a dungeon leaves the pattern.
struct Variation {
  Dungeon dungeon;
  // Counts from 0 within the thirty written floors. From 10 on, an entry serves two floors of its
  // dungeon: {B, 25} is played at 25 and again at 45.
  int index;
  // Written like a row of the pattern, so roles and "!" are still replaced. It can also name codes
  // outright, even ones outside the dungeon's cast, such as "AB".
  std::string_view floor;
};

// A pair that is absent falls back to kPattern. There is no {D, 26}, so that floor is kPattern[26]
// in D's cast and begins "J:O*K:O:M". If a pair stood here twice, the first would win.
constexpr Variation kVariations[] = {
    {B, 5, "a:c*a:b:b*a:b:d*c:c:d"},          {B, 6, "b:b*a:b:d*c:d:d*d:d:d"},
    {B, 7, "b:d*c:d:d*d:d:d*d:c:b"},          {B, 8, "d:d*d:d:d*d:c:b*c:c:a"},
    {B, 9, "d:d*d:c:b*c:c:a*b:d:!"},          {B, 20, "AA:I*H:H:F*I:AB:G*H:D:F"},
    {B, 21, "H:F*I:F:G*H:D:AB*H:D:D"},        {B, 22, "AA:G*H:D:F*H:AA:D*F:D:I"},
    {B, 23, "D:F*H:D:D*F:AA:I*E:I:G"},        {B, 24, "AA:D*F:D:I*E:I:G*E:G:!"},
    {B, 25, "AB:D*F:D:I*E:I:G*E:G:F*AA:H:F"}, {B, 26, "D:I*E:I:G*E:G:F*H:H:F*I:I:AB"},
    {B, 27, "I:AA*E:G:F*H:H:AB*I:I:H*D:D:I"}, {B, 28, "AA:F*H:H:F*I:I:AB*D:D:I*G:F:E"},
    {B, 29, "H:F*I:I:H*D:D:I*G:AB:E*E:G:!"},

    {C, 5, "a:c*a:b:b*a:b:d*c:c:d"},          {C, 6, "b:b*a:b:d*c:d:d*d:d:d"},
    {C, 7, "b:d*c:d:d*d:d:d*d:c:b"},          {C, 8, "d:d*d:d:d*d:c:b*c:c:a"},
    {C, 9, "d:d*d:c:b*c:c:a*b:d:!"},          {C, 10, "b:a*d:c:e*e:a:c*a:d:e*a:c:e"},
    {C, 11, "c:e*e:a:c*a:d:e*a:c:e*b:b:e"},   {C, 12, "a:c*a:d:e*a:c:e*b:b:e*a:b:d"},
    {C, 13, "d:e*a:c:e*b:b:e*a:b:d*e:b:c"},   {C, 20, "L:I*H:H:AB*I:L:G*H:J:L"},
    {C, 21, "H:L*I:L:G*H:J:L*H:J:AA"},        {C, 22, "L:AB*H:J:L*AA:J:J*L:J:I"},
    {C, 23, "J:L*H:J:J*L:J:I*AB:I:G"},        {C, 24, "J:AA*L:AB:I*K:I:G*K:G:!"},
    {C, 25, "J:J*L:J:I*K:AA:G*K:G:AB*H:H:L"}, {C, 26, "J:AB*K:I:G*K:G:L*H:AA:L*I:I:H"},
    {C, 27, "I:G*K:AA:AB*H:H:L*I:I:H*J:J:I"}, {C, 28, "G:L*H:H:AA*I:I:AB*J:J:I*G:L:K"},
    {C, 29, "H:L*I:I:H*J:J:AB*G:L:K*K:G:!"},

    {D, 20, "L:O*N:N:L*AA:L:M*N:AB:L"},       {D, 21, "N:L*O:L:M*N:J:AB*N:J:AA"},
    {D, 22, "L:M*AA:J:L*N:J:AB*L:J:O"},       {D, 23, "J:L*N:J:AB*AA:J:O*K:O:M"},
    {D, 24, "J:J*L:J:AA*K:O:M*K:AB:!"},       {D, 25, "J:J*L:J:O*K:O:M*K:M:L*N:N:AB"},
    {D, 27, "AA:M*K:M:L*N:N:L*O:O:N*J:J:AB"}, {D, 28, "M:L*N:N:AB*AA:O:N*J:J:O*M:L:K"},
    {D, 29, "N:L*O:O:N*AA:J:O*M:L:K*K:AB:!"},

    {E, 20, "R:O*N:N:R*O:R:M*N:P:AA"},        {E, 22, "R:M*N:P:AA*N:P:P*R:P:O"},
    {E, 23, "P:R*N:P:P*R:AA:O*Q:O:M"},        {E, 24, "P:P*R:P:O*Q:O:M*Q:AA:!"},
    {E, 25, "P:P*R:P:O*Q:AB:M*Q:M:R*N:N:R"},  {E, 26, "P:O*AA:O:M*Q:M:R*N:N:AB*O:O:N"},
    {E, 27, "O:M*Q:M:R*AA:N:R*O:O:N*P:AB:O"}, {E, 28, "M:R*N:N:R*O:O:N*AA:P:O*M:AB:Q"},
    {E, 29, "AA:R*O:O:N*P:P:O*M:R:Q*Q:AB:!"},

    {F, 20, "R:U*T:T:R*U:R:S*T:P:AA"},        {F, 21, "T:R*U:R:S*T:P:R*T:AA:P"},
    {F, 22, "R:AB*T:P:R*T:P:P*R:P:U"},        {F, 23, "P:R*T:AA:P*R:P:AB*Q:U:S"},
    {F, 24, "P:AA*R:P:U*Q:U:AB*Q:S:!"},       {F, 25, "P:P*R:P:AB*Q:U:AA*Q:S:R*T:T:R"},
    {F, 26, "P:U*Q:U:S*Q:S:AB*T:T:AA*U:U:T"}, {F, 27, "U:S*Q:S:R*T:T:R*AA:U:AB*P:P:U"},
    {F, 28, "S:R*T:T:R*U:AA:T*P:P:U*S:R:AB"}, {F, 29, "T:R*U:U:T*P:P:AA*S:R:AB*Q:S:!"},

    {G, 20, "X:U*T:T:X*U:X:S*T:AA:X"},        {G, 21, "T:X*AB:X:S*T:V:AA*T:V:V"},
    {G, 22, "X:S*T:AB:X*AA:V:V*X:V:U"},       {G, 23, "V:X*T:V:V*X:V:U*AA:U:S"},
    {G, 24, "V:V*AA:V:U*W:U:AB*W:S:!"},       {G, 25, "V:V*X:V:U*W:U:AA*W:S:AB*T:T:X"},
    {G, 26, "V:U*W:U:S*W:S:X*T:T:AA*U:U:T"},  {G, 27, "U:S*W:S:X*T:T:X*U:U:AB*AA:V:U"},
    {G, 28, "S:X*T:T:X*U:U:T*V:AA:U*S:X:AB"}, {G, 29, "T:X*U:U:T*V:V:U*S:X:W*AA:AB:!"},

    {I, 0, "F:F*T:T*AA:AA"},                     {I, 1, "V:Y*AA:AA*F:E"},
    {I, 2, "AA*G:D*H:AA"},                       {I, 3, "Z:C*D:AA*P:Q:AA"},
    {I, 4, "O:AA*P:Y:D*!"},                      {I, 5, "Z:Z*U:S:T*AA:AA:V"},
    {I, 6, "Z:M*AA:V:V*V:V:V"},                  {I, 7, "V:V*U:S:O*S:AA:Z"},
    {I, 8, "O:V*M:AA:Z*AA:AA:Y"},                {I, 9, "AA:B*AA:AA:Y*Z:V:!"},
    {I, 11, "Y:AA*U:V:W*G:AA:W*W:X:W"},          {I, 12, "V:W*O:AA:W*Z:D:W*Y:Z:V"},
    {I, 13, "AA:V*Z:S:W*U:V:V*D:Z:AA"},          {I, 14, "Z:P*Y:Z:V*W:Z:AA*O:W:!"},
    {I, 15, "M:V*P:C:AA*Y:W:X*W:W:X"},           {I, 16, "W:AA*Y:A:X*W:W:X*V:Z:Y"},
    {I, 17, "W:X*A:W:E*V:Z:U*Y:X:AA"},           {I, 18, "I:X*V:S:Y*Y:I:AA*Z:Z:X"},
    {I, 20, "X:AA*U:F:X*AA:X:AB*V:V:X"},         {I, 21, "X:X*AA:X:M*Z:V:AB*L:D:V"},
    {I, 22, "X:Y*Z:V:X*Z:V:AB*X:V:AA"},          {I, 23, "V:S*Z:U:T*T:T:AA*A:AA:AB"},
    {I, 24, "D:V*X:R:AA*O:AA:D*C:Y:!"},          {I, 25, "Z:V*N:V:AA*F:AA:T*W:D:A*D:U:AB"},
    {I, 26, "D:AA*C:AA:V*W:B:X*N:M:W*AA:AA:Z"},  {I, 27, "AA:Y*A:E:T*I:Q:L*AA:AA:T*V:AB:AA"},
    {I, 28, "N:O*T:D:X*AA:AA:I*V:V:AA*T:P:W"},   {I, 29, "B:X*AA:AA:T*V:S:AA*A:O:W*W:AB:!"},
};

// Dungeon Z mixes everyone, and meets the ten bosses in order.
constexpr std::string_view kLastDungeon[kWrittenFloors] = {
    "A:Z:L*F:E:H*AA:AB:T*S:Y:H*K:Q:C",   "B:H:Y*T:Y:C*AB:Q:J*L:N:O*P:X:T",    "A:C:G*A:F:J*AA:V:W*S:P:I*H:M:L",
    "T:S:Z*X:H:B*C:O:E*E:M:C*L:N:K",     "T:T:S*U:P:X*R:P:Q*!",               "R:X:D*G:O:Q*P:R:C*C:Z:X*AB:F:S",
    "T:X:AA*E:O:R*S:Q:L*P:F:T*S:B:E",    "F:Y:Y*U:O:O*F:V:Y*H:Z:Q*L:P:M",     "M:F:M*E:G:AB*AA:C:O*D:K:U*E:A:B",
    "C:F:Z*D:E:G*O:M:L*F:A:L*!",         "T:A:V*X:X:G*A:Z:L*M:C:E*R:P:F",     "G:F:L*C:X:E*U:I:L*T:Z:F*G:G:O",
    "L:M:I*H:Z:T*O:U:S*R:B:V*X:Q:A",     "G:P:Z*B:G:V*T:AA:F*AB:O:P*X:W:W",   "T:Y:Y*U:U:L*O:P:X*H:I:M*!",
    "W:U:T*S:AB:AB*AA:AA:F*G:T:L*X:X:Y", "U:U:D*F:A:R*Q:O:M*E:L:K*S:V:W",     "O:X:R*E:P:M*N:AB:A*B:D:O*L:D:A",
    "F:AA:AB*X:AB:AB*C:F:P*P:P:X*C:D:O", "Z:P:Z*J:J:M*N:N:K*K:J:J*!",         "U:R:Z*F:T:Y*Y:Y:V*V:R:X*U:S:C",
    "B:L:M*O:I:G*L:C:T*H:I:H*D:O:O",     "C:F:Q*F:C:T*T:T:O*L:D:M*G:Q:C",     "E:O:R*V:X:AB*AA:T:O*D:K:M*E:O:D",
    "AB:F:L*J:H:E*T:U:R*Y:Y:C*!",        "C:O:Q*P:R:Z*X:AB:T*AA:F:C*B:T:Z",   "O:F:E*L:M:O*N:Y:AB*C:E:O*Y:W:X",
    "X:G:R*X:T:P*L:Y:J*D:G:G*H:H:C",     "O:M:R*M:X:W*O:G:G*O:Z:E*T:A:R",     "G:L:E*D:M:E*X:K:Q*N:O:U*!",
};
// clang-format on

constexpr std::string_view kTimedFloors[Max_Rank_Dungeon_Mode] = {"Boss_A", "Boss_H", "A:B:C", "D:E:F"};

// The endless run is these stretches of dungeon Z's 249 waves, both ends included.
constexpr std::pair<int, int> kEndlessStretches[] = {{1, 248}, {0, 223}, {0, 2}, {224, 248}};

// Finds the text of a floor before roles and bosses are filled in. The sources are tried from the
// most special to the most general: A's opening, Z's own list, the variations, then the pattern.
std::string_view writtenFloor(Dungeon dungeon, int index) {
  // Tested before the index is folded. Floor 30 of dungeon A folds to 10 and so takes the fuller
  // kPattern[10], not kOpening[10].
  if (dungeon == A && index < std::ssize(kOpening)) return kOpening[index];
  // With 50 stages this takes off 20, so 30 to 49 become 10 to 29.
  if (index >= kWrittenFloors) index -= MaxStage - kWrittenFloors;
  if (dungeon == Z) return kLastDungeon[index];
  for (const Variation& variation : kVariations) {
    if (variation.dungeon == dungeon && variation.index == index) return variation.floor;
  }
  return kPattern[index];
}

}  // namespace

// Expands the written text symbol by symbol. Floor 0 of dungeon B is "a:a*b:b*c:c" in the pattern
// and becomes "G:G*H:H*I:I".
std::string firstChapterFloor(Dungeon dungeon, int index) {
  std::string floor;
  for (const char symbol : writtenFloor(dungeon, index)) {
    if (symbol == '!') {
      // Takes the index as given, not the folded one. Floors 14 and 34 of Z share a text, but 14 /
      // 5 = 2 and 34 / 5 = 6, so they take different entries of BossTypes. Any other dungeon has
      // one boss, named after itself.
      floor += "Boss_" + nameOf(dungeon == Z ? BossTypes[index / kFloorsPerBoss] : dungeon);
    } else if (symbol >= 'a' && symbol <= 'f') {
      floor += kCasts[indexOf(dungeon)][symbol - 'a'];
    } else {
      floor += symbol;
    }
  }
  return floor;
}

// Mode 0 is the long run, put together from dungeon Z's floors, and the modes from 1 on are the
// short timed ones. Mode 1 is "Boss_A" alone, and mode 3 is the single wave "A:B:C".
std::string endlessFloor(int mode) {
  if (mode > 0) return std::string(kTimedFloors[mode - 1]);
  std::vector<std::string> waves;
  // Floor 4 has four waves and the other 49 have five, which makes 249. kEndlessStretches relies
  // on this count: with a wave fewer in dungeon Z, its last stretch would reach past the end.
  for (int index = 0; index < MaxStage; ++index) {
    const std::string floor = firstChapterFloor(Z, index);
    // Copied into strings, because `floor` ends with this turn of the loop.
    for (const std::string_view wave : split(floor, '*')) waves.emplace_back(wave);
  }
  // Views into `waves`, which must stay unchanged until the join is done.
  std::vector<std::string_view> run;
  // The stretches hold 248, 224, 3 and 25 waves, 500 in all. Wave 224 is the first of floor 45, so
  // the second stretch stops after floor 44 and the last one is the final five floors. The + 1 is
  // there because insert stops before its end, while `last` is to be included.
  for (const auto& [first, last] : kEndlessStretches) run.insert(run.end(), &waves[first], &waves[last] + 1);
  return fmt::format("{}", fmt::join(run, "*"));
}

}  // namespace qv
