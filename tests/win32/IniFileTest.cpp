#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "win32/IniFile.h"
#include "win32/SettingsLocation.h"

namespace rechnomat::win32 {
namespace {

using test::TTempFolder;

TSettingsLocation Beside(const std::filesystem::path& file)
{
    return {file, file};
}

using Texts = std::vector<std::optional<std::string>>;

// The texts as the system's profile reader gives them: quotes and the
// spaces around taken off, the section found whatever its case, a text
// beyond ASCII kept as one that is no integer, nothing for an empty or
// missing key.
TEST(IniFile, ReadsTheKeysTextsThroughTheProfileReader)
{
    TTempFolder folder;
    TTempFolder::Write(folder / "a.ini", "[window]\r\nLeft=\"  12\"\r\nTop=  7  \r\nHeight=4\xB2\r\nWidth=\r\n");
    const std::string_view keys[] = {"Left", "Top", "Height", "Width", "Depth"};
    EXPECT_EQ(TIniFile(Beside(folder / "a.ini")).ReadStrings("Window", keys),
              (Texts{"  12", "7", "4\x7F", std::nullopt, std::nullopt}));
    EXPECT_EQ(TIniFile(Beside(folder / "missing.ini")).ReadStrings("Window", std::span(keys, 1)), Texts{std::nullopt});
}

TEST(IniFile, WritesAFileFromNothingInTheKeysOrder)
{
    TTempFolder folder;
    TIniFile(Beside(folder / "Rechnomat.ini")).WriteIntegers("Window", {{"Left", 100}, {"Top", 0}, {"Height", 118}});
    EXPECT_EQ(TTempFolder::Read(folder / "Rechnomat.ini"), "[Window]\r\nLeft=100\r\nTop=0\r\nHeight=118\r\n");
}

// The file's identity, which a replacement changes and a write in place
// keeps.
std::uint64_t FileIdentity(const std::filesystem::path& file)
{
    const HANDLE handle = CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    BY_HANDLE_FILE_INFORMATION information{};
    GetFileInformationByHandle(handle, &information);
    CloseHandle(handle);
    return (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
}

TEST(IniFile, ReplacesTheFileWholeAndKeepsItsOtherLines)
{
    TTempFolder folder;
    const std::filesystem::path file = folder / "Rechnomat.ini";
    TTempFolder::Write(file, "; mine\r\n[Other]\r\nLeft=1\r\n[Window]\r\nLeft=5\r\nColour=red\r\n[Last]\r\nA=b\r\n");
    const std::uint64_t before = FileIdentity(file);
    TIniFile(Beside(file)).WriteIntegers("Window", {{"Left", -40}, {"Top", 2147483647}, {"Height", 138}});
    EXPECT_EQ(TTempFolder::Read(file),
              "; mine\r\n[Other]\r\nLeft=1\r\n[Window]\r\nLeft=-40\r\nColour=red\r\n"
              "Top=2147483647\r\nHeight=138\r\n[Last]\r\nA=b\r\n");
    EXPECT_NE(FileIdentity(file), before) << "written in place";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "a copy left behind";
}

TEST(IniFile, ReportsAFileItCannotWrite)
{
    TTempFolder folder;
    std::filesystem::create_directory(folder / "Rechnomat.ini");
    const std::filesystem::path missing = folder / "no folder" / "Rechnomat.ini";
    for (const std::filesystem::path& file : {folder / "Rechnomat.ini", missing}) {
        try {
            TIniFile({file, file}).WriteIntegers("Window", {{"Left", 1}});
            ADD_FAILURE() << "no ESettingsWriteError for " << file.string();
        } catch (const ESettingsWriteError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + file.string());
        }
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "a copy left behind";
}

// A program in a folder the user cannot write keeps its settings in the
// user's store, which starts as a copy of the file beside it.
TEST(SettingsLocation, TheUsersStoreStartsFromTheFileBesideTheProgram)
{
    TTempFolder folder;
    std::filesystem::create_directory(folder / "program");
    TTempFolder::Write(folder / "program" / "Rechnomat.ini", "; shipped\r\n[Window]\r\nLeft=7\r\n");
    SetFileAttributesW((folder / "program" / "Rechnomat.ini").c_str(), FILE_ATTRIBUTE_READONLY);
    const TSettingsLocation first = UserStoreLocation(folder / "program", folder / "user" / "Rechnomat");
    EXPECT_EQ(first.read, folder / "program" / "Rechnomat.ini");
    EXPECT_EQ(first.write, folder / "user" / "Rechnomat" / "Rechnomat.ini");
    const TIniFile ini(first);
    const std::string_view left[] = {"Left"};
    EXPECT_EQ(ini.ReadStrings("Window", left), Texts{"7"});
    ini.WriteIntegers("Window", {{"Top", 5}});
    EXPECT_EQ(TTempFolder::Read(first.write), "; shipped\r\n[Window]\r\nLeft=7\r\nTop=5\r\n");
    EXPECT_EQ(UserStoreLocation(folder / "program", folder / "user" / "Rechnomat").read, first.write)
        << "read from the store once it exists";
    EXPECT_EQ(TTempFolder::Read(folder / "program" / "Rechnomat.ini"), "; shipped\r\n[Window]\r\nLeft=7\r\n");
    SetFileAttributesW((folder / "program" / "Rechnomat.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// RECHNOMAT_READ_ONLY_FOLDER names a folder that the test's user cannot
// write, made for it by the test's command.
TEST(SettingsLocation, GoesToTheUsersStoreFromAFolderItCannotWrite)
{
    TTempFolder folder;
    EXPECT_TRUE(CanWriteIn(folder.Path()));
    EXPECT_EQ(SettingsLocation(folder.Path()).write, folder / "Rechnomat.ini");
    const char* variable = std::getenv("RECHNOMAT_READ_ONLY_FOLDER");
    ASSERT_NE(variable, nullptr);
    const std::wstring readOnly = std::filesystem::path(variable);
    EXPECT_FALSE(CanWriteIn(readOnly));
    const std::filesystem::path store = SettingsLocation(readOnly).write;
    EXPECT_EQ(store.filename(), "Rechnomat.ini");
    EXPECT_EQ(store.parent_path().filename(), "Rechnomat");
    EXPECT_EQ(store.parent_path().parent_path().filename(), "Roaming");
}

}  // namespace
}  // namespace rechnomat::win32
