// Scripts that stop at a failed check (exit 1) or a script error (exit 2), with the lines the
// harness promises.
#include <cctype>
#include <ostream>

#include "tests/support/script_harness.hpp"

namespace script_test {
namespace {

// Turns a title into the suffix of a parameterized test's name, where GoogleTest accepts only
// letters, digits and underscores: "click on nothing" becomes "click_on_nothing". Titles in one
// table must still differ after this, because GoogleTest rejects duplicate names.
std::string TestName(const char* title) {
  std::string name;
  // The cast matters because isalnum is undefined for negative values other than EOF, which a
  // plain char can hold for bytes above 127.
  for (const char* p = title; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

// One script that runs properly up to a check or command that does not hold. The test derives the
// line number and the file prefix itself, so a row gives only the script, the text after the
// prefix and the count of checks passed before.
struct FailingCase {
  const char* title;
  // Must not end in a line break: the test counts the breaks to find the failing line and appends
  // its own text after the script.
  const char* script;   // the last line is the one that fails
  const char* message;  // after "FILE:LINE: "
  // Counts the expect and until lines that held before the failure. Commands such as click, store
  // set and frames add nothing: the "noad" row has an until and a click before its failing line
  // and expects 1, while "nolog" has only a click and expects 0.
  int passed;
};

// Several rows sit right at a boundary. The distance 11.1803 is just above 11.18, so "<" fails,
// and 0.5 lies outside 0 +- 0.4. A value that is not reached in time ends on 2, and 2 < 2 is
// false. When all options of an "any" fail, the message joins them with "or" but reports what was
// found for the last one only. A layer name that does not exist counts as a failed check with exit
// code 1, not as a script error.
const FailingCase kFailing[] = {
    {"text", "scene Demo\nexpect active Canvas\nexpect text CountdownText \"Go\"",
     "expected text \"Go\" on \"CountdownText\", found \"Ready\"", 1},
    {"scene", "scene Demo\nexpect scene Elsewhere", "expected scene \"Elsewhere\", found scene \"Demo\"", 0},
    {"active", "scene Demo\nexpect active PausePanel", "expected \"PausePanel\" active, found it inactive", 0},
    {"active without object", "scene Demo\nexpect active Nowhere",
     "expected \"Nowhere\" active, found no object named \"Nowhere\"", 0},
    {"inactive", "scene Demo\nexpect inactive Canvas", "expected \"Canvas\" inactive, found it active", 0},
    {"missing", "scene Demo\nexpect missing Canvas", "expected no object named \"Canvas\", found one, active", 0},
    {"fill", "scene Demo\nexpect fill CountdownBar 0.5", "expected fill 0.5 on \"CountdownBar\", found fill 1", 0},
    {"fill without image", "scene Demo\nexpect fill Canvas 1",
     "expected fill 1 on \"Canvas\", found \"Canvas\" without an Image", 0},
    {"interactable", "scene Demo\nclick StartCountdown\nexpect interactable StartCountdown",
     "expected \"StartCountdown\" interactable, found it not interactable", 0},
    {"notinteractable", "scene Demo\nexpect notinteractable StartCountdown",
     "expected \"StartCountdown\" not interactable, found it interactable", 0},
    {"open", "scene Demo\nexpect open PausePanel", "expected panel \"PausePanel\" open, found it closed", 0},
    {"closed while opening", "scene Demo\nclick PauseGame\nframes 2\nexpect closed PausePanel",
     "expected panel \"PausePanel\" closed, found it opening", 0},
    {"closed without panel", "scene Demo\nexpect closed Canvas",
     "expected panel \"Canvas\" closed, found \"Canvas\" without a PanelTween", 0},
    {"timescale", "scene Demo\nexpect timescale 0", "expected time scale 0, found time scale 1", 0},
    {"store", "scene Demo\nexpect store Coins 5", "expected store \"Coins\" 5, found store \"Coins\" missing", 0},
    {"store missing", "scene Demo\nstore set Coins 4\nexpect store Coins missing",
     "expected store \"Coins\" missing, found store \"Coins\" 4", 0},
    {"log", "scene Demo\nclick StartCountdown\nexpect log \"Never\"",
     "expected log \"Never\", found no such line; the last was \"Countdown: 3\"", 0},
    {"nolog", "scene Demo\nclick StartCountdown\nexpect nolog \"Countdown started\"",
     "expected no log \"Countdown started\", found it", 0},
    {"event", "scene Demo\nexpect event second demo_paused",
     "expected event second \"demo_paused\", found none since the start or the last mark", 0},
    {"event with another value",
     "scene Demo\nclick StartCountdown\nuntil text CountdownText \"Go!\"\nexpect event first demo countdown started",
     "expected event first \"demo\" \"countdown\" \"started\", found event first \"demo\" \"countdown\" \"finished\"",
     1},
    {"noevent", "scene Demo\nclick PauseGame\nexpect noevent second demo_paused",
     "expected no event second \"demo_paused\", found it", 0},
    {"ad", "scene Demo\nexpect ad rewarded admob",
     "expected a rewarded ad on admob, found none since the start or the last mark", 0},
    {"noad", "scene Demo\nuntil interactable ShowAd within 5\nclick ShowAd\nexpect noad",
     "expected no ad, found an interstitial ad on admob", 1},
    {"url", "scene Demo\nexpect url", "expected a URL opened, found none since the start or the last mark", 0},
    {"url by address", "scene Demo\nclick PauseGame\nclick OpenHelp\nexpect url \"https://example.com/other\"",
     "expected URL \"https://example.com/other\" opened, found \"https://example.com/missiondrive/help\"", 0},
    {"nourl", "scene Demo\nclick PauseGame\nclick OpenHelp\nexpect nourl",
     "expected no URL opened, found \"https://example.com/missiondrive/help\"", 0},
    {"quit", "scene Demo\nexpect quit", "expected the game to ask to quit, found no request to quit", 0},
    {"until runs out of time", "scene Demo\nclick StartCountdown\nuntil text CountdownText \"Go!\" within 0.5",
     "expected text \"Go!\" on \"CountdownText\", found \"3\"", 0},
    {"click on an inactive object", "scene Demo\nclick ResumeGame",
     "expected an active button \"ResumeGame\", found it inactive", 0},
    {"click on nothing", "scene Demo\nclick Nowhere",
     "expected an active button \"Nowhere\", found no object named \"Nowhere\"", 0},
    {"click without a button", "scene Demo\nclick Title",
     "expected an active button \"Title\", found \"Title\" without a Button", 0},
    {"click on a button that is not interactable", "scene Demo\nclick StartCountdown\nclick StartCountdown",
     "expected an active button \"StartCountdown\", found it not interactable", 0},
    {"press without a hold control", "scene Demo\npress StartCountdown",
     "expected an active hold control \"StartCountdown\", found \"StartCountdown\" without a HoldButton", 0},
    {"ads close without an ad", "scene Demo\nads close", "expected a full-screen ad on screen, found none", 0},
    {"teleport to nothing", "scene Demo\nteleport Nowhere", "expected an object named \"Nowhere\", found none", 0},
    {"teleport to an offset from nothing", "scene Demo\nteleport Nowhere offset 1 0 0",
     "expected an object named \"Nowhere\", found none", 0},
    {"text that is not", "scene Demo\nexpect text Title != \"Mission Drive engine demo\"",
     "expected a text other than \"Mission Drive engine demo\" on \"Title\", found \"Mission Drive engine demo\"", 0},
    {"a distance beyond", "scene Demo\nexpect value distance PlayerCar Garage < 11.18",
     "expected distance \"PlayerCar\" \"Garage\" < 11.18, found 11.1803", 0},
    {"a distance to a point outside its tolerance", "scene Demo\nexpect value distance Garage 10 0 5.5 == 0 +- 0.4",
     "expected distance \"Garage\" 10 0 5.5 == 0 +- 0.4, found 0.5", 0},
    {"a distance to nothing", "scene Demo\nexpect value distance PlayerCar Nowhere > 0",
     "expected distance \"PlayerCar\" \"Nowhere\" > 0, found no object named \"Nowhere\"", 0},
    {"a turn", "scene Demo\nexpect value yaw Garage <= 89.9", "expected yaw \"Garage\" <= 89.9, found 90", 0},
    {"a turn that is equal", "scene Demo\nexpect value pitch Garage != 0", "expected pitch \"Garage\" != 0, found 0",
     0},
    {"a count", "scene Demo\nexpect value count tag Player >= 2", "expected count tag \"Player\" >= 2, found 1", 0},
    {"a count of inactive objects", "scene Demo\nexpect value count PausePanel == 1",
     "expected count \"PausePanel\" == 1, found 0", 0},
    {"a fill", "scene Demo\nexpect value fill CountdownBar < 1", "expected fill \"CountdownBar\" < 1, found 1", 0},
    {"a height over nothing", "scene Demo\nexpect value height PlayerCar < 1",
     "expected height \"PlayerCar\" < 1, found nothing solid below \"PlayerCar\"", 0},
    {"a speed without a body", "scene Demo\nexpect value speed PlayerCar == 0",
     "expected speed \"PlayerCar\" == 0, found \"PlayerCar\" without a Rigidbody", 0},
    {"a layer", "scene Demo\nexpect value layer PlayerCar == UI",
     "expected layer \"PlayerCar\" == UI, found 0 (\"Default\")", 0},
    {"a layer that no run has", "scene Demo\nexpect value layer PlayerCar == Nowhere",
     "expected layer \"PlayerCar\" == Nowhere, found no layer named \"Nowhere\"", 0},
    {"a texture offset", "scene Demo\nexpect value offsetx Ground > 0", "expected offsetx \"Ground\" > 0, found 0", 0},
    {"a texture offset without a mesh", "scene Demo\nexpect value offsety Garage == 0",
     "expected offsety \"Garage\" == 0, found \"Garage\" without a MeshRenderer", 0},
    {"a number in a text", "scene Demo\nclick StartCountdown\nexpect value number CountdownText > 3",
     "expected number \"CountdownText\" > 3, found 3", 0},
    {"a number in a text without one", "scene Demo\nexpect value number CountdownText == 3",
     "expected number \"CountdownText\" == 3, found no number in \"Ready\"", 0},
    {"a value that is not reached in time",
     "scene Demo\nclick StartCountdown\nuntil value number CountdownText < 2 within 1",
     "expected number \"CountdownText\" < 2, found 2", 0},
    {"none of several checks",
     "scene Demo\nexpect any text CountdownText \"3\" | text CountdownText \"Go!\" | value count tag Player == 2",
     "expected text \"3\" on \"CountdownText\" or text \"Go!\" on \"CountdownText\" or count tag \"Player\" == 2, "
     "found 1",
     0},
    {"a line break in a quoted text", "scene Demo\nexpect text Title \"Mission\\nDrive\"",
     "expected text \"Mission\\nDrive\" on \"Title\", found \"Mission Drive engine demo\"", 0},
    {"velocity of nothing", "scene Demo\nvelocity Nowhere 0 0 1", "expected an object named \"Nowhere\", found none",
     0},
    {"velocity without a body", "scene Demo\nvelocity player 0 0 1",
     "expected a rigid body on \"PlayerCar\", found none", 0},
    {"scroll without a scroll bar", "scene Demo\nscroll Title 0.5",
     "expected an active scroll bar \"Title\", found \"Title\" without a Scrollbar", 0},
    {"scroll of an inactive object", "scene Demo\nscroll ResumeGame 0.5",
     "expected an active scroll bar \"ResumeGame\", found it inactive", 0},
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// namespace as FailingCase. Without it a failing row would be shown as raw bytes instead of by its
// title.
void PrintTo(const FailingCase& c, std::ostream* os) { *os << c.title; }

// Joins the harness, which runs the program, with GoogleTest's parameter interface, which hands
// over one row at a time. Each table needs a fixture of its own because the parameter type
// differs.
class FailingScripts : public ScriptHarness, public ::testing::WithParamInterface<FailingCase> {};

// Runs one row and compares the complete standard output with two lines built from it: the failure
// with its position, then the summary. Anything printed besides these, before or after, makes the
// test fail.
TEST_P(FailingScripts, StopAtTheFailedCheckWithWhatWasFound) {
  const FailingCase& c = GetParam();
  // Whatever follows the failure never runs: a dump would print its JSON.
  const std::string script = std::string(c.script) + "\ndump\n";
  // The appended dump starts on a new line of its own, so it does not change the number of the
  // failing line.
  const RunResult r = Run(script);
  int line = 1;
  for (const char* p = c.script; *p; ++p) line += *p == '\n';
  // The path has to match the one the harness passes to the program, since the program prints it
  // at the start of the message.
  const std::string file = (dir_ / "script.scn").string();
  // Exit code 1 tells a failed check from a script error, which gives 2. Standard error is not
  // compared, only shown when the code is wrong, as it then usually holds the reason.
  EXPECT_EQ(r.exitCode, 1) << r.err;
  // The second number is fixed at 1 because the script stops at the first failure, so no row can
  // collect two.
  const std::vector<std::string> expected = {file + ":" + std::to_string(line) + ": " + c.message,
                                             std::to_string(c.passed) + " passed, 1 failed"};
  EXPECT_EQ(r.outLines(), expected);
}

// The generator replaces the default numeric suffix, so a row can be run by name, for example
// Script/FailingScripts.StopAtTheFailedCheckWithWhatWasFound/click_on_nothing. Reordering the
// table therefore leaves the names of the tests as they are.
INSTANTIATE_TEST_SUITE_P(Script, FailingScripts, ::testing::ValuesIn(kFailing),
                         [](const auto& info) { return TestName(info.param.title); });

// One script that the program rejects with exit code 2. Unlike FailingCase, the line is written
// out in each row, and there is no count of passed checks because no summary is printed.
struct ErrorCase {
  const char* title;
  const char* script;
  int line;
  // Only the text after the position. The test adds the "FILE:LINE: " in front and the line break
  // at the end.
  const char* message;
};

// Some rows fix finer points of the grammar. A layer name may follow == but not <, which needs a
// number. In "until active Canvas within" the last word has no seconds after it, so it is taken as
// part of the check, and the message is about active. A bad option inside "any" reports its own
// error. For waits, -1 is "not a number of seconds", while 1e19 is one but "out of range"; 1000001
// is already too long. Control bytes come back as visible text, the single byte 0x1b as the four
// characters \x1b.
const ErrorCase kErrors[] = {
    {"unknown command", "scene Demo\n\nfly away", 3, "unknown command \"fly\""},
    {"quoted command word", "\"wait\" 1", 1, "unknown command \"wait\""},
    {"wait without seconds", "wait", 1, "expected wait S"},
    {"wait with a word", "wait soon", 1, "\"soon\" is not a number of seconds"},
    {"negative wait", "wait -1", 1, "\"-1\" is not a number of seconds"},
    {"fractional frames", "frames 1.5", 1, "\"1.5\" is not a number of frames"},
    {"unknown key", "key teleporter", 1, "unknown key \"teleporter\""},
    {"unknown control", "hold warp 1", 1,
     "unknown control \"warp\" (throttle, brake, left, right, handbrake, pitchup, pitchdown, "
     "rollleft, rollright, yawleft, yawright)"},
    {"hold with two durations", "hold throttle 1 2", 1, "expected hold CONTROL S or hold CONTROL"},
    {"release without a control", "release", 1, "expected release CONTROL"},
    {"push beyond full", "push left 1.5", 1, "\"1.5\" is not an amount from 0 to 1"},
    {"push with a word", "push left half", 1, "\"half\" is not an amount from 0 to 1"},
    {"keydown without a key", "keydown", 1, "expected keydown KEY"},
    {"keyup of an unknown key", "keyup teleporter", 1, "unknown key \"teleporter\""},
    {"swipe sideways", "swipe sideways", 1, "expected swipe left, swipe right, swipe up or swipe down"},
    {"store without set", "store Coins 5", 1, "expected store set KEY N"},
    {"store set a word", "store set Coins many", 1, "\"many\" is not an integer"},
    {"store set too large", "store set Coins 99999999999", 1, "\"99999999999\" is not an integer"},
    {"unknown ad network", "ads nowhere fill", 1,
     "unknown ad network \"nowhere\" (admob, ironsource, orvane, applovin)"},
    {"ads without fill", "ads admob maybe", 1, "expected fill or nofill after the network"},
    {"damage without amount", "damage player", 1, "expected damage NAME N"},
    {"damage with a word", "damage player lots", 1, "\"lots\" is not an amount of damage"},
    {"click without a name", "click", 1, "expected click NAME"},
    {"restart with arguments", "restart now", 1, "expected restart"},
    {"expect nothing", "expect", 1, "expected a check"},
    {"unknown check", "expect wonders", 1, "unknown check \"wonders\""},
    {"text without its text", "expect text Title", 1, "expected text NAME \"TEXT\" or text NAME != \"TEXT\""},
    {"value without its operator", "expect value distance A B 3", 1,
     "expected value QUANTITY OP NUMBER [+- TOLERANCE]"},
    {"value without its number", "expect value yaw A >=", 1, "expected value QUANTITY OP NUMBER [+- TOLERANCE]"},
    {"value of an unknown quantity", "expect value heat A > 3", 1,
     "unknown quantity \"heat\" (distance, height, yaw, pitch, roll, count, fill, speed, layer, offsetx, offsety, "
     "number)"},
    {"value of a distance to half a point", "expect value distance A 1 2 < 3", 1,
     "expected distance A B or distance A X Y Z"},
    {"value of a distance to a point of words", "expect value distance A 1 two 3 < 3", 1, "\"two\" is not a number"},
    {"value of a yaw of two objects", "expect value yaw A B == 3", 1, "expected yaw NAME"},
    {"value of a count of nothing", "expect value count < 3", 1, "expected count NAME or count tag TAG"},
    {"value against a word", "expect value yaw A == north", 1, "\"north\" is not a number"},
    {"value of a layer below a name", "expect value layer A < Radar", 1, "\"Radar\" is not a number"},
    {"value with a tolerance of an inequality", "expect value yaw A < 3 +- 1", 1,
     "a tolerance goes only with == or !="},
    {"value with a negative tolerance", "expect value yaw A == 3 +- -1", 1, "\"-1\" is not a tolerance"},
    {"value with words after it", "expect value yaw A == 3 please", 1,
     "expected value QUANTITY OP NUMBER [+- TOLERANCE]"},
    {"any of one check", "expect any active Canvas", 1, "expected any CHECK | CHECK [| CHECK ...]"},
    {"any with an empty option", "expect any active Canvas | | active Title", 1,
     "expected any CHECK | CHECK [| CHECK ...]"},
    {"any with a bad option", "expect any active Canvas | wonders", 1, "unknown check \"wonders\""},
    {"teleport without a place", "teleport", 1,
     "expected teleport NAME [offset DX DY DZ] [heading D] [upsidedown] or teleport X Y Z [heading D] [upsidedown]"},
    {"teleport with half an offset", "teleport Garage offset 1 2", 1,
     "expected teleport NAME [offset DX DY DZ] [heading D] [upsidedown] or teleport X Y Z [heading D] [upsidedown]"},
    {"teleport with an offset of words", "teleport Garage offset 1 two 3", 1, "\"two\" is not a number"},
    {"teleport with a bad heading", "teleport 1 2 3 heading east", 1, "\"east\" is not a heading (-360 to 360)"},
    {"teleport with a heading out of range", "teleport Garage heading 400", 1,
     "\"400\" is not a heading (-360 to 360)"},
    {"teleport with a word after it", "teleport Garage upsidedown twice", 1,
     "expected teleport NAME [offset DX DY DZ] [heading D] [upsidedown] or teleport X Y Z [heading D] [upsidedown]"},
    {"velocity without its third axis", "velocity player 1 2", 1, "expected velocity NAME X Y Z"},
    {"velocity of words", "velocity player 1 fast 2", 1, "\"fast\" is not a number"},
    {"teleport beyond any level", "teleport 0 1e30 0", 1, "\"1e30\" is out of range (at most 1000000 either way)"},
    {"velocity beyond any body", "velocity player -2e6 0 0", 1,
     "\"-2e6\" is out of range (at most 1000000 either way)"},
    {"scroll beyond the end", "scroll HorizontalScrollBar 1.5", 1, "\"1.5\" is not an amount from 0 to 1"},
    {"touches beyond ten fingers", "touches 11", 1, "\"11\" is not a number of touches (0 to 10)"},
    {"touches without a count", "touches", 1, "expected touches N"},
    {"levels after another command", "scene Demo\nlevels .", 2, "levels DIR must come before every other command"},
    {"fill with a word", "expect fill CountdownBar full", 1, "\"full\" is not a number"},
    {"event with too little", "expect event first demo", 1,
     "expected event first NAME PARAM VALUE or event second NAME"},
    {"ad of an unknown kind", "expect ad popup admob", 1, "expected ad interstitial NETWORK or ad rewarded NETWORK"},
    {"store check with a word", "expect store Coins many", 1, "\"many\" is not an integer (or missing)"},
    {"noad with arguments", "expect noad admob", 1, "expected noad"},
    {"until without its seconds", "until active Canvas within", 1, "expected active NAME"},
    {"until with bad seconds", "until active Canvas within ever", 1, "\"ever\" is not a number of seconds"},
    {"unterminated quote", "scene Demo\nexpect text Title \"Mission", 2, "unterminated quoted argument"},
    {"quote inside an argument", "expect text Ti\"tle\" x", 1, "a quote inside an argument (quote the whole argument)"},
    {"text after a quote", "expect text \"Title\"x y", 1, "a quoted argument must be followed by a blank"},
    {"a form error after good lines", "scene Demo\nstore set Coins 1\nwait 1\nwait forever", 4,
     "\"forever\" is not a number of seconds"},
    {"a wait beyond any run", "scene Demo\nwait 1e19", 2, "\"1e19\" seconds is out of range (at most 1000000)"},
    {"an until beyond any run", "until active Canvas within 1e300", 1,
     "\"1e300\" seconds is out of range (at most 1000000)"},
    {"a hold beyond any run", "hold throttle 1000001", 1, "\"1000001\" seconds is out of range (at most 1000000)"},
    {"control bytes from the file are escaped", "scene Demo\nfly\x1b]0;owned\x07\x01", 2,
     "unknown command \"fly\\x1b]0;owned\\x07\\x01\""},
    {"unknown scene", "scene Nowhere", 1, "unknown scene \"Nowhere\""},
    {"unknown scene later", "scene Demo\nexpect active Canvas\nscene Nowhere", 3, "unknown scene \"Nowhere\""},
};

// Each row type needs its own overload. This one keeps a failing row readable by its title, as the
// overload for FailingCase does.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.title; }

// Kept apart from FailingScripts because a fixture has one parameter type, and because the two
// kinds of stop are expected on different streams with different exit codes.
class ScriptErrors : public ScriptHarness, public ::testing::WithParamInterface<ErrorCase> {};

// Checks both streams in full. A script error goes to standard error, whereas a failed check goes
// to standard output, so a message on the wrong stream fails here even if its text is right.
TEST_P(ScriptErrors, PrintTheLineAndExitTwo) {
  const ErrorCase& c = GetParam();
  // The script is passed just as the row has it, with nothing appended, so the faulty line is also
  // the last one the program sees.
  const RunResult r = Run(c.script);
  const std::string file = (dir_ / "script.scn").string();
  EXPECT_EQ(r.exitCode, 2) << r.out;
  // Compares the whole stream including the final line break, so a second message or a stray
  // warning would fail the test.
  EXPECT_EQ(r.err, file + ":" + std::to_string(c.line) + ": " + c.message + "\n");
  EXPECT_EQ(r.out, "");
}

// The prefix Script can be used again because the fixture's name is part of the full test name,
// which here begins with Script/ScriptErrors.
INSTANTIATE_TEST_SUITE_P(Script, ScriptErrors, ::testing::ValuesIn(kErrors),
                         [](const auto& info) { return TestName(info.param.title); });

// Uses the saved store as evidence, since it outlives the process. If lines ran as they were read,
// "store set Coins 1" would take effect before the bad third line was reached, and the second run
// would find 1.
TEST_F(ScriptHarness, AFormErrorStopsTheScriptBeforeAnythingRuns) {
  EXPECT_EQ(Run("scene Demo\nstore set Coins 1\nfly away\n").exitCode, 2);
  // The store was never written: the run never started.
  const RunResult r = Run("scene Demo\nexpect store Coins missing\n", "", false);
  // The last argument of the run above is false so that it keeps the data directory. With a fresh
  // one, Coins would be missing whatever the first run had done, and the check would prove
  // nothing.
  EXPECT_EQ(r.exitCode, 0) << r.out;
}

// Covers three ways in which the script cannot be loaded. These messages start with the program's
// name instead of "FILE:LINE: ", because there is no line to point to. RunArgs is used since the
// path itself is under test, while Run takes the text of a script.
TEST_F(ScriptHarness, AMissingOrUnreadableScriptIsAnError) {
  // This path is only named and never created, so the system's own "No such file or directory" is
  // expected in the message.
  const std::string missing = (dir_ / "nowhere.scn").string();
  RunResult r = RunArgs("--headless --data-dir " + dataDir_.string() + " --script " + missing);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "missiondrive: cannot read script " + missing + ": No such file or directory\n");
  EXPECT_EQ(r.out, "");

  // A directory needs a message of its own: on Linux it can be opened for reading like a file, and
  // only the read then fails.
  r = RunArgs("--headless --data-dir " + dataDir_.string() + " --script " + dir_.string());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "missiondrive: cannot read script " + dir_.string() + ": it is a directory\n");

  // A file without end is read up to the limit only.
  r = RunArgs("--headless --data-dir " + dataDir_.string() + " --script /dev/zero");
  // /dev/zero never reaches an end and reports no useful size, so the limit has to apply to the
  // bytes as they are read. A loader that read to the end first would never get here.
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "missiondrive: cannot read script /dev/zero: larger than 4 MB\n");
}

TEST_F(ScriptHarness, DamageNeedsTheGamesVehicleHealth) {
  const RunResult r = Run("scene Demo\ndamage PlayerCar 10\n");
  // The demo car has no health: without the game's hook the command cannot work at all; with it,
  // the hook finds no health component on the car.
  const std::string at = (dir_ / "script.scn").string() + ":2: ";
  if (r.exitCode == 2) {
    // Without the hook this counts as a script error, so the message is on standard error and ends
    // with a line break.
    EXPECT_EQ(r.err, at + "damage needs the game's vehicle health, which this build does not have\n");
  } else {
    // Any code other than 2 lands here, so a run that passed with 0 or crashed is still reported
    // as a failure.
    EXPECT_EQ(r.exitCode, 1);
    // With the hook it is an ordinary failed command, reported on standard output. Only the first
    // line is compared.
    EXPECT_EQ(r.outLines().front(), at + "expected a health component on \"PlayerCar\", found none");
  }
}

}  // namespace
}  // namespace script_test
