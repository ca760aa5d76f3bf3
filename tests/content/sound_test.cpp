// The content check: every sound key has its clip, and the music is all there, at one loudness and without a seam.
#include <map>
#include <set>
#include <sndfile.hh>

#include "bake/sound_signal.h"
#include "support/content.h"

namespace qv {
namespace {

class Sounds : public test::ContentTest {
 protected:
  // The first channel of a clip, which must be as long as the index says.
  bake::Signal heard(const std::string& path) {
    const SoundClip* clip = resources().sound(path);
    if (!clip) return {};
    SndfileHandle file(clip->file.c_str());
    const auto channels = static_cast<size_t>(file.channels());
    bake::Signal frames(static_cast<size_t>(file.frames()) * channels), first;
    file.read(frames.data(), std::ssize(frames));
    for (size_t n = 0; n < frames.size(); n += channels) first.push_back(frames[n]);
    EXPECT_NEAR(static_cast<float>(first.size()) / bake::kSampleRate, clip->seconds, 0.001f) << path;
    return first;
  }
};

TEST_F(Sounds, EveryKeyHasItsClip) {
  std::set<std::string> silent;
  std::map<bake::Signal, std::string> files;
  for (const auto& [table, size] : {std::pair{"Sound/GameKeys", 416u}, {"Sound/InterfaceKeys", 23u}}) {
    std::set<std::string> names;
    for (const pugi::xml_node key : resources().document(table).children("key")) {
      const std::string name = key.attribute("name").value(), file = key.attribute("file").value();
      EXPECT_TRUE(names.insert(name).second) << test::sourceOf(key) << ": " << name << " is there twice";
      if (file.empty()) {
        silent.insert(name);
        continue;
      }
      const bake::Signal signal = heard("Sound/Effect/" + file);
      EXPECT_FALSE(signal.empty()) << test::sourceOf(key) << ": no clip " << file;
      EXPECT_EQ(files.emplace(signal, file).first->second, file) << "two files sound the same";
    }
    EXPECT_EQ(names.size(), size);
  }
  EXPECT_EQ(silent, (std::set<std::string>{"Princess_Attack_Cry_K", "Princess_Smile_L", "Enemy_Attack_Cry_Boss_Z_2",
                                           "Enemy_Hurt_Boss_Z", "ButtonClick_3"}));
  for (const std::string file : {"Typing", "Laser_Charge", "Laser_Fire", "Laser_End"}) {
    EXPECT_FALSE(heard("Sound/Effect/" + file).empty()) << file;
  }
}

TEST_F(Sounds, MusicIsLongLevelAndSeamless) {
  for (const std::string_view name : splitWords(
           "Lobby Dungeon_A Dungeon_B Dungeon_C Dungeon_D Dungeon_E Dungeon_F Dungeon_G Dungeon_H Dungeon_I Dungeon_Z "
           "Dungeon_UNLIMITED Blader_Loop Hope Hope2 Comic Sad Passion Passion2 Peace Ending Select Practice")) {
    SCOPED_TRACE(name);
    const bake::Signal music = heard("Sound/BGM/" + std::string(name));
    ASSERT_GE(music.size(), bake::samplesIn(45));
    EXPECT_NEAR(20 * std::log10(bake::loudnessOf(music)), -25, 1.5f);
    // A click would be a jump far beyond those from sample to sample just before it.
    float steepest = 0;
    for (size_t n = music.size() - 2000; n < music.size(); ++n)
      steepest = std::max(steepest, std::abs(music[n] - music[n - 1]));
    EXPECT_LT(std::abs(music.front() - music.back()), 2 * steepest);
  }
}

}  // namespace
}  // namespace qv
