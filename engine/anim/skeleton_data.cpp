// Skeleton data files, "<resource path>.json" under the content root:
//
//   {
//     "bounds": [-100, 0, 100, 300],             // optional: minX, minY, maxX, maxY
//     "bones": [                                  // parents before their children
//       {"name": "root"},
//       {"name": "bone13", "parent": "root", "x": 10, "y": 20}
//     ],
//     "animations": {
//       "idle": {
//         "duration": 1.5,
//         "events": [{"name": "step", "time": 0.5, "int": 1, "float": 0.5, "string": "a"}],
//         "bones": {"bone13": [{"time": 0, "x": 0, "y": 0}, {"time": 1.5, "x": 5, "y": 0}]},
//         "opacity": [{"time": 1, "value": 1}, {"time": 1.5, "value": 0}]
//       }
//     }
//   }
//
// Keyed bone values are offsets from the setup position, linear between keys.
// Keyed opacity is the whole skeleton's (its one slot), 0..1, linear too.
// Skeletons whose look differs per language are one file per language.
#include "engine/anim/skeleton_data.h"

#include <algorithm>

#include "engine/anim/data_file.h"
#include "engine/anim/loop_rounds.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace pb {

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  for (auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

int SkeletonData::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return int(i);
  return -1;
}

SkeletonDataAsset ParseSkeletonData(std::string_view json, std::string_view source,
                                    std::string* error) {
  auto fail = [&](const std::string& why) -> SkeletonDataAsset {
    if (error) *error = "Skeleton data \"" + std::string(source) + "\": " + why;
    return nullptr;
  };
  auto doc = ParseDataObject(json, "Skeleton data", source, error);
  if (!doc) return nullptr;

  auto data = std::make_shared<SkeletonData>();
  data->path = std::string(source);
  const JsonValue& b = (*doc)["bounds"];
  if (b.isArray() && b.size() == 4) {
    float x0 = b[0].AsFloat(), y0 = b[1].AsFloat(), x1 = b[2].AsFloat(), y1 = b[3].AsFloat();
    data->bounds = Rect{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
  }
  for (const JsonValue& bone : (*doc)["bones"].items()) {
    BoneData bd;
    bd.name = bone["name"].AsString();
    if (bd.name.empty()) return fail("a bone has no name");
    if (data->FindBone(bd.name) >= 0) return fail("bone \"" + bd.name + "\" is listed twice");
    bd.x = bone["x"].AsFloat();
    bd.y = bone["y"].AsFloat();
    if (bone["parent"].isString()) {
      bd.parent = data->FindBone(bone["parent"].AsString());
      if (bd.parent < 0)
        return fail("the parent of bone \"" + bd.name + "\" is not listed before it");
    }
    data->bones.push_back(std::move(bd));
  }
  for (const auto& [name, anim] : (*doc)["animations"].members()) {
    AnimationData ad;
    ad.name = name;
    ad.duration = ReadAnimationDuration(
        anim["duration"].AsFloat(),
        "Skeleton data \"" + std::string(source) + "\", animation \"" + name + "\"");
    for (const JsonValue& ev : anim["events"].items()) {
      EventData ed;
      ed.name = ev["name"].AsString();
      ed.time = std::clamp(ev["time"].AsFloat(), 0.0f, ad.duration);
      ed.intValue = ev["int"].AsInt();
      ed.floatValue = ev["float"].AsFloat();
      ed.stringValue = ev["string"].AsString();
      ad.events.push_back(std::move(ed));
    }
    std::stable_sort(ad.events.begin(), ad.events.end(),
                     [](const EventData& a, const EventData& c) { return a.time < c.time; });
    for (const auto& [boneName, keys] : anim["bones"].members()) {
      int index = data->FindBone(boneName);
      if (index < 0)
        return fail("animation \"" + name + "\" keys unknown bone \"" + boneName + "\"");
      auto& list = ad.boneKeys[index];
      for (const JsonValue& k : keys.items())
        list.push_back({k["time"].AsFloat(), k["x"].AsFloat(), k["y"].AsFloat()});
      std::stable_sort(list.begin(), list.end(),
                       [](const BoneKey& a, const BoneKey& c) { return a.time < c.time; });
    }
    ad.opacityKeys = ParseOpacityKeys(anim["opacity"]);
    data->animations.push_back(std::move(ad));
  }
  return data;
}

SkeletonDataAsset LoadSkeletonData(std::string_view resourcePath) {
  return LoadDataFile(resourcePath, "Skeleton data", ParseSkeletonData);
}

}  // namespace pb
