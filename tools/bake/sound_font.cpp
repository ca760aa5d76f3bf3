#include "bake/sound_font.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/core/strings.h"

namespace qv::bake {
namespace {

// The synthesizer works in blocks of this many samples, and starts notes only between them.
constexpr size_t kBlock = 64;

class Synthesizer {
 public:
  Synthesizer() {
    // The library sets itself up on first use, without a lock.
    static std::mutex setUp;
    const std::scoped_lock held(setUp);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    // Past this, the faintest of the notes that are dying away give way.
    fluid_settings_setint(settings_.get(), "synth.polyphony", 32);
    // The font is 150 MB; only the instrument that is playing is in memory.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(settings_.get(), unwanted, 0);
    }
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = fluid_synth_sfload(synth_.get(), SOUND_FONT, 0);
    if (font_ == FLUID_FAILED) throw std::runtime_error("cannot load the sound font " SOUND_FONT);
  }

  Signal play(const std::string& instrument, const std::vector<Note>& notes, size_t samples) {
    select(instrument);
    struct Event {
      size_t at;
      int velocity;  // 0 ends a note, and so sorts before one that starts then
      int key;
      auto operator<=>(const Event&) const = default;
    };
    std::vector<Event> events;
    for (const Note& note : notes) {
      const size_t start = samplesIn(note.start);
      events.push_back({start, note.velocity, note.key});
      events.push_back({start + samplesIn(note.length * 0.95f), 0, note.key});
    }
    std::ranges::sort(events);

    Signal signal((samples / kBlock + 1) * kBlock);
    auto next = events.begin();
    for (size_t at = 0; at < signal.size(); at += kBlock) {
      for (; next != events.end() && next->at <= at; ++next)
        fluid_synth_noteon(synth_.get(), 0, next->key, next->velocity);
      render(&signal[at]);
    }
    signal.resize(samples);

    fluid_synth_all_sounds_off(synth_.get(), 0);
    float unused[kBlock] = {};
    render(unused);
    return signal;
  }

 private:
  // Adds one block, left and right together.
  void render(float* block) {
    float* sides[] = {block, block};
    fluid_synth_process(synth_.get(), kBlock, 0, nullptr, 2, sides);
  }

  void select(const std::string& instrument) {
    const std::string name = replaceAll(instrument, "_", " ");
    fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth_.get(), font_);
    fluid_sfont_iteration_start(font);
    while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
      if (trim(fluid_preset_get_name(preset)) != name) continue;
      fluid_synth_program_select(synth_.get(), 0, font_, fluid_preset_get_banknum(preset),
                                 fluid_preset_get_num(preset));
      return;
    }
    throw std::runtime_error("no instrument " + instrument);
  }

  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
  int font_ = 0;
};

}  // namespace

Signal playNotes(const std::string& instrument, const std::vector<Note>& notes, size_t samples) {
  // Reading the font's index takes longer than playing most sounds, so each thread does it once.
  thread_local Synthesizer synthesizer;
  return synthesizer.play(instrument, notes, samples);
}

}  // namespace qv::bake
