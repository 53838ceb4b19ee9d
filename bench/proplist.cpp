// Loading and saving a property list of about 1 MB, against a bare pugixml parse of the same file.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <kivcore/proplist/PropList.h>
#include <kivcore/proplist/PropListUtils.h>
#include <kivcore/utility/FileUtils.h>

using kivcore::UTF16String;
using kivcore::proplist::PropList;

namespace {

// Window-like sublists with strings that need escaping, numbers, lists and embedded state texts.
PropList MakeList(std::size_t targetBytes) {
  PropList list;
  list.SetValue("KIV_Wrkspce", "1.2");
  PropList state;
  state.SetValue("Query", "a < b && c > \"d\"");
  state.SetValue("Scroll", 120);
  kivcore::UTF8String stateText;
  state.OutputAsXMLFragment(stateText);
  for (int w = 0; kivcore::proplist::utils::OutputAsXMLDocument(list).size() < targetBytes; ++w) {
    PropList* window = list.NewSubList("TopLevelFrame-" + std::to_string(w));
    window->SetValue("SzPos", PropList::LongList{10, 20, 1280, 1024});
    PropList* frame = window->NewSubList("Splitter")->NewSubList("Sub1")->NewSubList("Frame");
    for (int i = 0; i < 100; ++i) {
      const std::string n = std::to_string(i);
      frame->SetValue("VisTabState-" + n, kivcore::utility::View(stateText));
      frame->SetValue("Title-" + n, u"Panel \u00e9 <" + std::u16string(n.begin(), n.end()) + u"> & \"more\"\r\n");
      frame->SetValue("Place-" + n, 0.25f * static_cast<float>(i));
    }
    frame->SetValue("CurrTab", 3);
    frame->SetValue("TabIDs", PropList::StringList(100, "ConsolePanel"));
  }
  return list;
}

struct Fixture {
  Fixture() : list(MakeList(1 << 20)) {
    char name[] = "/tmp/kiv-bench-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    path8 = name;
    path = kivcore::utility::UTF8to16(path8);
    kivcore::proplist::utils::SavePropList(path, list);
  }
  ~Fixture() { std::remove(path8.c_str()); }
  PropList list;
  std::string path8;
  UTF16String path;
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void BM_LoadPropList(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) {
    PropList read;
    kivcore::proplist::utils::LoadPropList(f.path, read);
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kivcore::utility::FileUtils::ReadFileContents(f.path).size()));
}

void BM_PugixmlParseOnly(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_file(f.path8.c_str()));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kivcore::utility::FileUtils::ReadFileContents(f.path).size()));
}

void BM_SavePropList(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state) kivcore::proplist::utils::SavePropList(f.path, f.list);
}

}  // namespace

BENCHMARK(BM_LoadPropList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePropList)->Unit(benchmark::kMillisecond);
