// Scripts whose every check holds: each command and check doing its job on the demo scene.
#include <cctype>
#include <ostream>

#include "tests/support/script_harness.hpp"

namespace script_test {
namespace {

// Runs every script of one table through the harness, a separate test for each row, and holds the
// run to exit code 0 and to the exact number of passed checks in the summary. The scripts carry
// the real assertions as expect and until commands, while the C++ side compares how the run ended.
// A row travels from the table through ValuesIn and GetParam into the one test body, and its title
// serves both as the printed parameter and as the test's name. A new case needs a row and nothing
// else, with its checks counted by hand.
struct PassingCase {
  // Must stay unique after everything but letters and digits has become an underscore, since
  // GoogleTest refuses two tests of one name in a suite.
  const char* title;
  const char* script;
  // Commands such as click, frames and wait add nothing: the row on wait and frames has ten
  // commands after its scene but 5 checks. An `expect any` with several alternatives is still one
  // check.
  int checks;  // every expect and every until counts once
};

// The numbers follow from 60 frames a second and a countdown of 3 seconds. After 60 frames, `wait
// 1` and `wait 0.5`, 2.5 s are gone and the bar stands at 0.5 / 3 = 0.167; holding the throttle
// for 0.5 s is 30 frames. The garage is at 10 0 5 with a yaw of 90, yet the offset 0 0 -14.9 lands
// at 10 0 -9.9: offsets go along the world's axes, not the object's. The point 3 0 4 is 5 from the
// origin.
const PassingCase kPassing[] = {
    {"objects are found active, inactive or missing",
     R"(scene Demo
expect scene Demo
expect active Canvas
expect active CountdownText
expect inactive PausePanel
expect inactive ResumeGame      # inside the closed panel
expect missing NoSuchObject
)",
     6},
    {"texts, fills, buttons, panels and the time scale are read",
     R"(scene Demo
expect text Title "Mission Drive engine demo"
expect text StartCountdown "Start"   # the label below the button
expect fill CountdownBar 1
expect fill CountdownBar 0.995       # within 0.01
expect interactable StartCountdown
expect closed PausePanel
expect timescale 1
expect timescale 0.995
)",
     8},
    {"wait and frames advance game time in frames of 1/fps",
     R"(scene Demo
click StartCountdown
expect text CountdownText "3"
frames 59
expect text CountdownText "3"
frames 1
expect text CountdownText "2"
wait 1
expect text CountdownText "1"
wait 0.5
expect fill CountdownBar 0.167
)",
     5},
    {"until advances frame by frame until its check holds",
     R"(scene Demo
click StartCountdown
expect notinteractable StartCountdown
until text CountdownText "Go!" within 3.1
expect interactable StartCountdown
expect log "Countdown finished"
until text Title "Mission Drive engine demo"
)",
     5},
    {"a paused game stands still while its panel opens in real time",
     R"(scene Demo
click StartCountdown
click PauseGame
expect timescale 0
until open PausePanel within 0.5
wait 2
expect text CountdownText "3"
click ResumeGame
until closed PausePanel within 0.5
expect timescale 1
expect inactive PausePanel
)",
     6},
    {"key escape is the back key",
     R"(scene Demo
key escape
expect timescale 0
until open PausePanel within 0.5
key escape
until closed PausePanel within 0.5
)",
     3},
    {"hold keeps a driving control down for S seconds of frames",
     R"(scene Demo
hold throttle 0.5
frames 1
expect log "Hold throttle"
expect log "Release throttle after 30 frames"
hold handbrake 0.1
frames 1
expect log "Release handbrake after 6 frames"
)",
     3},
    {"swipes end with a direction",
     R"(scene Demo
swipe left
expect text InputText "Swipe Left"
swipe right
expect text InputText "Swipe Right"
expect log "Swipe Left"
)",
     3},
    {"store set writes the settings store",
     R"(scene Demo
expect store Coins missing
store set Coins 250
expect store Coins 250
store set Coins -3
expect store Coins -3
)",
     3},
    {"events of both analytics services are seen",
     R"(scene Demo
click StartCountdown
click PauseGame
expect event second demo_paused
expect noevent second demo_resumed
click ResumeGame
until text CountdownText "Go!" within 4
expect event first demo countdown finished
expect noevent first demo countdown started
)",
     5},
    {"urls opened are seen, in general and by address",
     R"(scene Demo
expect nourl
click PauseGame
click OpenHelp
expect url
expect url "https://example.com/missiondrive/help"
)",
     3},
    {"the game asking to quit is seen",
     R"(scene Demo
click PauseGame
click QuitGame
expect quit
expect log "Quit requested"
)",
     2},
    {"ads shown on a simulated network are seen",
     R"(scene Demo
ads admob fill
until interactable ShowAd within 5
expect noad
click ShowAd
expect ad interstitial admob
mark
expect noad
)",
     4},
    {"an empty network loads nothing until it fills again",
     R"(scene Demo
ads admob nofill
wait 3
expect notinteractable ShowAd
ads admob fill
until interactable ShowAd within 5
)",
     2},
    {"mark forgets log lines, events and urls seen so far",
     R"(scene Demo
click StartCountdown
click PauseGame
click OpenHelp
mark
expect nolog "Countdown started"
expect noevent second demo_paused
expect nourl
click OpenHelp
expect url
)",
     4},
    {"restart keeps the store and starts a new run",
     R"(scene Demo
store set Coins 7
click StartCountdown
restart
scene Demo
expect store Coins 7
expect text CountdownText "Ready"
expect log "Countdown started"     # seen since the start, across the restart
mark
expect nolog "Countdown started"
)",
     4},
    {"value compares what is measured with a number",
     R"(scene Demo
expect value distance PlayerCar Garage > 11.18
expect value distance PlayerCar Garage < 11.19
expect value distance PlayerCar Garage == 11.18 +- 0.01
expect value distance Garage 10 0 5 == 0
expect value distance Garage 10 0 5 <= 0
expect value distance Garage 10 0 6 >= 1
expect value yaw Garage == 90
expect value yaw Garage != 89            # beyond the default tolerance of 0.001
expect value pitch Garage == 0
expect value roll Garage == 0
expect value count PlayerCar == 1
expect value count ResumeGame == 0       # inactive objects are not counted
expect value count tag Player == 1
expect value fill CountdownBar == 1
expect value layer PlayerCar == 0
expect value layer PlayerCar == Default  # by the layer's name
expect value layer PlayerCar != UI
expect value offsetx Ground == 0
expect value offsety Ground == 0
click StartCountdown
expect value number CountdownText == 3
until value number CountdownText < 2 within 2.1
)",
     21},
    {"a text that is not, and one of several checks",
     R"(scene Demo
expect text CountdownText != "Go!"
expect text CountdownText != ""
expect any text CountdownText "3" | text CountdownText "Ready"
expect any log "Never" | log "Demo scene built" | nolog "Demo scene built"
expect any value count tag Player == 2 | value count tag Player == 1
click StartCountdown
until any text CountdownText "2" | text CountdownText "Go!" within 1.1
expect text CountdownText "2"
)",
     7},
    {"teleport to a point, an offset from an object, a heading, upside down",
     R"(scene Demo
teleport Garage offset 0 0 -14.9
expect value distance PlayerCar Garage == 14.9
expect value distance PlayerCar 10 0 -9.9 == 0
expect value yaw PlayerCar == 90          # the object's own turn
teleport 3 0 4 heading -45
expect value distance PlayerCar 0 0 0 == 5
expect value yaw PlayerCar == -45
teleport 3 0 4                            # a point keeps the turn the vehicle had
expect value yaw PlayerCar == -45
teleport Garage heading 180 upsidedown
expect value distance PlayerCar Garage == 0
expect value roll PlayerCar == 180 +- 0.01
expect value yaw PlayerCar == 180 +- 0.01
)",
     9},
    {"quoting, comments and blank lines",
     "# a comment line\n"
     "\n"
     "scene Demo   # a comment after the arguments\n"
     "   \t\n"
     "expect text Title \"Mission Drive engine demo\"\n"
     "store set \"two words\" 1\n"
     "expect store \"two words\" 1\n"
     "store set \"say \\\"hi\\\" \\\\ bye\" 2\n"
     "expect store \"say \\\"hi\\\" \\\\ bye\" 2\n"
     "store set \"a#b\" 3 # the # inside quotes is kept\n"
     "expect store \"a#b\" 3\n"
     "expect store a missing\n",
     5},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PassingCase. Without it a failure would show the struct's raw bytes, pointers included, instead
// of the title.
void PrintTo(const PassingCase& c, std::ostream* os) { *os << c.title; }

// The harness already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring a second Test base.
class PassingScripts : public ScriptHarness, public ::testing::WithParamInterface<PassingCase> {};

TEST_P(PassingScripts, EveryCheckHoldsAndTheSummaryComesLast) {
  const PassingCase& c = GetParam();
  const RunResult r = Run(c.script);
  // Not fatal, so that a failing script still gets its summary compared below and both results are
  // reported together.
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  // The exit code alone would not show a check that was skipped or counted twice, the exact count
  // does. The whole line is compared, so "16 passed, 0 failed" cannot stand in for 6.
  EXPECT_EQ(r.lastLine(), std::to_string(c.checks) + " passed, 0 failed") << r.out;
}

// ValuesIn copies the rows, and each becomes a test named
// Script/PassingScripts.EveryCheckHoldsAndTheSummaryComesLast/ followed by the name made here.
INSTANTIATE_TEST_SUITE_P(Script, PassingScripts, ::testing::ValuesIn(kPassing),
                         [](const ::testing::TestParamInfo<PassingCase>& info) {
                           std::string name;
                           // GoogleTest takes only letters, digits and underscores in a name, so
                           // "a text that is not, and" becomes "a_text_that_is_not__and", one
                           // underscore for each character replaced. The cast is needed because
                           // isalnum is undefined for a negative char.
                           for (const char* p = info.param.title; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

}  // namespace
}  // namespace script_test
