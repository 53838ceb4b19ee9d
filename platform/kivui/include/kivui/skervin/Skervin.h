#pragma once
// The drawing context handed to UI_Draw: a supplier and the surface being drawn on, neither owned.
#include <boost/noncopyable.hpp>

#include <kivui/skervin/SupplierInterface.h>

namespace kivui::skervin {

class Skervin {
 public:
  Skervin(SupplierInterface* supplier, SurfaceInterface* surface) : mSupplier(supplier), mSurface(surface) {}
  virtual ~Skervin() = default;

  SupplierInterface* GetSupplier() const { return mSupplier; }
  SurfaceInterface* GetSurface() const { return mSurface; }

 private:
  SupplierInterface* mSupplier;
  SurfaceInterface* mSurface;
};

// Saves a surface's drawing state for a scope.
class SurfaceStateSaver : private boost::noncopyable {
 public:
  explicit SurfaceStateSaver(SurfaceInterface* surface) : mSurface(surface) {
    if (mSurface) mSurface->SaveState();
  }
  ~SurfaceStateSaver() {
    if (mSurface) mSurface->RestoreState();
  }

 private:
  SurfaceInterface* mSurface;
};

}  // namespace kivui::skervin
