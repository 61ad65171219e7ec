/*
 * Feeds small C++ snippets to Scan as strings and checks the module, warnings or error that come
 * back. One test reads a header full of ordinary code that holds look-alikes of the macros; the
 * others cover what is refused, where the prologue is checked and what only earns a warning.
 * Refusals go through ErrorOf, which turns a WeaveError into its text so that messages and
 * positions can be compared.
 */
#include "binder/weaver/scanner.h"

#include <gmock/gmock.h>

#include "binder/weaver/attributes.h"

namespace binder {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Texts = std::vector<std::string>;

// Serves types, fields and methods alike, since each has a name. Comparing whole name lists with
// ElementsAre also catches an extra entry or a changed order.
template <class Definition>
Texts Names(const std::vector<Definition>& definitions) {
  Texts names;
  for (const Definition& definition : definitions) names.push_back(definition.name);
  return names;
}

// An empty result means that the scan accepted the code. Only WeaveError is caught, so another
// exception still fails the test.
std::string ErrorOf(const std::string& header, const std::string& implementation = "") {
  try {
    Scan({"v.h", header}, {"v.cpp", implementation});
  } catch (const WeaveError& error) {
    return error.what();
  }
  return "";
}

TEST(Scanner, FindsDeclarationsAmongEverydayCode) {
  // Braces, quotes and macro names sit here in comments, strings, a character literal and a
  // #define, where they must neither end a class nor count as declarations. The line breaks matter
  // too: a line number is checked below.
  ScanResult scan = Scan({"v.h", R"header(#pragma once
#define UNFINISHED { \
  BIND_VIEW("InAMacro")
namespace game::menu {
class Text;
enum class Tab : int { Songs = 1, Store };
template <class T> bool Less(T a, T b) { return a < b; }
class Wallet final : public Base<Wallet, 2> {
 public:
  struct Row { int coins; };
  Wallet() : _limit{1'000}, _brace('}') {}
  bool operator<(const Wallet&) const;
  void operator()() { Log("ON_CLICK(} \" "); }  // BIND_VIEW("InAComment")
  std::function<void(int)> changed = [](int) { /* } */ };
  BINDER_INJECT void Init();
 private:
  BIND_VIEWS("A", "Long"
                  "Name")
  std::vector<
      Ref<Text>> _texts{};
  ON_TOGGLE("T")
  void OnToggle(bool on) { _on = on; }
  BIND_VIEW("a/b") ui::Ref<ui::Text> _label;
};
}
namespace binder::util { struct IHook { virtual ~IHook() = default; virtual void Run() = 0; }; }
)header"});

  EXPECT_THAT(scan.warnings, ElementsAre());
  // The forward-declared Text, the function template and the nested Row give no type of their own.
  ASSERT_THAT(Names(scan.module.types), ElementsAre("Tab", "Wallet", "IHook"));
  const TypeDefinition& wallet = scan.module.types[1];
  EXPECT_EQ(wallet.nameSpace, "game.menu");
  EXPECT_FALSE(wallet.isInterface);
  ASSERT_THAT(Names(wallet.fields), ElementsAre("changed", "_texts", "_label"));
  EXPECT_EQ(wallet.fields[1].elementType, "Ref<Text>");
  // The two adjacent literals "Long" and "Name" join into one name, as the language joins them.
  // The names form a single list value, whereas BIND_VIEW below holds a plain string.
  EXPECT_THAT(wallet.fields[1].attributes,
              ElementsAre(Attribute{std::string(BindViewsAttribute), {Texts{"A", "LongName"}}}));
  EXPECT_EQ(wallet.fields[2].type, "ui::Ref<ui::Text>");
  EXPECT_THAT(wallet.fields[2].attributes[0].values, ElementsAre(AttributeValue("a/b")));
  // Both operators are kept with an empty name, so Init is at index 3.
  ASSERT_THAT(Names(wallet.methods), ElementsAre("Wallet", "", "", "Init", "OnToggle"));
  EXPECT_EQ(wallet.methods[3].attributes.size(), 1u);
  EXPECT_EQ(scan.module.lines.at(wallet.SymbolOf("OnToggle")), 21);

  // A namespace that begins with binder is recorded under co.tavri, while game::menu above only
  // has its separators changed. IHook counts as an interface although its destructor is defaulted
  // and not pure.
  EXPECT_EQ(scan.module.types[2].nameSpace, "co.tavri.binder.util");
  EXPECT_TRUE(scan.module.types[2].isInterface);
}

TEST(Scanner, RejectsAMemberThatItCannotHonourWithFileAndLine) {
  // Each member is paired with a piece of the message that it must cause. The last seven concern
  // paths: empty parts, an index that is empty or negative, text after the bracket and an index
  // without a name are all refused.
  const std::pair<std::string, std::string> cases[] = {
      {R"(BIND_VIEW(kName) Ref<Text> _a;)", "takes one string literal"},
      {R"(BIND_VIEW("A", "B") Ref<Text> _a;)", "takes one string literal"},
      {R"(BIND_VIEW Ref<Text> _a;)", "takes one string literal"},
      {R"(BIND_VIEW("A") Ref<Text> _a, _b;)", "one field"},
      {R"(BIND_VIEW("A") Ref<Text> _a[2];)", "one field"},
      {R"(BIND_VIEW("A") void Run();)", "one field"},
      {R"(BIND_VIEW("A") static Ref<Text> _a;)", "isn't static"},
      {R"(BIND_VIEW("A") BIND_VIEW("B") Ref<Text> _a;)", "twice"},
      {R"(BIND_VIEW("A"))", "no member after it"},
      {R"(ON_CLICK("A") Ref<Button> _a;)", "a method"},
      {R"(ON_CLICK("A") void On(int);)", "without parameters"},
      {R"(ON_TOGGLE("A") void On();)", "one parameter"},
      {R"(virtual ON_CLICK("A") void On();)", "starts a declaration"},
      {R"(struct Inner { BINDER_INJECT void Init(); };)", "nested class"},
      {R"(BINDER_INJECT void Init(); BINDER_INJECT void Init(int);)", "two woven methods"},
      {R"(BINDER_INJECT void Init() { Show(); BINDER_PROLOGUE(); })", "must open with BINDER_PROLOGUE"},
      {R"(BIND_VIEW("Panel//Price") Ref<Text> _a;)", R"(names "Panel//Price": a part is)"},
      {R"(BIND_VIEW("Panel/") Ref<Text> _a;)", "a part is"},
      {R"(BIND_OPTIONAL_VIEW("Slot[]") Ref<Text> _a;)", "a part is"},
      {R"(BIND_VIEW("Slot[-1]/Cover") Ref<Text> _a;)", "a part is"},
      {R"(BIND_VIEW("Slot[1]x") Ref<Text> _a;)", "a part is"},
      {R"(BIND_VIEWS("A", "") std::vector<Ref<Text>> _a;)", "a part is"},
      {R"(ON_CLICK("[0]") void On();)", "a part is"},
  };
  for (const auto& [member, reason] : cases) {
    // The member starts on the second line of the header, hence the 2 in the expected position. A
    // member that was accepted would give an empty error and fail here.
    std::string error = ErrorOf("class V {\n" + member + "\n};");
    EXPECT_THAT(error, StartsWith("v.h:2: error: ")) << member;
    EXPECT_THAT(error, HasSubstr(reason)) << member;
  }
}

TEST(Scanner, RejectsPlacesThatAreNeverWoven) {
  EXPECT_THAT(ErrorOf("BINDER_INJECT void Init();"), HasSubstr("outside a class"));
  EXPECT_THAT(ErrorOf("template <class T> class V { BINDER_INJECT void Init(); };"), HasSubstr("class template"));
  EXPECT_THAT(ErrorOf("namespace { class V { BINDER_INJECT void Init(); }; }"), HasSubstr("unnamed namespace"));
  // Even a block under #if 0 is refused, not skipped.
  EXPECT_THAT(ErrorOf("class V {\n#if 0\nBINDER_INJECT void Init();\n#endif\n};"), HasSubstr("#if"));
}

TEST(Scanner, ChecksThePrologueInTheFileBesideTheHeader) {
  std::string header = "class V { BINDER_INJECT void Init(); };";
  // Only V's own definition is checked: W::Init has no prologue and merely calls V::Init, which
  // must not be taken for a definition. The prologue may stand on a later line than the brace.
  EXPECT_EQ(ErrorOf(header, "void V::Init() {\n BINDER_PROLOGUE(); }\nvoid W::Init() { V::Init(); }"), "");
  // The error names the implementation file and its line, 2 because of the leading line break.
  EXPECT_EQ(ErrorOf(header, "\nvoid V::Init() { Show(); }"), "v.cpp:2: error: Init must open with BINDER_PROLOGUE();");
}

TEST(Scanner, WarnsOfDeclarationsThatDoNothing) {
  ScanResult scan = Scan({"v.h", R"(class V { BIND_VIEW("A") Ref<Text> _a; };
                                    class W { BINDER_INJECT void Init(); BIND_VIEWS("A") Ref<Text> _a; };)"});
  // Both classes scan without an error. V has a binding but no method to run it, and W asks for
  // several views in a field that can't hold a list.
  EXPECT_THAT(scan.warnings, ElementsAre(HasSubstr("without a BINDER_INJECT method"), HasSubstr("no std::vector")));
}

}  // namespace
}  // namespace binder
