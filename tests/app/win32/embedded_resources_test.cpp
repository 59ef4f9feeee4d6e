#include <windows.h>

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/app/win32/project1_path.h"

namespace {

// The resource types, as the wide-character functions take them.
const wchar_t* const ManifestType = MAKEINTRESOURCEW(24);
const wchar_t* const RawDataType = MAKEINTRESOURCEW(10);

// Project1.exe's resources, read as Windows reads them, without starting it.
class EmbeddedResources : public testing::Test {
 protected:
  void SetUp() override {
    program_ = LoadLibraryExW(Project1Path().c_str(), nullptr,
                              LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program_, nullptr) << "Project1.exe could not be read";
  }
  void TearDown() override {
    if (program_ != nullptr) FreeLibrary(program_);
  }

  // The bytes of a resource, or nothing when there is none.
  std::string Resource(const wchar_t* type, const wchar_t* name) const {
    HRSRC resource = FindResourceW(program_, name, type);
    if (resource == nullptr) return {};
    const auto* data = static_cast<const char*>(LockResource(LoadResource(program_, resource)));
    return std::string(data, SizeofResource(program_, resource));
  }

  HMODULE program_ = nullptr;
};

// An executable's manifest is resource 1 of type 24. Without the DPI awareness Windows would
// report 96 dpi on a scaled display and stretch the window's bitmap.
TEST_F(EmbeddedResources, ManifestDeclaresSystemDpiAwarenessBesideItsOtherSettings) {
  const std::string manifest = Resource(ManifestType, MAKEINTRESOURCEW(1));
  ASSERT_FALSE(manifest.empty()) << "no manifest";
  const char* const declarations[] = {
      R"(<dpiAware\s[^>]*>\s*true\s*</dpiAware>)",
      R"(name="Microsoft.Windows.Common-Controls"\s+version="6\.0\.0\.0")",
      R"(<requestedExecutionLevel\s+level="asInvoker"\s+uiAccess="false"/>)",
  };
  for (const char* declaration : declarations) {
    EXPECT_TRUE(std::regex_search(manifest, std::regex(declaration))) << declaration;
  }
}

// The face that stands in for "Monotype Corsiva" where Windows lacks it: an OpenType font.
TEST_F(EmbeddedResources, CarriesTheStandInFace) {
  const std::string face = Resource(RawDataType, L"Z003");
  ASSERT_GT(face.size(), 4u) << "no Z003 face";
  EXPECT_EQ(face.substr(0, 4), "OTTO");
}

}  // namespace
