#pragma once

// The texts of the scenes outside the levels; text_id.h joins the parts.
// clang-format off
#define PB_TEXT_IDS_COMMON(X) \
  /* none */ \
  X(NONE, 0) \
  /* audiobook, credits, common */ \
  X(AUDIOBOOK_LADYBIRD_DIALOG, 200) \
  X(CREDITS_LADYBIRD_CREDITS, 300) \
  X(COMMON_LADYBIRD_CONTINUE, 400) \
  X(COMMON_PART_2_COMING_SOON, 401) \
  X(COMMON_PART_3_COMING_SOON, 402) \
  /* parental gate */ \
  X(ADULT_VERIFICATION_TITLE, 500) \
  X(ADULT_VERIFICATION_3_LONG_PRESSES, 501) \
  X(ADULT_VERIFICATION_4_LONG_PRESSES, 502) \
  X(ADULT_VERIFICATION_3_SHORT_PRESSES, 503) \
  X(ADULT_VERIFICATION_4_SHORT_PRESSES, 504) \
  /* expansion-file download */ \
  X(OBB_DOWNLOAD_MAIN_TEXT, 600) \
  X(OBB_DOWNLOAD_BUTTON_TITLE, 601) \
  X(OBB_DOWNLOAD_DOWNLOADING, 602) \
  X(OBB_DOWNLOAD_EXTERNAL_STORAGE_NOT_AVAILABLE, 603)
// clang-format on
