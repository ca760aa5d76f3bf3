// Plans the sounds and the music, and the index that the game finds them by.
#include <memory>
#include <semaphore>

#include "bake/bake.h"
#include "bake/music_band.h"
#include "bake/sound_recipe.h"
#include "engine/core/files.h"

namespace qv::bake {
namespace {

// Part of every recipe: raise it when a change to the code changes what is heard.
constexpr const char* kEdition = "1";
// A piece takes some 60 MB while it is mixed.
constexpr int kPiecesAtOnce = 6;

pugi::xml_node addClip(pugi::xml_node index, const std::string& path, const std::string& file, float seconds) {
  pugi::xml_node clip = index.append_child("clip");
  clip.append_attribute("path") = path.c_str();
  clip.append_attribute("file") = file.c_str();
  clip.append_attribute("seconds").set_value(seconds, 6);
  return clip;
}

void planEffects(Plan& plan, pugi::xml_node index) {
  // The actions below keep XML nodes, which are only handles into their document. Each action
  // therefore shares ownership of the documents; without that, the nodes could dangle once this
  // function returns.
  const auto documents = std::make_shared<std::vector<Plan::Document>>(plan.documents("sound"));
  for (const Plan::Document& document : *documents) {
    for (const pugi::xml_node sound : document.xml.document_element().children("sound")) {
      const std::string name = sound.attribute("file").value();
      if (name.empty()) continue;
      const std::string path = "Sound/Effect/" + name, file = path + ".wav";
      addClip(index, path, file, recipeSeconds(sound));
      plan.add({{file}, kEdition + serialize(sound, Sources::Drop), [documents, sound, to = plan.baked() / file] {
                  writeAudio(to, std::array{renderRecipe(sound)});
                }});
    }
  }
}

// Leaves `when` empty in each drum, for `addGroove` to fill in from the score. Grooves of the same
// name are joined into one, even from different documents.
Grooves readGrooves(const Plan& plan) {
  Grooves grooves;
  for (const Plan::Document& document : plan.documents("music")) {
    for (const pugi::xml_node groove : document.xml.document_element().children("groove")) {
      for (const pugi::xml_node drum : groove.children("drum")) {
        grooves[groove.attribute("name").value()].push_back({.instrument = groove.attribute("kit").value(),
                                                             .decibels = drum.attribute("level").as_float(),
                                                             .line = drum.attribute("hits").value(),
                                                             .key = drum.attribute("key").as_int(),
                                                             .drum = true});
      }
    }
  }
  return grooves;
}

void planMusic(Plan& plan, pugi::xml_node index) {
  const Grooves grooves = readGrooves(plan);
  const auto seats = std::make_shared<std::counting_semaphore<>>(kPiecesAtOnce);
  for (const std::filesystem::path& source : plan.files("music", ".abc")) {
    const Score score = readScore(source.lexically_relative(plan.content()), readFile(source).value_or(""), grooves);
    const std::string path = "Sound/BGM/" + source.stem().string(), file = path + ".ogg";
    addClip(index, path, file, score.seconds()).append_attribute("music") = true;
    // A groove's drums are written in another document, so the tune's text alone would not show a
    // change to them. `when` and the room need no adding, as they stand in that text.
    std::string recipe = kEdition + score.abc;
    for (const Player& player : score.players) {
      recipe += player.instrument + player.line + std::to_string(player.key) + std::to_string(player.decibels);
    }
    // Holds copies of the score and of the pointer to the semaphore, so that it does not depend on
    // the locals of this function.
    plan.add({{file}, recipe, [seats, score, to = plan.baked() / file] {
                // Waits here while six pieces are being mixed.
                seats->acquire();
                // A shared_ptr made with a deleter calls it even for a null pointer, which a
                // unique_ptr would not. The seat is thus given back however the scope is left,
                // also when `perform` or `writeAudio` throws.
                const std::shared_ptr<void> seat(nullptr, [&](void*) { seats->release(); });
                writeAudio(to, perform(score));
              }});
  }
}

}  // namespace

// The index takes its lengths from the scores and recipes, so it is complete before a sound is
// rendered.
void planSound(Plan& plan) {
  pugi::xml_document document;
  const pugi::xml_node index = document.append_child("sounds");
  planMusic(plan, index);
  planEffects(plan, index);
  plan.addText("Sounds.xml", serialize(index, Sources::Drop));
}

}  // namespace qv::bake
