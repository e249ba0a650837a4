#include <gtest/gtest.h>

#include <string>

#include "win32/FilePaths.h"

namespace rechnomat::win32 {
namespace {

TEST(FilePaths, JoinAndSplitAtEitherSeparator)
{
    EXPECT_EQ(PathIn(L"C:\\Program Files\\Rechnomat", L"Rechnomat.ini"),
              L"C:\\Program Files\\Rechnomat\\Rechnomat.ini");
    EXPECT_EQ(PathIn(L"C:\\", L"Rechnomat.ini"), L"C:\\Rechnomat.ini");
    EXPECT_EQ(PathIn(L"Z:/tmp/", L"a.ini"), L"Z:/tmp/a.ini");
    EXPECT_EQ(FolderOf(L"C:\\Users\\Ewa\\AppData\\Roaming\\Rechnomat\\Rechnomat.ini"),
              L"C:\\Users\\Ewa\\AppData\\Roaming\\Rechnomat");
    EXPECT_EQ(FolderOf(L"Z:/tmp/a.ini"), L"Z:/tmp");
    EXPECT_EQ(FolderOf(L"Rechnomat.ini"), L"");
}

TEST(FilePaths, InUtf8AsTheMessagesAreWritten)
{
    EXPECT_EQ(Utf8Of(L"C:\\Użytkownicy\\Łucja\\Rechnomat.ini"), "C:\\U\u017Cytkownicy\\\u0141ucja\\Rechnomat.ini");
    EXPECT_EQ(Utf8Of(L""), "");
}

}  // namespace
}  // namespace rechnomat::win32
