// The legal pages as the in-game reader shows them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/side/legal_text.h"

namespace {

TEST(LegalText, PagesBecomeTitledParagraphsAndListItems) {
  struct Case {
    const char* html;
    const char* title;
    const char* body;
  };
  const Case cases[] = {
      {"<h1>Privacy</h1><p>One.</p><p>Two.</p>", "Privacy", "One.\n\nTwo."},
      // What the head holds never shows, in any case of letters.
      {"<HTML><HEAD><TITLE>x</TITLE><STYLE>p { color: red }</STYLE></HEAD><BODY><P>Seen</P></BODY>", "", "Seen"},
      {"<p>A\n   spread\tout   line</p>", "", "A spread out line"},
      {"<p>Snip &amp; Style &lt;3 &#233;t&#xE9;&nbsp;ok</p>", "", "Snip & Style <3 été ok"},
      // Entities we do not know, or that would put control characters in, stay as written.
      {"<p>&bogus; &#1; &#xD800; & alone</p>", "", "&bogus; &#1; &#xD800; & alone"},
      {"<h2>Keeps</h2><ul><li>one</li><li>two</li></ul><p>after</p>", "", "Keeps\n\n• one\n• two\n\nafter"},
      {"<p>a <code>--data-dir</code> and <a href=\"x\">link</a></p>", "", "a --data-dir and link"},
      {"<!-- <p>hidden</p> --><p>shown</p>", "", "shown"},
      // A tag that never closes ends the page there; a head that never ends hides the rest.
      {"<p>before</p><p unclosed", "", "before"},
      {"<p>before</p><style>never ends", "", "before"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const LegalText t = legalTextOf(c.html);
    EXPECT_EQ(t.title, c.title) << c.html;
    EXPECT_EQ(t.body, c.body) << c.html;
  }
}

TEST(LegalText, OurOwnPagesReadWholeWithNoMarkupLeft) {
  for (const char* file : {"/content/legal/privacy.html", "/content/legal/terms.html"}) {
    std::ifstream in(std::string(SALON_SOURCE_DIR) + file);
    std::stringstream html;
    html << in.rdbuf();
    ASSERT_FALSE(html.str().empty()) << file;
    const LegalText t = legalTextOf(html.str());
    EXPECT_FALSE(t.title.empty()) << file;
    EXPECT_GT(t.body.size(), 500u) << file;
    EXPECT_EQ(t.body.find('<'), std::string::npos) << file;
    EXPECT_EQ(t.body.find("&amp;"), std::string::npos) << file;
  }
}

}  // namespace
