#include "framework/scene/settings_store.h"
#include "narration/text/lang_manager.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "narration/text/text_table_data.h"

namespace pb {
namespace {


struct TextTable {
  std::map<int, std::string> langList;
  std::map<TextID, std::map<std::string, std::string, std::less<>>> dict;
};

std::string Describe(TextID id) {
  return std::string(ToString(id)) + " (" + std::to_string(static_cast<std::int32_t>(id)) + ")";
}

TextTable Build() {
  TextTable table;
  table.langList = {{0, "en"}, {1, "bg"}};
  for (const TextTableRow& row : TextTableRows()) {
    // The rows are fixed data checked by tests; a bad row is reported and left out rather
    // than taking the game down.
    if (row.id == TextID::NONE) {
      Log::Error("[LangManager] the text table has a row for NONE; ignored.");
      continue;
    }
    if (table.dict.contains(row.id)) {
      Log::Error("[LangManager] the text table has a second row for " + Describe(row.id) +
                 "; ignored.");
      continue;
    }
    auto& texts = table.dict[row.id];
    texts.emplace("en", row.en);
    texts.emplace("bg", row.bg);
  }
  return table;
}

const TextTable& Table() {
  static const TextTable table = Build();
  return table;
}

}  // namespace

const std::map<int, std::string>& LangManager::langList() { return Table().langList; }

std::string LangManager::GetTextFor(TextID id) { return GetTextFor(id, GetCurrentLang()); }

std::string LangManager::GetTextFor(TextID id, std::string_view langCode) {
  const auto& dict = Table().dict;
  const auto entry = dict.find(id);
  if (entry == dict.end())
    throw std::invalid_argument("[GetTextFor] TextID " + Describe(id) + " has no text.");
  const auto text = entry->second.find(langCode);
  if (text == entry->second.end())
    throw std::invalid_argument("[GetTextFor] unknown language code \"" + std::string(langCode) +
                                "\".");
  return text->second;
}

bool LangManager::HasTextFor(TextID id) { return Table().dict.contains(id); }

std::string LangManager::GetCurrentLang() { return langList().at(GetCurrentLangIdx()); }

int LangManager::GetCurrentLangIdx() {
  const int idx = ReadStoredLangIdx();
  return langList().contains(idx) ? idx : 0;
}

std::size_t LangManager::EntryCount() { return Table().dict.size(); }

int ReadStoredLangIdx() {
  // The process-wide settings store bounds the stored index.
  return SettingsStore::LangIdx();
}

}  // namespace pb
