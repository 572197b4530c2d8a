#pragma once

// Level 14's texts; text_id.h joins the parts.
// clang-format off
#define PB_TEXT_IDS_LEVEL14(X) \
  X(LEVEL14_LADYBIRD_INTRO, 14000) \
  X(LEVEL14_LADYBIRD_STOLEN_COLORS_1, 14001) \
  X(LEVEL14_LADYBIRD_STOLEN_COLORS_2, 14002) \
  X(LEVEL14_LADYBIRD_CONTINUE, 14003)
// clang-format on
