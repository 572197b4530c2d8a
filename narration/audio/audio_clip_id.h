#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "narration/audio/clip_ids/common.h"
#include "narration/audio/clip_ids/level01.h"
#include "narration/audio/clip_ids/level02.h"
#include "narration/audio/clip_ids/level03.h"
#include "narration/audio/clip_ids/level04.h"
#include "narration/audio/clip_ids/level05.h"
#include "narration/audio/clip_ids/level06.h"
#include "narration/audio/clip_ids/level07.h"
#include "narration/audio/clip_ids/level08.h"
#include "narration/audio/clip_ids/level09.h"
#include "narration/audio/clip_ids/level10.h"
#include "narration/audio/clip_ids/level11.h"
#include "narration/audio/clip_ids/level12.h"
#include "narration/audio/clip_ids/level13.h"
#include "narration/audio/clip_ids/level14.h"

namespace pb {

// Every sound of the game. Scene data and clip lists store members by number,
// and the clip catalogue derives resource paths from the member names, so both
// the names (spelling included) and the numbers are data: never renumber or
// "fix" a name. The parts under narration/audio/clip_ids/, one per level and
// one for the scenes outside them, joined below in numeric order, are the
// single source of the enumeration and of the name table.
// clang-format off
#define PB_AUDIO_CLIP_IDS(X) \
  PB_AUDIO_CLIP_IDS_COMMON(X) \
  PB_AUDIO_CLIP_IDS_LEVEL1(X) \
  PB_AUDIO_CLIP_IDS_LEVEL2(X) \
  PB_AUDIO_CLIP_IDS_LEVEL3(X) \
  PB_AUDIO_CLIP_IDS_LEVEL4(X) \
  PB_AUDIO_CLIP_IDS_LEVEL5(X) \
  PB_AUDIO_CLIP_IDS_LEVEL6(X) \
  PB_AUDIO_CLIP_IDS_LEVEL7(X) \
  PB_AUDIO_CLIP_IDS_LEVEL8(X) \
  PB_AUDIO_CLIP_IDS_LEVEL9(X) \
  PB_AUDIO_CLIP_IDS_LEVEL10(X) \
  PB_AUDIO_CLIP_IDS_LEVEL11(X) \
  PB_AUDIO_CLIP_IDS_LEVEL12(X) \
  PB_AUDIO_CLIP_IDS_LEVEL13(X) \
  PB_AUDIO_CLIP_IDS_LEVEL14(X)
// clang-format on

enum class AudioClipID : std::int32_t {
#define PB_AUDIO_CLIP_ID_MEMBER(name, number) name = number,
  PB_AUDIO_CLIP_IDS(PB_AUDIO_CLIP_ID_MEMBER)
#undef PB_AUDIO_CLIP_ID_MEMBER
};

// The member's exact name ("LEVEL1_DIALOG_LADYBIRD_HALLO"); empty for a number
// that is no member.
std::string_view ToString(AudioClipID id);

// The member of that exact name, NONE included; nothing for any other text.
std::optional<AudioClipID> ParseAudioClipID(std::string_view name);

// Whether the number is a member (NONE counts as one).
bool IsKnownAudioClipID(AudioClipID id);

// Every member except NONE, in numeric order.
std::span<const AudioClipID> AllAudioClipIDs();

}  // namespace pb
