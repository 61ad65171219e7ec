/*
 * Builds the splash screen and switches its parts on and off. SplashTemplate lays out the scenery,
 * logo, advice panel and progress row and attaches SplashView, whose fields bind to nodes by name,
 * so a bound node renamed here must be renamed in the header too. Once Init has bound them, the
 * Show and Hide methods set these objects active or inactive; ShowProgress also writes the
 * caption.
 */
#include "data/splash/splash_view.h"

#include "engine/locale/locale.h"
#include "engine/locale/numbers.h"
#include "kit/kit.h"

namespace marvolune {

void SplashView::Init() { BINDER_PROLOGUE(); }

// The template leaves both pairs of texts active, so this call picks the pair to be seen. It works
// inside the advice panel: after HideAdvice it changes nothing visible, as no method here turns
// the panel on again.
void SplashView::ShowWarning(bool isWarning) {
  headSetTips->SetActive(!isWarning);
  tipsText->SetActive(!isWarning);
  titleText->SetActive(isWarning);
  rateDescText->SetActive(isWarning);
}

void SplashView::ShowProgress(const char* term, float done) {
  _progress->SetActive(true);
  // The share is cut, not rounded: 0.999 shows as 99.
  _loadProgressText->SetText(Format("{0}...{1}", Translate(term), Percent(static_cast<int>(done * 100))));
}

void SplashView::HideProgress() { _progress->SetActive(false); }

void SplashView::HideAdvice() { _advice->SetActive(false); }

Node SplashTemplate() {
  using namespace kit;
  constexpr float kLogoHeight = 176;
  const Flow tight{.gap = space::kXs};

  Node scenery = Picture("Scenery", "Splash/scenery").Stretch().With<Image>([](Image& image) {
    image.fit = ImageFit::Cover;
    image.decodesAhead = true;
  });
  Node logo = Column("Logo",
                     {
                         Label("NameText", Words::Name("MARVOLUNE"), type::kHero),
                         Label("TaglineText", Term("SplashCanvas/Tagline"), type::kHeading.Tinted(color::kCyan)),
                     },
                     tight)
                  .AlongTop(kLogoHeight, {.left = space::kMargin, .top = 2 * space::kXl, .right = space::kMargin});
  Node advice = Panel("Advice",
                      {
                          kit::Icon("HeadSetTipsImg", marvolune::Icon::Headphones, size::kIconL, color::kCyan),
                          Body("TipsText", Term("SplashCanvas/Headphones")),
                          Label("TitleText", Term("SplashCanvas/AdviceTitle")),
                          Label("RateDescText", Term("SplashCanvas/Advice"), type::kNote.Wrapped()),
                      },
                      surface::Rounded(surface::kGlass, radius::kL))
                    .Width(size::kPopupWidth)
                    .Anchor(anchor::kBottom, {0, 2 * space::kXl + space::kS});
  Node progress =
      Row("Progress", {Spinner("Spinner", size::kIconS), Label("LoadProgressText", {}, type::kLabel.Shadowed())})
          .AlongBottom(size::kControlS, {.left = space::kMargin, .right = space::kMargin, .bottom = space::kM})
          .Inactive();

  return Screen("SplashCanvas", {scenery, Page("Page", {logo, advice, progress})}).With<SplashView>();
}

}  // namespace marvolune
