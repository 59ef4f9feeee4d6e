/*
 * Reads the version resource of Project1.exe from disk, without starting the program, and checks
 * its strings, its list of translations and its numeric version. The fixture loads the whole block
 * into one buffer before each test, and the queries hand back pointers into that buffer, so it
 * must stay unchanged while a test reads them. The expected version comes from the build as
 * BATTLES_VERSION.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/app/win32/project1_path.h"

namespace {

// Widens byte by byte, which is right only for ASCII, such as the digits and dots of a version.
std::wstring Widen(const char* text) { return std::wstring(text, text + std::strlen(text)); }

class VersionResource : public testing::Test {
 protected:
  void SetUp() override {
    const std::wstring path = Project1Path();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_NE(size, 0u) << "no version resource in Project1.exe";
    data_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data_.data()));
  }

  // A string of the block for one language (UTF-16 code page), or nothing when there is none.
  std::wstring String(const wchar_t* language, const wchar_t* name) {
    // For L"0422" and L"ProductName" this gives \StringFileInfo\042204b0\ProductName; 04b0 is 1200
    // in hexadecimal.
    const std::wstring key = std::wstring(L"\\StringFileInfo\\") + language + L"04b0\\" + name;
    void* value = nullptr;
    UINT length = 0;
    // A zero length must stop here, or length - 1 below would wrap round to a huge count.
    if (!VerQueryValueW(data_.data(), key.c_str(), &value, &length) || length == 0) return {};
    // The length counts the terminating null.
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
  }

  std::vector<unsigned char> data_;
};

TEST_F(VersionResource, NamesTheProductInUkrainianAndRussian) {
  struct Case {
    const wchar_t* language;
    const wchar_t* product;
  };
  for (const Case& c :
       {Case{L"0422", L"Розрахунок статистики"}, Case{L"0419", L"Расчет статистики"}}) {
    SCOPED_TRACE(testing::Message() << "language " << std::string(c.language, c.language + 4));
    EXPECT_EQ(String(c.language, L"ProductName"), c.product);
    EXPECT_EQ(String(c.language, L"FileDescription"), c.product);
    EXPECT_EQ(String(c.language, L"FileVersion"), Widen(BATTLES_VERSION));
    EXPECT_EQ(String(c.language, L"ProductVersion"), Widen(BATTLES_VERSION));
    EXPECT_EQ(String(c.language, L"OriginalFilename"), L"Project1.exe");
  }
}

TEST_F(VersionResource, ListsBothLanguagesAsTranslations) {
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation", &value, &length));
  // Pairs of language and code page.
  const auto* pairs = static_cast<const WORD*>(value);
  // Two pairs of 16-bit words take 8 bytes; a shorter value ends the test before the reads below
  // run past it.
  ASSERT_EQ(length, 8u);
  EXPECT_EQ(pairs[0], 0x0422);
  EXPECT_EQ(pairs[1], 1200);
  EXPECT_EQ(pairs[2], 0x0419);
  EXPECT_EQ(pairs[3], 1200);
}

TEST_F(VersionResource, GivesTheNumericVersionOfTheProject) {
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\", &value, &length));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  // Each half packs two parts, the higher one on top: 0x00010002 and 0x00030000 give "1.2.3". The
  // fourth part is left out of the text and must be zero.
  const std::wstring text = std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                            std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
                            std::to_wstring(HIWORD(fixed->dwFileVersionLS));
  EXPECT_EQ(text, Widen(BATTLES_VERSION));
  EXPECT_EQ(LOWORD(fixed->dwFileVersionLS), 0);
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

}  // namespace
