/*
 * Declares two popups whose buttons only close them, so each makes do with PlainPopMediator
 * instead of a mediator class of its own.
 */
#pragma once

#include "binder/runtime/binder.h"
#include "data/config/prefabs_paths.h"
#include "engine/scene/node.h"
#include "popups/framework/pop_view.h"

// Popups that only say something, and take no argument.
namespace marvolune {

class FaqPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::FaqPop;

  BINDER_INJECT void Init() override;

 private:
  ON_CLICK("CloseBtn") void OnClose() { Close(); }
};
using FaqPopMediator = PlainPopMediator<FaqPopView>;
Node FaqPopTemplate();

class WarningPopView : public PopView {
 public:
  static constexpr auto kPath = PrefabsPaths::WarningPop;

  BINDER_INJECT void Init() override;

 private:
  // One handler serves both buttons, so confirming the warning leaves no more trace than
  // dismissing it.
  ON_CLICK("CloseButton", "SubmitBtn") void OnClose() { Close(); }
};
using WarningPopMediator = PlainPopMediator<WarningPopView>;
Node WarningPopTemplate();

}  // namespace marvolune
