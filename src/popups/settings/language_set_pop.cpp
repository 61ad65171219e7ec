/*
 * Builds the language popup and carries a choice of language through to the locale, the save and
 * the rest of the game. The template lays out an entry for each item of `kLanguages`; the view
 * binds them in that order and sends an entry's number when it is pressed. The mediator turns the
 * number, or the device's language, into a name, and both ways end in `Choose`. The ticks are
 * drawn from the locale's current language, so the locale has to change before they are refreshed.
 */
#include "popups/settings/language_set_pop.h"

#include <fmt/format.h>

#include "data/save/usr_data_model.h"
#include "engine/locale/locale.h"
#include "engine/ui/button.h"
#include "kit/kit.h"
#include "menu/language/language_string.h"

namespace marvolune {

void LanguageEntry::BindParts() { BINDER_PROLOGUE(); }

void LanguageSetPopView::Init() {
  BINDER_PROLOGUE();
  PopView::Init();
  // Emptied first, so that a second Init doesn't leave old entries in front and shift the numbers.
  _checks.clear();
  _frames.clear();
  for (const Ref<Object>& child : _languages->Children()) {
    LanguageEntry entry;
    entry.BindTo(child);
    _checks.push_back(entry.check);
    _frames.push_back(entry.frame);
    // Counted after the push, so the first entry is number 1 and stands for `kLanguages[0]`.
    const int number = static_cast<int>(_checks.size());
    Listen(entry.button->onClick, [this, number] { LanguageSetSignal.Dispatch(number); });
  }
  SetCheck();
}

void LanguageSetPopView::SetCheck() {
  const std::string_view current = Locale::Get().Current().name;
  for (size_t i = 0; i < _checks.size() && i < std::size(kLanguages); ++i) {
    const bool chosen = kLanguages[i].name == current;
    _checks[i]->SetActive(chosen);
    _frames[i]->SetActive(chosen);
  }
}

// Built afresh at each opening: its cache entry is never handed out again.
void LanguageSetPopView::Close() {
  popCache->DontCache = true;
  PopView::Close();
}

void LanguageSetPopMediator::OnRegister() {
  view->Init();
  Listen(view->resetSignal, &LanguageSetPopMediator::ReSetLanguage);
  Listen(view->LanguageSetSignal, &LanguageSetPopMediator::SetLanguage);
}

void LanguageSetPopMediator::SetLanguage(int entry) {
  // Numbers run from 1 to `kLangCount`; another would index outside the table.
  if (entry < 1 || entry > kLangCount) return;
  Choose(std::string(kLanguages[entry - 1].name));
}

void LanguageSetPopMediator::ReSetLanguage() { Choose(std::string(LanguageOf(Locale::DeviceLanguage()).name)); }

// Choosing the device's language again finishes as any choice does, so the save and the menu follow.
void LanguageSetPopMediator::Choose(const std::string& name) {
  // Set before SetCheck, which reads the current language back from the locale. The save is
  // updated before `switchLang` goes out with the string it gives.
  Locale::Get().SetLanguage(LanguageNamed(name).lang);
  view->SetCheck();
  usrDataModel->ChooseLanguage(name);
  switchLang->Dispatch(usrDataModel->SetLangStr());
}

Node LanguageSetPopTemplate() {
  using namespace kit;
  constexpr Vec2 kCell{288, size::kControlM};
  std::vector<Node> entries;
  for (int entry = 1; entry <= kLangCount; ++entry) {
    const Language& language = kLanguages[entry - 1];
    Node face = Row("Face",
                    {Grow(Label("Name", Words::Name(std::string(language.displayName)), type::kLabel.Left())),
                     kit::Icon("Check", marvolune::Icon::Check, size::kIconS, color::kCyan).Inactive()},
                    // The tick stands close to the edge, to leave the longest names their room.
                    {.gap = space::kXs, .padding = {space::kM, 0, space::kS, 0}});
    // "Button", "Check" and "RawImage" are the names that LanguageEntry binds. The tick and the
    // frame start hidden, until SetCheck shows those of the language in use.
    entries.push_back(Node(fmt::format("LanguageContent{}", entry),
                           {Pressable(On(surface::kCard, face)).Named("Button").Stretch(),
                            Floating(Shape("RawImage", surface::Neon(color::kCyan))).Stretch().Inactive()})
                          .Size(kCell.x, kCell.y));
  }
  constexpr float kListHeight = 640;
  return Popup("LanguageSetPop", Term("SettingPop/Language"),
               {ScrollColumn("Scroll View", {Grid("Languages", 2, kCell, entries)}).Height(kListHeight),
                SecondaryButton("SubmitBtn", Term("SettingPop/DeviceLanguage"), {.icon = marvolune::Icon::Restart})},
               {.closeName = "CloseButton"})
      .With<LanguageSetPopView>();
}

}  // namespace marvolune
