#pragma once

// Level 4's texts; text_id.h joins the parts.
// clang-format off
#define PB_TEXT_IDS_LEVEL4(X) \
  X(LEVEL4_DADIZI_SONG, 4000) \
  X(LEVEL4_DADIZI_LALALA, 4001) \
  X(LEVEL4_TEAPOT, 4002) \
  X(LEVEL4_BIRD, 4003)
// clang-format on
