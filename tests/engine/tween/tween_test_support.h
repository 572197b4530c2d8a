/*
 * Test components that something else can drive and a test can then inspect: two hold a plain
 * public value behind the Tintable and VolumeControl interfaces, and a third records the calls
 * made to it. Setters store what they are given without clamping, so values out of range can be
 * read back unchanged.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/audio/volume_control.h"
#include "engine/render/tintable.h"
#include "tests/engine/core/test_support.h"

namespace pb::test {

// Stands in for a sprite: a tint and an opacity kept apart.
class TestTint : public Component, public Tintable {
  PB_COMPONENT(TestTint, Component)
 public:
  float alpha = 1;
  Color tint = Color::white();
  float opacity() const override { return alpha; }
  void SetOpacity(float o) override { alpha = o; }
  Color color() const override { return tint; }
  void SetColor(Color c) override { tint = c; }
};

class TestVolume : public Component, public VolumeControl {
  PB_COMPONENT(TestVolume, Component)
 public:
  float level = 1;
  float volume() const override { return level; }
  void SetVolume(float v) override { level = v; }
};

// Records the calls by name it receives.
class Receiver : public Component {
  PB_COMPONENT(Receiver, Component)
 public:
  // Ties each string name to its method; a new callback needs an entry here as well as a member
  // function.
  static void Describe(ClassBuilder<Receiver>& c) {
    c.method("OnValue", &Receiver::OnValue)
        .method("OnVector", &Receiver::OnVector)
        .method("Started", &Receiver::Started)
        .method("Done", &Receiver::Done)
        .method("DoneWith", &Receiver::DoneWith);
  }
  void OnValue(float v) { values.push_back(v); }
  void OnVector(Vector3 v) { vectors.push_back(v); }
  void Started() { calls.push_back("Started"); }
  void Done() { calls.push_back("Done"); }
  void DoneWith(Value v) { params.push_back(v); }

  std::vector<float> values;
  std::vector<Vector3> vectors;
  // Started and Done share this list, so their relative order can be checked; order between
  // different lists is not kept.
  std::vector<std::string> calls;
  std::vector<Value> params;
};

}  // namespace pb::test
