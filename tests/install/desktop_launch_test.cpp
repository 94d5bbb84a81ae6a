#include "support/child_process.h"
#include "support/config_home.h"
#include "support/installed_tree.h"
#include "support/poll_until.h"
#include "support/practice_server_process.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int display_wait_ms = 20000;
constexpr int connect_wait_ms = 30000;
constexpr int paint_wait_ms = 20000;
constexpr int exit_wait_ms = 30000;
// The banner's bold yellow letters give some eighty such pixels once painted.
constexpr int banner_pixels_min = 20;

// The Exec line of a desktop entry as arguments, without its field codes (%U ...).
std::vector<std::string> exec_arguments(const std::string& exec)
{
  std::istringstream words(exec);
  std::vector<std::string> arguments;
  std::string word;
  while (words >> word)
    if (!(word.size() == 2 && word[0] == '%'))
      arguments.push_back(word);
  return arguments;
}

// An X server of our own, so nothing else draws over the client or takes its keys.
class private_display
{
public:
  private_display()
      : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset", "-br"})
  {
    // The server writes its display number alone on a line once it listens, after any
    // complaints about displays already taken; so read whatever came, not up to a line.
    poll_until([] {},
               [&] {
                 // Only whole lines: the number and its line feed may come in two writes.
                 std::string output = server_.read_until("", 100);
                 std::istringstream lines(output.substr(0, output.rfind('\n') + 1));
                 std::string line;
                 while (std::getline(lines, line))
                   if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                     name_ = ":" + line;
                 return !name_.empty();
               },
               display_wait_ms, 20);
  }
  const std::string& name() const { return name_; }

private:
  child_process server_;
  std::string name_;
};

// Pixels of the screen in the practice server's bright yellow (its banner's
// colour, which nothing of the client's own draws), counted from a histogram.
int banner_pixels(const std::string& display, const temp_dir& dir)
{
  const std::string shot = dir.path() + "/screen.png";
  child_process::run({"import", "-display", display, "-window", "root", shot});
  std::istringstream histogram(child_process::run({"convert", shot, "-format", "%c", "histogram:info:-"}));
  std::string line;
  int pixels = 0;
  while (std::getline(histogram, line)) {
    int count = 0, red = 0, green = 0, blue = 0;
    if (sscanf(line.c_str(), " %d: (%d,%d,%d", &count, &red, &green, &blue) == 4 && red > 200 &&
        green > 200 && blue < 140)
      pixels += count;
  }
  return pixels;
}

bool have_program(const std::string& name)
{
  return child_process::run({"sh", "-c", "command -v " + name + " >/dev/null && echo found"}) == "found\n";
}

}  // namespace

TEST(DesktopLaunch, InstalledEntryStartsTheClientWhichConnectsPaintsAndQuits)
{
  for (const char* program : {"Xvfb", "xdotool", "import", "convert"})
    if (!have_program(program))
      GTEST_SKIP() << program << " is not installed (scripts/deps test installs it); not checked";

  installed_tree tree;
  ASSERT_TRUE(tree.ok()) << tree.log();
  const std::string entry = read_text_file(tree.path("share/applications/net.gloamreach.Ruvane.desktop"));
  std::vector<std::string> exec = exec_arguments(desktop_entry_value(entry, "Exec"));
  ASSERT_FALSE(exec.empty()) << entry;

  practice_server_process server;
  ASSERT_TRUE(server.start());
  config_home home;
  ASSERT_FALSE(home.config_dir().empty());
  private_display display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";

  // As a desktop would: the program is looked up in PATH, where the install put it.
  std::vector<std::string> command = {"env", "PATH=" + tree.path("games") + ":" + getenv("PATH"),
                                      "DISPLAY=" + display.name(),
                                      "RUVANE_SERVER=127.0.0.1:" + std::to_string(server.port()),
                                      "RUVANE_WEB=127.0.0.1:9"};
  command.insert(command.end(), exec.begin(), exec.end());
  child_process client(command);
  ASSERT_TRUE(client.started());

  // The TLS handshake succeeded once the client has pinned the server's certificate.
  const std::string pins = home.config_dir() + "/server_certificates.txt";
  const std::string server_line = "127.0.0.1:" + std::to_string(server.port());
  EXPECT_TRUE(poll_until([&] { client.read_until("\x01", 100); },
                         [&] { return read_text_file(pins).find(server_line) != std::string::npos; },
                         connect_wait_ms, 50))
      << "no connection; the client said: " << client.read_until("", 0);

  temp_dir shots;
  int yellow = 0;
  EXPECT_TRUE(poll_until([&] { client.read_until("\x01", 200); },
                         [&] { return (yellow = banner_pixels(display.name(), shots)) >= banner_pixels_min; },
                         paint_wait_ms, 50))
      << "the server's banner is not on the screen (" << yellow << " yellow pixels)";

  // The window names the entry's class, so task switchers match it to the entry's name and icon.
  const std::string on_display = "DISPLAY=" + display.name();
  const std::string wm_class = desktop_entry_value(entry, "StartupWMClass");
  EXPECT_FALSE(wm_class.empty()) << entry;
  EXPECT_NE("", child_process::run({"env", on_display, "xdotool", "search", "--classname", "^" + wm_class + "$"}))
      << "no window of class " << wm_class;

  // Typed into the window as a player would; no window manager, so the pointer's window has the keys.
  child_process::run({"env", on_display, "xdotool", "mousemove", "400", "300"});
  child_process::run({"env", on_display, "xdotool", "type", "--delay", "30", "//quit"});
  child_process::run({"env", on_display, "xdotool", "key", "Return"});
  EXPECT_EQ(0, client.wait_for_exit(exit_wait_ms)) << client.read_until("", 0);
}
