// Which of the table's languages a device speaks.
#pragma once

#include "engine/core/words.h"

namespace qv {

// Takes what Device::language gives; English for a language that the table lacks.
constexpr Language languageOfDevice(std::string_view tag) {
  constexpr std::array<std::string_view, kLanguageColumns.size()> kTags = {"ko", "en", "ja", "zh-CN", "zh-TW"};
  for (size_t column = 0; column < kTags.size(); ++column) {
    if (kTags[column] == tag) return static_cast<Language>(column);
  }
  return Language::English;
}

}  // namespace qv
