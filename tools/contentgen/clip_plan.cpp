/*
 * Lists the sound files of the pack, with the kind of each and, for voices, the language and the
 * words. PlanClips goes through the clip catalogue, then the effects set by name, then the music.
 * One set of seen paths spans all three passes, so the first mention of a path decides its entry
 * and later ones are dropped.
 */
#include "tools/contentgen/clip_plan.h"

#include <set>

#include "narration/audio/audio_clips_manager.h"
#include "tools/contentgen/voice_text.h"

namespace pb::contentgen {
namespace {

constexpr std::string_view kMusic[] = {
    "Home/Audio/Music/home_music",           "Credits/Audio/Music/credits_music",
    "Audiobook/Audio/Music/audiobook_music", "Level1/Audio/Music/lv01_music",
    "Level2/Audio/Music/lv02_music",         "Level3/Audio/Music/lv03_music",
    "Level3/Audio/Music/lv04_music",         "Level5/Audio/Music/lv05_music",
    "Level6/Audio/Music/lv06_music",         "Level7/Audio/Music/lv07_music",
    "Level8/Audio/Music/lv08_music",         "Level9/Audio/Music/lv09_music",
    "Level10/Audio/Music/lv10_music",        "Level11/Audio/Music/lv11_music",
    "Level12/Audio/Music/lv12_music",        "Level13/Audio/Music/lv13_music",
    "Level14/Audio/Music/lv14_music",
};

// Effects that scene data sets by name, outside the clip catalogue: the
// menu buttons' sounds and the settings panel's click and show.
constexpr std::string_view kByNameEffects[] = {
    "Home/Audio/SFX/menuta_skyrcaane",
    "Home/Audio/SFX/menuta_Stranici_Kniga",
    "Settings/Audio/settings_click",
    "Settings/Audio/settings_show",
};

// Ambient effects that scenes loop under everything else.
bool IsAmbientLoop(std::string_view path) {
  // Matches anywhere in the path, folder names included, and is case-sensitive.
  return path.find("meadow") != std::string_view::npos ||
         path.find("background") != std::string_view::npos;
}

// "any" is settled before the path is looked at. Otherwise the folder wins: a record marked "en"
// whose file lies under "/Dialogs/bg/" is spoken in Bulgarian. The record's own language counts
// only when neither folder appears.
std::string VoiceLanguage(const AudioClipVariant& record) {
  if (record.language == "any") return "any";
  // A record may hold the other language's file; the file decides the voice.
  if (record.name.find("/Dialogs/bg/") != std::string::npos) return "bg";
  if (record.name.find("/Dialogs/en/") != std::string::npos) return "en";
  return record.language;
}

}  // namespace

std::span<const std::string_view> BackgroundMusicPaths() { return kMusic; }

std::vector<PlannedClip> PlanClips() {
  std::vector<PlannedClip> plan;
  std::set<std::string> seen;
  for (const auto& [id, records] : AudioClipsManager::clips()) {
    for (const AudioClipVariant& record : records) {
      if (!seen.insert(record.name).second) continue;
      PlannedClip c;
      c.path = record.name;
      c.clip = id;
      // The folder alone makes a clip a voice; the catalogue id is not consulted.
      if (record.name.find("/Audio/Dialogs/") != std::string::npos) {
        c.kind = ClipKind::Voice;
        c.language = VoiceLanguage(record);
        // Needs c.language from the line above, so that the words match the voice that will read
        // them.
        c.text = SpokenTextForClip(id, c.language);
      } else {
        // Ambient loops are planned as music, so the generator synthesises and counts them as
        // such.
        c.kind = IsAmbientLoop(record.name) ? ClipKind::Music : ClipKind::Effect;
      }
      plan.push_back(std::move(c));
    }
  }
  // Entries from here on have no catalogue member: clip stays NONE, and language and text stay
  // empty.
  for (std::string_view path : kByNameEffects) {
    if (!seen.insert(std::string(path)).second) continue;
    PlannedClip c;
    c.path = std::string(path);
    c.kind = ClipKind::Effect;
    plan.push_back(std::move(c));
  }
  for (std::string_view path : kMusic) {
    if (!seen.insert(std::string(path)).second) continue;
    PlannedClip c;
    c.path = std::string(path);
    c.kind = ClipKind::Music;
    plan.push_back(std::move(c));
  }
  return plan;
}

}  // namespace pb::contentgen
