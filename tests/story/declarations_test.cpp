// Once the game has loaded, every program that its script declares has a body or a handler, so
// that no hand-over, battle or other call in the story can name one that is missing. The names are
// read from the declarations themselves, so that a new one is checked as soon as it is written.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "story/story_rig.hpp"

namespace lanchuan {
namespace {

std::vector<std::string> declared_programs() {
  static const std::regex declaration(R"(DECLARE_PROGRAM\(\s*([^\s,()]+)\s*,)");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(LANCHUAN_SCRIPT_SOURCES)) {
    if (entry.path().extension() != ".hpp") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator found(source.begin(), source.end(), declaration), end; found != end;
         ++found) {
      names.push_back((*found)[1]);
    }
  }
  return names;
}

TEST(Declarations, EveryProgramOfTheScriptIsDefinedOnceTheGameHasLoaded) {
  const StoryRig game;
  const std::vector<std::string> names = declared_programs();
  // The places of the story alone are more than sixty.
  ASSERT_GT(names.size(), 250u);
  for (const std::string& name : names) {
    EXPECT_TRUE(GF::api().find(name) || GF::notify().find(name)) << name;
  }
}

}  // namespace
}  // namespace lanchuan
