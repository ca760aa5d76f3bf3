/*
 * Plays small generated recordings through the mixer and examines the samples it returns, with no
 * sound device involved. A test records a file, starts it as music or as an effect, and pulls
 * frames with listen; the mixer's time moves on only as frames are pulled, so each call continues
 * where the last one ended.
 */
#include "engine/platform/mixer.h"

#include <gmock/gmock.h>

#include <sndfile.hh>

#include "engine/core/files.h"

namespace qv {
namespace {

using testing::Each;
using testing::FloatNear;
using Kind = Speaker::Kind;

class MixerTest : public testing::Test {
 protected:
  std::filesystem::path record(const std::string& name, const std::vector<float>& samples, int channels = 1) {
    const int format = name.ends_with(".ogg") ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const std::filesystem::path file = folder_.path() / name;
    // The handle is a temporary, so the file is closed by the end of this statement and complete
    // before anyone plays it.
    SndfileHandle(file.c_str(), SFM_WRITE, format, channels, Mixer::kRate).write(samples.data(), std::ssize(samples));
    return file;
  }

  std::vector<float> listen(size_t frames) {
    // Two floats a frame, left then right.
    std::vector<float> out(2 * frames);
    mixer_.mix(out);
    return out;
  }

  TemporaryFolder folder_;
  Mixer mixer_;
};

TEST_F(MixerTest, MusicLoopsWithoutAGapUntilStopped) {
  constexpr size_t kLength = 5000;
  std::vector<float> tone(2 * kLength);
  for (size_t n = 0; n < kLength; ++n) tone[2 * n] = 0.5f * std::sin(static_cast<float>(n) * 0.05f);
  const Speaker::Voice voice = mixer_.play(record("tune.ogg", tone, 2), Kind::Music, 1, true);

  const std::vector<float> heard = listen(3 * kLength);
  EXPECT_NEAR(heard[2 * 1000], tone[2 * 1000], 0.05f);
  EXPECT_NEAR(heard[2 * 1000 + 1], 0, 0.05f);
  // Frames 0 to 10000 against the same stretch begun one loop, 5000 frames, later.
  EXPECT_TRUE(std::equal(heard.begin(), heard.begin() + 4 * kLength, heard.begin() + 2 * kLength));
  mixer_.stop(voice);
  // Lets the sound die away before silence is demanded.
  listen(1000);
  EXPECT_THAT(listen(100), Each(0.0f));
}

TEST_F(MixerTest, ACrowdOfEffectsNeitherClipsNorCutsOffALoop) {
  const Speaker::Voice hum = mixer_.play(record("hum.wav", std::vector(64, 0.5f)), Kind::Effect, 1, true);
  const auto bang = record("bang.wav", std::vector(500, 0.7f));
  for (size_t n = 0; n < 2 * Mixer::kMostVoices; ++n) EXPECT_NE(mixer_.play(bang, Kind::Effect, 1, false), 0);
  mixer_.releaseUnused();
  EXPECT_THAT(listen(500), Each(FloatNear(0.95f, 0.05f)));

  mixer_.setVolume(hum, 0.5f);
  listen(2 * Mixer::kRate);
  // The loop is still heard after the crowd: 0.5 at half volume is 0.25.
  EXPECT_THAT(listen(100), Each(FloatNear(0.25f, 0.01f)));
}

TEST_F(MixerTest, DamagedAndEmptyFilesAreSilent) {
  writeFile(folder_.path() / "junk.wav", "not a sound");
  for (const Kind kind : {Kind::Effect, Kind::Music}) {
    EXPECT_EQ(mixer_.play(folder_.path() / "junk.wav", kind, 1, true), 0);
    mixer_.play(record("empty.wav", {}), kind, 1, true);
  }
  EXPECT_THAT(listen(100), Each(0.0f));
}

}  // namespace
}  // namespace qv
