/*
 * Turns resource paths into loaded content, checking each request before the file or library
 * behind it is read. A path must stay inside the folder and be vouched for by the checksums, in
 * that order. Failures pass through reported(), which notes them and hands the empty value on to
 * the caller.
 */
#include "engine/scene/resources.h"

#include "engine/core/files.h"
#include "engine/core/trouble.h"

namespace qv {
namespace {

// Paths are often built from stored values, which must not lead out of the content folder.
bool staysInside(std::string_view path) {
  return !path.empty() && path[0] != '/' && !contains(path, "..") && path.find('\0') == std::string_view::npos;
}

}  // namespace

Resources::Resources(std::filesystem::path baked, Trouble& trouble)
    : baked_(std::move(baked)), trouble_(trouble), checksums_(baked_), art_(baked_), sounds_(baked_) {}

bool Resources::usable(std::string_view path, std::string_view ending) {
  return staysInside(path) && checksums_.vouchFor(path, ending);
}

template <class Found>
Found Resources::reported(Found found, std::string_view path) {
  if (!found) trouble_.missing("resource " + std::string(path));
  return found;
}

std::filesystem::path Resources::documentFile(std::string_view path) const {
  return staysInside(path) ? baked_ / (std::string(path) + ".xml") : std::filesystem::path();
}

pugi::xml_node Resources::document(std::string_view path) {
  auto found = documents_.find(path);
  if (found == documents_.end()) {
    found = documents_.try_emplace(std::string(path)).first;
    // A failed load stays in the map as an empty document, so the file is not tried again, though
    // each further request is reported.
    if (!usable(path, ".xml") || !found->second.load_file(documentFile(path).c_str())) found->second.reset();
  }
  return reported(found->second.document_element(), path);
}

std::string Resources::text(std::string_view path) {
  return reported(usable(path, ".xml") ? readFile(documentFile(path)) : std::nullopt, path).value_or("");
}

const SpriteArt* Resources::sprite(std::string_view path) {
  return reported(usable(path, kSpriteEnding) ? art_.sprite(path) : nullptr, path);
}

const RigArt* Resources::rig(std::string_view path) {
  return reported(usable(path, kRigEnding) ? art_.rig(path) : nullptr, path);
}

const SoundClip* Resources::sound(std::string_view path) {
  // The check is on the "Sounds" document, not on the clip's own path, which only the library
  // looks up.
  return reported(usable("Sounds", ".xml") ? sounds_.clip(path) : nullptr, path);
}

std::string Resources::setting(std::string_view name) {
  const std::string key(name);
  const pugi::xml_node found = document("Settings").find_child_by_attribute("setting", "name", key.c_str());
  // An unknown name leaves a null node, whose attribute reads as empty text, so callers get ""
  // after the report. If the settings document itself is missing, that is reported as well.
  return reported(found, "Settings/" + key).attribute("value").value();
}

bool Resources::hasSprite(std::string_view path) { return usable(path, kSpriteEnding) && art_.sprite(path); }

}  // namespace qv
