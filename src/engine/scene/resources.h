// Baked content by resource path, loaded on first use. What is not there is reported as missing and read as none.
#pragma once

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <typeinfo>

#include "engine/audio/sound_clip.h"
#include "engine/core/strings.h"
#include "engine/gfx/art.h"
#include "engine/scene/checksums.h"

namespace qv {

class Trouble;

class Resources {
 public:
  Resources(std::filesystem::path baked, Trouble& trouble);

  // The element of an XML resource; it lives as long as the game.
  pugi::xml_node document(std::string_view path);
  // The text of an XML resource, for readers with rules of their own. Not kept.
  std::string text(std::string_view path);
  const SpriteArt* sprite(std::string_view path);
  const RigArt* rig(std::string_view path);
  const SoundClip* sound(std::string_view path);
  // A value of content/settings.xml.
  std::string setting(std::string_view name);

  // These ask without reporting.
  bool hasSprite(std::string_view path);

  // Something worked out from content, made once a game instead of once a scene.
  template <class Value, class Make>
  const Value& cached(std::string_view key, Make make) {
    const std::string name = typeid(Value).name() + std::string(key);
    if (!cache_.contains(name)) {
      auto value = std::make_shared<const Value>(make());
      cache_.emplace(name, std::move(value));
    }
    return *static_cast<const Value*>(cache_.at(name).get());
  }

  const std::filesystem::path& folder() const { return baked_; }
  const Checksums& checksums() const { return checksums_; }
  Trouble& trouble() const { return trouble_; }

 private:
  std::filesystem::path documentFile(std::string_view path) const;
  bool usable(std::string_view path, std::string_view ending);
  template <class Found>
  Found reported(Found found, std::string_view path);

  std::filesystem::path baked_;
  Trouble& trouble_;
  Checksums checksums_;
  ArtLibrary art_;
  SoundLibrary sounds_;
  StringMap<pugi::xml_document> documents_;
  StringMap<std::shared_ptr<const void>> cache_;
};

}  // namespace qv
