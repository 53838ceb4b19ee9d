#pragma once
// A path kept as its steps, replayed into a Cairo context when it is drawn or clipped to.
#include <cairo.h>

#include <vector>

#include <kivui/skervin/DrawingObjects.h>

namespace kivui::skervin::cairo {

class Path : public PathInterface {
 public:
  void MoveTo(const PointT<float>& p) override;
  void LineTo(const PointT<float>& p) override;
  void CurveTo(const PointT<float>& c1, const PointT<float>& c2, const PointT<float>& end) override;
  void AddRect(const RectT<float>& r) override;
  void Close() override;
  bool IsEmpty() const override { return mOps.empty(); }
  RectT<float> GetBounds() const override;
  // Replaces the current path of `cr` with this one.
  void Append(cairo_t* cr) const;

 private:
  enum class Op { kMove, kLine, kCurve, kRect, kClose };
  struct Step {
    Op op;
    PointT<float> p[3];
  };
  std::vector<Step> mOps;
};

}  // namespace kivui::skervin::cairo
