/*
 * Performs the special actions of found lens objects: speaking a line, showing its bubble, moving
 * the skeleton and reporting the end. HandlePress starts a performance, and the audio manager then
 * calls StartTalkAnimation and StopTalkAnimation on the handler it was given as animation target.
 * The cat and the binoculars report their end from StopTalkAnimation, while the old man and the
 * interview run a routine that waits for the line and reports at its own end. A refused line also
 * leads to End, since the sky object stays locked until it hears of one.
 */
#include "levels/level10/level10_press_handlers.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "levels/common/line_ends.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {
namespace {

using A = AudioClipID;

// Indexed by the old man's _counter, which wraps at 3; a change in the number of lines must change
// that wrap too.
constexpr A kOldManLines[] = {A::LEVEL10_DIALOG_OLD_MAN_1, A::LEVEL10_DIALOG_OLD_MAN_2,
                              A::LEVEL10_DIALOG_OLD_MAN_3};

// Gives 0 without a skeleton, so the sequences go on to their End without a wait for an animation.
float DurationOf(SkeletonAnimation* sa, const char* animation) {
  return sa ? sa->AnimationDuration(animation) : 0;
}

}  // namespace

// ---------------------------------------------------------------- the base

void Level10SkyObjectPressHandler::Awake() {
  _sa = GetComponent<SkeletonAnimation>();
  _textBubbleHandler = GetComponent<TextBubbleHandler>();
}

// Say hands this object to the audio manager as animation target, so it is withdrawn before the
// object goes. The cast is needed because the base class is not itself a target.
void Level10SkyObjectPressHandler::OnDestroy() {
  auto* audio = AudioManager::Instance();
  if (auto* target = dynamic_cast<IAudioAnimationTarget*>(this); audio && target)
    audio->ClearAnimationTarget(target);
}

bool Level10SkyObjectPressHandler::Say(AudioClipID clip) {
  auto* audio = AudioManager::Instance();
  return audio && audio->PlayDialog(clip, kLineVolume, nullptr,
                                    dynamic_cast<IAudioAnimationTarget*>(this),
                                    AudioDialogPriority::Low, false);
}

void Level10SkyObjectPressHandler::End() {
  if (auto* d = eventsDelegate.get()) d->Level10SkyObjectPressHandlerSpecialActionEnded(*this);
}

void Level10SkyObjectPressHandler::Loop(const char* animation) {
  PlaySequence(_sa.get(), {animation}, true);
}

// The clip's number is cast straight to a TextID, so both enums must agree for each line passed
// here.
void Level10SkyObjectPressHandler::ShowLine(TextBubbleHandler* bubble, AudioClipID clip) {
  if (!bubble) return;
  // Each line's subtitle bears its number.
  bubble->SetText(TextID(int(clip)));
  bubble->ShowBubble();
}

// --------------------------------------------------------------------- cat

void Level10CatPressHandler::HandlePress() {
  // A refused line brings no StopTalkAnimation, which is where the end is otherwise reported.
  if (!Say(A::LEVEL10_DIALOG_CAT)) End();
}

void Level10CatPressHandler::StartTalkAnimation(AudioClipID clip) {
  if (clip == A::LEVEL10_DIALOG_CAT) ShowLine(_textBubbleHandler.get(), clip);
  Loop("pressed");
}

void Level10CatPressHandler::StopTalkAnimation(AudioClipID) {
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
  Loop("idle");
  End();
}

// -------------------------------------------------------------- binoculars

void Level10BinocularusPressHandler::HandlePress() {
  // Counter 0 says YIPEE, 1 says WHOA, 2 says YIPEE again.
  clipID = _counter % 2 == 0 ? A::LEVEL10_DIALOG_BINOCULARUS_YIPEE : A::LEVEL10_DIALOG_BINOCULARUS_WHOA;
  // Moves on also when refused: the next performance says the other line.
  ++_counter;
  if (!Say(clipID)) End();
}

void Level10BinocularusPressHandler::StartTalkAnimation(AudioClipID clip) {
  if (clip == A::LEVEL10_DIALOG_BINOCULARUS_YIPEE || clip == A::LEVEL10_DIALOG_BINOCULARUS_WHOA)
    ShowLine(_textBubbleHandler.get(), clip);
  PlaySequence(_sa.get(), {"pressed", "idle"}, true);
}

// Sets no animation, unlike the cat: the sequence begun with the line already leads to idle.
void Level10BinocularusPressHandler::StopTalkAnimation(AudioClipID) {
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
  End();
}

// ----------------------------------------------------------------- old man

void Level10OldManPressHandler::Describe(ClassBuilder<Level10OldManPressHandler>& c) {
  // StartRoutine and StopRoutine find the routine by this name, so the strings must match.
  c.routine("Sequence", &Level10OldManPressHandler::Sequence);
}

void Level10OldManPressHandler::HandlePress() {
  clipID = kOldManLines[_counter];
  _counter = (_counter + 1) % 3;
  _finishedTalking = false;
  // Stopped first, so two sequences never drive the skeleton and report an end side by side.
  StopRoutine("Sequence");
  StartRoutine("Sequence");
}

// Opens with talk_start, speaks, then closes with talk_end. A refused line skips only the
// speaking, so End is reached either way.
Routine Level10OldManPressHandler::Sequence() {
  PlaySequence(_sa.get(), {"talk_start"}, false);
  co_await wait(DurationOf(_sa.get(), "talk_start"));
  if (Say(clipID)) {
    _finishedTalking = false;
    // Also ends when the line was dropped from its queue unheard.
    co_await LineEnds(clipID);
  }
  PlaySequence(_sa.get(), {"talk_end", "idle"}, true);
  co_await wait(DurationOf(_sa.get(), "talk_end"));
  Loop("idle");
  End();
}

// The stopped routine never reaches End, so the caller has to free the sky object itself, as
// EndRunningActions does.
void Level10OldManPressHandler::StopActivity() {
  StopRoutine("Sequence");
  Loop("idle");
}

void Level10OldManPressHandler::StartTalkAnimation(AudioClipID clip) {
  for (A line : kOldManLines)
    if (clip == line) ShowLine(_textBubbleHandler.get(), clip);
  Loop("talk");
}

void Level10OldManPressHandler::StopTalkAnimation(AudioClipID) {
  if (_textBubbleHandler) _textBubbleHandler->HideBubble();
  _finishedTalking = true;
}

// ---------------------------------------------------------- star interview

void Level10StarInterviewPressHandler::Describe(ClassBuilder<Level10StarInterviewPressHandler>& c) {
  c.routine("Sequence", &Level10StarInterviewPressHandler::Sequence)
      .routine("PlayCameraSound", &Level10StarInterviewPressHandler::PlayCameraSound);
}

void Level10StarInterviewPressHandler::HandlePress() {
  // Counted before the routine reads it: the first press makes it 1, which is odd and gives the
  // full interview, and the second makes it 2 and gives the alternate line.
  ++_counter;
  _reporterFinishedTalking = _starFinishedTalking = false;
  StopRoutine("Sequence");
  StartRoutine("Sequence");
}

// Odd performances run the reporter's line, then the star's; even ones have the single alternate
// line. A refusal at any point falls through to the common ending, which stops the camera and
// reports the end.
Routine Level10StarInterviewPressHandler::Sequence() {
  if (_counter % 2 == 1) {
    PlaySequence(_sa.get(), {"interview_start"}, false);
    co_await wait(DurationOf(_sa.get(), "interview_start"));
    if (Say(A::LEVEL10_DIALOG_INTERVIEW_REPORTER)) {
      _reporterFinishedTalking = false;
      co_await LineEnds(A::LEVEL10_DIALOG_INTERVIEW_REPORTER);
      if (Say(A::LEVEL10_DIALOG_INTERVIEW_STAR)) {
        co_await nextFrame();
        StartRoutine("PlayCameraSound");
        _starFinishedTalking = false;
        co_await LineEnds(A::LEVEL10_DIALOG_INTERVIEW_STAR);
        PlaySequence(_sa.get(), {"interview_end", "idle"}, true);
        co_await wait(DurationOf(_sa.get(), "interview_end"));
      }
    }
  } else if (Say(A::LEVEL10_DIALOG_INTERVIEW_ALTERNATE)) {
    co_await nextFrame();
    StartRoutine("PlayCameraSound");
    _starFinishedTalking = false;
    co_await LineEnds(A::LEVEL10_DIALOG_INTERVIEW_ALTERNATE);
  }
  // A line dropped unheard leaves the camera running: it stops with the line.
  StopRoutine("PlayCameraSound");
  Loop("idle");
  End();
}

// Clicks once per star_talk cycle: with a 2 second animation the clicks come at 0.45, 2.45 and
// 4.45 seconds. The loop has no exit of its own, so whoever starts it must see that it is stopped.
Routine Level10StarInterviewPressHandler::PlayCameraSound() {
  co_await wait(kFirstClickSeconds);
  const float period = DurationOf(_sa.get(), "star_talk");
  if (period <= 0) {
    // Not a click a frame: none at all.
    if (!_reportedNoStarTalk)
      Log::Warning("[Level10StarInterviewPressHandler] \"" + gameObject()->name +
                   "\" has no \"star_talk\" animation; the camera stays silent.");
    _reportedNoStarTalk = true;
    co_return;
  }
  for (;;) {
    if (auto* audio = AudioManager::Instance())
      audio->PlaySoundEffect(_sfxClipIDs[size_t(_sfxClipIDsCounter % 2)], kCameraVolume, false);
    // Not reset between performances, so the two sounds go on alternating from one to the next.
    ++_sfxClipIDsCounter;
    co_await wait(period);
  }
}

// Both need stopping: the camera routine was started on its own and would click on after Sequence
// is gone.
void Level10StarInterviewPressHandler::StopActivity() {
  StopRoutine("Sequence");
  StopRoutine("PlayCameraSound");
  Loop("idle");
}

void Level10StarInterviewPressHandler::HideBubbles() {
  if (starTextBubbleHandler) starTextBubbleHandler->HideBubble();
  if (reporterTextBubbleHandler) reporterTextBubbleHandler->HideBubble();
}

void Level10StarInterviewPressHandler::StartTalkAnimation(AudioClipID clip) {
  if (clip == A::LEVEL10_DIALOG_INTERVIEW_REPORTER) {
    ShowLine(reporterTextBubbleHandler.get(), clip);
    Loop("reporter_talk");
  } else if (clip == A::LEVEL10_DIALOG_INTERVIEW_STAR ||
             clip == A::LEVEL10_DIALOG_INTERVIEW_ALTERNATE) {
    ShowLine(starTextBubbleHandler.get(), clip);
    Loop("star_talk");
  }
}

void Level10StarInterviewPressHandler::StopTalkAnimation(AudioClipID) {
  // The clip is not checked here, so both speakers' bubbles are hidden whichever line ended.
  HideBubbles();
  _reporterFinishedTalking = _starFinishedTalking = true;
  StopRoutine("PlayCameraSound");
}

}  // namespace pb
