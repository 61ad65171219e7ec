/*
 * Checks how script text turns into lines, commands, faults and terms, without a player or a
 * scene. The fixture registers the built-in commands and two of its own, and sets variables whose
 * values look like script syntax. A case is read with ReadScript and, where values matter, filled
 * in by Resolve or Fill from those variables. The two stages are kept apart: a fault in the
 * written text shows at reading, a fault in a variable's value only at resolving.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/locale/locale.h"
#include "engine/script/built_in_commands.h"
#include "engine/script/custom_variables.h"
#include "engine/script/script.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Every kind of parameter, and what they came to.
class Probe : public ScriptCommand {
 public:
  // The name after the @ in a script, found in any case: "@probe" works too.
  static constexpr std::string_view kAlias = "Probe";
  // Never run here; the tests look only at the parameters.
  Routine Execute(CancellationToken) override { co_return; }

  // Puts all the parameters into one string, so that each case also checks that those it doesn't
  // mention were left alone. A "-" stands for no value; `flag` and `scale` have defaults and so
  // always show one.
  std::string Describe() const {
    // Generic because every parameter has a type of its own; Value is read only after HasValue.
    const auto show = [](const auto& parameter, auto format) {
      return parameter.HasValue() ? format(parameter.Value()) : std::string("-");
    };
    const auto plain = [](const auto& value) { return fmt::format("{}", value); };
    // A pair may lack its second half: "Intro" alone gives "Intro/-", while a pair not given at
    // all gives "-".
    return fmt::format("text={} flag={} count={} scale={} pair={} pos={} lines={} caption={}", show(text, plain),
                       show(flag, plain), show(count, plain), show(scale, plain),
                       show(pair, [](const NamedValue& value) { return value.name + "/" + value.value.value_or("-"); }),
                       show(pos, [](const auto& list) { return fmt::format("{}", fmt::join(list, ",")); }),
                       show(lines, [](const auto& list) { return fmt::format("{}", fmt::join(list, "|")); }),
                       show(caption, plain));
  }

  // Takes the one value written without a name, such as hello in "@Probe hello".
  Parameter<std::string> text{*this, "text", {.nameless = true}};
  // Can also be given as "f:true".
  Parameter<bool> flag{*this, "flag", {.alias = "f"}, false};
  Parameter<int> count{*this, "count"};
  Parameter<float> scale{*this, "scale", {}, 1.5f};
  Parameter<NamedValue> pair{*this, "pair"};
  Parameter<std::vector<float>> pos{*this, "pos"};
  // Raw: the variables in it are not filled in at resolving, so "{Name}" stays as written.
  Parameter<std::vector<std::string>> lines{*this, "lines", {.raw = true}};
  // Localisable: it gets a term, and a translation can replace what the script says.
  Parameter<std::string> caption{*this, "caption", {.localisable = true}};
};

// Has a required parameter and none that goes without a name, which Probe can't show: "@Needy"
// lacks its value, and the x of "@Needy what:y x" has nowhere to go.
class Needy : public ScriptCommand {
 public:
  static constexpr std::string_view kAlias = "Needy";
  Routine Execute(CancellationToken) override { co_return; }

  Parameter<std::string> what{*this, "what", {.required = true}};
};

struct ScriptReaderTest : EngineTest {
  ScriptReaderTest() {
    // The cases use @Goto and @Choice as well as the two commands below.
    AddBuiltInCommands(commands);
    commands.Add<Probe>();
    commands.Add<Needy>();
    // Looks like a command on purpose: filled in after the line was read, it must stay plain text.
    variables.Set("Name", "Mira @Goto x");
    // Its dots would split a pair in the wrong place if it were filled in before the split.
    variables.Set("Dotted", "J.R. Ward");
  }

  // The first line's command, its parameters resolved.
  std::string ProbeOf(std::string_view line) {
    // Gives back the first fault of reading, else the fault of resolving, else the description, so
    // one comparison of strings covers all three outcomes.
    const ParsedScript parsed = ReadScript("s", line, commands);
    if (!parsed.script) return parsed.faults.front();
    // The cast is to a reference, so a line that made some other command throws instead of giving
    // null.
    auto& probe = dynamic_cast<Probe&>(*parsed.script->lines.front().command);
    if (auto fault = probe.Resolve(variables)) return *fault;
    return probe.Describe();
  }

  CommandRegistry commands;
  CustomVariables variables;
};

TEST_F(ScriptReaderTest, TellsTheKindsOfLineApart) {
  struct Case {
    std::string_view text;
    ScriptLine::Kind kind;
    std::string speaker, said;
  };
  using Kind = ScriptLine::Kind;
  // "  Old Ray:   Ten to one: no.  " is split at its first colon and both halves are trimmed; the
  // later colon belongs to the text. A backslash takes the meaning from the character after it and
  // is dropped, so "Time\: 10:30 sharp" has no speaker. With nothing before the colon, as in ":
  // nobody", the whole line is text.
  const Case cases[] = {
      {"", Kind::Blank, "", ""},
      {"   ", Kind::Blank, "", ""},
      {"; Mira: not said", Kind::Comment, "", ""},
      {"# start", Kind::Label, "", ""},
      {"@Goto .start", Kind::Command, "", ""},
      {"Mira: Hello there.", Kind::Dialogue, "Mira", "Hello there."},
      {"  Old Ray:   Ten to one: no.  ", Kind::Dialogue, "Old Ray", "Ten to one: no."},
      {"The lights go down.", Kind::Dialogue, "", "The lights go down."},
      {"Time\\: 10:30 sharp", Kind::Dialogue, "", "Time: 10:30 sharp"},
      {": nobody", Kind::Dialogue, "", ": nobody"},
      {"\\@Goto is what it says", Kind::Dialogue, "", "@Goto is what it says"},
      {"\\# 1 fan", Kind::Dialogue, "", "# 1 fan"},
      {"{Name}: Hi {Name}, {Unknown} \\{Name}", Kind::Dialogue, "Mira @Goto x", "Hi Mira @Goto x, {Unknown} {Name}"},
      {"Zoë: 你好, 世界!\r", Kind::Dialogue, "Zoë", "你好, 世界!"},
  };
  for (const Case& test : cases) {
    const ParsedScript parsed = ReadScript("s", test.text, commands);
    // The message is evaluated only on failure, so `faults.front()` is not reached for a script
    // that was read and has no faults.
    ASSERT_TRUE(parsed.script) << test.text << ": " << parsed.faults.front();
    // Even an empty text makes one line, a Blank one.
    const ScriptLine& line = parsed.script->lines.front();
    EXPECT_EQ(line.kind, test.kind) << test.text;
    // A variable that isn't set stays as written, braces and all.
    EXPECT_EQ(line.speaker.Fill(variables), test.speaker) << test.text;
    EXPECT_EQ(line.text.Fill(variables), test.said) << test.text;
  }
}

TEST_F(ScriptReaderTest, ReadsArgumentsByNameAliasOrNamelessInAnyCase) {
  // In "@probe hello F:True COUNT:-3 Scale:2" the command, the names and the truth value are
  // matched in any case, and F is the alias of flag. In `lines` the two commas in a row leave an
  // empty item, which is kept and shows as "||".
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"@Probe", "text=- flag=false count=- scale=1.5 pair=- pos=- lines=- caption=-"},
      {"@probe hello F:True COUNT:-3 Scale:2", "text=hello flag=true count=-3 scale=2 pair=- pos=- lines=- caption=-"},
      {"@Probe \"two words\" caption:\"Say \\\"hi\\\"\"",
       "text=two words flag=false count=- scale=1.5 pair=- pos=- lines=- caption=Say \"hi\""},
      {"@Probe pair:Intro.start pos:12,-40.5",
       "text=- flag=false count=- scale=1.5 pair=Intro/start pos=12,-40.5 "
       "lines=- caption=-"},
      {"@Probe pair:.start", "text=- flag=false count=- scale=1.5 pair=/start pos=- lines=- caption=-"},
      {"@Probe pair:\"Best time.in {Name}\"",
       "text=- flag=false count=- scale=1.5 pair=Best time/in Mira @Goto x pos=- lines=- caption=-"},
      {"@Probe pair:Intro", "text=- flag=false count=- scale=1.5 pair=Intro/- pos=- lines=- caption=-"},
      // The split comes before the variables: the dots of a value stay in it.
      {"@Probe pair:Who.{Dotted}", "text=- flag=false count=- scale=1.5 pair=Who/J.R. Ward pos=- lines=- caption=-"},
      {"@Probe {Name} caption:{Name}",
       "text=Mira @Goto x flag=false count=- scale=1.5 pair=- pos=- lines=- caption=Mira @Goto x"},
      // Raw script text keeps its places for later, and its quoted commas.
      {"@Probe lines:\"@Note {Name}\",,\"a, b\"",
       "text=- flag=false count=- scale=1.5 pair=- pos=- lines=@Note {Name}||a, b caption=-"},
  };
  for (const auto& [line, described] : cases) EXPECT_EQ(ProbeOf(line), described) << line;

  // The written "{Count}" can't be judged when the line is read. The fault comes from Resolve,
  // which is why it names neither script nor line.
  variables.Set("Count", "many");
  EXPECT_EQ(ProbeOf("@Probe count:{Count}"), "count: \"many\" is not a whole number");
  variables.Set("Count", "7");
  EXPECT_THAT(ProbeOf("@Probe count:{Count}"), testing::HasSubstr("count=7"));
}

TEST_F(ScriptReaderTest, NamesEachFaultWithItsLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"@Nope", "s line 1: there is no command @Nope"},
      {"\n@Probe flag:maybe", "s line 2: @Probe: flag: \"maybe\" is neither true nor false"},
      {"@Probe count:1.5", "s line 1: @Probe: count: \"1.5\" is not a whole number"},
      {"@Probe scale:big", "s line 1: @Probe: scale: \"big\" is not a number"},
      {"@Probe pos:1,x", "s line 1: @Probe: pos: \"x\" is not a number"},
      {"@Probe a b", "s line 1: @Probe: only one value goes without a name, not \"b\" too"},
      {"@Needy what:y x", "s line 1: @Needy: there is no parameter without a name for \"x\""},
      {"@Probe size:2", "s line 1: @Probe: there is no parameter size"},
      {"@Probe count:1 COUNT:2", "s line 1: @Probe: count is given twice"},
      {"@Needy", "s line 1: @Needy: what is required"},
      {"@Goto", "s line 1: @Goto: path is required"},
      {"# two words", "s line 1: \"two words\" is not a label: a label is one word"},
      {"# a\n\n# a", "s line 3: the label a comes twice"},
      {"Fine\n\xff\xfe", "s is not UTF-8 text"},
  };
  for (const auto& [text, fault] : cases) {
    const ParsedScript parsed = ReadScript("s", text, commands);
    EXPECT_FALSE(parsed.script) << text;
    // The list must hold exactly this fault, so one mistake may not bring others in its wake.
    EXPECT_EQ(parsed.faults, std::vector<std::string>{std::string(fault)}) << text;
  }
  // A label is good in a script, but not in the lines a choice carries.
  EXPECT_EQ(ReadFragment("s", "# here", commands).faults,
            std::vector<std::string>{"s line 1: a choice's lines hold no labels"});
}

TEST_F(ScriptReaderTest, GivesEveryLocalisableTextATermByLabel) {
  const ParsedScript parsed = ReadScript("Intro",
                                         "Welcome.\n"
                                         "# start\n"
                                         "Mira: Hello.\n"
                                         "@Probe hello caption:\"Your name?\"\n"
                                         "@Choice \"Go left\" goto:.left\n"
                                         "# left\n"
                                         "Left it is.",
                                         commands);
  ASSERT_TRUE(parsed.script);
  // Numbers begin again at 1 below each label. The nameless hello of @Probe is not localisable and
  // takes no number, so the caption is start/2 and the choice's summary start/3. An argument is
  // kept as written, with its quotes.
  const std::vector<std::pair<std::string, std::string>> expected = {{"Script/Intro/1", "Welcome."},
                                                                     {"Script/Intro/start/1", "Hello."},
                                                                     {"Script/Intro/start/2", "\"Your name?\""},
                                                                     {"Script/Intro/start/3", "\"Go left\""},
                                                                     {"Script/Intro/left/1", "Left it is."}};
  std::vector<std::pair<std::string, std::string>> texts;
  for (const LocalisableText& text : parsed.script->texts) texts.emplace_back(text.term, text.written);
  EXPECT_EQ(texts, expected);
  // Counts from zero: "# left" is the sixth line. Unlike commands and parameters, labels are told
  // apart by case.
  EXPECT_EQ(parsed.script->FindLabel("left"), 5);
  EXPECT_EQ(parsed.script->FindLabel("Left"), std::nullopt);

  // Set after the script was read, and still found: the term is looked up at resolving. The
  // translation needs no quotes around its blanks, and its variables are filled in like those of
  // the script.
  Locale::Get().SetTranslation("Script/Intro/start/2", Lang::German, "Wie heißt du, {Name}?");
  Locale::Get().SetLanguage(Lang::German);
  auto& probe = dynamic_cast<Probe&>(*parsed.script->lines[3].command);
  ASSERT_FALSE(probe.Resolve(variables));
  EXPECT_EQ(probe.caption.Value(), "Wie heißt du, Mira @Goto x?");
}

TEST_F(ScriptReaderTest, BuildsAChoicesLinesFromItsParameters) {
  // The order is fixed, whatever was written: `set` first, then the jump, then the `do` items,
  // trimmed, one to a line, an empty one leaving a blank line. With both given, goto wins over
  // gosub. ".left" becomes "s.left", so the jump still leads to the script that offered the
  // choice. Variables stay unfilled until the lines are run.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"@Choice Yes", ""},
      {"@Choice Yes goto:Intro.left set:Mood={Name}", "@SetCustomVariable Mood={Name}\n@Goto Intro.left"},
      {"@Choice Yes goto:.left gosub:.aside", "@Goto s.left"},
      {"@Choice Yes gosub:Intro do:\"  @Note one \",,\"@Note two\"", "@Gosub Intro\n@Note one\n\n@Note two"},
  };
  // Opens the method to the test.
  struct Offered : AddChoiceCommand {
    using AddChoiceCommand::OnSelectScript;
  };
  // A registry of its own, so that @Choice makes an Offered, which inherits its alias, and not the
  // built-in command; the cast below depends on it.
  CommandRegistry offered;
  offered.Add<Offered>();
  for (const auto& [line, script] : cases) {
    const ParsedScript parsed = ReadScript("s", line, offered);
    ASSERT_TRUE(parsed.script) << parsed.faults.front();
    auto& choice = dynamic_cast<Offered&>(*parsed.script->lines.front().command);
    ASSERT_FALSE(choice.Resolve(variables));
    EXPECT_EQ(choice.OnSelectScript(), script) << line;
  }
}

}  // namespace
}  // namespace engine
