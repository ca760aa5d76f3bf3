/*
 * Looks sounds up by path in an index that is read from the baked folder at the first request.
 */
#include "engine/audio/sound_clip.h"

#include <pugixml.hpp>
#include <utility>

#include "engine/core/lookup.h"
#include "engine/core/numbers.h"

namespace qv {

const SoundClip* SoundLibrary::clip(std::string_view path) {
  // The flag is set before loading, so an index that fails to load is not tried again.
  if (!std::exchange(read_, true)) {
    pugi::xml_document index;
    index.load_file((baked_ / "Sounds.xml").c_str());
    for (const pugi::xml_node entry : index.child("sounds").children("clip")) {
      const std::string name = entry.attribute("path").value();
      // For a repeated path the last entry stands.
      clips_[name] = {name, baked_ / entry.attribute("file").value(),
                      parseFloat(entry.attribute("seconds").value()).value_or(0),
                      entry.attribute("music").as_bool() ? Speaker::Kind::Music : Speaker::Kind::Effect};
    }
  }
  return findValue(clips_, path);
}

}  // namespace qv
