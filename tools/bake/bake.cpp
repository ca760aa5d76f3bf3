/*
 * Finds the sources, decides which jobs are out of date and runs those on several threads.
 * Planners fetch files or documents and add jobs, and Plan::run comes last, when the plan is
 * complete. A ledger in the baked folder carries the recipe hashes from one bake to the next, so
 * unchanged work is skipped. At the end the folder keeps just the planned outputs, the ledger and
 * the checksums.
 */
#include "bake/bake.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/scene/checksums.h"

namespace qv::bake {
namespace {

namespace fs = std::filesystem;

// One line a finished job: the hash of its recipe, a tab, its name.
constexpr const char* kLedger = ".ledger";

std::string fingerprint(const Job& job) { return fmt::format("{:016x}", std::hash<std::string>{}(job.recipe)); }

// A missing ledger reads as empty, which makes each job due. Lines without exactly two fields are
// ignored.
std::map<std::string, std::string> readLedger(const fs::path& file) {
  std::map<std::string, std::string> ledger;
  const std::string text = readFile(file).value_or("");
  for (const std::string_view line : split(text, '\n')) {
    if (const auto fields = split(line, '\t'); fields.size() == 2) ledger.emplace(fields[1], fields[0]);
  }
  return ledger;
}

void removeOthers(const fs::path& folder, const std::set<std::string>& wanted) {
  // Collected first and removed afterwards, because deleting while the iterator walks the folder
  // is not reliable.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !wanted.contains(entry.path().lexically_relative(folder).generic_string())) {
      stale.push_back(entry.path());
    }
  }
  for (const fs::path& file : stale) fs::remove(file);
}

}  // namespace

// Workers draw the next index from a shared counter, so each index is handled once. A failure does
// not stop the others; when all are done, the one with the lowest index is thrown again, whatever
// the timing of the threads.
void inParallel(size_t count, const std::function<void(size_t)>& action) {
  std::atomic<size_t> next = 0;
  std::vector<std::exception_ptr> failures(count);
  {
    // The threads join at the end of this block, before the failures are read.
    std::vector<std::jthread> workers;
    // The thread count may be reported as 0 when it is unknown.
    for (unsigned n = 0; n < std::max(1u, std::thread::hardware_concurrency()); ++n) {
      workers.emplace_back([&] {
        for (size_t index; (index = next++) < count;) {
          try {
            action(index);
          } catch (...) {
            failures[index] = std::current_exception();
          }
        }
      });
    }
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

std::vector<fs::path> Plan::files(const std::string& folder, const std::string& ending) const {
  std::vector<fs::path> found;
  // With an error code, a missing folder gives an empty list instead of an exception.
  std::error_code noFolder;
  for (const auto& entry : fs::recursive_directory_iterator(content_ / folder, noFolder)) {
    if (entry.is_regular_file() && entry.path().string().ends_with(ending)) found.push_back(entry.path());
  }
  // Directories are listed in no set order, and the order of the sources decides which sprites
  // share a page.
  std::ranges::sort(found);
  return found;
}

std::vector<Plan::Document> Plan::documents(const std::string& folder, const std::string& ending) const {
  const std::vector<fs::path> sources = files(folder, ending);
  std::vector<Document> documents(sources.size());
  inParallel(sources.size(), [&](size_t index) {
    pugi::xml_document raw;
    // A library is no document of its own. Its slot stays empty and is erased once the threads are
    // done, which keeps the others in order.
    if (raw.load_file(sources[index].c_str()) && raw.child("library")) return;
    documents[index] = {sources[index], expand(content_, sources[index])};
  });
  std::erase_if(documents, [](const Document& document) { return document.file.empty(); });
  return documents;
}

void Plan::addText(const std::string& output, const std::string& text) {
  // The text is its own recipe, so the file is rewritten when the text changes.
  add({{output}, text, [file = baked_ / output, text] { writeFile(file, text); }});
}

bool Plan::run() {
  fs::create_directories(baked_);
  const auto old = readLedger(baked_ / kLedger);
  std::string ledger;
  const auto record = [&](const Job& job) { ledger += fmt::format("{}\t{}\n", fingerprint(job), job.outputs[0]); };

  std::set<std::string> wanted = {kLedger};
  std::vector<const Job*> due;
  for (const Job& job : jobs_) {
    const auto entry = old.find(job.outputs[0]);
    // A job is skipped when its name is in the ledger, the hash matches and its outputs all exist.
    bool fresh = entry != old.end() && entry->second == fingerprint(job);
    for (const std::string& output : job.outputs) {
      // Every output is entered even for a job already known to be due, since removeOthers spares
      // only what is in this set. A clash throws before the ledger or an output is touched.
      if (!wanted.insert(output).second) throw ContentError("two sources make " + output);
      fresh = fresh && fs::exists(baked_ / output);
    }
    if (fresh) {
      record(job);
    } else {
      due.push_back(&job);
    }
  }
  // Written before the work too, so that an interrupted bake trusts nothing half made.
  writeFile(baked_ / kLedger, ledger);

  std::mutex lock;
  size_t done = 0;
  bool allWell = true;
  inParallel(due.size(), [&](size_t index) {
    const Job& job = *due[index];
    std::string failure;
    try {
      for (const std::string& output : job.outputs) fs::create_directories((baked_ / output).parent_path());
      job.run();
    } catch (const std::exception& error) {
      // Caught here so that the remaining jobs go on and the ledger still gets written.
      failure = fmt::format("{}: {}\n", job.outputs[0], error.what());
    }
    // Guards the ledger, the counters and the printing; the work itself runs outside the lock.
    const std::scoped_lock held(lock);
    if (failure.empty()) {
      // A failed job gets no line and is therefore due again next time.
      record(job);
    } else {
      fmt::print(stderr, "{}", failure);
    }
    allWell = allWell && failure.empty();
    ++done;
    if (done % 100 == 0 || done == due.size()) fmt::print("Baking {}/{}\n", done, due.size());
    std::fflush(stdout);
  });
  writeFile(baked_ / kLedger, ledger);
  // Outputs of failed jobs are wanted too, so files from an earlier bake stay. The checksums
  // follow once the stale files are gone.
  removeOthers(baked_, wanted);
  Checksums::write(baked_);
  return allWell;
}

}  // namespace qv::bake
