// The translation path: plural rules, our reader of compiled catalogues
// (built here by msgfmt, as the build does), the language chosen from the
// environment and the settings, the sentence filling, and the Text that
// shows a translation and shrinks it into its box.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/engine.h"
#include "engine/gfx/ui/text.h"
#include "engine/gfx/ui/ui_rect.h"
#include "engine/i18n/language_choice.h"
#include "engine/i18n/mo_catalog.h"
#include "engine/i18n/plural_forms.h"
#include "engine/i18n/translate.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Three forms, tried from the left. 21 ends in 1 and is not 11, so form 0; 22 ends in 2 and lies
// outside 10..19, so form 1; 12 ends in 2 but 12%100 is between 10 and 19, so it falls through to
// form 2.
const char* const kRussian = "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
                             "(n%100<10 || n%100>=20) ? 1 : 2);";

// A .po written to a fresh folder and compiled by msgfmt; the .mo's bytes.
std::string compiled(const std::string& po) {
  const fs::path dir = testing_support::uniqueTempDir("catalogue");
  // The stream is a temporary: it is flushed and closed at the end of this statement, so msgfmt
  // below finds the whole file on disk.
  std::ofstream(dir / "x.po") << po;
  const std::string cmd = "msgfmt --check-format -o " + (dir / "x.mo").string() + " " + (dir / "x.po").string();
  // Not an ASSERT, since a fatal gtest assertion can only be used in a function returning void.
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return testing_support::fileText(dir / "x.mo");
}

// The entry with the empty id is the catalogue's header, and it carries the plural rule. "Back"
// and "Not in the catalogue" are deliberately absent: tests below look them up and expect a miss,
// so don't add them here.
std::string russianPo() {
  return std::string("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Plural-Forms: ") + kRussian +
         "\\n\"\n\n"
         "msgid \"Play\"\nmsgstr \"Играть\"\n\n"
         "msgid \"%d coin\"\nmsgid_plural \"%d coins\"\n"
         "msgstr[0] \"%d монета\"\nmsgstr[1] \"%d монеты\"\nmsgstr[2] \"%d монет\"\n\n"
         "msgid \"Comb the tangles out of her hair\"\nmsgstr \"Расчеши спутанные волосы\"\n";
}

// The current language is global and outlives a test. Restoring it in a destructor also covers a
// test that an ASSERT leaves early.
struct BackToEnglish {
  ~BackToEnglish() { useLanguage("en", std::nullopt); }
};

TEST(PluralForms, EachLanguagesRulePicksItsForm) {
  // forms maps a count n to the index of the form the rule must choose for it.
  struct Case { const char* rule; std::map<uint64_t, unsigned> forms; };
  const Case cases[] = {
      {kRussian, {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 2}, {21, 0}, {22, 1}, {25, 2}, {111, 2}, {0, 2}}},
      {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}, {100, 1}}},    // French, Brazilian Portuguese
      {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}}},             // English, German, Spanish
      {"nplurals=1; plural=0;", {{0, 0}, {7, 0}}},
      {"nplurals=2; plural=n/0;", {{3, 0}}},                                  // no crash on a division by zero
      {"nplurals=2; plural=7;", {{3, 0}}},                                    // a form past the count: the first
      {"Plural-Forms: nplurals=2; plural=!(n==1);\nX: y", {{1, 0}, {3, 1}}},  // the header line found in a header
  };
  for (const Case& c : cases) {
    // The checks below print only n, so the trace adds which rule was being tried.
    SCOPED_TRACE(c.rule);
    const auto p = PluralForms::parse(c.rule);
    // Fatal, because p is dereferenced on the next line; a rule that fails to parse therefore ends
    // the test and the later rows don't run.
    ASSERT_TRUE(p);
    for (const auto& [n, form] : c.forms) EXPECT_EQ(p->formFor(n), form) << "n = " << n;
  }
}

TEST(PluralForms, ARuleThatDoesNotParseIsRefused) {
  // The brackets balance, so depth is the only ground for refusing this rule. A parser that
  // recursed once per bracket without a limit could run out of stack here.
  const std::string deep = "nplurals=2; plural=" + std::string(100000, '(') + "n" + std::string(100000, ')') + ";";
  // In order: an unclosed bracket, a count of zero forms, no plural part, no nplurals part, a "?"
  // without its ":", an operator the rules don't have, and the deep nesting.
  for (const std::string& rule : {std::string("nplurals=2; plural=(n"), std::string("nplurals=0; plural=0;"),
                                  std::string("nplurals=2;"), std::string("plural=n;"),
                                  std::string("nplurals=2; plural=n ? 1;"), std::string("nplurals=2; plural=n >> 1;"),
                                  deep}) {
    // The rule is cut to 60 characters in the message because the deep one is over 200,000 long.
    EXPECT_FALSE(PluralForms::parse(rule)) << rule.substr(0, 60);
  }
}

TEST(MoCatalog, ReadsWhatMsgfmtWrites) {
  std::string error;
  const auto catalog = MoCatalog::fromBytes(compiled(russianPo()), error);
  ASSERT_TRUE(catalog) << error;
  ASSERT_TRUE(catalog->find("Play"));
  EXPECT_EQ(*catalog->find("Play"), "Играть");
  // The catalogue reports a miss as empty; falling back to the English id is left to tr(), as the
  // Translate test shows.
  EXPECT_FALSE(catalog->find("Back"));
  // The plural entry is found by its singular id alone, and the header's rule picks the form: 3
  // gives form 1, 12 gives form 2, and 21 is back at form 0.
  for (const auto& [n, form] : std::map<uint64_t, std::string>{{1, "%d монета"}, {3, "%d монеты"}, {5, "%d монет"},
                                                               {21, "%d монета"}, {12, "%d монет"}}) {
    ASSERT_TRUE(catalog->findPlural("%d coin", n)) << n;
    EXPECT_EQ(*catalog->findPlural("%d coin", n), form) << n;
  }
}

// Every cut of a real file, and files whose tables point past their end, are
// refused or read without reading outside the bytes (the sanitizer build
// checks the "without").
TEST(MoCatalog, ADamagedFileIsRefusedWithItsReason) {
  const std::string good = compiled(russianPo());
  // n stops one short of the full size, so each input lacks at least its last byte. A cut that
  // still reads is accepted; what is required is that a refusal gives a reason.
  for (size_t n = 0; n < good.size(); ++n) {
    std::string error;
    const auto c = MoCatalog::fromBytes(good.substr(0, n), error);
    if (!c) {
      EXPECT_FALSE(error.empty()) << "cut at " << n;
    }
  }
  std::string wrongMagic = good;
  // A .mo file starts with a four-byte magic number, so one changed byte is enough to make it
  // something else.
  wrongMagic[0] = 'X';
  std::string hugeCount = good;
  // Bytes 8 to 11 hold the number of strings. With each at 0xFF the count is 4,294,967,295, far
  // more entries than the file has room for.
  hugeCount[8] = hugeCount[9] = hugeCount[10] = hugeCount[11] = '\xFF';
  std::string farString = good;
  // Bytes 12 onwards hold the offset of the table of original strings, low byte first. Two bytes
  // are enough for a file this small. The casts to unsigned char keep a byte of 0x80 or more from
  // turning negative.
  const uint32_t originals = static_cast<unsigned char>(good[12]) | static_cast<unsigned char>(good[13]) << 8;
  // A table entry is a four-byte length and then a four-byte offset: + 4 skips the length and + 3
  // reaches the offset's highest byte, which puts the string at 0x7F000000 or beyond.
  farString[originals + 4 + 3] = '\x7F';  // the first id's offset, far out
  for (const std::string& bad : {wrongMagic, hugeCount, farString}) {
    std::string error;
    EXPECT_FALSE(MoCatalog::fromBytes(bad, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(LanguageChoice, TheEnvironmentAndTheBrowserPickTheLanguage) {
  struct Case {
    std::map<std::string, std::string> env;
    std::vector<std::string> browser;
    const char* expected;
  };
  // The rows fix the order of precedence: the browser's list, then LANGUAGE, LC_ALL, LC_MESSAGES
  // and LANG. An empty LANGUAGE is passed over, while LC_ALL=POSIX is a real answer meaning
  // English, so LANG=de_DE is not reached.
  const Case cases[] = {
      {{}, {}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, {}, "de"},
      {{{"LANGUAGE", "it:ru:fr"}, {"LANG", "de_DE.UTF-8"}}, {}, "ru"},  // the first of the list the game has
      {{{"LANGUAGE", ""}, {"LC_ALL", "fr_CA.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "es_ES"}}, {}, "fr"},
      {{{"LC_MESSAGES", "pt_BR.UTF-8"}, {"LANG", "de_DE"}}, {}, "pt_BR"},
      {{{"LANG", "pt_PT.UTF-8@euro"}}, {}, "pt_BR"},  // the same language, another country
      {{{"LANG", "es_MX"}}, {}, "es"},
      {{{"LANG", "C.UTF-8"}}, {}, "en"},
      {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, {}, "en"},
      {{{"LANG", "sv_SE.UTF-8"}}, {}, "en"},
      {{{"LANG", "de_DE"}}, {"ru-RU", "en-US"}, "ru"},  // the web build: the browser's wish first
      {{}, {"PT-br"}, "pt_BR"},
  };
  for (const Case& c : cases) {
    // Stands in for the real getenv: null for an unset variable, "" for one set to nothing. The
    // pointers lead into the row's own map, which outlives the call.
    const auto getenv = [&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    // Two steps: the wishes are gathered in order of preference, then matched against the
    // languages the game has, with English when none fits.
    const std::string got = matchLanguage(systemLanguageWishes(getenv, c.browser)).code;
    EXPECT_EQ(got, c.expected) << (c.env.empty() ? std::string("no variables") : c.env.begin()->second);
  }
}

TEST(LanguageChoice, TheSettingWinsAndAnUnknownOneFollowsTheSystem) {
  testing_support::LogCapture log;
  // STREQ compares the characters; EXPECT_EQ on a C string would compare pointers.
  EXPECT_STREQ(startLanguage(5).code, "de");
  EXPECT_STREQ(startLanguage(6).code, "ru");
  EXPECT_STREQ(startLanguage(99).code, "en");  // LANGUAGE=en for the tests
  EXPECT_TRUE(log.contains("language 99"));
}

TEST(LanguageChoice, AMissingOrDamagedCatalogueLeavesEnglish) {
  BackToEnglish restore;
  const fs::path before = contentRoot();
  const fs::path content = testing_support::uniqueTempDir("content");
  fs::create_directories(content / "locale");
  std::ofstream(content / "locale" / "de.mo") << "not a catalogue";
  setContentRoot(content);
  testing_support::LogCapture log;
  switchLanguage(*languageBySetting(5));
  // The content root is global too, so it is put back as soon as the switch has tried to read the
  // file.
  setContentRoot(before);
  EXPECT_EQ(currentLanguage(), "en");
  EXPECT_EQ(tr("Play"), "Play");
  EXPECT_TRUE(log.contains("de.mo cannot be read"));
}

TEST(LanguageChoice, AContentFileIsTheLanguagesOwnCopyElseTheEnglish) {
  BackToEnglish restore;
  const fs::path before = contentRoot();
  const fs::path content = testing_support::uniqueTempDir("legal");
  fs::create_directories(content / "legal" / "de");
  std::ofstream(content / "legal" / "privacy.html") << "en";
  std::ofstream(content / "legal" / "de" / "privacy.html") << "de";
  // A check that the path merely exists would accept this folder, so the "fr" row passes only if a
  // regular file is asked for.
  fs::create_directories(content / "legal" / "fr" / "terms.html");  // a folder, not a page
  setContentRoot(content);
  struct Case { const char* language; const char* path; const char* expected; };
  const Case cases[] = {
      {"en", "legal/privacy.html", "legal/privacy.html"},
      {"de", "legal/privacy.html", "legal/de/privacy.html"},
      {"ru", "legal/privacy.html", "legal/privacy.html"},  // no Russian copy: the English one
      {"fr", "legal/terms.html", "legal/terms.html"},
      {"de", "../outside.html", "../outside.html"},  // left as it was, for the opener to refuse
  };
  for (const Case& c : cases) {
    // No catalogue is needed here: the path depends on the language code alone.
    useLanguage(c.language, std::nullopt);
    EXPECT_EQ(contentPathInLanguage(c.path), c.expected) << c.language << " " << c.path;
  }
  setContentRoot(before);
}

TEST(Translate, SentencesAndNumbersInTheCurrentLanguage) {
  BackToEnglish restore;
  // Without a catalogue the English rule applies: 1 takes the singular and 0 the plural.
  EXPECT_EQ(trn("%d coin", "%d coins", 1), "%d coin");
  EXPECT_EQ(trn("%d coin", "%d coins", 0), "%d coins");
  std::string error;
  useLanguage("ru", MoCatalog::fromBytes(compiled(russianPo()), error));
  EXPECT_EQ(tr("Play"), "Играть");
  EXPECT_EQ(tr("Not in the catalogue"), "Not in the catalogue");
  // trn only picks the pattern; fillIn then puts the number in, already written as text. 22 takes
  // form 1.
  EXPECT_EQ(fillIn(trn("%d coin", "%d coins", 22), {"22"}), "22 монеты");
  // INT64_MIN has no positive counterpart in int64_t. Its magnitude, 9223372036854775808, ends in
  // 8, which gives form 2.
  EXPECT_EQ(trn("%d coin", "%d coins", INT64_MIN), "%d монет");  // no overflow turning it positive

  struct Fill { const char* pattern; std::vector<std::string> values; const char* expected; };
  const Fill fills[] = {
      {"Complete level %d to open level %d", {"2", "3"}, "Complete level 2 to open level 3"},
      {"Saved to %s", {"/a/%d.png"}, "Saved to /a/%d.png"},  // a value is never read as a pattern
      {"100%% done", {}, "100% done"},
      {"%d and %d", {"1"}, "1 and %d"},  // a translation asking for more than it is given
      {"%x %", {"1"}, "%x %"},
  };
  for (const Fill& f : fills) {
    std::string got;
    // The values are spelled out in braces for each count, and the last branch passes just two, so
    // a row with three would need a branch of its own.
    if (f.values.empty()) got = fillIn(f.pattern, {});
    else if (f.values.size() == 1) got = fillIn(f.pattern, {f.values[0]});
    else got = fillIn(f.pattern, {f.values[0], f.values[1]});
    EXPECT_EQ(got, f.expected);
  }

  struct Number { const char* language; int64_t n; const char* expected; };
  const Number numbers[] = {
      {"en", 999, "999"},        {"en", 1234, "1,234"},         {"de", 1234, "1234"},
      {"de", 12345, "12.345"},   {"de", -1234567, "-1.234.567"}, {"fr", 123456, "123\u202F456"},
      {"ru", 10000, "10\u00A0000"}, {"en", INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const Number& n : numbers) {
    useLanguage(n.language, std::nullopt);
    EXPECT_EQ(localNumber(n.n), n.expected) << n.language << " " << n.n;
  }
}

class TextInItsBox : public testing::Test {
 protected:
  // Each call adds a new root object, numbered by made_, so one test can hold several texts with
  // different boxes side by side.
  Text& text(const std::string& words, Vec2 box, bool wrap) {
    GameObject& o = host_.engine().activeScene().createRoot("T" + std::to_string(++made_));
    o.addComponent<UiRect>().size = box;
    Text& t = o.addComponent<Text>();
    t.setText(words);
    t.setFontSize(40);
    t.setWrap(wrap);
    return t;
  }
  testing_support::TestHost host_;
  int made_ = 0;
};

TEST_F(TextInItsBox, ShrinksToFitWrapsBeforeCuttingAWordAndSaysWhenItCannot) {
  BackToEnglish restore;
  const Text::Fit roomy = text("Play", {400, 100}, false).fit();
  EXPECT_TRUE(roomy.fits);
  EXPECT_EQ(roomy.fontSize, 40);

  // Without wrapping, a smaller font is the only way to get into 200, so the size has to drop
  // below 40.
  const Text::Fit narrow = text("Play the salon", {200, 100}, false).fit();
  EXPECT_TRUE(narrow.fits);
  EXPECT_LT(narrow.fontSize, 40);
  EXPECT_LE(narrow.block.x, 200);

  // Wrapped, the words go on two lines at full size before anything shrinks.
  const Text::Fit wrapped = text("Play the salon", {200, 120}, true).fit();
  EXPECT_TRUE(wrapped.fits);
  EXPECT_EQ(wrapped.fontSize, 40);

  // One word wider than the box: shrunk rather than cut between letters.
  const Text::Fit word = text("Hairdressing", {200, 200}, true).fit();
  EXPECT_LT(word.fontSize, 40);
  EXPECT_LE(word.block.x, 200);

  // Two thirds of 40 is 26.67, cut down to 26. Shrinking stops there even though the line is still
  // too wide, and fits reports it.
  const Text::Fit tooLong = text("Hairdressing salon of the year", {100, 40}, false).fit();
  EXPECT_FALSE(tooLong.fits);
  EXPECT_EQ(tooLong.fontSize, 26) << "stopped at its floor, two thirds of 40";
  Text& floored = text("Hairdressing salon of the year", {100, 40}, false);
  // An explicit minimum replaces the two-thirds floor. This text is too long even at 12, so it
  // ends exactly on the new floor.
  floored.setMinFontSize(12);
  EXPECT_EQ(floored.fit().fontSize, 12);

  std::string error;
  useLanguage("ru", MoCatalog::fromBytes(compiled(russianPo()), error));
  Text& hint = text("Comb the tangles out of her hair", {1400, 60}, false);
  EXPECT_EQ(hint.fit().shown, "Расчеши спутанные волосы");
  EXPECT_EQ(hint.text(), "Comb the tangles out of her hair") << "the id stays, the translation is shown";
  // Nothing is set on hint after the switch, so fit() has to notice by itself that the language
  // has changed.
  useLanguage("en", std::nullopt);
  EXPECT_EQ(hint.fit().shown, "Comb the tangles out of her hair") << "a language switch redraws the text";
}

}  // namespace
