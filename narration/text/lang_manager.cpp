#include "framework/scene/settings_store.h"
#include "narration/text/lang_manager.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "narration/text/text_table_data.h"

namespace pb {
namespace {

// The rows by id, one for each: the texts stay where the game's data keeps
// them. The first subtitle of a run looks it up, so it is made without a
// node or a copy per text.
struct TextTable {
  std::map<int, std::string> langList;
  std::vector<TextTableRow> rows;
};

std::string Describe(TextID id) {
  return std::string(ToString(id)) + " (" + std::to_string(static_cast<std::int32_t>(id)) + ")";
}

bool ById(const TextTableRow& a, const TextTableRow& b) { return a.id < b.id; }

TextTable Build() {
  TextTable table;
  table.langList = {{0, "en"}, {1, "bg"}};
  // The rows are fixed data checked by tests; a bad row is reported and left out rather
  // than taking the game down.
  std::vector<TextTableRow>& rows = table.rows;
  for (const TextTableRow& row : TextTableRows()) {
    if (row.id == TextID::NONE) {
      Log::Error("[LangManager] the text table has a row for NONE; ignored.");
      continue;
    }
    rows.push_back(row);
  }
  // Stable: of two rows for one id, the first is kept.
  std::stable_sort(rows.begin(), rows.end(), ById);
  size_t kept = 0;
  for (const TextTableRow& row : rows) {
    if (kept > 0 && rows[kept - 1].id == row.id) {
      Log::Error("[LangManager] the text table has a second row for " + Describe(row.id) +
                 "; ignored.");
      continue;
    }
    rows[kept++] = row;
  }
  rows.resize(kept);
  return table;
}

const TextTable& Table() {
  static const TextTable table = Build();
  return table;
}

const TextTableRow* FindRow(TextID id) {
  const auto& rows = Table().rows;
  const auto at = std::lower_bound(rows.begin(), rows.end(), TextTableRow{id, {}, {}}, ById);
  return at != rows.end() && at->id == id ? &*at : nullptr;
}

}  // namespace

const std::map<int, std::string>& LangManager::langList() { return Table().langList; }

std::string LangManager::GetTextFor(TextID id) { return GetTextFor(id, GetCurrentLang()); }

std::string LangManager::GetTextFor(TextID id, std::string_view langCode) {
  const TextTableRow* row = FindRow(id);
  if (!row) throw std::invalid_argument("[GetTextFor] TextID " + Describe(id) + " has no text.");
  if (langCode == "en") return std::string(row->en);
  if (langCode == "bg") return std::string(row->bg);
  throw std::invalid_argument("[GetTextFor] unknown language code \"" + std::string(langCode) +
                              "\".");
}

bool LangManager::HasTextFor(TextID id) { return FindRow(id) != nullptr; }

std::string LangManager::GetCurrentLang() { return langList().at(GetCurrentLangIdx()); }

int LangManager::GetCurrentLangIdx() {
  const int idx = ReadStoredLangIdx();
  return langList().contains(idx) ? idx : 0;
}

std::size_t LangManager::EntryCount() { return Table().rows.size(); }

int ReadStoredLangIdx() {
  // The process-wide settings store bounds the stored index.
  return SettingsStore::LangIdx();
}

}  // namespace pb
