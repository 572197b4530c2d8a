#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "narration/text/text_ids/common.h"
#include "narration/text/text_ids/level01.h"
#include "narration/text/text_ids/level02.h"
#include "narration/text/text_ids/level03.h"
#include "narration/text/text_ids/level04.h"
#include "narration/text/text_ids/level05.h"
#include "narration/text/text_ids/level06.h"
#include "narration/text/text_ids/level07.h"
#include "narration/text/text_ids/level08.h"
#include "narration/text/text_ids/level09.h"
#include "narration/text/text_ids/level10.h"
#include "narration/text/text_ids/level11.h"
#include "narration/text/text_ids/level12.h"
#include "narration/text/text_ids/level13.h"
#include "narration/text/text_ids/level14.h"

namespace pb {

// Every text of the game, numbered in bands by scene and speaker. The parts under
// narration/text/text_ids/, one per level and one for the scenes outside them, joined below in
// this order, are the only place the members are written; the enumeration, the names and the
// member list come from them.
// A few members have no text in the table; callers never ask for them.
#define PB_TEXT_IDS(X)   \
  PB_TEXT_IDS_COMMON(X)  \
  PB_TEXT_IDS_LEVEL1(X)  \
  PB_TEXT_IDS_LEVEL2(X)  \
  PB_TEXT_IDS_LEVEL3(X)  \
  PB_TEXT_IDS_LEVEL4(X)  \
  PB_TEXT_IDS_LEVEL5(X)  \
  PB_TEXT_IDS_LEVEL6(X)  \
  PB_TEXT_IDS_LEVEL7(X)  \
  PB_TEXT_IDS_LEVEL8(X)  \
  PB_TEXT_IDS_LEVEL9(X)  \
  PB_TEXT_IDS_LEVEL10(X) \
  PB_TEXT_IDS_LEVEL11(X) \
  PB_TEXT_IDS_LEVEL12(X) \
  PB_TEXT_IDS_LEVEL13(X) \
  PB_TEXT_IDS_LEVEL14(X)

enum class TextID : std::int32_t {
#define PB_TEXT_ID_ENUM(name, value) name = value,
  PB_TEXT_IDS(PB_TEXT_ID_ENUM)
#undef PB_TEXT_ID_ENUM
};

namespace text_id_detail {
#define PB_TEXT_ID_COUNT(name, value) +1
inline constexpr std::size_t kCount = 0 PB_TEXT_IDS(PB_TEXT_ID_COUNT);
#undef PB_TEXT_ID_COUNT
}  // namespace text_id_detail

// Every member in declaration order, NONE first.
inline constexpr std::array<TextID, text_id_detail::kCount> kAllTextIDs = {
#define PB_TEXT_ID_LIST(name, value) TextID::name,
    PB_TEXT_IDS(PB_TEXT_ID_LIST)
#undef PB_TEXT_ID_LIST
};

// The member's name ("LEVEL1_LADYBIRD_INTRO"); a value that names no member reads "UNKNOWN".
constexpr std::string_view ToString(TextID id) {
  switch (id) {
#define PB_TEXT_ID_NAME(name, value) \
  case TextID::name:                 \
    return #name;
    PB_TEXT_IDS(PB_TEXT_ID_NAME)
#undef PB_TEXT_ID_NAME
  }
  return "UNKNOWN";
}

// The member of that exact name, for scene data and scripts that name texts.
std::optional<TextID> TextIDFromString(std::string_view name);

}  // namespace pb
