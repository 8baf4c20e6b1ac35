// Callback interface through which a dialog reports its button events.
// Both operations do nothing by default.
#pragma once

namespace Kit {

class DialogListener {
 public:
  virtual ~DialogListener() = default;

  virtual void OnDialogButtonPressed(int dialogId, int buttonId) {
    static_cast<void>(dialogId);
    static_cast<void>(buttonId);
  }
  virtual void OnDialogButtonClicked(int dialogId, int buttonId) {
    static_cast<void>(dialogId);
    static_cast<void>(buttonId);
  }

 protected:
  DialogListener() = default;
  DialogListener(const DialogListener&) = default;
  DialogListener& operator=(const DialogListener&) = default;
};

}  // namespace Kit
