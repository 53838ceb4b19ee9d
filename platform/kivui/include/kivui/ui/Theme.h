#pragma once
// The running UI theme: colours by index, and the functions called after the theme changed.
#include <map>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <kivcore/utility/Strings.h>
#include <kivui/skervin/ColorRGBA.h>

namespace kivui::ui {

class Theme {
 public:
  // The running theme, made with the default palette on first use.
  static Theme* Get();
  // Ends the running theme; the next Get starts again from the default palette. Installed
  // functions stay installed.
  static void Terminate();
  // Terminate, and forget every installed function (tests).
  static void Reset();

  virtual ~Theme() = default;

  bool HasColorIndex(long index) const;
  // Opaque black for an index the theme does not have.
  skervin::ColorRGBA GetColor(long index) const;
  void SetColor(long index, const skervin::ColorRGBA& color);
  // Calls every installed theme-changed function that is not empty.
  void NotifyThemeChanged();

 protected:
  Theme();

 private:
  std::map<long, skervin::ColorRGBA> mColors;
};

skervin::ColorRGBA GetColor(long index);
// The font of a kind of text: 0 ordinary, 1 small, 2 large.
kivcore::UTF8String GetFontName(int kind);
float GetFontSize(int kind);
// The toolkit keeps a shared reference to the function; whoever empties it stops the calls.
void InstallThemeChangedFunction(const boost::shared_ptr<boost::function<void()>>& f);

}  // namespace kivui::ui
