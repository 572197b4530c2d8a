#pragma once
#include <cstdint>
#include <vector>

namespace pb::contentgen {

// A PNG of one RGB colour, `width` x `height` pixels, stored without
// compression: small pictures of our own that must look a certain way (the
// audiobook's dark fade panel), where a missing picture would draw a light
// placeholder.
std::vector<uint8_t> EncodeSolidPng(int width, int height, uint8_t r, uint8_t g, uint8_t b);

}  // namespace pb::contentgen
