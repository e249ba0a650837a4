#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "platform/settings/ProfileFile.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempFolder.h"

namespace rechnomat::platform {
namespace {

using namespace std::string_literals;
using test::TTempFolder;

struct ReadCase {
    const char* name;
    std::string file;
    const char* key;
    const char* expected;  // what a read of Window/key gives, with the default "DEF"
};

class ProfileReads : public testing::TestWithParam<ReadCase> {};

TEST_P(ProfileReads, FindTheValueAsTheClassicReaderDoes)
{
    TTempFolder folder;
    TTempFolder::Write(folder / "a.ini", GetParam().file);
    EXPECT_EQ(ReadProfileString("Window", GetParam().key, "DEF", folder / "a.ini"), GetParam().expected);
}

const ReadCase Reads[] = {
    {"Plain", "[Window]\r\nLeft=120\r\n", "Left", "120"},
    {"BlanksAroundKeyAndValue", "[Window]\r\n   left   =   120   \r\n", "Left", "120"},
    {"Tabs", "[Window]\r\nLeft=\t120\t\r\n", "Left", "120"},
    {"Quotes", "[Window]\r\nLeft=\"120\"\r\n", "Left", "120"},
    {"SpacesInsideQuotesKept", "[Window]\r\nLeft = \"  120 \"   \r\n", "Left", "  120 "},
    {"MismatchedQuotesKept", "[Window]\r\nLeft='120\"\r\n", "Left", "'120\""},
    {"OnlyOneQuotePairRemoved", "[Window]\r\nLeft=\"\"120\"\"\r\n", "Left", "\"120\""},
    {"NoInlineComments", "[Window]\r\nLeft=120 ; pixels\r\n", "Left", "120 ; pixels"},
    {"EmptyValueIsNoDefault", "[Window]\r\nLeft=\r\n", "Left", ""},
    {"BareLineIsNoKey", "[Window]\r\nLeft\r\n", "Left", "DEF"},
    {"CommentIsNoKey", "[Window]\r\n;Left=120\r\n", "Left", "DEF"},
    {"HashStartsNoComment", "[Window]\r\n#Left=5\r\n", "#Left", "5"},
    {"FirstEqualsSplits", "[Window]\r\nLeft=1=2\r\n", "Left", "1=2"},
    {"BeforeTheFirstSection", "Left=5\r\n[Window]\r\nTop=1\r\n", "Left", "DEF"},
    {"HeaderWithBlanks", "   [ Window ]\r\nLeft=1\r\n", "Left", "1"},
    {"HeaderWithoutBracket", "[Window\r\nLeft=1\r\n", "Left", "1"},
    {"NoKeyAfterTheHeader", "[Window] Left=5\r\nTop=2\r\n", "Left", "DEF"},
    {"NamesIgnoreCase", "[WINDOW]\r\nLEFT=7\r\n", "left", "7"},
    {"FirstSectionOnly", "[Window]\r\nLeft=10\r\n[window]\r\nTop=20\r\n", "Top", "DEF"},
    {"FirstKeyWins", "[Window]\r\nLeft=10\r\nLeft=99\r\n", "Left", "10"},
    {"LineFeeds", "[Window]\nLeft=3\n", "Left", "3"},
    {"CarriageReturns", "[Window]\rLeft=3\r", "Left", "3"},
    {"Utf8Mark", "\xEF\xBB\xBF[Window]\r\nLeft=4\r\n", "Left", "4"},
    {"Utf16FileGivesDefaults", "\xFF\xFE[\0W\0]\0"s, "Left", "DEF"},
    {"SectionMissing", "[Other]\r\nLeft=1\r\n", "Left", "DEF"},
};

INSTANTIATE_TEST_SUITE_P(Table, ProfileReads, testing::ValuesIn(Reads), test::CaseName());

TEST(ProfileRead, DefaultsAndTheLengthLimit)
{
    TTempFolder folder;
    EXPECT_EQ(ReadProfileString("Window", "Left", "100  ", folder / "missing.ini"), "100");
    EXPECT_EQ(ReadProfileString("Window", "Left", "  7", folder / "missing.ini"), "  7");
    TTempFolder::Write(folder / "long.ini", "[Window]\r\nLeft=" + std::string(1500, '9') + "\r\n");
    EXPECT_EQ(ReadProfileString("Window", "Left", "", folder / "long.ini"), std::string(1023, '9'));
    std::filesystem::create_directory(folder / "folder.ini");
    EXPECT_EQ(ReadProfileString("Window", "Left", "5", folder / "folder.ini"), "5");
}

struct WriteCase {
    const char* name;
    std::string before;
    const char* key;
    const char* value;
    std::string after;  // writing Window/key = value
};

class ProfileWrites : public testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrites, ChangeOneLineAndKeepEveryOtherByte)
{
    TTempFolder folder;
    TTempFolder::Write(folder / "a.ini", GetParam().before);
    ASSERT_TRUE(WriteProfileString("Window", GetParam().key, GetParam().value, folder / "a.ini"));
    EXPECT_EQ(TTempFolder::Read(folder / "a.ini"), GetParam().after);
}

const WriteCase Writes[] = {
    {"ValueReplacedKeySpellingKept", "[Window]\r\nLeft=100\r\n", "LEFT", "200", "[Window]\r\nLeft=200\r\n"},
    {"RewrittenLineLosesItsSpacing", "[Window]\r\n  Left = 100\r\n", "Left", "7", "[Window]\r\nLeft=7\r\n"},
    {"NewKeyAfterTheSectionsEntries", "[Window]\r\nHeight=300\r\n[Colors]\r\nFg=1\r\n", "Left", "10",
     "[Window]\r\nHeight=300\r\nLeft=10\r\n[Colors]\r\nFg=1\r\n"},
    {"NewKeyBeforeBlankAndComment", "[Window]\r\nLeft=10\r\n\r\n; colours\r\n[Colors]\r\nFg=1\r\n", "Top", "20",
     "[Window]\r\nLeft=10\r\nTop=20\r\n\r\n; colours\r\n[Colors]\r\nFg=1\r\n"},
    {"NewKeyInEmptySection", "[Window]\r\n[Other]\r\n", "Left", "1", "[Window]\r\nLeft=1\r\n[Other]\r\n"},
    {"NewSectionAfterUnterminatedLine", "[Colors]\r\nFg=1", "Left", "10",
     "[Colors]\r\nFg=1\r\n[Window]\r\nLeft=10\r\n"},
    {"NewSectionAfterComment", "; settings\r\n", "Left", "10", "; settings\r\n[Window]\r\nLeft=10\r\n"},
    {"UnterminatedLineRewritten", "[Window]\r\nLeft=1", "Left", "2", "[Window]\r\nLeft=2\r\n"},
    {"UnterminatedLastEntryGetsItsBreak", "[Window]\r\nTop=1", "Left", "2", "[Window]\r\nTop=1\r\nLeft=2\r\n"},
    {"OnlyTheFirstDuplicateChanges", "[Window]\r\nLeft=10\r\nLeft=99\r\n", "Left", "30",
     "[Window]\r\nLeft=30\r\nLeft=99\r\n"},
    {"FirstOfDuplicateSections", "[Window]\r\nTop=1\r\n[window]\r\nTop=2\r\n", "Left", "5",
     "[Window]\r\nTop=1\r\nLeft=5\r\n[window]\r\nTop=2\r\n"},
    {"BareLineLeftAlone", "[Window]\r\nLeft\r\n", "Left", "5", "[Window]\r\nLeft\r\nLeft=5\r\n"},
    {"BytesBeforeTheFirstSectionKept", "x\0y\r\n[Window]\r\n"s, "Left", "1", "x\0y\r\n[Window]\r\nLeft=1\r\n"s},
    {"LineFeedFileKeepsItsLines", "[Window]\nLeft=1\nTop=2\n", "Top", "5", "[Window]\nLeft=1\nTop=5\n"},
    {"Utf8MarkKept", "\xEF\xBB\xBF[Window]\r\nLeft=1\r\n", "Left", "2", "\xEF\xBB\xBF[Window]\r\nLeft=2\r\n"},
    {"ValueWrittenAsGiven", "", "Left", " 120 ", "[Window]\r\nLeft= 120 \r\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, ProfileWrites, testing::ValuesIn(Writes), test::CaseName());

TEST(ProfileWrite, ANewFileHoldsTheKeysInTheirOrder)
{
    TTempFolder folder;
    ASSERT_TRUE(WriteProfileString("  Window ", " Left ", "10", folder / "new.ini"));
    ASSERT_TRUE(WriteProfileString("Window", "Top", "20", folder / "new.ini"));
    ASSERT_TRUE(WriteProfileString("Window", "Height", "300", folder / "new.ini"));
    EXPECT_EQ(TTempFolder::Read(folder / "new.ini"), "[Window]\r\nLeft=10\r\nTop=20\r\nHeight=300\r\n");
}

TEST(ProfileWrite, RefusesWhatWouldBreakTheFileAndLeavesItAlone)
{
    TTempFolder folder;
    const std::string before = "[Window]\r\nLeft=1\r\n";
    TTempFolder::Write(folder / "a.ini", before);
    EXPECT_FALSE(WriteProfileString("Window", "Left", "1\r\nTop=2", folder / "a.ini"));
    EXPECT_FALSE(WriteProfileString("Win]dow", "Left", "1", folder / "a.ini"));
    EXPECT_FALSE(WriteProfileString("Window", "Le=ft", "1", folder / "a.ini"));
    EXPECT_FALSE(WriteProfileString("Window", ";Left", "1", folder / "a.ini"));
    EXPECT_FALSE(WriteProfileString("Window", "  ", "1", folder / "a.ini"));
    EXPECT_FALSE(WriteProfileString("Window", "\tLeft", "1", folder / "a.ini")) << "would read as Left";
    EXPECT_FALSE(WriteProfileString("Window\t", "Left", "1", folder / "a.ini")) << "would read as Window";
    EXPECT_FALSE(WriteProfileString("Window", "\t;Left", "1", folder / "a.ini")) << "would be a comment";
    EXPECT_EQ(TTempFolder::Read(folder / "a.ini"), before);

    TTempFolder::Write(folder / "utf16.ini", "\xFF\xFE[\0"s);
    EXPECT_FALSE(WriteProfileString("Window", "Left", "1", folder / "utf16.ini"));
    EXPECT_EQ(TTempFolder::Read(folder / "utf16.ini"), "\xFF\xFE[\0"s);
}

TEST(ProfileWrite, FailsWhereTheFileCannotBeWritten)
{
    TTempFolder folder;
    EXPECT_FALSE(WriteProfileString("Window", "Left", "1", folder / "missing" / "a.ini")) << "no folder is created";
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    std::filesystem::create_directory(folder / "a.ini");
    EXPECT_FALSE(WriteProfileString("Window", "Left", "1", folder / "a.ini")) << "a folder in the file's place";
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a.ini"));
    if (::geteuid() != 0) {
        TTempFolder::Write(folder / "read-only.ini", "[Window]\r\n");
        std::filesystem::permissions(folder / "read-only.ini", std::filesystem::perms::owner_read);
        EXPECT_FALSE(WriteProfileString("Window", "Left", "1", folder / "read-only.ini"));
        EXPECT_EQ(TTempFolder::Read(folder / "read-only.ini"), "[Window]\r\n");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no temporary file left";
}

// A disk that fills up while the new contents are written leaves the old
// file complete and no temporary file behind.
TEST(ProfileWrite, AFullDiskLeavesTheOldFile)
{
    TTempFolder folder;
    const std::string before = "[Window]\r\nLeft=1\r\n";
    TTempFolder::Write(folder / "a.ini", before);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const bool written = WriteProfileString("Window", "Top", "2", folder / "a.ini");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(TTempFolder::Read(folder / "a.ini"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(ProfileWrite, KeepsLinksAndPermissions)
{
    TTempFolder folder;
    TTempFolder::Write(folder / "real.ini", "[Window]\r\n");
    std::filesystem::permissions(folder / "real.ini", std::filesystem::perms(0640));
    std::filesystem::create_symlink(folder / "real.ini", folder / "link.ini");
    ASSERT_TRUE(WriteProfileString("Window", "Left", "3", folder / "link.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.ini"));
    EXPECT_EQ(TTempFolder::Read(folder / "real.ini"), "[Window]\r\nLeft=3\r\n");
    EXPECT_EQ(std::filesystem::status(folder / "real.ini").permissions(), std::filesystem::perms(0640));
}

// A pipe, a device or a folder in the file's place reads as no file: the
// reader neither waits for a writer nor reads forever.
TEST(ProfileRead, TakesOnlyARegularFile)
{
    TTempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe.ini").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zero.ini");
    std::filesystem::create_directory(folder / "folder.ini");
    for (const char* name : {"pipe.ini", "zero.ini", "folder.ini"}) {
        EXPECT_EQ(ReadProfileString("Window", "Left", "100", folder / name), "100") << name;
        EXPECT_FALSE(WriteProfileString("Window", "Left", "1", folder / name)) << name;
    }
}

TEST(ProfileWrite, SetsSeveralKeysAllOrNone)
{
    TTempFolder folder;
    const std::string before = "; mine\r\n[Window]\r\nTop = 7\r\n";
    TTempFolder::Write(folder / "a.ini", before);
    const TProfileEntry broken[] = {{"Left", "1"}, {"Top", "2\r\n"}};
    EXPECT_FALSE(WriteProfileStrings("Window", broken, folder / "a.ini"));
    EXPECT_EQ(TTempFolder::Read(folder / "a.ini"), before);
    const TProfileEntry entries[] = {{"Left", "1"}, {"Top", "2"}, {"Height", "3"}};
    ASSERT_TRUE(WriteProfileStrings("Window", entries, folder / "a.ini"));
    EXPECT_EQ(TTempFolder::Read(folder / "a.ini"), "; mine\r\n[Window]\r\nTop=2\r\nLeft=1\r\nHeight=3\r\n");
}

// A file read through a buffer of 64 KiB: lines longer than the buffer,
// a value and the blanks before a key across its edge, a CR LF split by
// it, and a comment longer than it after the section's last entry, where
// a new key goes. They read and are kept as in a short file.
TEST(ProfileBigFile, ReadsAndKeepsLinesAcrossTheReadersBuffer)
{
    constexpr std::size_t Buffer = 65536;
    const std::string head =
        "; " + std::string(Buffer, ';') + "\r\n[Other]\rText=" + std::string(3 * Buffer, 'x') + "\r[Window]\r\n";
    const std::string top = std::string(Buffer, ' ') + "Top = 5\r\n";
    const std::string left = "Left=\"" + std::string(200000, '7') + "\"";
    // Left's CR is the last byte of a buffer, its LF the first of the next.
    const std::size_t padding = (2 * Buffer - 1 - (head.size() + top.size() + 3 + left.size()) % Buffer) % Buffer;
    const std::string pad = ";" + std::string(padding, '-') + "\r\n";
    const std::string tail = "\r\n; " + std::string(2 * Buffer, 'c') + "\r\n[Last]\r\nx=1\r\n";
    TTempFolder folder;
    TTempFolder::Write(folder / "a.ini", head + top + pad + left + tail);

    const std::string_view keys[] = {"Left", "Top", "Height"};
    EXPECT_EQ(ReadProfileStrings("Window", keys, folder / "a.ini"),
              (std::vector<std::optional<std::string>>{std::string(1023, '7'), "5", std::nullopt}));
    const TProfileEntry entries[] = {{"Left", "1"}, {"Top", "2"}, {"Height", "3"}};
    ASSERT_TRUE(WriteProfileStrings("Window", entries, folder / "a.ini"));
    EXPECT_TRUE(TTempFolder::Read(folder / "a.ini") == head + "Top=2\r\n" + pad + "Left=1\r\nHeight=3" + tail);
}

// A write killed before its rename leaves its temporary file; the next
// write removes it, but not the one a living write still holds.
TEST(ProfileWrite, RemovesTheTemporaryFilesOfDeadWrites)
{
    TTempFolder folder;
    TTempFolder::Write(folder / ".a.ini.Dead01", "[Window]\r\nLeft=");
    TTempFolder::Write(folder / ".a.ini.Alive1", "[Window]\r\n");
    TTempFolder::Write(folder / ".a.ini.notours", "x");
    TTempFolder::Write(folder / ".b.ini.Dead02", "x");
    const int alive = ::open((folder / ".a.ini.Alive1").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(alive, LOCK_EX), 0);
    ASSERT_TRUE(WriteProfileString("Window", "Left", "1", folder / "a.ini"));
    ::close(alive);
    EXPECT_FALSE(std::filesystem::exists(folder / ".a.ini.Dead01"));
    EXPECT_TRUE(std::filesystem::exists(folder / ".a.ini.Alive1"));
    EXPECT_TRUE(std::filesystem::exists(folder / ".a.ini.notours"));
    EXPECT_TRUE(std::filesystem::exists(folder / ".b.ini.Dead02"));
    EXPECT_EQ(TTempFolder::Read(folder / "a.ini"), "[Window]\r\nLeft=1\r\n");
}

}  // namespace
}  // namespace rechnomat::platform
