#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace pb::contentgen {

// Sample rate of every generated sound (the speech synthesiser's own rate).
inline constexpr int kSampleRate = 22050;

enum class SoundKind { Tone, Chime, Noise, Loop };

// What a placeholder sound is; everything follows from its resource path, so
// the same path always gives the same sound.
struct SoundSpec {
  SoundKind kind = SoundKind::Tone;
  float seconds = 0.3f;
  float pitch = 440;  // Hz
  uint64_t seed = 0;
};

// 64-bit FNV-1a: stable across runs and platforms, unlike std::hash.
uint64_t StableHash(std::string_view text);

// A loop for music, else a kind picked from words of the file name.
SoundSpec SpecForSound(std::string_view resourcePath, bool music);

// Mono samples at kSampleRate; their count is round(seconds x rate).
std::vector<int16_t> Synthesize(const SoundSpec& spec);

// A quiet murmur standing in for a voice line when no speech synthesiser is
// at hand, `seconds` long.
std::vector<int16_t> Murmur(float seconds, uint64_t seed);

// Rough length of `text` spoken at the generator's speaking rate.
float EstimateSpeechSeconds(std::string_view utf8Text);

}  // namespace pb::contentgen
