#pragma once
#include "engine/core/ref.h"

namespace pb {

// A class-wide `Instance`: the last one published. It is a weak handle, so
// it reads empty once that object is destroyed.
//   class AudioManager : public Component, public Singleton<AudioManager> { ... };
//   void AudioManager::Awake() { Publish(this); }
template <class T>
class Singleton {
 public:
  static T* Instance() { return instance_.get(); }
  static void Publish(T* instance) { instance_ = instance; }
  static void Clear() { instance_.Reset(); }

 private:
  static inline Ref<T> instance_;
};

}  // namespace pb
