#pragma once

namespace pb {

// The version code the store names our main expansion file by.
inline constexpr int kExpansionVersionCode = 1;

}  // namespace pb
