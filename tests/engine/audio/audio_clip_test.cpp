/*
 * Builds WAV files byte by byte and checks what the decoder, the header reader and AudioClip make
 * of them. Small helpers write the fields, chunks and RIFF wrapper, and can lie about sizes, so
 * the same pieces serve for good, cut short and malformed files. The decoder tests work on bytes
 * in memory, and one of them holds ReadWavInfo to the same answers as DecodeWav. The clip tests
 * write files into a temporary content root and load them by resource path, where the header is
 * read at once and the samples on first use.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav.h"
#include "engine/platform/platform.h"
#include "tests/engine/platform/platform_test_support.h"

namespace pb {
namespace {

// WAV numbers are little-endian, so the low byte goes first whatever the host: 0x0102 is written
// as 02 01. Put32 builds on this with the low half first.
void Put16(std::string& s, uint16_t v) {
  s.push_back(char(v & 0xFF));
  s.push_back(char(v >> 8));
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, uint16_t(v & 0xFFFF));
  Put16(s, uint16_t(v >> 16));
}
// A claimed size of 0 or more goes into the header in place of the real one, to forge cut or
// absurd chunks. It is 64 bits wide so that 0xFFFFFFFF stays distinct from the default -1. An odd
// body gets a pad byte which the size does not count, as RIFF requires.
std::string Chunk(const char* id, const std::string& body, int64_t claimed = -1) {
  std::string s(id, 4);
  Put32(s, uint32_t(claimed < 0 ? body.size() : claimed));
  s += body;
  if (body.size() % 2) s.push_back('\0');
  return s;
}
// Without an explicit blockAlign the frame size is derived: 2 channels of 16 bits give 4 bytes,
// and at 8000 Hz a byte rate of 32000. The result is the 16-byte basic form, and callers append an
// extension themselves.
std::string Fmt(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                int blockAlign = -1) {
  std::string f;
  Put16(f, format);
  Put16(f, channels);
  Put32(f, rate);
  uint16_t align = blockAlign < 0 ? uint16_t(channels * bits / 8) : uint16_t(blockAlign);
  Put32(f, rate * align);
  Put16(f, align);
  Put16(f, bits);
  return f;
}
// The RIFF size covers the four letters "WAVE" and the chunks, but not the eight bytes before
// them.
std::string Riff(const std::string& chunks) {
  std::string s = "RIFF";
  Put32(s, uint32_t(4 + chunks.size()));
  return s + "WAVE" + chunks;
}
std::string Samples16(std::initializer_list<int16_t> values) {
  std::string s;
  for (int16_t v : values) Put16(s, uint16_t(v));
  return s;
}
bool Decode(const std::string& bytes, WavData& out, std::string& error) {
  return DecodeWav(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), out,
                   error);
}

// The "LIST" body is three bytes long, so the reader must also step over its pad byte to find fmt.
TEST(WavTest, DecodesPcm16And8BitAndExtensible) {
  WavData wav;
  std::string error;
  // An unknown chunk before fmt and data after it are skipped.
  ASSERT_TRUE(Decode(Riff(Chunk("LIST", "abc") + Chunk("fmt ", Fmt(1, 1, 8000, 16)) +
                          Chunk("data", Samples16({0, 1000, -32768, 32767}))),
                     wav, error))
      << error;
  EXPECT_EQ(wav.frequency, 8000);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.samples, (std::vector<int16_t>{0, 1000, -32768, 32767}));
  EXPECT_FALSE(wav.truncated);

  // Eight-bit samples are unsigned around 128 and are widened as (b - 128) * 256: 0x80 gives 0,
  // 0xFF gives 127 * 256 = 32512 and 0x40 gives -16384. The explicit length of 4 keeps the zero
  // byte, which would otherwise end the string.
  ASSERT_TRUE(Decode(
      Riff(Chunk("fmt ", Fmt(1, 2, 22050, 8)) + Chunk("data", std::string("\x80\x00\xFF\x40", 4))),
      wav, error))
      << error;
  EXPECT_EQ(wav.channels, 2);
  EXPECT_EQ(wav.samples, (std::vector<int16_t>{0, -32768, 32512, -16384}));

  // In the extensible form the real format stands in the first two bytes of the 16-byte
  // sub-format. The extension adds up to 2 + 4 + 16 = 22 bytes. The filler in the last 14 shows
  // that they don't decide the outcome.
  std::string ext = Fmt(0xFFFE, 1, 44100, 16);
  Put16(ext, 22);  // extension size
  Put16(ext, 16);  // valid bits
  Put32(ext, 4);   // channel mask
  Put16(ext, 1);   // sub-format: PCM, then the rest of the GUID
  ext += std::string(14, '\x01');
  ASSERT_TRUE(Decode(Riff(Chunk("fmt ", ext) + Chunk("data", Samples16({7}))), wav, error))
      << error;
  EXPECT_EQ(wav.samples, (std::vector<int16_t>{7}));
}

TEST(WavTest, KeepsTheWholeFramesOfACutShortDataChunk) {
  WavData wav;
  std::string error;
  // The header claims 400 bytes but 6 follow. A stereo frame takes 4, so one frame is kept and the
  // lone third sample is dropped.
  std::string bytes = Riff(Chunk("fmt ", Fmt(1, 2, 8000, 16)) +
                           Chunk("data", Samples16({1, 2, 3}), 400));  // 1.5 frames of 100
  ASSERT_TRUE(Decode(bytes, wav, error)) << error;
  EXPECT_TRUE(wav.truncated);
  EXPECT_EQ(wav.samples, (std::vector<int16_t>{1, 2}));
}

// Each case breaks one thing and expects a piece of the message, so that a file refused for the
// wrong reason fails too. In "block size" the header says 3 where two 16-bit channels need 4.
TEST(WavTest, RejectsMalformedFiles) {
  std::string fmt = Chunk("fmt ", Fmt(1, 1, 8000, 16));
  std::string data = Chunk("data", Samples16({1, 2}));
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;
  };
  const Case cases[] = {
      {"empty", "", "not a RIFF/WAVE"},
      {"other magic", std::string("RIFX\0\0\0\0WAVE", 12) + fmt + data, "not a RIFF/WAVE"},
      {"header only", Riff(""), "no fmt chunk"},
      {"no fmt", Riff(data), "no fmt chunk"},
      {"short fmt", Riff(Chunk("fmt ", std::string("\x01\x00\x01\x00", 4)) + data),
       "fmt chunk too short"},
      {"fmt claims the world", Riff(Chunk("fmt ", Fmt(1, 1, 8000, 16), 0xFFFFFFFF)),
       "no data chunk"},
      {"float samples", Riff(Chunk("fmt ", Fmt(3, 1, 8000, 32)) + data), "sample format 3"},
      {"24-bit", Riff(Chunk("fmt ", Fmt(1, 1, 8000, 24)) + data), "24-bit"},
      {"no channels", Riff(Chunk("fmt ", Fmt(1, 0, 8000, 16)) + data), "channel count"},
      {"no rate", Riff(Chunk("fmt ", Fmt(1, 1, 0, 16)) + data), "sample rate"},
      {"block size", Riff(Chunk("fmt ", Fmt(1, 2, 8000, 16, 3)) + data), "block size"},
      {"short extensible", Riff(Chunk("fmt ", Fmt(0xFFFE, 1, 8000, 16)) + data), "extensible"},
      {"no data", Riff(fmt), "no data chunk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WavData wav;
    std::string error;
    EXPECT_FALSE(Decode(c.bytes, wav, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // Every prefix of a good file fails cleanly or decodes (no reads past the end).
  std::string good = Riff(fmt + data);
  // The result is ignored on purpose, because a cut inside the samples may still decode as a
  // truncated file.
  for (size_t n = 0; n < good.size(); ++n) {
    WavData wav;
    std::string error;
    Decode(good.substr(0, n), wav, error);
  }
}

// The header alone gives what decoding gives: success, error, frames, truncation.
TEST(WavTest, HeaderAgreesWithDecoding) {
  std::string fmt = Chunk("fmt ", Fmt(1, 2, 8000, 16));
  std::string data = Chunk("data", Samples16({1, -2, 3, -4, 5, -6}));
  std::vector<std::string> files = {
      Riff(fmt + data),
      Riff(Chunk("LIST", std::string(301, 'x')) + fmt + data),  // odd padding before fmt
      Riff(data + fmt),                                         // data first
      Riff(fmt + Chunk("data", Samples16({1, 2, 3}), 400)),     // cut short
      Riff(Chunk("fmt ", Fmt(3, 1, 8000, 32))),                 // float samples
  };
  // A copy, not a reference: the push_back calls below may move the vector's storage. The file has
  // 56 bytes, so its prefixes take the indexes from 5 on, and a failure in "file 41" means the
  // first 36 bytes.
  std::string good = files[0];
  for (size_t n = 0; n < good.size(); ++n) files.push_back(good.substr(0, n));
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE("file " + std::to_string(i));
    WavData decoded;
    std::string decodeError, headerError;
    bool decodes = Decode(files[i], decoded, decodeError);
    std::istringstream in(files[i]);
    WavInfo info;
    ASSERT_EQ(ReadWavInfo(in, files[i].size(), info, headerError), decodes);
    EXPECT_EQ(headerError, decodeError);
    if (!decodes) continue;
    EXPECT_EQ(info.frequency, decoded.frequency);
    EXPECT_EQ(info.channels, decoded.channels);
    // The header counts frames while the decoder returns interleaved samples: 3 stereo frames
    // stand for 6 samples.
    EXPECT_EQ(info.frames * uint64_t(info.channels), decoded.samples.size());
    EXPECT_EQ(info.truncated, decoded.truncated);
  }
}

class AudioClipLoadTest : public ::testing::Test {
 protected:
  void SetUp() override { platform.platform().resources->SetContentRoot(dir.path()); }
  ScopedHeadlessPlatform platform;
  testing::TempDir dir;
};

// Load is given no extension and takes the clip's name from the last part of the path. The 32000
// data bytes at 2 per frame make 16000 frames, or 2 s.
TEST_F(AudioClipLoadTest, LoadsWavByResourcePath) {
  std::string samples(8000 * 2 * 2, '\0');  // 2 s of 16-bit mono at 8 kHz
  dir.Write("Common/Audio/SFX/ding.wav",
            Riff(Chunk("fmt ", Fmt(1, 1, 8000, 16)) + Chunk("data", samples)));
  auto clip = AudioClip::Load("Common/Audio/SFX/ding");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "ding");
  EXPECT_FLOAT_EQ(clip->length(), 2.0f);
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->sampleFrames(), 16000);
  EXPECT_EQ(clip->ToString(), "ding (AudioClip)");
}

// Loading reads the header; the samples come when first asked for.
TEST_F(AudioClipLoadTest, SamplesAreDecodedOnFirstUse) {
  dir.Write("a.wav", Riff(Chunk("fmt ", Fmt(1, 1, 8000, 16)) + Chunk("data", Samples16({7, -7}))));
  dir.Write("b.wav", Riff(Chunk("fmt ", Fmt(1, 1, 8000, 16)) + Chunk("data", Samples16({1, 2}))));
  auto a = AudioClip::Load("a");
  auto b = AudioClip::Load("b");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->samples(), (std::vector<int16_t>{7, -7}));
  // Changed under a loaded clip: silent, told once, its length unchanged.
  dir.Write("b.wav", "gone");
  testing::LogCapture log;
  // Asked twice to show that the failed decode is remembered: the second call adds no log line.
  // The length still comes from the header read at load, 2 frames at 8000 Hz.
  EXPECT_TRUE(b->samples().empty());
  EXPECT_TRUE(b->samples().empty());
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_FLOAT_EQ(b->length(), 2.0f / 8000);
}

// The causes of a null clip are told apart in the log. The twelve bytes of bad.wav are a valid
// wrapper with no chunks in it, and song.ogg is found but refused for its type.
TEST_F(AudioClipLoadTest, MissingCorruptOrUnsupportedGivesNullAndALogLine) {
  dir.Write("bad.wav", std::string("RIFF\x04\0\0\0WAVE", 12));
  dir.Write("song.ogg", "OggS");
  testing::LogCapture log;
  EXPECT_EQ(AudioClip::Load("nothing/here"), nullptr);
  EXPECT_TRUE(log.Contains("Audio clip \"nothing/here\" was not found."));
  EXPECT_EQ(AudioClip::Load("bad"), nullptr);
  EXPECT_TRUE(log.Contains("Audio clip \"bad\" is corrupt: no fmt chunk."));
  EXPECT_EQ(AudioClip::Load("song"), nullptr);
  EXPECT_TRUE(log.Contains(".ogg files are not supported"));
  EXPECT_EQ(AudioClip::Load("../escape"), nullptr);
}

// A clip made from a length alone has no samples but still counts frames, at 44100 a second: 1.5 *
// 44100 = 66150. A negative length becomes 0. In the stereo clip five samples make two whole
// frames, which last 0.2 s at 10 Hz.
TEST(AudioClipTest, MadeInMemory) {
  auto clip = AudioClip::Create("line", 1.5f);
  EXPECT_EQ(clip->length(), 1.5f);
  EXPECT_EQ(clip->sampleFrames(), 66150);
  EXPECT_TRUE(clip->samples().empty());
  EXPECT_EQ(AudioClip::Create("neg", -1)->length(), 0);
  auto stereo = AudioClip::FromSamples("s", {1, 2, 3, 4, 5}, 10, 2);  // a stray half frame
  EXPECT_EQ(stereo->sampleFrames(), 2);
  EXPECT_FLOAT_EQ(stereo->length(), 0.2f);
}

}  // namespace
}  // namespace pb
