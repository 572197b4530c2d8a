#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pb {

class RectTransform;
class SkeletonAnimation;

// Components that scene data carries for little or no behaviour: they do
// nothing, hold a reference, or write diagnostic lines.

class ParticleSystemSortingLayer : public Component {
  PB_COMPONENT(ParticleSystemSortingLayer, Component)
 public:
  ParticleSystemSortingLayer() = default;
  ParticleSystemSortingLayer(const ParticleSystemSortingLayer&) = default;
};

class ResetPosition : public Component {
  PB_COMPONENT(ResetPosition, Component)
 public:
  ResetPosition() = default;
  ResetPosition(const ResetPosition&) = default;
};

class ScrollView : public Component {
  PB_COMPONENT(ScrollView, Component)
 public:
  ScrollView() = default;
  ScrollView(const ScrollView&) = default;

  Ref<RectTransform> rectTransform;
};

// Logs its renderer's sorting layer when the scene starts.
class SpriteLayer : public Component {
  PB_COMPONENT(SpriteLayer, Component)
 public:
  SpriteLayer() = default;
  SpriteLayer(const SpriteLayer&) = default;

 protected:
  void Start() override;
};

// Sets "idle_stick" looping on its skeleton when the scene starts.
class TempScript : public Component {
  PB_COMPONENT(TempScript, Component)
 public:
  TempScript() = default;
  TempScript(const TempScript&) = default;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Ref<SkeletonAnimation> skeleton;
};

// Logs "tick <name>" once a second of game time.
class Ticker : public Component {
  PB_COMPONENT(Ticker, Component)
 public:
  Ticker() = default;
  Ticker(const Ticker&) = default;

 protected:
  void Update() override;

 private:
  double timer = 0;
};

}  // namespace pb
