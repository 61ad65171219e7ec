/*
 * Runs the weaver on modules kept in a temporary folder and checks what it writes back. Most tests
 * scan a snippet, store it as a module file, inject into that file and read it again, so the file
 * format is exercised along with the weaving. Others damage the file, make its writing fail, or
 * run a whole Weave job from a header to generated code.
 */
#include <gmock/gmock.h>

#include "binder/weaver/binder.h"
#include "binder/weaver/files.h"
#include "binder/weaver/il_util.h"
#include "binder/weaver/module_file.h"
#include "binder/weaver/scanner.h"
#include "binder/weaver/weave.h"
#include "support/temp_folder.h"

namespace binder {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

class Weaver : public testing::Test {
 protected:
  // Drops the scan's warnings, which kEverything would cause with its BIND_VIEWS field that is no
  // vector.
  static ModuleDefinition Scanned(const std::string& header) { return Scan({"v.h", header}).module; }

  // Keeps the reports of the latest run only, so progress.back() is how that run ended.
  void Inject() {
    progress.clear();
    Binder::Instance().Inject(file, [&](float fraction, const std::string& text) {
      progress.push_back({fraction, text});
    });
  }

  // Overwrites the file that the test's earlier calls left. A module that can't be read back makes
  // value() throw, which fails the test.
  ModuleDefinition Woven(const ModuleDefinition& module) {
    WriteModule(file, module);
    Inject();
    return ReadModule(file).value();
  }

  // The names and paths that a method looks for, in the order in which it runs.
  static std::string Lookups(const MethodDefinition& method) {
    std::string order;
    for (const Instruction& step : method.body) {
      // The method's own code shows as a bare word, so its place among the lookups can be compared
      // too.
      if (step.op == Op::OwnBody) order += "body";
      // Listen is left out whatever its text, so that only names searched for remain.
      if (step.op != Op::Listen && !step.text.empty()) order += step.text + " ";
    }
    return order;
  }

  TempFolder folder;
  // Built from folder, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  fs::path file = folder / "v.module";
  std::vector<std::pair<float, std::string>> progress;
};

// Handlers stand before views and lists before single views, so the order that the test expects
// can't come from the declarations alone.
constexpr char kEverything[] = R"(class V {
  BINDER_INJECT void Init();
  BINDER_INJECT void Rebind();
  ON_TOGGLE("toggle") void OnToggle(bool);
  ON_DROPDOWN("dropdown") void OnDropdown(int);
  ON_CLICK("x", "y") void OnFirst();
  ON_CLICK("z") void OnSecond();
  ON_CLICK() void OnNothing();
  BIND_VIEWS("l1", "l2") std::vector<Ref<Text>> _list;
  BIND_VIEWS("no list") Ref<Text> _skippedViews;
  BIND_VIEW("a") Ref<Text> _a;
  BIND_OPTIONAL_VIEW("c") Ref<Text> _c;
  BIND_VIEW("b \"quoted\"") Ref<Text> _b;
};)";

TEST_F(Weaver, PutsBindingsThenHooksBeforeTheBody) {
  MethodDefinitions methods = Woven(Scanned(kEverything)).types[0].methods;

  for (const MethodDefinition& method : {methods[0], methods[1]}) {
    // Single views come first as declared, the optional one among them, then lists, clicks,
    // dropdowns and toggles. The names of one click handler run backwards, y before x. "no list"
    // is missing because its field is no vector, and the backslashes stay as they are in the
    // source.
    EXPECT_EQ(Lookups(method), R"(a c b \"quoted\" l1 l2 y x z dropdown toggle body)") << method.name;
  }
  EXPECT_EQ(methods[1].body[1].op, Op::BindOptionalView);
  EXPECT_EQ(methods[1].locals.size(), 6u);  // one for the list and one for each of the five handlers
  // Two methods are woven, yet the type gets this method once.
  EXPECT_EQ(std::ranges::count(methods, Binder::BindViewMethod, &MethodDefinition::name), 1);
  // The fractions are floats, so 0.3f and 0.9f need their suffix: the double 0.3 isn't equal to
  // the float.
  EXPECT_THAT(progress, ElementsAre(Pair(0, "Start inject..."), Pair(0.3f, "Analyzing code..."),
                                    Pair(0.9f, "Write assembly..."), Pair(1, "Bind view success!")));
}

TEST_F(Weaver, ModuleSurvivesItsFileAndASecondRun) {
  ModuleDefinition module = Scanned(kEverything);
  WriteModule(file, module);
  EXPECT_EQ(ReadModule(file), module);

  ModuleDefinition once = Woven(module);
  // Weaving what is already woven changes nothing, so the bindings aren't put in twice.
  EXPECT_EQ(Woven(once), once);
}

TEST_F(Weaver, MarksOnlyEligibleTypes) {
  // The names carry the expectation: a type called Marked must get the flag, another must not. Own
  // is passed over for its namespace in spite of its BINDER_INJECT method, and Marked3 gets the
  // flag but no binding method, its Init being static.
  ModuleDefinition module = Woven(Scanned(R"(
    enum class Marked1 { A };
    struct Marked2 { int a; struct Nested { int b; }; };
    class Marked3 { BINDER_INJECT static void Init(); BIND_VIEW("a") Ref<Text> _a; };
    namespace co::tavri::test::binder::sample { struct Marked4 { void Run(); }; }
    struct Empty {};
    struct IThing { virtual void Run() = 0; };
    namespace binder::weaver { struct Own { BINDER_INJECT void Init(); }; })"));

  // The nested struct isn't counted: four Marked types, Empty, IThing and Own make seven.
  ASSERT_EQ(module.types.size(), 7u);
  for (const TypeDefinition& type : module.types) {
    EXPECT_EQ(ILUtil::CheckMethodExist(Binder::InjectFlagMethod, type.methods), type.name.starts_with("Marked"))
        << type.name;
    EXPECT_FALSE(ILUtil::CheckMethodExist(Binder::BindViewMethod, type.methods)) << type.name;
  }
}

TEST_F(Weaver, ReadsOnlyItsOwnAttributes) {
  ModuleDefinition module =
      Scanned(R"(class V { BINDER_INJECT void Init(); BIND_VIEW("a") A _a; BIND_VIEW("b") B _b; };)");
  // An attribute is known by its full name, so under this one _a is no longer bound and only b is
  // looked up.
  module.types[0].fields[0].attributes[0].fullName = "other.BindViewAttribute";

  TypeDefinition type = Woven(module).types[0];
  EXPECT_EQ(Lookups(type.methods[0]), "b body");
}

TEST_F(Weaver, ReportsAMissingOrDamagedModule) {
  // Nothing has written the file yet. A missing module is reported as the last progress, not
  // thrown.
  Inject();
  EXPECT_THAT(progress.back(), Pair(1, "Can not load file with specify path: " + file.string()));

  WriteModule(file, {});
  // An empty file, a field before any type, and a type cut short.
  for (const char* damaged : {"", "module \"v.h\"\nfield \"a\" \"b\" \"\"\n", "module \"v.h\"\ntype \"a\"\n"}) {
    ReplaceFile(file, damaged);
    Inject();
    EXPECT_THAT(progress.back(), Pair(1, "Can not load assembly from specify path: " + file.string()));
    EXPECT_EQ(ReadFile(file), damaged);
  }
}

TEST_F(Weaver, AFailedWriteLeavesTheModuleAsItWas) {
  ModuleDefinition sound = Scanned(kEverything);
  WriteModule(file, sound);
  // The weaver writes to this name beside the module first. On Linux each write to /dev/full fails
  // for want of space, so the link makes that step fail before the module is touched.
  fs::create_symlink("/dev/full", file.string() + ".new");
  EXPECT_THROW(Inject(), WeaveError);
  EXPECT_EQ(ReadModule(file), sound);
  EXPECT_LT(progress.back().first, 1);
}

TEST_F(Weaver, RewritesItsOutputOnlyWhenADeclarationChanges) {
  fs::create_directories(folder / "src/ui");
  WeaveJob job = {folder.path, "src/v.h", folder / "out/v.woven.cpp", {"src"}};
  auto weave = [&](const std::string& name, const std::string& comment) {
    // The comment goes after the class, so adding one moves no declaration to another line.
    ReplaceFile(folder / "src/v.h", "\nclass Label;\nclass V { BINDER_INJECT void Init(); BIND_VIEW(\"" + name +
                                        "\") Ref<Label> _a; };" + comment);
    Weave(job);
    return ReadFile(job.output).value();
  };
  // Label is only declared so far, and no header under src defines it.
  EXPECT_THROW(weave("First", ""), WeaveError);

  ReplaceFile(folder / "src/ui/label.h", "#pragma once\nclass Label {};");
  std::string code = weave("First", "");
  EXPECT_THAT(code, HasSubstr("#include \"ui/label.h\""));
  EXPECT_THAT(code, Not(HasSubstr(folder.path.string())));

  // Set back an hour, so that a rewrite would show however coarse the file system's clock is.
  fs::file_time_type longAgo = fs::last_write_time(job.output) - std::chrono::hours(1);
  fs::last_write_time(job.output, longAgo);
  weave("First", "// a comment");
  EXPECT_EQ(fs::last_write_time(job.output), longAgo);
  EXPECT_THAT(weave("Second", ""), HasSubstr("\"Second\""));
}

}  // namespace
}  // namespace binder
