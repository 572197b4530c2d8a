#pragma once
#include <span>

#include "frontend/credits/credits_text_entry.h"

namespace pb::credits {

// The credits in English and in Bulgarian (the voices in Bulgarian first),
// 16 entries each. The names are placeholders of ours.
std::span<const TextEntry> CreditsEn();
std::span<const TextEntry> CreditsBg();

}  // namespace pb::credits
