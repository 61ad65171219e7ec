#pragma once

#include "engine/core/signal.h"
#include "kit/prelude.h"
#include "popups/framework/pop_signals.h"  // SongBoxPopCloseSignal

// Between the song cells and the lists that hold them. The root binds them all: a cell may be anywhere.
namespace marvolune {

// Redraw every cell of the menu's song list.
struct MenuRefreshListSignal : Signal<> {};
// A favourite was added: the favourites tab, if shown, filters again.
struct MenuRefreshCurListSignal : Signal<> {};
// Cells forget the song they drew last, so that the next fill draws everything.
struct ClearLastLevelSignal : Signal<> {};
// The player asked to write to us.
struct FeedbackSignal : Signal<> {};
// A cell asks which tab is shown; the menu answers with the tab's id.
struct ReqTabSignal : Signal<> {};
struct DispatchTabSignal : Signal<int> {};
// The submit button of the holiday row.
struct DynamicLevelChristmasSignal : Signal<> {};
// Thumbnails stop loading: a scene change follows.
struct StopLoadThumbSignal : Signal<> {};
// Give up loading a song's preview.
struct DiscardPreviewLoadSignal : Signal<int> {};
// Scroll the song list to the song being previewed.
struct MenuJumpToPlaySongSignal : Signal<> {};
// A cell reports its place in the list.
struct ScrollObjectSignal : Signal<int> {};

}  // namespace marvolune
