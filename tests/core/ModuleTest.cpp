/*
 * Checks what the library reports about itself: its version string, the module handle that its
 * entry point stores, and the version resource found through that handle. The handle is state
 * shared by the tests, so the one that calls DllMain with other values must put the real handle
 * back before another test looks up resources with it.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <kivcore/utility/EmbeddedResources.h>
#include <kivworkspace/config/Module.h>
#include <kivworkspace/config/Version.h>

using kivworkspace::DllMain;
using kivworkspace::GetModuleInstance;

TEST(Version, StringIsVersionSeparatorAndReleaseWord) {
  const kivcore::UTF16String v = kivworkspace::config::GetVersionString();
  EXPECT_EQ(v.size(), 12u);
  EXPECT_EQ(std::u16string(v.begin(), v.end()), u"2.0.0.Tovrin");
}

TEST(Module, DllMainReasons) {
  const win::HINSTANCE loaded = GetModuleInstance();
  ASSERT_NE(loaded, nullptr) << "the library stores its handle when it is loaded";
  const auto other = reinterpret_cast<win::HINSTANCE>(0x1234);
  // The rows run in order and build on each other: the thread reasons and the unknown reason 7
  // keep the current handle, detach clears it, and attach stores the handle passed in.
  const struct { win::DWORD reason; win::HINSTANCE after; } cases[] = {
      {win::DLL_THREAD_ATTACH, loaded}, {win::DLL_THREAD_DETACH, loaded}, {7, loaded},
      {win::DLL_PROCESS_DETACH, nullptr}, {win::DLL_THREAD_ATTACH, nullptr}, {win::DLL_PROCESS_ATTACH, other},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DllMain(other, c.reason, nullptr), win::TRUE);
    EXPECT_EQ(GetModuleInstance(), c.after) << c.reason;
  }
  DllMain(loaded, win::DLL_PROCESS_ATTACH, nullptr);
  EXPECT_EQ(GetModuleInstance(), loaded);
}

TEST(Module, VersionResourceIsEmbedded) {
  const auto* res = kivcore::utility::FindEmbeddedResource(GetModuleInstance(), "versioninfo", "XML");
  ASSERT_NE(res, nullptr);
  // The test program has a module of its own, without the library's resources.
  EXPECT_EQ(kivcore::utility::FindEmbeddedResource(kivcore::utility::ThisModule(), "VersionInfo", "xml"), nullptr);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_buffer(res->data, res->size));
  const pugi::xml_node info = doc.child("versioninfo");
  EXPECT_STREQ(info.attribute("fileversion").value(), "2.0.0.0");
  EXPECT_STREQ(info.attribute("productversion").value(), "2.0.0.0");
  EXPECT_STREQ(info.attribute("fileflags").value(), "0");
  EXPECT_STREQ(info.attribute("fileos").value(), "0x40004");
  EXPECT_STREQ(info.attribute("filetype").value(), "2");
  EXPECT_STREQ(info.attribute("filesubtype").value(), "0");
  auto str = [&](const char* name) {
    // pugixml answers a missing node or attribute with an empty string, so an absent entry fails
    // the comparison instead of crashing.
    return std::string(info.child("block").find_child_by_attribute("string", "name", name).attribute("value").value());
  };
  EXPECT_EQ(str("FileVersion"), "2.0.0");
  EXPECT_EQ(str("ProductVersion"), "2.0.0");
  EXPECT_EQ(str("BuildNumber"), "Tovrin");
  EXPECT_FALSE(str("CompanyName").empty());
}
