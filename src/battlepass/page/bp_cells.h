#pragma once

#include "binder/runtime/binder.h"
#include "binder/runtime/object_parts.h"
#include "engine/scene/object.h"
#include "kit/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace marvolune {

// The pass's rows and reward cells are cloned from the page's templates as the season is laid out, on the page and in
// the popup of a past season's rewards alike. Each holds its parts as fields once its object stands.

// A row: the paid slot and the free slot, either side of the level's bar.
class BpRowParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("PaidSlot") Ref<Object> paidSlot;
  BIND_VIEW("FreeSlot") Ref<Object> freeSlot;
  BIND_VIEW("MidBar") Ref<Object> bar;
  BIND_VIEW("MidBar/expProgress") Ref<Image> progress;
  BIND_VIEW("MidBar/point") Ref<Object> point;
  BIND_VIEW("MidBar/active") Ref<Object> reached;
  BIND_VIEW("MidBar/notActive") Ref<Object> ahead;
  BIND_VIEW("MidBar/Text") Ref<Text> level;
};

// The tint behind a reached row, and the line under it, on either side.
class BpRowBackground : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("ConsumeBg") Ref<Object> paidTint;
  BIND_VIEW("FreeBg") Ref<Object> freeTint;
  BIND_VIEW("ConsumeSeparateLine") Ref<Object> paidLine;
  BIND_VIEW("FreeSeparateLine") Ref<Object> freeLine;
};

// What every reward cell has around what it holds: a frame for each side, the locks, the claim button and the mark
// of a reward claimed.
class BpCellFrame : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("ConsumeOutLook") Ref<Object> paidFrame;
  BIND_VIEW("ConsumeOutLook/MoveLine") Ref<Object> paidLight;
  BIND_VIEW("FreeOutLook") Ref<Object> freeFrame;
  BIND_VIEW("FreeOutLook/MoveLine") Ref<Object> freeLight;
  BIND_VIEW("ConsumeMask") Ref<Button> paidMask;
  BIND_VIEW("FreeMask") Ref<Button> freeMask;
  BIND_VIEW("Get") Ref<Object> got;
  BIND_VIEW("Reward") Ref<Button> claim;
  BIND_VIEW("Reward/BreathEffect") Ref<Object> breath;
  BIND_VIEW("Reward/ButtonHighLight") Ref<Object> highlight;
};

// A coin or sting-prop cell.
class BpItemCellParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("CoinImg") Ref<Object> coin;
  BIND_VIEW("ScPropImg") Ref<Object> stingProp;
  BIND_VIEW("Num") Ref<Text> amount;
};

// A song's cell: its title, singer, difficulty and cover, and its buttons.
class BpSongCellParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("nameMask/name") Ref<Text> title;
  BIND_VIEW("singer") Ref<Text> singer;
  BIND_VIEW("diffculty/Text") Ref<Text> difficulty;
  BIND_VIEW("Song/songImage") Ref<Image> cover;
  BIND_VIEW("SongButtons") Ref<Object> buttons;
  BIND_VIEW("SongButtons/PreViewAudio") Ref<Button> preview;
  BIND_VIEW("SongButtons/PauseAudio") Ref<Button> pause;
  BIND_VIEW("SongButtons/Play") Ref<Button> play;
};

// A weapon's cell: its picture and its name.
class BpWeaponCellParts : public binder::ObjectParts {
 public:
  BINDER_INJECT void BindParts() override;

  BIND_VIEW("RawImage") Ref<Image> picture;
  BIND_VIEW("nameMask/name") Ref<Text> name;
};

}  // namespace marvolune
