// The bake turns content/ into build/content/. Each family of content plans jobs; only those whose recipe changed run.
#pragma once

#include <filesystem>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/expand.h"

namespace qv::bake {

struct Job {
  std::vector<std::string> outputs;  // relative to the baked folder; the first names the job
  std::string recipe;                // everything the outputs depend on, as text
  std::function<void()> run;         // called on any thread; throws when it fails
};

class Plan {
 public:
  Plan(std::filesystem::path content, std::filesystem::path baked)
      : content_(std::move(content)), baked_(std::move(baked)) {}

  const std::filesystem::path& content() const { return content_; }
  const std::filesystem::path& baked() const { return baked_; }

  // Every file with that ending under content/<folder>, sorted.
  std::vector<std::filesystem::path> files(const std::string& folder, const std::string& ending) const;

  struct Document {
    std::filesystem::path file;
    pugi::xml_document xml;
  };
  // Those files expanded, side by side. Files whose element is <library> are only for others to import or include.
  std::vector<Document> documents(const std::string& folder, const std::string& ending = ".xml") const;

  void add(Job job) { jobs_.push_back(std::move(job)); }
  // A job that writes one text as it stands.
  void addText(const std::string& output, const std::string& text);

  // Runs what is out of date, on all cores, and removes outputs that no job makes any more. False if any job failed.
  bool run();

 private:
  std::filesystem::path content_;
  std::filesystem::path baked_;
  std::vector<Job> jobs_;
};

// Calls `action` with 0 to count - 1 on all cores, then rethrows the first failure.
void inParallel(size_t count, const std::function<void(size_t)>& action);

// The families. Each throws ContentError for content that it cannot read.
void planArt(Plan& plan);
void planSound(Plan& plan);
void planDocuments(Plan& plan);
void planWords(Plan& plan);
void planItems(Plan& plan);

}  // namespace qv::bake
