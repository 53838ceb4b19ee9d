#pragma once
// The base of the messages controls send to their listeners: it names the node that sent it.

namespace kivui::ui {

template <typename N>
class MessageT {
 public:
  explicit MessageT(N* source) : mSource(source) {}
  virtual ~MessageT() = default;
  using MessageBase = MessageT<N>;
  N* GetSource() const { return mSource; }

 private:
  N* mSource;
};

}  // namespace kivui::ui
