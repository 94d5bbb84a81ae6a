// The practice server's files include one another without a circle: a feature
// takes the parts it needs, and nothing it needs includes it back.
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string folder = RUVANE_SOURCE_DIR "/tools/practice_server/";
const std::string include_prefix = "#include \"tools/practice_server/";

// Each file's unit ("session" for session.h and session.cpp) and the units it includes.
std::map<std::string, std::set<std::string>> include_graph()
{
  std::map<std::string, std::set<std::string>> graph;
  DIR* dir = opendir(folder.c_str());
  if (!dir)
    return graph;
  while (dirent* entry = readdir(dir)) {
    const std::string file = entry->d_name;
    const size_t dot = file.rfind('.');
    if (dot == std::string::npos || (file.substr(dot) != ".h" && file.substr(dot) != ".cpp"))
      continue;
    const std::string unit = file.substr(0, dot);
    std::ifstream in(folder + file);
    std::string line;
    graph[unit];
    while (std::getline(in, line)) {
      if (line.compare(0, include_prefix.size(), include_prefix) != 0)
        continue;
      const std::string header = line.substr(include_prefix.size(), line.find(".h\"") - include_prefix.size());
      if (header != unit)
        graph[unit].insert(header);
    }
  }
  closedir(dir);
  return graph;
}

// A circle through from, written "a -> b -> a", or "" when there is none.
std::string circle_from(const std::map<std::string, std::set<std::string>>& graph, std::vector<std::string>& path,
                        std::set<std::string>& done)
{
  const std::string& unit = path.back();
  auto found = graph.find(unit);
  if (found != graph.end()) {
    for (const std::string& next : found->second) {
      for (size_t i = 0; i < path.size(); i++) {
        if (path[i] != next)
          continue;
        std::ostringstream text;
        for (size_t j = i; j < path.size(); j++)
          text << path[j] << " -> ";
        text << next;
        return text.str();
      }
      if (done.count(next))
        continue;
      path.push_back(next);
      const std::string circle = circle_from(graph, path, done);
      path.pop_back();
      if (!circle.empty())
        return circle;
    }
  }
  done.insert(unit);
  return "";
}

TEST(PracticeServerIncludes, FormNoCircle)
{
  const auto graph = include_graph();
  ASSERT_GT(graph.size(), 20u) << "the server's files were not found in " << folder;
  EXPECT_TRUE(graph.count("session")) << "the session's own file was read";
  std::set<std::string> done;
  for (const auto& unit : graph) {
    std::vector<std::string> path{unit.first};
    EXPECT_EQ("", circle_from(graph, path, done));
  }
}

}  // namespace
