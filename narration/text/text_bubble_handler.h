#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/scene/class_event.h"
#include "narration/text/text_id.h"

namespace pb {

class Camera;
class GameObject;
class RectTransform;
class Text;

// The subtitle bubble of one speaking character. Its owner says which text to show and when
// to show and hide it; the holder is visible only while a line is marked as showing, the
// subtitles setting is on and the text is not empty.
class TextBubbleHandler : public Component {
  PB_COMPONENT(TextBubbleHandler, Component)
 public:
  TextBubbleHandler() = default;
  TextBubbleHandler(const TextBubbleHandler&) = default;

  // What is activated, deactivated and moved.
  Ref<GameObject> holderBubble;
  // The graphic inside the holder; left to the owning actors.
  Ref<GameObject> bubble;
  // The text field whose text is set.
  Ref<Text> bubbleText;
  // When true the holder sits at the character's world position plus the offset every frame,
  // moved in where the bubble would reach past the edge of the view.
  bool followObject = false;
  Vector3 textBubbleOffset{0.0f, 0.0f, 0.0f};

  // Marks the line as showing; the holder appears only when subtitles are on.
  void ShowBubble();
  // Clears the mark and hides the holder, whatever the setting.
  void HideBubble();
  void SetText(const std::string& newText);
  // The text of `textID` in the current language, looked up now. Throws for NONE and for
  // members without a text.
  void SetText(TextID textID);
  // Subtitles switched: off hides at once; on shows again only a line still marked showing.
  void OnEventUpdateSubs(bool value);

  bool isCurrentlyShowingBubble() const { return _isCurrentlyShowingBubble; }

  // The scene's settings manager's subtitles flag; the stored one when there is no manager.
  static bool SubtitlesOn();

  static void Describe(ClassBuilder<TextBubbleHandler>& c);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  bool HasText() const;
  // Puts a following holder at the character, moved in so that its bubble lies inside the
  // camera's view; nothing is redone while nothing it reads changed since the last time.
  void Follow();
  void KeepInView(const Camera& camera, const RectTransform& rect);
  void SetHolderActive(bool active);
  // Tells the scenario runner when the line shown, its text or its visibility changed. A show
  // waits for the frame's LateUpdate, so a text set just after it is the one reported.
  void ReportIfChanged();

  bool _isCurrentlyShowingBubble = false;
  ClassEvent<bool>::ListenerId subsListener_ = 0;
  // The text id last set and its language; NONE after a plain string.
  TextID textID_ = TextID::NONE;
  std::string textLang_;
  struct Reported {
    bool shown = false;
    bool visible = false;
    TextID textID = TextID::NONE;
    std::string lang;
    bool operator==(const Reported&) const = default;
  };
  Reported reported_;
  // What the holder's last placing read. The versions are those of the transforms made fresh
  // after it, so that any later move of them or of what is above them shows. Not copied: a copy
  // places its own holder.
  struct Placing {
    Placing() = default;
    Placing(const Placing&) {}
    Placing& operator=(const Placing&) = delete;
    bool valid = false;
    Ref<GameObject> holder, bubble;
    Vector3 target;
    bool hasCamera = false, hasRect = false;
    Rect view, bubbleRect;
    uint64_t holderVersion = 0, bubbleVersion = 0;
  };
  Placing placed_;
};

}  // namespace pb
