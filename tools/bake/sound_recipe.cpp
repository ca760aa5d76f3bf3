/*
 * Renders a sound effect from an XML element whose children are its layers. In `renderLayer` each
 * layer goes through a fixed chain: a raw tone, noise or notes, then the slide and vibrato, the
 * drive, the filters and the envelope. `renderRecipe` mixes the repeats of all layers, adds the
 * room, and finishes the ends and the loudness. One random generator serves the layers in turn, so
 * putting a noise layer earlier or making it longer changes the noise of those after it.
 */
#include "bake/sound_recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "bake/expand.h"
#include "bake/sound_font.h"
#include "engine/core/lookup.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace qv::bake {
namespace {

using Node = pugi::xml_node;

// Effects stand six decibels above the music, and leave room for many at once.
constexpr float kEffectDecibels = -19;
constexpr float kHighestPeak = 0.5f;
// `renderLayer` refuses any other name, so a new attribute must be listed here before a recipe can
// use it.
constexpr const char* kAttributes =
    "_src at len gain attack fall times every rise fade slide vibrato tremolo drive low band high q "
    "wave hz fm on key play step ring";

// Takes its phase in turns, not radians: 0.25 gives 1.
float sine(float turns) { return std::sin(2 * std::numbers::pi_v<float> * turns); }
float secondsAt(size_t sample) { return static_cast<float>(sample) / kSampleRate; }
float progress(size_t sample, const Signal& signal) { return secondsAt(sample) / secondsAt(signal.size()); }
float ratioOf(float semitones) { return std::exp2(semitones / 12); }

float numberIn(Node where, std::string_view text) {
  const auto value = parseFloat(text);
  if (!value) throw ContentError(where, fmt::format("\"{}\" is not a number", text));
  return *value;
}

float number(Node element, const char* name, float otherwise) {
  return element.attribute(name) ? numberIn(element, element.attribute(name).value()) : otherwise;
}

// The numbers of an attribute. As a curve, they are spread evenly over the layer.
class Numbers {
 public:
  // A missing attribute leaves the list empty. It then tests false and reads as 0, so a vibrato
  // with a rate but no depth does nothing.
  Numbers(Node layer, const char* name) {
    for (const auto word : splitWords(layer.attribute(name).value())) values_.push_back(numberIn(layer, word));
  }
  explicit operator bool() const { return !values_.empty(); }
  float operator[](size_t index) const { return index < values_.size() ? values_[index] : 0; }

  float linear(float progress) const { return values_.empty() ? 0 : between(progress, std::identity{}); }
  // For frequencies, which the ear hears by their ratios.
  float geometric(float progress) const {
    // Needs at least one value, which callers test first. The floor of 1 hertz keeps the logarithm
    // finite.
    return std::exp2(between(progress, [](float hertz) { return std::log2(std::max(1.f, hertz)); }));
  }

 private:
  // With three values, a progress of 0.75 is place 1.5, halfway between the second and the third.
  // `std::min` keeps the neighbour of the last value inside the list.
  float between(float progress, auto measure) const {
    const float place = progress * static_cast<float>(values_.size() - 1);
    const auto index = static_cast<size_t>(place);
    return std::lerp(measure(values_[index]), measure(values_[std::min(index + 1, values_.size() - 1)]),
                     place - std::floor(place));
  }

  std::vector<float> values_;
};

// "0 4:2 - 0,4,7:3" is semitones above the key, with steps after the colon; commas make a chord and "-" is a rest.
std::vector<Note> notesOf(Node layer) {
  // With the default step of 0.08, the example above starts its notes at 0 and 0.08, rests from
  // 0.24 to 0.32, and then holds the chord for 0.24 seconds.
  std::vector<Note> notes;
  float time = 0;
  for (const std::string_view word : splitWords(layer.attribute("play").as_string("0"))) {
    const auto fields = split(word, ':');
    const float length = number(layer, "step", 0.08f) * (fields.size() > 1 ? numberIn(layer, fields[1]) : 1);
    for (const std::string_view pitch : split(fields[0], ',')) {
      if (pitch != "-") notes.push_back({time, length, toInt(number(layer, "key", 60) + numberIn(layer, pitch)), 112});
    }
    time += length;
  }
  if (notes.empty()) throw ContentError(layer, "has no notes to play");
  return notes;
}

bool isNotes(Node layer) { return layer.name() == std::string_view("notes"); }

float layerSeconds(Node layer) {
  if (!isNotes(layer)) return number(layer, "len", 0.2f);
  // Words follow one another and a chord shares one length, so the last note added is the last to
  // end. A rest after it adds no time.
  const Note last = notesOf(layer).back();
  return last.start + last.length + number(layer, "ring", 0.2f);
}

Signal tone(Node layer, size_t samples) {
  using Wave = float (*)(float phase);
  static const StringMap<Wave> kWaves = {
      {"sine", sine},
      {"triangle", [](float phase) { return 4 * std::abs(phase - 0.5f) - 1; }},
      {"square", [](float phase) { return std::clamp(6 * sine(phase), -1.f, 1.f); }},
      // Its edge is a slope, which keeps it from aliasing.
      {"saw", [](float phase) { return phase < 0.95f ? phase / 0.475f - 1 : 1 - (phase - 0.95f) * 40; }},
  };
  const auto wave = kWaves.find(layer.attribute("wave").as_string("sine"));
  const Numbers hertz(layer, "hz"), modulation(layer, "fm");
  if (wave == kWaves.end() || !hertz)
    throw ContentError(layer, "a tone needs hz, and a wave of sine, triangle, square or saw");
  Signal signal(samples);
  float phase = 0, modulator = 0;
  for (size_t n = 0; n < samples; ++n) {
    // The first number of `fm` is the modulator's frequency as a multiple of `hz`, the second its
    // depth in turns, which shrinks to nothing by the end of the tone.
    const float bent = phase + modulation[1] * (1 - progress(n, signal)) * sine(modulator);
    signal[n] = wave->second(bent - std::floor(bent));
    const float step = hertz.geometric(progress(n, signal)) / kSampleRate;
    // Wrapping at one turn keeps the phase small, so that a long tone does not lose precision.
    phase = std::fmod(phase + step, 1.f);
    modulator = std::fmod(modulator + step * modulation[0], 1.f);
  }
  return signal;
}

// With a rate, only so many grains a second: crackle.
Signal noise(Node layer, size_t samples, std::mt19937& random) {
  // Keeps the upper 24 bits, which a float holds exactly, so the result lies from 0 to just below
  // 1. A standard distribution could give other values with another library.
  const auto draw = [&] { return static_cast<float>(random() >> 8) / (1 << 24); };
  const Numbers grains(layer, "hz");
  Signal signal(samples);
  float strength = 1;
  for (size_t n = 0; n < samples; ++n) {
    // The draw starts a grain `hz` times a second on average, at a random strength. Between grains
    // the strength loses a hundredth with each sample, and so halves in about 69.
    if (grains) strength = draw() * kSampleRate < grains.geometric(progress(n, signal)) ? draw() : strength * 0.99f;
    signal[n] = (2 * draw() - 1) * strength;
  }
  return signal;
}

// Plays `source` faster and slower, as a tape would.
Signal bend(const Signal& source, size_t samples, auto semitonesAt) {
  Signal signal(samples);
  size_t index = 0;
  float fraction = 0;
  // Ends early when the source runs out, since each sample also needs the one after it.
  for (size_t n = 0; n < samples && index + 1 < source.size(); ++n) {
    signal[n] = std::lerp(source[index], source[index + 1], fraction);
    // At 12 semitones the ratio is 2 and every other source sample is passed over. The whole part
    // moves the index, and the rest carries on as the place between two samples.
    fraction += ratioOf(semitonesAt(n));
    index += static_cast<size_t>(fraction);
    fraction -= std::floor(fraction);
  }
  return signal;
}

Signal source(Node layer, std::mt19937& random) {
  const size_t samples = samplesIn(layerSeconds(layer));
  const std::string_view kind = layer.name();
  if (kind == "tone") return tone(layer, samples);
  if (kind == "noise") return noise(layer, samples, random);
  if (!isNotes(layer)) throw ContentError(layer, "a layer is a tone, a noise or notes");
  const std::vector<Note> notes = notesOf(layer);
  try {
    // Twice the length, for a slide upward to draw on.
    return playNotes(layer.attribute("on").value(), notes, 2 * samples);
  } catch (const std::runtime_error& error) {
    throw ContentError(layer, error.what());
  }
}

void normalise(Node layer, Signal& signal) {
  const float peak = peakOf(signal);
  // Refuses silence before it becomes a division by zero.
  if (peak < 1e-5f) throw ContentError(layer, "is silent");
  scale(signal, 1 / peak);
}

Signal renderLayer(Node layer, std::mt19937& random) {
  for (const pugi::xml_attribute attribute : layer.attributes()) {
    if (!lists(splitWords(kAttributes), attribute.name())) {
      throw ContentError(layer, fmt::format("a layer has no {}", attribute.name()));
    }
  }
  const float seconds = layerSeconds(layer);
  const Numbers slide(layer, "slide"), vibrato(layer, "vibrato"), tremolo(layer, "tremolo");
  Signal signal = bend(source(layer, random), samplesIn(seconds), [&](size_t n) {
    return slide.linear(secondsAt(n) / seconds) + vibrato[1] * sine(vibrato[0] * secondsAt(n));
  });
  if (const float drive = number(layer, "drive", 0); drive > 0) {
    // Brings the peak to 1 first, so that a given drive bends loud and quiet sources alike.
    normalise(layer, signal);
    for (float& sample : signal) sample = std::tanh(sample * drive);
  }
  using Out = Filter::Output;
  // The filters run in this order, each on the result of the one before. Without its attribute, a
  // filter's loop ends before the first sample.
  for (const auto& [name, side] : {std::pair{"low", &Out::low}, {"band", &Out::band}, {"high", &Out::high}}) {
    const Numbers hertz(layer, name);
    Filter filter(1000, number(layer, "q", 0.8f));
    for (size_t n = 0; hertz && n < signal.size(); ++n) {
      // The curve is followed in steps of 16 samples. The first step, at 0, replaces the 1000 from
      // the constructor.
      if (n % 16 == 0) filter.tune(hertz.geometric(progress(n, signal)));
      signal[n] = filter(signal[n]).*side;
    }
  }
  // Notes bring their own shape, and only fade while they ring on.
  const float attack = std::max(0.0005f, number(layer, "attack", 0.002f));
  const float fall = number(layer, "fall", isNotes(layer) ? 1 : 2);
  // For notes the envelope stays full until the last `ring` seconds; for the others it falls from
  // the end of the attack. A tone of 0.2 seconds with the default attack is down to 0.5 squared, a
  // quarter, at 0.101 seconds. The floors keep both divisions from a zero.
  const float fading = std::max(0.005f, isNotes(layer) ? number(layer, "ring", 0.2f) : seconds - attack);
  for (size_t n = 0; n < signal.size(); ++n) {
    const float time = secondsAt(n);
    signal[n] *= std::min(1.f, time / attack) * std::pow(std::clamp((seconds - time) / fading, 0.f, 1.f), fall) *
                 (1 - tremolo[1] * (0.5f - 0.5f * sine(tremolo[0] * time)));
  }
  // Every layer leaves with a peak of 1, so that its `gain` alone sets its share of the mix.
  normalise(layer, signal);
  return signal;
}

float startOf(Node layer, int repeat) {
  return number(layer, "at", 0) + static_cast<float>(repeat) * number(layer, "every", 0.1f);
}
int timesOf(Node layer) { return toInt(number(layer, "times", 1)); }

float ringingSeconds(Node sound) {
  float end = 0;
  for (const Node layer : sound.children()) {
    // A negative rise lowers each repeat and so lengthens it: at -12, the second of two lasts
    // twice as long. A positive one only shortens them, hence the limit of 0.
    const float slowest = std::min(0.f, number(layer, "rise", 0) * static_cast<float>(timesOf(layer) - 1));
    end = std::max(end, startOf(layer, timesOf(layer) - 1) + layerSeconds(layer) / ratioOf(slowest));
  }
  return end + number(sound, "room", 0) * 0.6f;
}

}  // namespace

float recipeSeconds(Node sound) { return number(sound, "loop", ringingSeconds(sound)); }

Signal renderRecipe(Node sound) {
  std::mt19937 random;  // NOLINT(bugprone-random-generator-seed): every bake must sound the same
  Signal sum(samplesIn(ringingSeconds(sound)));
  for (const Node layer : sound.children()) {
    // Rendered once for all its repeats, so they share the same noise and differ only in pitch,
    // length and gain.
    const Signal once = renderLayer(layer, random);
    for (int repeat = 0; repeat < timesOf(layer); ++repeat) {
      const auto count = static_cast<float>(repeat);
      const float rise = number(layer, "rise", 0) * count;
      mixInto(sum, bend(once, samplesIn(layerSeconds(layer) / ratioOf(rise)), [&](size_t) { return rise; }),
              gainOf(number(layer, "gain", 0) + number(layer, "fade", 0) * count), samplesIn(startOf(layer, repeat)));
    }
  }
  if (const float room = number(sound, "room", 0); room > 0) mixInto(sum, reverberation(sum, room, 0), 0.3f);
  Filter offset(25);
  // Keeps the high side, which takes out a constant offset before the ends are shaped and the
  // loudness is measured.
  for (float& sample : sum) sample = offset(sample).high;

  if (sound.attribute("loop")) {
    // The floor of one sample keeps a tiny loop from being folded to no length at all.
    foldIntoLoop(sum, std::max<size_t>(1, samplesIn(recipeSeconds(sound))));
  } else {
    const size_t ramp = std::min(sum.size(), samplesIn(0.01f));
    // Works backward from the last sample, which becomes 0, so that a sound still ringing there
    // does not end in a click.
    for (size_t n = 0; n < ramp; ++n) sum[sum.size() - 1 - n] *= secondsAt(n) / secondsAt(ramp);
  }
  normalise(sound, sum);
  // The peak is 1 at this point, so the gain is also the new peak. A short click has little
  // loudness and would get a huge gain; the limit stops it at 0.5. `level` is applied after that
  // limit.
  scale(sum, std::min(gainOf(kEffectDecibels) / loudnessOf(sum), kHighestPeak) * gainOf(number(sound, "level", 0)));
  return sum;
}

}  // namespace qv::bake
