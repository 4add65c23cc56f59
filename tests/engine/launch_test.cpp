/*
 * Checks what launch returns and tells when the play ends well, throws, or cannot begin for want
 * of a Chinese font. An error must reach both the stream and the message box, and both are caught
 * in Told.
 */
#include "app/launch.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "platform/render/gl_objects.hpp"
#include "support/test_host.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Told {
  std::ostringstream errors;
  std::vector<std::string> boxes;
  // The lambda holds this, so a Told must stay in place while its telling is used.
  Telling telling{errors,
                  [this](std::string_view, std::string_view text) { boxes.emplace_back(text); }};
};

// A machine on which Fontconfig finds no font at all.
struct WithoutFonts {
  WithoutFonts() {
    std::ofstream(folder.path() / "fonts.conf")
        << "<?xml version=\"1.0\"?><fontconfig><cachedir>" << folder.path().string()
        << "</cachedir></fontconfig>\n";
    setenv("FONTCONFIG_FILE", (folder.path() / "fonts.conf").c_str(), 1);
  }
  WithoutFonts(const WithoutFonts&) = delete;
  // The variable belongs to the whole process. It is taken back before the folder member is
  // deleted.
  ~WithoutFonts() { unsetenv("FONTCONFIG_FILE"); }

  TemporaryFolder folder;
};

TEST(Launch, WithoutAChineseFontSaysSoInABoxAsWellAndOpensNoWindow) {
  Told told;
  bool played = false;
  {
    const WithoutFonts machine;
    EXPECT_EQ(launch([&] { played = true; }, told.telling), EXIT_FAILURE);
  }
  EXPECT_FALSE(played);
  EXPECT_THAT(told.errors.str(), HasSubstr("No Chinese font is installed. Install one with"));
  EXPECT_THAT(told.boxes, ElementsAre(HasSubstr("No Chinese font is installed. Install one with")));
}

TEST(Launch, TellsAnErrorThatEndsThePlayBothWaysAndOtherwiseNothing) {
  Told told;
  EXPECT_EQ(launch([] {}, told.telling), EXIT_SUCCESS);
  EXPECT_THAT(told.boxes, IsEmpty());
  EXPECT_EQ(told.errors.str(), "");

  // The exception must not leave launch: it becomes an exit code and a message.
  EXPECT_EQ(launch([] { throw DisplayError::no_gl("none here"); }, told.telling), EXIT_FAILURE);
  EXPECT_THAT(told.errors.str(), HasSubstr("none here"));
  EXPECT_THAT(told.boxes, ElementsAre(HasSubstr("none here")));
}

}  // namespace
}  // namespace lanchuan
