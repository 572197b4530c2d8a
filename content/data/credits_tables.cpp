/*
 * Holds the credits text as two tables, one English and one Bulgarian, and hands each out as a
 * read-only view. A row is a heading, an optional second line (a site, a language or a note) and
 * an optional list of names. Each table is built the first time its accessor is called and then
 * stays unchanged, so the views remain valid until static objects are destroyed at exit.
 */
#include "content/data/credits_tables.h"

namespace pb::credits {
namespace {

// Invented placeholder names: the same people in Latin and in Cyrillic
// letters; the two studios keep their Latin names in both tables.
constexpr const char* kMakerSite = "www.example.com";
// Both tables use these constants, so a change here shows in both languages.
constexpr const char* kProducerSite = "www.example.net";
constexpr const char* kStudioOrchestra = "Lumenhall Studio";
constexpr const char* kStudioVoices = "Echofern Audio";

using Names = std::vector<std::string>;

const std::vector<TextEntry>& En() {
  // A function-local static is built once, on first use, even if several threads call at the same
  // time. The opening row has no name list at all, which is distinct from an empty list.
  static const std::vector<TextEntry> table = {
      {"Developed by Quillmoss", kMakerSite, std::nullopt},
      {"Story", std::nullopt, Names{"Velina Orsak"}},
      {"Art Director", std::nullopt, Names{"Velina Orsak"}},
      {"Animations", std::nullopt, Names{"Velina Orsak", "Dobrin Kestelov"}},
      {"Produced by", kProducerSite, Names{"Rayna Zhelezova", "Tihomir Brashnov"}},
      {"Original Music and song \"Gloamwick?\"", std::nullopt, Names{"Kalin Vrabchev"}},
      {"\"Gloamwick?\"", "Orchestral Arrangement", Names{kStudioOrchestra}},
      {"Sound Design", std::nullopt, Names{"Stoyan Perunov"}},
      {"Voices processing", std::nullopt, Names{kStudioVoices}},
      {"Male voices", "English", Names{"Aldous Prentwick"}},
      {"Female voices", "English", Names{"Imogen Threlfall"}},
      {"Zedi Dizader", "Bulgarian", Names{"Zlatina Mureva"}},
      {"Dadizi", "Bulgarian", Names{"Boryana Shtarkova"}},
      {"Thelma", "Bulgarian", Names{"Yoana Kriveva"}},
      {"Grandma", "Bulgarian", Names{"Svetla Dobrudzhanska"}},
      {"Other voices", "Bulgarian", Names{"Boryana Shtarkova"}},
  };
  return table;
}

const std::vector<TextEntry>& Bg() {
  // Rows don't pair by index with the English table: both have 16, but the English-language voices
  // come last here, while there they stand at indexes 9 and 10, before the Bulgarian ones.
  static const std::vector<TextEntry> table = {
      {"Създадена от Quillmoss", kMakerSite, std::nullopt},
      {"Сценарий", std::nullopt, Names{"Велина Орсак"}},
      {"Арт Директор", std::nullopt, Names{"Велина Орсак"}},
      {"Анимация", std::nullopt, Names{"Велина Орсак", "Добрин Кестелов"}},
      {"Разработена от", kProducerSite, Names{"Райна Железова", "Тихомир Брашнов"}},
      {"Оригинална музика и песен \"Gloamwick?\"", std::nullopt, Names{"Калин Врабчев"}},
      {"\"Gloamwick?\"", "Оркестрален аранжимент", Names{kStudioOrchestra}},
      {"Оформление на звука", std::nullopt, Names{"Стоян Перунов"}},
      {"Звуков монтаж", std::nullopt, Names{kStudioVoices}},
      {"Zovedoruvi", "Български", Names{"Златина Мурева"}},
      {"Звездна", "Български", Names{"Боряна Щъркова"}},
      {"Любка", "Български", Names{"Йоана Кривева"}},
      {"Бабата", "Български", Names{"Светла Добруджанска"}},
      {"Останалите гласове", "Български", Names{"Боряна Щъркова"}},
      {"Мъжки гласове", "Английски", Names{"Олдъс Прентуик"}},
      {"Женски гласове", "Английски", Names{"Имоджен Трелфол"}},
  };
  return table;
}

}  // namespace

// The span points into the static vector, which must never be resized, or views already handed out
// would dangle.
std::span<const TextEntry> CreditsEn() { return En(); }
std::span<const TextEntry> CreditsBg() { return Bg(); }

}  // namespace pb::credits
