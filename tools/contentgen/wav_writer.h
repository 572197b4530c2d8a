#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace pb::contentgen {

// RIFF/WAVE bytes of 16-bit PCM mono samples.
std::vector<uint8_t> EncodeWavMono16(std::span<const int16_t> samples, int frequency);

// Writes the whole file, creating its folders; false with a reason in `error`.
bool WriteFileBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                    std::string& error);
bool WriteFileText(const std::filesystem::path& file, const std::string& text, std::string& error);

}  // namespace pb::contentgen
