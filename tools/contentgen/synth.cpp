/*
 * Makes placeholder sounds by arithmetic alone. SpecForSound hashes the resource path and derives
 * a kind, length and pitch from the hash and the file name. Synthesize computes that as a wave of
 * doubles, and ToPcm scales the wave to 16-bit samples. Murmur needs no spec, just a length and a
 * seed. No state outlives a call, so the same input gives the same samples.
 */
#include "tools/contentgen/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pb::contentgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// xorshift64*: a small, fixed generator so sounds never change with the
// standard library.
struct Noise {
  uint64_t state;
  // A zero state would stay zero through every shift and xor, so a zero seed is replaced.
  explicit Noise(uint64_t seed) : state(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  double Next() {  // -1 .. 1
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    uint64_t v = state * 0x2545F4914F6CDD1Dull;
    // The top 53 bits divided by 2^52 run from 0 to just under 2, and subtracting 1 centres them
    // on zero.
    return double(v >> 11) / double(1ull << 52) - 1.0;
  }
};

// Matches anywhere in the name, not whole words: "pen" is also found in "door_open".
bool HasAny(std::string_view name, std::initializer_list<std::string_view> words) {
  for (auto w : words)
    if (name.find(w) != std::string_view::npos) return true;
  return false;
}

std::vector<int16_t> ToPcm(const std::vector<double>& wave, double peak) {
  // Clamping comes before scaling, so with a peak of at most 1 no sample can overflow. A peak of
  // 0.35 puts full scale at 11468.
  std::vector<int16_t> out(wave.size());
  for (size_t i = 0; i < wave.size(); ++i)
    out[i] = int16_t(std::lround(std::clamp(wave[i], -1.0, 1.0) * peak * 32767.0));
  return out;
}

size_t FrameCount(float seconds) { return size_t(std::lround(double(seconds) * kSampleRate)); }

// Short fades at both ends keep the edges free of clicks.
double Edge(size_t i, size_t n, double attackSeconds, double releaseSeconds) {
  // The smallest of the three gains wins. With a 0.005 s attack, sample 55 lies at about 0.0025 s
  // and gets about half the level.
  double t = double(i) / kSampleRate, left = double(n - i) / kSampleRate;
  return std::min({1.0, t / attackSeconds, left / releaseSeconds});
}

// Effects whose length a scene waits on: level 6's sign flies in for as long
// as its sound lasts.
struct FixedLength {
  std::string_view name;
  float seconds;
};
constexpr FixedLength kFixedLengths[] = {{"lv06_sign", 2.5f}};

}  // namespace

uint64_t StableHash(std::string_view text) {
  uint64_t h = 14695981039346656037ull;
  // Reading bytes as unsigned keeps the hash of non-ASCII text the same where plain char is
  // signed.
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

SoundSpec SpecForSound(std::string_view resourcePath, bool music) {
  // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
  std::string_view name = resourcePath.substr(resourcePath.rfind('/') + 1);
  SoundSpec spec;
  spec.seed = StableHash(resourcePath);
  double u = double(spec.seed % 1000) / 1000.0;  // 0 .. 1, fixed per path
  // Fixed names are checked before music and the word lists, because their length must not vary
  // with the hash.
  for (const FixedLength& f : kFixedLengths) {
    if (name != f.name) continue;
    spec.kind = SoundKind::Noise;
    spec.seconds = f.seconds;
    spec.pitch = float(800 + 2400 * u);
    return spec;
  }
  if (music) {
    // u = 0.5 gives 196 + 8 x 4 = 228 Hz; the pitches run from 196 to 252 in steps of 8.
    spec.kind = SoundKind::Loop;
    spec.seconds = 8;
    spec.pitch = float(196 + 8 * std::floor(u * 8));  // whole hertz: loops seamlessly
  } else if (HasAny(name, {"star", "shine", "chime", "bell", "magic", "ring", "panel", "game_end",
                           "lamp", "bird", "wand", "sparkle", "fairy", "glow", "win"})) {
    spec.kind = SoundKind::Chime;
    spec.seconds = float(0.6 + 0.6 * u);
    spec.pitch = float(660 + 440 * u);
  } else if (HasAny(name, {"swipe", "whoosh", "eat", "cogs", "kolela", "dyvchene", "rain", "wind",
                           "squeak", "step", "splash", "throw", "fall", "paper", "book", "pen"})) {
    spec.kind = SoundKind::Noise;
    spec.seconds = float(0.2 + 0.3 * u);
    spec.pitch = float(800 + 2400 * u);  // filter corner
  } else {
    spec.kind = SoundKind::Tone;
    spec.seconds = float(0.15 + 0.25 * u);
    spec.pitch = float(330 + 550 * u);
  }
  return spec;
}

std::vector<int16_t> Synthesize(const SoundSpec& spec) {
  const size_t n = FrameCount(spec.seconds);
  std::vector<double> wave(n);
  const double f = spec.pitch;
  switch (spec.kind) {
    case SoundKind::Tone:
      for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kSampleRate;
        // The phase is glide times t, so the heard pitch rises twice as fast as this factor: a 440
        // Hz tone ends near 572 Hz, not 506.
        double glide = f * (1.0 + 0.15 * t / spec.seconds);
        wave[i] = std::sin(2 * kPi * glide * t) * Edge(i, n, 0.005, 0.04);
      }
      return ToPcm(wave, 0.35);
    case SoundKind::Chime: {
      constexpr std::array<double, 3> partials{1.0, 2.76, 5.40};
      constexpr std::array<double, 3> gains{1.0, 0.45, 0.2};
      for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kSampleRate, v = 0;
        for (size_t p = 0; p < partials.size(); ++p)
          v += gains[p] * std::sin(2 * kPi * f * partials[p] * t) * std::exp(-t * (3.0 + 2.0 * p));
        // The gains add up to 1.65, so dividing by that keeps the sum within -1 and 1.
        wave[i] = v / 1.65 * Edge(i, n, 0.002, 0.05);
      }
      return ToPcm(wave, 0.4);
    }
    case SoundKind::Noise: {
      Noise noise(spec.seed);
      // One-pole low-pass filter: a corner of 2000 Hz gives an alpha of about 0.43. A lower corner
      // gives a smaller alpha and a duller sound.
      double low = 0, alpha = 1.0 - std::exp(-2 * kPi * f / kSampleRate);
      for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kSampleRate;
        low += alpha * (noise.Next() - low);
        wave[i] = low * std::exp(-t * 6.0 / spec.seconds) * Edge(i, n, 0.003, 0.03) * 2.0;
      }
      return ToPcm(wave, 0.45);
    }
    case SoundKind::Loop: {
      // A soft major chord whose partials all finish whole cycles in the
      // loop, with a slow swell of one period, so the end meets the start.
      constexpr std::array<double, 3> ratios{1.0, 1.25, 1.5};
      for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kSampleRate, v = 0;
        for (double r : ratios) {
          // Rounds to whole cycles per loop: 100.1 Hz over 8 s is 800.8 cycles, which becomes 801,
          // or 100.125 Hz.
          double fr = std::round(f * r * spec.seconds) / spec.seconds;
          v += std::sin(2 * kPi * fr * t);
        }
        double swell = 0.6 + 0.4 * std::sin(2 * kPi * t / spec.seconds);
        // No Edge here, since a fade would be heard as a gap at each repeat.
        wave[i] = v / 3.0 * swell;
      }
      return ToPcm(wave, 0.18);
    }
  }
  return {};
}

std::vector<int16_t> Murmur(float seconds, uint64_t seed) {
  const size_t n = FrameCount(seconds);
  std::vector<double> wave(n);
  Noise noise(seed);
  // Next() + 1 lies between 0 and 2, so a syllable lasts 0.18 to 0.26 s. This is the only use of
  // the seed.
  double syllable = 0.18 + 0.04 * (noise.Next() + 1);
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    double env = 0.5 - 0.5 * std::cos(2 * kPi * t / syllable);
    wave[i] = std::sin(2 * kPi * (180 + 20 * std::sin(2 * kPi * 0.7 * t)) * t) * env *
              Edge(i, n, 0.01, 0.05);
  }
  return ToPcm(wave, 0.2);
}

float EstimateSpeechSeconds(std::string_view utf8Text) {
  size_t letters = 0, pauses = 0;
  for (unsigned char c : utf8Text) {
    if ((c & 0xC0) == 0x80) continue;  // inside a multi-byte character
    if (c == '.' || c == '!' || c == '?' || c == ',' || c == '\n')
      ++pauses;
    else if (c != ' ')
      ++letters;
  }
  // "Mm-hm." has five letters, as the hyphen counts, and one pause: 0.3 + 0.34 + 0.15 = 0.79 s.
  // Empty text still gives 0.3 s.
  return float(0.3 + 0.068 * double(letters) + 0.15 * double(pauses));
}

}  // namespace pb::contentgen
