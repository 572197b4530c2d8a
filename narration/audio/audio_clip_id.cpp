/*
 * Builds one constant table of IDs and names from the clip list macro and answers lookups against
 * it. Numbers are found by binary search, names through a hash map made on first use. The table's
 * order is checked at compile time, and the list without NONE is derived from the same table.
 */
#include "narration/audio/audio_clip_id.h"

#include <array>
#include <unordered_map>

namespace pb {

namespace {

// Each entry expands to +1, so three entries would give 0 +1 +1 +1 = 3.
#define PB_AUDIO_CLIP_ID_COUNT_ONE(name, number) +1
constexpr std::size_t kMemberCount = 0 PB_AUDIO_CLIP_IDS(PB_AUDIO_CLIP_ID_COUNT_ONE);
#undef PB_AUDIO_CLIP_ID_COUNT_ONE

struct Member {
  AudioClipID id;
  std::string_view name;
};

constexpr std::array<Member, kMemberCount> kMembers{{
#define PB_AUDIO_CLIP_ID_ENTRY(name, number) {AudioClipID::name, #name},
    PB_AUDIO_CLIP_IDS(PB_AUDIO_CLIP_ID_ENTRY)
#undef PB_AUDIO_CLIP_ID_ENTRY
}};

// Both the name lookup and the "every member" list rely on the table being
// in numeric order, NONE first.
constexpr bool InNumericOrder() {
  // Strict order also rules out two names sharing a number.
  for (std::size_t i = 1; i < kMembers.size(); ++i)
    if (static_cast<std::int32_t>(kMembers[i - 1].id) >= static_cast<std::int32_t>(kMembers[i].id))
      return false;
  return kMembers[0].id == AudioClipID::NONE;
}
static_assert(InNumericOrder(), "clip IDs must be listed in strictly increasing numeric order");

constexpr std::array<AudioClipID, kMemberCount - 1> MakeAllButNone() {
  std::array<AudioClipID, kMemberCount - 1> ids{};
  // Index 0 is NONE, so entry i lands at i - 1.
  for (std::size_t i = 1; i < kMembers.size(); ++i) ids[i - 1] = kMembers[i].id;
  return ids;
}
constexpr std::array<AudioClipID, kMemberCount - 1> kAllButNone = MakeAllButNone();

const Member* FindByNumber(AudioClipID id) {
  // The range is half open: hi is never examined, and lo == hi means the number is no member.
  std::size_t lo = 0, hi = kMembers.size();
  while (lo < hi) {
    std::size_t mid = (lo + hi) / 2;
    auto midValue = static_cast<std::int32_t>(kMembers[mid].id);
    auto value = static_cast<std::int32_t>(id);
    if (midValue == value) return &kMembers[mid];
    if (midValue < value)
      lo = mid + 1;
    else
      hi = mid;
  }
  return nullptr;
}

}  // namespace

std::string_view ToString(AudioClipID id) {
  const Member* member = FindByNumber(id);
  return member ? member->name : std::string_view{};
}

std::optional<AudioClipID> ParseAudioClipID(std::string_view name) {
  static const std::unordered_map<std::string_view, AudioClipID> byName = [] {
    // The string_view keys point into string literals, which last as long as the program.
    std::unordered_map<std::string_view, AudioClipID> map;
    for (const Member& member : kMembers) map.emplace(member.name, member.id);
    return map;
  }();
  auto it = byName.find(name);
  if (it == byName.end()) return std::nullopt;
  return it->second;
}

bool IsKnownAudioClipID(AudioClipID id) { return FindByNumber(id) != nullptr; }

std::span<const AudioClipID> AllAudioClipIDs() { return kAllButNone; }

}  // namespace pb
