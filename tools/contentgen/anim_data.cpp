/*
 * Turns the scenes' placeholder specs into the JSON text of the animation data files. The specs
 * are first joined across scenes into one list per kind, built on first use and kept until the
 * program ends. AnimationDataFiles then walks the three lists, hands each spec to the writer for
 * its kind and pairs the text with its resource path; writing to disk is left to the caller. The
 * specs hold string views, so the characters they point at must outlive the joined lists.
 */
#include "tools/contentgen/anim_data.h"

#include <cstdio>

#include "tools/contentgen/scene_placeholders.h"

namespace pb::contentgen {
namespace {

// Six significant digits without trailing zeros: 100 gives "100" and 0.25 gives "0.25". The value
// must be finite, since JSON has no way to write "inf" or "nan".
std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", double(v));
  return buf;
}

// Escapes only the quote and the backslash, so a name must not contain line breaks or other
// control characters.
std::string Quoted(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Every scene's specs of one kind, in the order of the scene list.
template <typename Spec>
std::vector<Spec> Joined(std::vector<Spec> ScenePlaceholders::*kind) {
  std::vector<Spec> all;
  for (const ScenePlaceholders& scene : AllScenePlaceholders())
    all.insert(all.end(), (scene.*kind).begin(), (scene.*kind).end());
  return all;
}

}  // namespace

const std::vector<SkeletonSpec>& SkeletonSpecs() {
  static const std::vector<SkeletonSpec> specs = Joined(&ScenePlaceholders::skeletons);
  return specs;
}
const std::vector<AnimatorSpec>& AnimatorSpecs() {
  static const std::vector<AnimatorSpec> specs = Joined(&ScenePlaceholders::animators);
  return specs;
}
const std::vector<FrameAnimationSpec>& FrameAnimationSpecs() {
  static const std::vector<FrameAnimationSpec> specs = Joined(&ScenePlaceholders::frameAnimations);
  return specs;
}

// The bones form a chain from root to body to head, and extra bones hang on the body. An animation
// of 2 seconds gets keys at 0, 1 and 2: the body rises by 6 and the head shifts by 4 at the middle
// key. Both end where they began, so a repeat does not jump.
std::string SkeletonJson(const SkeletonSpec& spec) {
  // A small body: the animations sway it so that a placeholder shows motion.
  const BoxSpec& b = spec.box;
  std::string j = "{\n  \"bounds\": [" + Number(b.minX) + ", " + Number(b.minY) + ", " +
                  Number(b.maxX) + ", " + Number(b.maxY) + "],\n  \"bones\": [\n";
  j += "    {\"name\": \"root\"},\n";
  j += "    {\"name\": \"body\", \"parent\": \"root\", \"y\": 100},\n";
  j += "    {\"name\": \"head\", \"parent\": \"body\", \"y\": 150}";
  // Each entry brings its own leading comma, so an empty list still leaves valid JSON after the
  // head.
  for (const BoneSpec& bone : spec.extraBones)
    j += ",\n    {\"name\": " + Quoted(bone.name) + ", \"parent\": \"body\", \"x\": " +
         Number(bone.x) + ", \"y\": " + Number(bone.y) + "}";
  j += "\n  ],\n";
  j += "  \"animations\": {";
  bool first = true;
  for (const AnimationSpec& a : spec.animations) {
    std::string d = Number(a.duration), half = Number(a.duration / 2);
    j += first ? "\n" : ",\n";
    first = false;
    j += "    " + Quoted(a.name) + ": {\"duration\": " + d + ", \"bones\": {";
    j += "\"body\": [{\"time\": 0, \"y\": 0}, {\"time\": " + half + ", \"y\": 6}, {\"time\": " + d +
         ", \"y\": 0}], ";
    j += "\"head\": [{\"time\": 0, \"x\": 0}, {\"time\": " + half + ", \"x\": 4}, {\"time\": " + d +
         ", \"x\": 0}]}";
    // With a duration of 1 the opacity is 1 at 0.5 and 0 at 1.
    if (a.fadesOut)
      j += ", \"opacity\": [{\"time\": " + half + ", \"value\": 1}, {\"time\": " + d +
           ", \"value\": 0}]";
    j += "}";
  }
  return j + "\n  }\n}\n";
}

std::string AnimatorJson(const AnimatorSpec& spec) {
  std::string j = "{\n  \"default\": " + Quoted(spec.defaultState) + ",\n  \"states\": {";
  bool first = true;
  for (const AnimatorStateSpec& s : spec.states) {
    j += first ? "\n" : ",\n";
    first = false;
    j += "    " + Quoted(s.name) + ": {\"duration\": " + Number(s.duration) +
         ", \"loop\": " + (s.loop ? "true" : "false");
    if (!s.next.empty()) j += ", \"next\": " + Quoted(s.next);
    std::string events;
    auto event = [&](float time, std::string_view method) {
      if (method.empty()) return;
      events += (events.empty() ? "" : ", ");
      events += "{\"time\": " + Number(time) + ", \"method\": " + Quoted(method) + "}";
    };
    // The start event is added first, which keeps the list in time order: in a state of 0.5
    // seconds the two land at 0 and 0.5. An empty method name adds nothing, and with neither the
    // key is left out.
    event(0, s.startEvent);
    event(s.duration, s.endEvent);
    if (!events.empty()) j += ", \"events\": [" + events + "]";
    j += "}";
  }
  return j + "\n  }\n}\n";
}

std::string FrameAnimationJson(const FrameAnimationSpec& spec) {
  std::string j = "{\n  \"default\": " + Quoted(spec.defaultClip) + ",\n  \"clips\": {";
  bool first = true;
  for (const FrameClipSpec& c : spec.clips) {
    j += first ? "\n" : ",\n";
    first = false;
    j += "    " + Quoted(c.name) + ": {\"duration\": " + Number(c.duration) +
         ", \"loop\": " + (c.loop ? "true" : "false") +
         ", \"frames\": " + std::to_string(c.frames) + "}";
  }
  return j + "\n  }\n}\n";
}

// Paths are not checked for duplicates here; two specs with one path would both be returned.
std::vector<DataFile> AnimationDataFiles() {
  std::vector<DataFile> files;
  for (const auto& s : SkeletonSpecs()) files.push_back({std::string(s.path), SkeletonJson(s)});
  for (const auto& a : AnimatorSpecs()) files.push_back({std::string(a.path), AnimatorJson(a)});
  for (const auto& f : FrameAnimationSpecs())
    files.push_back({std::string(f.path), FrameAnimationJson(f)});
  return files;
}

}  // namespace pb::contentgen
