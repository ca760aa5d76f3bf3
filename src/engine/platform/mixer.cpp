/*
 * Plays sound files by summing voices into interleaved stereo. play() opens or looks up the sound
 * before it takes the lock, as a stream for music or as shared decoded samples for effects, and
 * then queues the voice. mix() lets each voice add itself to the output, drops those that ended
 * and limits the sum. Once a voice has begun, setVolume() and stop() merely set the goal that it
 * glides toward while mixing. The table of effects is used without the lock, so play() and
 * releaseUnused() must not run at the same time.
 */
#include "engine/platform/mixer.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <sndfile.hh>

#include "engine/core/geometry.h"
#include "engine/core/lookup.h"

namespace qv {
namespace {

// Volumes glide for a hundredth of a second, so that a change or a stop does not click.
constexpr float kGlidePerFrame = 1 / (0.01f * Mixer::kRate);

// Nothing here resamples, so a file at another rate than kRate is turned down, as is one with more
// than two channels.
std::optional<SndfileHandle> openSound(const std::filesystem::path& file) {
  SndfileHandle sound(file.c_str());
  if (!sound.error() && sound.samplerate() == Mixer::kRate && sound.channels() <= 2) return sound;
  fmt::print(stderr, "Cannot play {}\n", file.string());
  return std::nullopt;
}

}  // namespace

struct Mixer::Samples {
  size_t channels = 1;
  std::vector<int16_t> values;
};

// Holds either an effect or a stream; play() turns down a voice with neither, so channels() can
// count on one of them.
struct Mixer::Playing {
  Voice voice = 0;
  float volume = 1, heardVolume = 1;
  bool loop = false;
  bool begun = false;
  bool stopping = false;
  bool ended = false;
  std::shared_ptr<const Samples> effect;
  size_t position = 0;
  std::optional<SndfileHandle> stream;

  size_t channels() const { return effect ? effect->channels : static_cast<size_t>(stream.value().channels()); }

  // The next frames, each of channels() values; none at the end.
  size_t read(float* into, size_t frames) {
    if (stream) return static_cast<size_t>(stream->readf(into, static_cast<sf_count_t>(frames)));
    // position counts single values, not frames, so a stereo effect advances by two for each
    // frame.
    const size_t count = std::min(frames * channels(), effect->values.size() - position);
    for (size_t n = 0; n < count; ++n) into[n] = static_cast<float>(effect->values[position++]) / 32768;
    return count / channels();
  }

  void rewind() {
    position = 0;
    if (stream) stream->seek(0, SEEK_SET);
  }

  // scratch needs room for as many values as out, since a read asks for at most out.size() / 2
  // frames of one or two channels.
  void addTo(std::span<float> out, float* scratch) {
    begun = true;
    const size_t width = channels();
    for (bool justRewound = false; !out.empty() && !ended;) {
      const size_t frames = read(scratch, out.size() / 2);
      for (size_t frame = 0; frame < frames; ++frame) {
        // A step is 1/441, so going from full volume to silence takes about 441 frames.
        heardVolume += std::clamp((stopping ? 0 : volume) - heardVolume, -kGlidePerFrame, kGlidePerFrame);
        out[2 * frame] += scratch[frame * width] * heardVolume;
        // For mono, width - 1 is 0 and both sides get the same value; for stereo it picks the
        // right one.
        out[2 * frame + 1] += scratch[frame * width + width - 1] * heardVolume;
      }
      out = out.subspan(2 * frames);
      // An empty read means the end. A loop rewinds and tries once more, but a second empty read
      // in a row ends it, or a sound without frames would keep this going forever.
      ended = (stopping && heardVolume <= 0) || (frames == 0 && (!loop || justRewound));
      justRewound = frames == 0;
      if (justRewound) rewind();
    }
  }
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

std::shared_ptr<const Mixer::Samples> Mixer::decoded(const std::filesystem::path& file) {
  // A file that fails leaves a null entry, so later calls neither open it nor report it again.
  const auto [entry, isNew] = effects_.try_emplace(file.native());
  if (auto sound = isNew ? openSound(file) : std::nullopt) {
    Samples samples{static_cast<size_t>(sound->channels())};
    samples.values.resize(static_cast<size_t>(sound->frames()) * samples.channels);
    sound->readf(samples.values.data(), sound->frames());
    entry->second = std::make_shared<Samples>(std::move(samples));
  }
  return entry->second;
}

Speaker::Voice Mixer::play(const std::filesystem::path& file, Kind kind, float volume, bool loop) {
  Playing added{.voice = ++lastVoice_, .volume = clamp01(volume), .heardVolume = clamp01(volume), .loop = loop};
  if (kind == Kind::Music) {
    added.stream = openSound(file);
  } else {
    added.effect = decoded(file);
  }
  if (!added.stream && !added.effect) return 0;

  const std::scoped_lock held(lock_);
  // New voices go to the back and erasing keeps the order, so the first match is the oldest.
  if (playing_.size() >= kMostVoices) {
    // The oldest passing effect makes room; music and loops play on.
    const auto oldest = std::ranges::find_if(
        playing_, [](const Playing& each) { return each.stopping || (each.effect && !each.loop); });
    if (oldest == playing_.end()) return 0;
    playing_.erase(oldest);
  }
  return playing_.emplace_back(std::move(added)).voice;
}

void Mixer::setVolume(Voice voice, float volume) {
  const std::scoped_lock held(lock_);
  Playing* found = findRow(playing_, voice, &Playing::voice);
  if (!found) return;
  found->volume = clamp01(volume);
  // Nothing has been heard yet, so the volume can jump without a click.
  if (!found->begun) found->heardVolume = found->volume;
}

void Mixer::stop(Voice voice) {
  const std::scoped_lock held(lock_);
  const auto found = std::ranges::find(playing_, voice, &Playing::voice);
  if (found == playing_.end()) return;
  found->stopping = true;
  if (!found->begun) playing_.erase(found);
}

void Mixer::releaseUnused() {
  // A count of 1 means that no voice shares the samples. Null entries count 0 and stay.
  std::erase_if(effects_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Mixer::mix(std::span<float> out) {
  std::ranges::fill(out, 0.0f);
  const std::scoped_lock held(lock_);
  scratch_.resize(out.size());
  for (Playing& each : playing_) each.addTo(out, scratch_.data());
  std::erase_if(playing_, [](const Playing& each) { return each.ended; });
  limiter_.apply(out);
}

}  // namespace qv
