/*
 * Drives taps through a booted game and checks what answers them: the sound request that a button
 * sends, and the sparkle at the tapped point. Requests are caught on a signal, so the tests
 * compare file paths rather than listen to audio.
 */
#include <gmock/gmock.h>

#include "app/signals/app_signals.h"
#include "app/sound/audio_inject.h"
#include "app/widgets/audio_clip_button.h"
#include "app/widgets/auto_ui_effect.h"
#include "app/widgets/click_bling_image.h"
#include "app/widgets/toast_pop.h"
#include "drive/driver.h"
#include "engine/locale/locale.h"
#include "engine/render/particle_system.h"
#include "kit/kit.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

using testing::EndsWith;
using Feedback = GameTest;

TEST_F(Feedback, EveryButtonClicksOnceEvenUnderAToast) {
  BootRoot();
  const Node star = kit::PrimaryButton("Star", "Star").With<AudioClipButton>([](AudioClipButton& button) {
    button.audioName = "sfx_star";
  });
  kit::Screen("Screen", {kit::Column({kit::PrimaryButton("Plain", "Plain"), star})}).Instantiate();
  Frames(2);
  const Ref<ToastPop> toast = ToastPop::Instance();
  toast->PopToast("In the way");
  // Moves the buttons to the toast's own spot, 20 lower, so that a toast that caught taps would
  // swallow these.
  Object::FindInScene("Screen")->Child(0).SetPosition(toast->object.Child(0).Position() + Vec3(0, -20, 0));

  // Has to listen before the taps, since it gathers what the signal sends from here on.
  Heard heard(Get<AudioInjectSignal>());
  drive::Driver driver{*host};
  driver.Tap("Plain");
  driver.Tap("Star");

  const std::vector<AudioInjectModel> sounds = heard.Values();
  ASSERT_EQ(sounds.size(), 2u);
  // Plain names no sound of its own and gets sfx_window; Star's audioName picks the other file.
  EXPECT_THAT(sounds[0].Path, EndsWith("Audio/sound/sfx_window.mp3"));
  EXPECT_THAT(sounds[1].Path, EndsWith("Audio/sound/sfx_star.mp3"));
  EXPECT_TRUE(sounds[0].audioSource && sounds[1].audioSource);
}

TEST_F(Feedback, ATapSparklesUnlessThatIsSwitchedOff) {
  BootRoot();
  kit::Screen("Screen", {kit::Backdrop()}).Instantiate();
  AutoUIEffect& effect = *ClickBlingTemplate().Instantiate()->GetBelow<AutoUIEffect>();
  Frames(2);
  drive::Driver driver{*host};

  driver.TapAt({100, 480});
  EXPECT_TRUE(effect.Particles()->IsPlaying());
  EXPECT_TRUE(effect.EffectCamera()->Enabled());
  EXPECT_LT(glm::distance(effect.object.Position(), Vec3(100, 480, 0)), 1);
  // The camera is on right after the tap and must be off again within this second.
  RunFor(1);
  EXPECT_FALSE(effect.EffectCamera()->Enabled());

  Get<ClickBlingEnableSignal>().Dispatch(false);
  driver.TapAt({200, 300});
  EXPECT_FALSE(effect.Particles()->IsPlaying());
}

}  // namespace
}  // namespace marvolune
