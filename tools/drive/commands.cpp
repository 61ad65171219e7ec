/*
 * Holds the vocabulary of the drive scripts: a table that gives each command its name, its
 * arguments, its help and a function to run. Such a function reads its arguments by position, with
 * the helpers above the table turning words into typed values or throwing `DriveError`, and then
 * acts on the session. Most commands call the driver at once; those that print append to
 * `s.output` instead of writing anywhere themselves. The restart family and `kill` only leave a
 * request in `s.restart`, and since they assign the whole struct, nothing of an earlier request is
 * mixed into a new one.
 */
#include <malloc.h>

#include <fstream>

#include "drive/autoplay.h"
#include "drive/profile_files.h"
#include "drive/script.h"
#include "drive/store_report.h"
#include "engine/core/engine.h"
#include "engine/locale/lang.h"
#include "engine/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/window/desktop.h"

namespace drive {
namespace {

using engine::Json;
using platform::Key;
using Args = const Arguments&;

// For commands whose first argument is a name, so that the patience is the second one, at index 1.
// `back-to-menu` and `wait-quit` take no name and read theirs at index 0 directly.
double Patience(Args args) { return args.Seconds(1, Driver::kPatienceSeconds); }

// The match is exact, so "Enter" is refused where "enter" is found. The help text of the `key`
// command lists the same words by hand: a key added here has to be added there too.
Key KeyNamed(std::string_view name) {
  constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"enter", Key::Enter},
      {"escape", Key::Escape},       {"tab", Key::Tab},       {"left", Key::Left},
      {"right", Key::Right},         {"up", Key::Up},         {"down", Key::Down},
      {"home", Key::Home},           {"end", Key::End},       {"paste", Key::Paste}};
  for (const auto& [keyName, key] : kKeys) {
    if (keyName == name) return key;
  }
  // Reached only when the loop has matched nothing, so a misspelt key stops the script instead of
  // pressing something else.
  throw DriveError(fmt::format("there is no key {}", name));
}

// Up to the run's end, unless it says how long.
std::optional<double> ForSeconds(Args args) {
  // Stands for a missing argument. Zero couldn't do so, since `play perfect 0` asks for a run of
  // no length, which is not the same as a run to its end.
  constexpr double kToTheEnd = -1;
  const double seconds = args.Number(1, kToTheEnd);
  // Comparing a floating-point number with `==` holds here because -1 is represented exactly and
  // comes back untouched as the fallback. A script that writes -1 itself gets the whole run as
  // well.
  if (seconds == kToTheEnd) return std::nullopt;
  // Read again as a duration, so that the argument is taken the way the other commands take their
  // seconds, and not as the bare number used for the comparison above.
  return args.Seconds(1);
}

// Called before `Play` starts, so a wrong word fails without a frame having been run. The two
// words are also spelt out in the arguments of the `play` command.
PlayStyle PlayStyleNamed(std::string_view name) {
  if (name == "perfect") return PlayStyle::Perfect;
  if (name == "idle") return PlayStyle::Idle;
  throw DriveError(fmt::format("there is no way to play called {}", name));
}

// A device's language, as a locale names it: "ar", "zh_TW". The game speaks it, or the script is wrong.
std::string DeviceLanguage(const std::string& name) {
  // "zh_TW" has its underscore at 2 and gives "zh". "ar" has none, `find` returns `npos`, and
  // `substr` then takes the whole name. The view points into `name`, which outlives it.
  const std::string_view prefix = std::string_view(name).substr(0, name.find('_'));
  // Only the first two letters of a tag count, so "zh_TW" passes as soon as one language with a
  // tag that begins with "zh" is there, whatever its region. A prefix of any other length than two
  // can match only a tag that is itself as short.
  const auto spoken = [&](const engine::Language& language) { return language.tag.substr(0, 2) == prefix; };
  if (!std::ranges::any_of(engine::kLanguages, spoken))
    throw DriveError(fmt::format("the game doesn't speak {}", name));
  // The full name goes on, region included: the prefix served for the check alone, and the
  // restarted game gets "zh_TW", not "zh".
  return name;
}

// A missing seed reads as -1 and gives no seed, as does any negative number. 0 is a seed like
// others. The sign has to be tested before the cast, because a negative floating-point number
// can't be converted to an unsigned type with a defined result.
std::optional<uint64_t> MonkeySeed(Args args) {
  if (args.Number(1, -1) < 0) return std::nullopt;
  return static_cast<uint64_t>(args.Number(1));
}

// "memory menu: resident 141.2 MB, anonymous 62.0, heap 14.1 in use of 20.3, pictures 4.2": of the driver's own
// process, so that a script can see what a screen leaves behind once it has closed. The heap is the game thread's,
// large blocks with pages of their own included.
std::string MemoryLine(std::string_view label) {
  // 1048576 bytes. It divides the figures that come in bytes; those of the kernel come in
  // kilobytes and are divided by 1024 instead.
  constexpr double kMegabyte = 1 << 20;
  // Opens the file anew on each call, so that the figure is the present one. The two figures of
  // one line are therefore read a moment apart. The key includes its colon, which makes it match a
  // whole field name and leaves the number right behind it.
  const auto statusKilobytes = [](std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      // The rest of the line looks like "   144588 kB": `stod` skips the blanks in front and stops
      // at the unit. 144588 / 1024 then prints as 141.2 MB.
      if (line.starts_with(key)) return std::stod(line.substr(key.size()));
    }
    // A field that isn't there, or a file that can't be opened, shows as 0.0 in the line instead
    // of ending the script.
    return 0.0;
  };
  // The word `struct` is needed, since the function of the same name hides the type. The fields
  // are `size_t`, so that a heap beyond 2 GB doesn't wrap as it would in the `int` fields of the
  // older `mallinfo`.
  const struct mallinfo2 heap = mallinfo2();
  // `hblkhd` counts the blocks that have been mapped on their own, which neither `uordblks` (in
  // use) nor `arena` (held) contains. It is added to both, so that the two stay comparable: the
  // difference between them is what the heap holds but doesn't use.
  return fmt::format("memory {}: resident {:.1f} MB, anonymous {:.1f}, heap {:.1f} in use of {:.1f}, pictures {:.1f}\n",
                     label, statusKilobytes("VmRSS:") / 1024, statusKilobytes("RssAnon:") / 1024,
                     (heap.uordblks + heap.hblkhd) / kMegabyte, (heap.arena + heap.hblkhd) / kMegabyte,
                     engine::Engine::Get<engine::Renderer>().PictureBytes() / kMegabyte);
}

// clang-format off
constexpr ScriptCommand kCommands[] = {
    {"wait", "NAME [SECONDS]", "until it is visible",
     [](Session& s, Args a) { s.driver.Wait(a[0], Patience(a)); }},
    {"wait-ready", "NAME [SECONDS]", "until it can be tapped and has come to rest",
     [](Session& s, Args a) { s.driver.WaitReady(a[0], Patience(a)); }},
    {"wait-gone", "NAME [SECONDS]", "until it is not visible; with 0, it must have gone already",
     [](Session& s, Args a) { s.driver.WaitGone(a[0], Patience(a)); }},
    {"wait-scene", "NAME [SECONDS]", "until that scene is active",
     [](Session& s, Args a) { s.driver.WaitScene(a[0], Patience(a)); }},
    {"seconds", "SECONDS", "lets the game run",
     [](Session& s, Args a) { s.driver.Seconds(a.Seconds(0)); }},
    {"skip", "SECONDS", "moves the clocks on in one frame, as when the machine has slept",
     [](Session& s, Args a) { s.driver.Skip(a.Seconds(0)); }},

    {"tap", "NAME [SECONDS]", "presses its centre, for that long; fails if it is hidden, off screen or covered",
     [](Session& s, Args a) { s.driver.Tap(a[0], a.Seconds(1)); }},
    {"tap-at", "X Y [SECONDS]", "presses a point",
     [](Session& s, Args a) { s.driver.TapAt(a.Point(0), a.Seconds(2)); }},
    {"drag", "X1 Y1 X2 Y2 SECONDS", "presses, moves and lets go",
     [](Session& s, Args a) { s.driver.Drag(a.Point(0), a.Point(2), a.Seconds(4)); }},
    {"wheel", "X Y NOTCHES", "turns the wheel over a point; up is positive",
     [](Session& s, Args a) { s.driver.Wheel(a.Point(0), a.Number(2)); }},
    {"type", "TEXT", "types into the field that is being edited",
     [](Session& s, Args a) { s.driver.Type(a[0]); }},
    {"key", "KEY", "backspace, delete, enter, escape, tab, left, right, up, down, home, end or paste",
     [](Session& s, Args a) { s.driver.Press(KeyNamed(a[0])); }},
    {"monkey", "COUNT [SEED]", "random presses, drags, wheel turns, keys, focus changes and failing services",
     [](Session& s, Args a) { s.driver.Monkey(engine::TruncateToInt(a.Number(0)), MonkeySeed(a)); }},
    {"back-to-menu", "[SECONDS]", "closes what is open and leaves a run until the menu can be played from",
     [](Session& s, Args a) { s.driver.ReturnToMenu(a.Seconds(0, Driver::kPatienceSeconds)); }},

    {"focus", "on|off", "gives the window the focus, or takes it",
     [](Session& s, Args a) { s.driver.Focus(a.Switch(0)); }},
    {"minimise", "on|off", "minimises the window, or brings it back",
     [](Session& s, Args a) { s.driver.Minimise(a.Switch(0)); }},
    {"shake", "[G]", "the device reads an acceleration of G (3 unless given) along its width for one frame, as in a shake",
     [](Session& s, Args a) { s.driver.Shake({static_cast<float>(a.Number(0, 3)), 0, 0}); }},
    {"link", "URL", "opens a deep link",
     [](Session& s, Args a) { s.driver.Link(a[0]); }},
    {"service", "NAME MODE", "makes a service fail, cancel or hang, or be ok again",
     [](Session& s, Args a) { s.driver.SetServiceMode(a[0], a[1]); }},
    {"wait-quit", "[SECONDS]", "until the game ends by itself; restart then starts it again",
     [](Session& s, Args a) { s.driver.WaitQuit(a.Seconds(0, Driver::kPatienceSeconds)); }},
    {"restart", "[SECONDS]", "quits, and that much later goes on in a new process on the same profile",
     [](Session& s, Args a) { s.restart = {.secondsAway = a.Seconds(0)}; }},
    {"kill", "", "ends the game at once, as a phone does to a game swept away, and goes on in a new process on the same profile",
     [](Session& s, Args) { s.restart = {.kill = true}; }},
    {"restart-on", "PROFILE", "quits, and goes on in a new process on another profile (main is the first); the profiles of a script share one sandbox cloud",
     [](Session& s, Args a) { s.restart = {.profile = a[0]}; }},
    {"restart-with", "JSON", "restarts with these members put into the stored record",
     [](Session& s, Args a) { s.restart = {.saveChanges = Json::Parse(a[0])}; }},
    {"restart-flavoured", "JSON", "restarts with these members put into the profile's flavour, as on a device of another edition",
     [](Session& s, Args a) { s.restart = {.flavourChanges = Json::Parse(a[0])}; }},
    {"restart-in", "LANGUAGE", "restarts on a device of that language (ar, zh_TW; as --language); a language chosen in the settings still wins",
     [](Session& s, Args a) { s.restart = {.language = DeviceLanguage(a[0])}; }},

    {"prefer", "KEY NUMBER", "stores a whole number under a preference key, as the game would; most are read at the next start",
     [](Session& s, Args a) {
       // Goes straight to the store of the running game, without a frame being run. The cast drops
       // a fraction: 2.7 is stored as 2.
       if (!s.driver.host.Get<platform::Preferences>().SetInt(a[0], static_cast<int>(a.Number(1))))
         throw DriveError(fmt::format("{} couldn't be stored", a[0]));
     }},
    {"prefer-text", "KEY TEXT", "stores a text under a preference key, as the game would, such as the scene of the runs",
     [](Session& s, Args a) {
       if (!s.driver.host.Get<platform::Preferences>().SetString(a[0], a[1]))
         throw DriveError(fmt::format("{} couldn't be stored", a[0]));
     }},
    {"expect-text", "NAME TEXT", "it, or something below it, shows exactly this",
     [](Session& s, Args a) { s.driver.ExpectText(a[0], a[1]); }},
    {"expect-pressable", "NAME on|off", "the control takes presses, or is greyed so that a press does nothing",
     [](Session& s, Args a) { s.driver.ExpectPressable(a[0], a.Switch(1)); }},
    {"expect-above", "NAME BELOW [METRES]", "its place in the world stands above that of BELOW: higher by more than it is off to the side, and by 1 m at most unless given",
     [](Session& s, Args a) { s.driver.ExpectAbove(a[0], a[1], a.Number(2, 1)); }},
    {"expect-over", "NAME BELOW [PIXELS]", "it stands over BELOW, an object of the world, as the camera shows it: higher on the screen than it is off to the side, and by 200 px at most unless given",
     [](Session& s, Args a) { s.driver.ExpectOver(a[0], a[1], a.Number(2, 200)); }},
    {"expect-heading", "NAME LEAST MOST", "the object of the world faces within the range, in degrees about the upright from -180 to 180 (0: the world's forward, positive to its right)",
     [](Session& s, Args a) { s.driver.ExpectHeading(a[0], a.Number(1), a.Number(2)); }},
    {"expect-tint", "NAME R G B [A]", "its picture is tinted this colour, each part from 0 to 1 and within a hundredth",
     [](Session& s, Args a) {
       // Reads one part of the colour. Only the fourth, the opacity, may be left out in the
       // command's usage, and it falls back to 1: `expect-tint Bar 1 0.5 0` looks for an opaque
       // orange. The cast is here because arguments are read as `double`.
       const auto part = [&](size_t index, double fallback) { return static_cast<float>(a.Number(index, fallback)); };
       s.driver.ExpectTint(a[0], engine::Color(part(1, 0), part(2, 0), part(3, 0), part(4, 1)));
     }},
    {"expect-sprite", "NAME SPRITE", "its picture is the sprite of that name, as its file is named",
     [](Session& s, Args a) { s.driver.ExpectSprite(a[0], a[1]); }},
    {"expect-opened", "TEXT", "the last address that the game asked the desktop to open holds this text",
     [](Session& s, Args a) {
       // The cast is to a reference, so it throws `std::bad_cast` if the host has another kind of
       // desktop; the command relies on one that records addresses.
       const auto& desktop = dynamic_cast<const platform::RecordingDesktop&>(s.driver.host.Get<platform::Desktop>());
       // Only the latest address is looked at, so a check has to come before the game opens the
       // next one. The case of no address is taken apart because `back()` of an empty list is
       // undefined.
       const std::string last = desktop.openedUrls.empty() ? "" : desktop.openedUrls.back();
       if (last.find(a[0]) == std::string::npos)
         throw DriveError(fmt::format("the last address opened is \"{}\", without {}", last, a[0]));
     }},
    {"expect-save", "KEY JSON", "the stored record has this value; dots in the key lead inside, and map[KEY] reads a map by its key",
     [](Session& s, Args a) { s.driver.ExpectSave(a[0], Json::Parse(a[1])); }},
    {"expect-sound", "CLIP VOLUME", "a clip whose name holds this word plays at that volume (0: none is heard); needs --sound",
     [](Session& s, Args a) { s.driver.ExpectSound(a[0], static_cast<float>(a.Number(1))); }},
    {"expect-log", "TEXT", "a line that the game logged since the last expect-log holds this text; the game writes its log in debug mode",
     [](Session& s, Args a) { s.driver.ExpectLog(a[0]); }},
    {"expect-no-log", "TEXT", "no line that the game logged since the last expect-log holds this text",
     [](Session& s, Args a) { s.driver.ExpectNoLog(a[0]); }},
    {"stores", "FILE", "from now on appends the record to the file, one a line, each time it is stored",
     [](Session& s, Args a) { s.storeReport = ReportStores(s.driver.host, a[0]); }},
    {"preferences", "", "prints every preference as the game holds it, by key and as text, as one line of JSON",
     [](Session& s, Args) {
       // Numbers come out as text too, 3 as "3", because each value is made from its text form. A
       // script that compares this line must expect the quotes.
       Json all = Json::Object();
       for (const auto& [key, text] : s.driver.host.Get<platform::Preferences>().Texts()) all.SetNew(key, Json(text));
       s.output += all.Dump() + '\n';
     }},
    {"expect-file", "FILE COUNT TEXT", "the file at that path in the profile folder holds a line that is exactly this, that many times",
     [](Session&, Args a) { ExpectFileLines(a[0], engine::TruncateToInt(a.Number(1)), a[2]); }},
    {"expect-picture", "FILE WIDTH HEIGHT", "the file at that path in the profile folder is a picture of that size, not all of one colour",
     [](Session&, Args a) { ExpectPicture(a[0], engine::TruncateToInt(a.Number(1)), engine::TruncateToInt(a.Number(2))); }},
    {"unwritable", "FOLDER", "the folder at that path in the profile folder, made empty if need be, takes no writes: its rights are taken away, or, for the machine's administrator, whom rights don't stop, a file stands in its place",
     [](Session&, Args a) { MakeUnwritable(a[0]); }},
    {"mail-server", "", "starts a mail server on loopback that asks for STARTTLS, and names it in the profile's flavour: the game's feedback goes there from the next start",
     [](Session&, Args) { StartMailServer(); }},
    {"expect-mail", "TEXT", "waits by the real clock (20 s at most) until a mail that the server received shows a line that is exactly this: a header, as \"Subject: ...\", or a line of the body",
     [](Session& s, Args a) { ExpectMail(s.driver, a[0], 20); }},
    {"save", "", "prints the stored record as one line of JSON",
     [](Session& s, Args) { s.output += s.driver.Save().Dump() + '\n'; }},
    {"tree", "", "prints what is visible, with [x,y widthxheight] and texts",
     [](Session& s, Args) { s.output += s.driver.Tree(); }},
    {"audit", "[SKIP...]", "fails on clipped, squeezed or overlapping words, small or covered controls, keys, placeholders, words of another language and rows that don't follow the reading direction; a SKIP is a rule, or RULE:NAME",
     [](Session& s, Args a) { s.driver.ExpectClean(a.From(0)); }},
    {"audit-print", "[SKIP...]", "prints what audit would find and how many, and goes on",
     [](Session& s, Args a) {
       // Findings don't fail this command, but the errors of `Audit` itself still do: a rule that
       // doesn't exist, or a skip that matches nothing.
       const std::vector<Finding> findings = s.driver.Audit(a.From(0));
       for (const Finding& finding : findings) s.output += finding.Line() + '\n';
       // The count closes the output even when there is nothing to list: "audit: 0 findings",
       // "audit: 1 finding".
       s.output += fmt::format("audit: {} finding{}\n", findings.size(), findings.size() == 1 ? "" : "s");
     }},
    {"play", "perfect|idle [SECONDS]", "a run to its end, or for that long: through every cube and round every sting, or straight on",
     [](Session& s, Args a) { Play(s.driver, PlayStyleNamed(a[0]), ForSeconds(a)); }},
    {"meet-sting", "[SECONDS]", "from the ready screen or where the run stands, steers into the lane of the next sting and stops that long (0.4 s) before it would hit",
     [](Session& s, Args a) { MeetSting(s.driver, a.Seconds(0, 0.4)); }},
    {"memory", "[LABEL]", "prints the driver's resident memory, its anonymous part, the heap in use and held, and the pictures sent to be drawn",
     [](Session& s, Args a) { s.output += MemoryLine(a.From(0).empty() ? "" : a[0]); }},
    {"shot", "FILE.png", "takes a picture",
     [](Session& s, Args a) { s.driver.Shot(a[0]); }},
};
// clang-format on

}  // namespace

// The span refers to a table with static storage, so it and the texts in it stay valid for as long
// as the program runs.
std::span<const ScriptCommand> ScriptCommands() { return kCommands; }

}  // namespace drive
