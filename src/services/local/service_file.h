// The SQLite file behind a local service. It lies beside the store, so wiping the save leaves it alone.
#pragma once

#include <optional>

#include "engine/core/device.h"
#include "engine/store/database.h"

namespace qv {

class ServiceFile {
 public:
  // `tables` are the definitions that follow CREATE TABLE.
  ServiceFile(const Device& device, std::string_view fileName, std::vector<std::string> tables)
      : device_(device), path_(device.home() / fileName), tables_(std::move(tables)) {}

  // Runs `work` as one transaction. False while the services are down, and if the file is damaged or cannot be written.
  bool attempt(const std::function<void(Database&)>& work);

 private:
  Database& open();

  const Device& device_;
  std::filesystem::path path_;
  std::vector<std::string> tables_;
  std::optional<Database> database_;
};

}  // namespace qv
