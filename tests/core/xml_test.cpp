#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "tesk_core/xml_reader.h"
#include "tesk_core/xml_writer.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Writer and reader over a std::string: the same interface the files use.
class string_writer : public tesk_xml_writer
{
public:
  int internal_print_function(const char* text) override
  {
    out += text;
    return (int)std::string(text).size();
  }
  std::string out;
};

class string_reader : public tesk_xml_reader
{
public:
  explicit string_reader(std::string text) : in_(std::move(text)) {}
  int internal_get_character_function() override
  {
    return pos_ < in_.size() ? (unsigned char)in_[pos_++] : -1;
  }

private:
  std::string in_;
  size_t pos_ = 0;
};

std::string leaf_at_depth_one(const char* name, const char* text)
{
  string_writer w;
  w.start_tag("outer", 1, nullptr);
  w.out.clear();
  w.start_tag(name, 0, nullptr);
  w.write_string(text);
  w.end_tag(name, 0);
  return w.out;
}

}  // namespace

struct escape_row
{
  const char* text;
  const char* written;
};

TEST(XmlWriter, LeafTextIsEscapedAndReadsBack)
{
  const escape_row rows[] = {
      {"x<y&z", "x&lt;y&amp;z"},
      {"plain words", "plain words"},
      {"", ""},
      {"a>b", "a&gt;b"},
      {"&amp;", "&amp;amp;"},
      {"<<>>&&", "&lt;&lt;&gt;&gt;&amp;&amp;"},
      {"tab\there", "tab&#9;here"},
      {"two\r\nlines", "two&#13;&#10;lines"},
      {"caf\xe9 \x7f", "caf&#233; &#127;"},
      {"&#65;", "&amp;#65;"},
  };
  for (const escape_row& row : rows) {
    SCOPED_TRACE(row.text);
    std::string written = leaf_at_depth_one("a", row.text);
    EXPECT_EQ(std::string("  <a>") + row.written + "</a>\n", written);

    string_reader r("<outer>\n" + written + "</outer>\n");
    char tag[100];
    ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
    ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
    EXPECT_STREQ("a", tag);
    char text[100];
    ASSERT_EQ(1, r.read_data(text, sizeof text));
    EXPECT_STREQ(row.text, text);
    EXPECT_EQ(1, r.depth());
    EXPECT_EQ(0, r.read_tag(tag, sizeof tag));
    EXPECT_EQ(0, r.depth());
    EXPECT_EQ(0, r.end_of_input());
  }
}

TEST(XmlWriter, NestingIndentsTwoSpacesPerLevelAndAttributesStayRaw)
{
  string_writer w;
  EXPECT_GT(w.print_standard_header(), 0);
  w.start_tag("list", 1, "kind=\"a&b\"");
  w.write_leaf("n", 5);
  w.start_tag("inner", 1, nullptr);
  w.write_leaf("s", "t");
  w.write_isolated_tag("empty", "x=\"1\"");
  w.write_isolated_tag("bare", nullptr);
  w.end_tag("inner", 1);
  w.end_tag("list", 1);
  w.print_blank_line();
  EXPECT_EQ("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
            "<list kind=\"a&b\">\n"
            "  <n>5</n>\n"
            "  <inner>\n"
            "    <s>t</s>\n"
            "    <empty x=\"1\" />\n"
            "    <bare />\n"
            "  </inner>\n"
            "</list>\n"
            "\n",
            w.out);
  EXPECT_EQ(0, w.depth());
  EXPECT_EQ(0, w.write_failed());
}

TEST(XmlWriter, EndTagWritesTheOpenElementsName)
{
  log_capture log;
  string_writer w;
  w.start_tag("open", 0, nullptr);
  w.end_tag("other", 0);
  EXPECT_EQ("<open></open>\n", w.out);
  EXPECT_TRUE(log.contains("Warning in tesk_xml_writer::end_tag(), tried to close wrong tag."));

  w.out.clear();
  w.end_tag("none", 0);
  EXPECT_EQ("</_BOGUS_ENDING_TAG_>\n", w.out);
  EXPECT_TRUE(log.contains("Error in tesk_xml_writer::end_tag(), tag stack empty."));
}

TEST(XmlWriter, NullNameWritesNothing)
{
  log_capture log;
  string_writer w;
  w.start_tag(nullptr, 1, nullptr);
  EXPECT_EQ("", w.out);
  EXPECT_EQ(0, w.depth());
  EXPECT_TRUE(log.contains("Error in tesk_xml_writer::write_tag(), NULL tag."));
}

TEST(XmlWriter, LongTagNameIsCutTo999OnTheStack)
{
  std::string name(1500, 'n');
  string_writer w;
  w.start_tag(name.c_str(), 0, nullptr);
  w.out.clear();
  w.end_tag(nullptr, 0);
  EXPECT_EQ("</" + std::string(999, 'n') + ">\n", w.out);
}

TEST(XmlCdata, ThirtyThreeBytesMakeTwoLinesAndReadBack)
{
  std::string data;
  for (int i = 0; i < 33; i++)
    data += (char)(i * 8);
  string_writer w;
  w.start_tag("blob", 1, nullptr);
  w.write_cdata(data.data(), (int)data.size());
  w.end_tag("blob", 1);

  std::string hex;
  for (int i = 0; i < 32; i++) {
    char pair[3];
    snprintf(pair, sizeof pair, "%02x", (unsigned char)data[i]);
    hex += pair;
  }
  EXPECT_EQ("<blob>\n<![CDATA[\n" + hex + "\n00\n]]>\n</blob>\n", w.out);

  string_reader r(w.out + "<next>");
  char tag[100];
  ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
  char back[100] = {};
  EXPECT_EQ(33, r.read_cdata(back, sizeof back));
  EXPECT_EQ(data, std::string(back, 33));
  EXPECT_EQ(0, r.depth());
  EXPECT_EQ(1, r.read_tag(tag, sizeof tag));
  EXPECT_STREQ("next", tag);
}

TEST(XmlCdata, UpperCaseHexAndSmallBufferAndMissingHeader)
{
  string_reader upper("<b><![CDATA[\nFFa0 0B\n]]></b><after>");
  char tag[100];
  ASSERT_EQ(1, upper.read_tag(tag, sizeof tag));
  char back[2];
  EXPECT_EQ(2, upper.read_cdata(back, sizeof back));
  EXPECT_EQ('\xff', back[0]);
  EXPECT_EQ('\xa0', back[1]);
  EXPECT_EQ(1, upper.read_tag(tag, sizeof tag));
  EXPECT_STREQ("after", tag);

  log_capture log;
  string_reader missing("<b><data>00</data></b>");
  ASSERT_EQ(1, missing.read_tag(tag, sizeof tag));
  EXPECT_EQ(0, missing.read_cdata(back, sizeof back));
  EXPECT_TRUE(log.contains("did not get ![CDATA[ header."));

  string_reader truncated("<b><![CDATA[\n0102");
  ASSERT_EQ(1, truncated.read_tag(tag, sizeof tag));
  char roomy[10];
  EXPECT_EQ(0, truncated.read_cdata(roomy, sizeof roomy));
}

struct bad_text_row
{
  const char* name;
  std::string text;
};

TEST(XmlReader, TextThatIsNotOnePrintableLineFailsAndLeavesTheClosingTag)
{
  const bad_text_row rows[] = {
      {"newline", "two\nlines"},
      {"tab", "a\tb"},
      {"byte above 126", "caf\xe9"},
      {"delete", "x\x7fy"},
  };
  for (const bad_text_row& row : rows) {
    SCOPED_TRACE(row.name);
    string_reader r("<list><a>" + row.text + "</a><b>ok</b></list>");
    char tag[100];
    char text[100];
    ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
    ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
    EXPECT_EQ(0, r.read_data(text, sizeof text));
    EXPECT_EQ(2, r.depth());
    EXPECT_EQ(0, r.read_tag(tag, sizeof tag));   // the closing tag left behind
    EXPECT_EQ(1, r.depth());
    ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
    EXPECT_STREQ("b", tag);
    ASSERT_EQ(1, r.read_data(text, sizeof text));
    EXPECT_STREQ("ok", text);
  }
}

TEST(XmlReader, LongTextIsCutToTheBufferAndTheRestDropped)
{
  string_reader r("<a>" + std::string(50, 'z') + "</a><b>");
  char tag[100];
  char text[10];
  ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
  ASSERT_EQ(1, r.read_data(text, sizeof text));
  EXPECT_STREQ("zzzzzzzzz", text);
  EXPECT_EQ(0, r.depth());
  EXPECT_EQ(1, r.read_tag(tag, sizeof tag));
}

TEST(XmlReader, WrongClosingTagWarnsAndStillPops)
{
  log_capture log;
  string_reader r("<a><b></c></a>");
  char tag[100];
  ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
  ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
  EXPECT_EQ(0, r.read_tag(tag, sizeof tag));
  EXPECT_EQ(1, r.depth());
  EXPECT_TRUE(log.contains("popped tag 'c' did not match expected tag 'b'."));
  EXPECT_EQ(0, r.read_tag(tag, sizeof tag));
  EXPECT_EQ(0, r.depth());
}

TEST(XmlReader, StrayClosingTagWarnsAndChangesNothing)
{
  log_capture log;
  string_reader r("</a><b>");
  char tag[100];
  EXPECT_EQ(0, r.read_tag(tag, sizeof tag));
  EXPECT_EQ(0, r.depth());
  EXPECT_TRUE(log.contains("popped tag 'a' did not match expected tag '(null)'."));
  EXPECT_EQ(1, r.read_tag(tag, sizeof tag));
  EXPECT_STREQ("b", tag);
}

TEST(XmlReader, BadClosingTagPassedDirectlyIsReported)
{
  log_capture log;
  string_reader r("");
  r.pop_stack_entry("x");
  EXPECT_TRUE(log.contains("got bad closing tag 'x'?"));
}

TEST(XmlReader, TruncatedInputEndsWithEndOfInputSet)
{
  const char* inputs[] = {"<list><a>12", "<list><a", "<list>", ""};
  for (const char* input : inputs) {
    SCOPED_TRACE(input);
    string_reader r(input);
    char tag[100];
    while (r.read_tag(tag, sizeof tag) == 1) {
      char text[100];
      r.read_data(text, sizeof text);
    }
    EXPECT_EQ(1, r.end_of_input());
  }
}

struct number_row
{
  const char* text;
  int result;
  int value;   // expected value; 77 means untouched
};

TEST(XmlReader, NumbersFollowTheIntegerRulesAndAlwaysConsumeTheClosingTag)
{
  const number_row rows[] = {
      {"42", 1, 42},          {"-5", 1, -5},         {"007", 1, 7},
      {"12abc", 1, 12},       {"+", 1, 0},           {"abc", 0, 77},
      {"- 5", 0, 77},         {"", 0, 77},           {"2147483647", 1, 2147483647},
      {"-2147483648", 1, -2147483647 - 1},           {"2147483648", 0, 77},
      {"99999999999999999999", 0, 77},
  };
  for (const number_row& row : rows) {
    SCOPED_TRACE(row.text);
    string_reader r(std::string("<n>") + row.text + "</n><next>");
    char tag[100];
    ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
    int value = 77;
    EXPECT_EQ(row.result, r.read_data(&value));
    EXPECT_EQ(row.value, value);
    EXPECT_EQ(0, r.depth());
    EXPECT_EQ(1, r.read_tag(tag, sizeof tag));
    EXPECT_STREQ("next", tag);
  }
}

// Besides the three entities only the decimal byte references the writer makes are
// decoded; anything else stays as it is.
TEST(XmlReader, EntitiesOtherThanTheThreeStayAsTheyAre)
{
  log_capture log;
  string_reader r("<a>&quot;&lt;&#65;&#x41;</a>");
  char tag[100];
  char text[100];
  ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
  ASSERT_EQ(1, r.read_data(text, sizeof text));
  EXPECT_STREQ("&quot;<A&#x41;", text);
  EXPECT_TRUE(log.contains("unknown '&' conversion found?"));
}

TEST(XmlReader, SkipDataPassesNestedElementsAndCdata)
{
  string_reader r("<list><unknown><deep><x>1</x></deep><![CDATA[\n00ff\n]]></unknown>"
                  "<known>v</known></list>");
  char tag[100];
  char text[100];
  ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
  ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
  EXPECT_STREQ("unknown", tag);
  r.skip_data();
  EXPECT_EQ(1, r.depth());
  ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
  EXPECT_STREQ("known", tag);
  ASSERT_EQ(1, r.read_data(text, sizeof text));
  EXPECT_STREQ("v", text);
}

TEST(XmlReader, SkipDataNeedsAnOpenElement)
{
  log_capture log;
  string_reader r("<a></a>");
  r.skip_data();
  EXPECT_TRUE(log.contains("you must read at least the opening tag before skipping data."));
}

TEST(XmlReader, NullAndTooSmallDestinationsAreRefused)
{
  log_capture log;
  string_reader r("<a>x</a>");
  char tag[10];
  EXPECT_EQ(0, r.read_tag(nullptr, 10));
  EXPECT_EQ(0, r.read_tag(tag, 0));
  EXPECT_EQ(0, r.read_data((char*)nullptr, 10));
  EXPECT_EQ(0, r.read_data((int*)nullptr));
  EXPECT_EQ(0, r.read_block(tag, 0, 1));
  EXPECT_TRUE(log.contains("Error in tesk_xml_reader::read_tag(), NULL dest?"));
  EXPECT_TRUE(log.contains("Error in tesk_xml_reader::read_block(), dest is too small?"));
  ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
  EXPECT_STREQ("a", tag);
}

struct header_row
{
  const char* line;
  int valid;
  const char* warning;
};

TEST(XmlHeader, CheckTable)
{
  const header_row rows[] = {
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 1, nullptr},
      {"<?XML Encoding = \"x\"   VERSION=\"2\" ?>", 1, nullptr},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"", 1, nullptr},
      {"<?xml version=\"1.0\"?>", 0, "didn't get encoding."},
      {"<?xml encoding=\"a\"?>", 0, "didn't get version."},
      {"<?xml ?>", 0, "didn't get either version or encoding."},
      {"<?xml version=\"1.0\" standalone=\"yes\"?>", 0, "unknown tag found."},
      {"<?xml version \"1.0\" encoding=\"a\"?>", 0, "'version' tag found, but no version."},
      {"<?xml version=1.0 encoding=\"a\"?>", 0, "'version' tag found, but no opening version quote."},
      {"<?xml version=\"1.0 encoding=a?>", 0, "'version' tag found, but no closing version quote."},
      {"<?xml version=\"1\" encoding?>", 0, "'encoding' tag found, but no encoding."},
      {"<?xml version=\"1\" encoding='a'?>", 0, "'encoding' tag found, but no opening encoding quote."},
      {"<?xml version=\"1\" encoding=\"a?>", 0, "'encoding' tag found, but no closing encoding quote."},
      {"<config>", 0, "missing opening '<?xml' tag."},
      {"<?xmlversion=\"1\" encoding=\"a\"?>", 0, "missing opening '<?xml' tag."},
      {"", 0, "missing opening '<?xml' tag."},
  };
  for (const header_row& row : rows) {
    SCOPED_TRACE(row.line);
    log_capture log;
    string_reader r("");
    EXPECT_EQ(row.valid, r.check_xml_header_string(row.line));
    if (row.warning) {
      EXPECT_TRUE(log.contains(std::string("check_xml_header_string(), ") + row.warning)) << log.text();
    }
  }
}

TEST(XmlHeader, TheWritersHeaderPasses)
{
  string_writer w;
  w.print_standard_header();
  std::string line = w.out.substr(0, w.out.find('\n'));
  string_reader r("");
  EXPECT_EQ(1, r.check_xml_header_string(line.c_str()));
}

TEST(XmlTagIs, MatchesFirstWordIgnoringCase)
{
  EXPECT_EQ(1, tesk_xml_tag_is("font_size", "FONT_SIZE"));
  EXPECT_EQ(1, tesk_xml_tag_is("name extra", "name"));
  EXPECT_EQ(0, tesk_xml_tag_is("name", "names"));
  EXPECT_EQ(0, tesk_xml_tag_is("names", "name"));
  EXPECT_EQ(0, tesk_xml_tag_is(nullptr, "name"));
}

TEST(XmlFiles, FileWrittenByUsIsAcceptedByXmllintAndReadsBack)
{
  temp_dir dir;
  std::string path = dir.path() + "/doc.xml";
  FILE* out = fopen(path.c_str(), "wb");
  ASSERT_NE(nullptr, out);
  {
    tesk_xml_file_writer w(out);
    ASSERT_GT(w.print_standard_header(), 0);
    w.start_tag("root", 1, "version=\"2\"");
    w.write_leaf("text", "fish & chips <hot>");
    w.write_leaf("number", -12);
    w.start_tag("blob", 1, nullptr);
    w.write_cdata("\x01\x02\xff", 3);
    w.end_tag("blob", 1);
    w.write_isolated_tag("flag", nullptr);
    w.end_tag("root", 1);
    EXPECT_EQ(0, w.write_failed());
  }
  ASSERT_EQ(0, fclose(out));

  std::string command = "xmllint --noout '" + path + "' 2>&1";
  EXPECT_EQ(0, system(command.c_str())) << "xmllint (Debian package libxml2-utils) refused the file";

  FILE* in = fopen(path.c_str(), "rb");
  ASSERT_NE(nullptr, in);
  char line[200];
  ASSERT_NE(nullptr, fgets(line, sizeof line, in));
  tesk_xml_file_reader r(in);
  line[strcspn(line, "\n")] = 0;
  EXPECT_EQ(1, r.check_xml_header_string(line));
  char tag[100];
  char text[100];
  int number = 0;
  ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
  EXPECT_STREQ("root version=\"2\"", tag);   // attributes are part of the tag's text
  ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
  ASSERT_EQ(1, r.read_data(text, sizeof text));
  EXPECT_STREQ("fish & chips <hot>", text);
  ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
  ASSERT_EQ(1, r.read_data(&number));
  EXPECT_EQ(-12, number);
  ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
  char blob[10];
  EXPECT_EQ(3, r.read_cdata(blob, sizeof blob));
  EXPECT_EQ(std::string("\x01\x02\xff"), std::string(blob, 3));
  fclose(in);
}

TEST(XmlFiles, FailedWritesAreRemembered)
{
  temp_dir dir;
  dir.write_file("ro", "");
  FILE* read_only = fopen((dir.path() + "/ro").c_str(), "rb");
  ASSERT_NE(nullptr, read_only);
  tesk_xml_file_writer w(read_only);
  EXPECT_LE(w.print_standard_header(), 0);
  EXPECT_EQ(1, w.write_failed());
  fclose(read_only);
}

// Every byte a C string can hold is written so that it reads back unchanged.
TEST(XmlWriter, EveryByteRoundTrips)
{
  std::string all;
  for (int b = 1; b < 256; b++)
    all += (char)b;
  std::string written = leaf_at_depth_one("a", all.c_str());
  for (char c : written.substr(0, written.size() - 1))
    EXPECT_TRUE(c >= 32 && c <= 126) << (int)(unsigned char)c;
  string_reader r("<outer>\n" + written + "</outer>\n");
  char tag[100];
  ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
  ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
  char text[2000];
  ASSERT_EQ(1, r.read_data(text, sizeof text));
  EXPECT_EQ(all, std::string(text));
}

// References the writer never makes stay as they are (with the reader's warning).
TEST(XmlReader, MalformedNumericReferencesStayText)
{
  for (const char* text : {"&#0;", "&#256;", "&#;", "&#12", "&#1234;", "&#x41;"}) {
    SCOPED_TRACE(text);
    char buffer[32];
    snprintf(buffer, sizeof buffer, "%s", text);
    string_reader r("");
    r.compact_string(buffer);
    EXPECT_STREQ(text, buffer);
  }
}

// Each open element costs memory: a file that only ever opens elements stops at the
// depth limit and reads as ended, instead of taking memory for every tag.
TEST(XmlReader, NestingStopsAtTheDepthLimit)
{
  std::string deep;
  for (int i = 0; i < 100000; i++)
    deep += "<a>";
  {
    string_reader r(deep + "</a>");
    char tag[100];
    int opened = 0;
    while (r.read_tag(tag, sizeof tag) == 1)
      opened++;
    EXPECT_EQ(tesk_xml_tag_stack::max_depth, opened);
    EXPECT_EQ(1, r.end_of_input());
  }
  {
    string_reader r("<outer>" + deep);
    char tag[100];
    ASSERT_EQ(1, r.read_tag(tag, sizeof tag));
    r.skip_data();
    EXPECT_LE(r.depth(), tesk_xml_tag_stack::max_depth);
    EXPECT_EQ(1, r.end_of_input());
  }
}
