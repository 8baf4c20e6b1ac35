// The application's dialogs: creating, adding, finding and killing them by
// id, and turning their button events into the application's button events.
#include "framework/app/app_base.h"

#include <algorithm>

namespace Kit {

// CreateDialog only builds the dialog and gives it to the caller; nothing is shown or registered
// until it reaches AddDialog.
std::unique_ptr<Dialog> AppBase::CreateDialog(int id, bool modal, const std::string& header, const std::string& lines,
                                              const std::string& footer, int buttonMode) {
  return std::make_unique<Dialog>(*this, id, modal, header, lines, footer, buttonMode);
}

Dialog* AppBase::ShowDialog(int id, bool modal, const std::string& header, const std::string& lines,
                            const std::string& footer, int buttonMode) {
  KillDialog(id);
  // The new dialog takes over the id; AddDialog sizes, registers and attaches it and returns a
  // pointer that stays valid while dialogs_ owns it.
  return AddDialog(id, CreateDialog(id, modal, header, lines, footer, buttonMode));
}

Dialog* AppBase::GetDialog(int id) const {
  const auto found = dialogs_.find(id);
  return found != dialogs_.end() ? found->second.get() : nullptr;
}

// This overload keys the dialog by its own dialogId; a null pointer adds nothing and yields null.
Dialog* AppBase::AddDialog(std::unique_ptr<Dialog> dialog) {
  if (!dialog) return nullptr;
  const int id = dialog->dialogId;
  return AddDialog(id, std::move(dialog));
}

Dialog* AppBase::AddDialog(int id, std::unique_ptr<Dialog> owned) {
  if (!owned) return nullptr;
  // One dialog per id: an older dialog with this id is released and its deletion deferred before
  // the new one is stored.
  KillDialog(id);
  Dialog* const dialog = owned.get();
  // A dialog with no width yet gets half the app width, centred, a fifth of the way down: in an
  // 800x600 app that is x 200, y 120, width 400, height GetPreferredHeight(400).
  if (dialog->width == 0) {
    const int dialogWidth = width / 2;
    dialog->SetBounds((width - dialogWidth) / 2, height / 5, dialogWidth, dialog->GetPreferredHeight(dialogWidth));
  }
  dialogs_[id] = std::move(owned);
  dialogOrder_.push_back(dialog);
  widgetManager_->AddChild(dialog);
  // Modal dialogs go on the widget manager's modal stack and trigger OnModalOpened; ReleaseDialog
  // undoes both.
  if (dialog->IsModal()) {
    widgetManager_->PushModal(dialog);
    OnModalOpened();
  }
  return dialog;
}

// Ownership goes back to the caller after the dialog leaves dialogs_, dialogOrder_ and, if asked,
// its parent widget; an unknown id yields null.
std::unique_ptr<Dialog> AppBase::ReleaseDialog(int id, bool removeWidget) {
  const auto found = dialogs_.find(id);
  if (found == dialogs_.end()) return nullptr;
  std::unique_ptr<Dialog> dialog = std::move(found->second);
  dialogs_.erase(found);
  std::erase(dialogOrder_, dialog.get());
  if (removeWidget && dialog->GetParent() != nullptr) dialog->GetParent()->RemoveChild(dialog.get());
  if (dialog->IsModal()) {
    OnModalClosed();
    widgetManager_->PopModal(dialog.get());
  }
  return dialog;
}

bool AppBase::KillDialog(int id) {
  std::unique_ptr<Dialog> dialog = ReleaseDialog(id, true);
  if (!dialog) return false;
  // Its own button handler may be what asked: delete it once that returned.
  DeleteWidgetLater(std::move(dialog));
  return true;
}

bool AppBase::KillDialog(const Dialog& dialog) { return KillDialog(dialog.dialogId); }

void AppBase::OnDialogButtonPressed(int dialogId, int buttonId) {
  // Each dialog id is offset by a base per button: dialog 3's first button reports
  // kDialogFirstButtonBase + 3; any other button id reports nothing.
  if (buttonId == Dialog::FirstButtonId) OnButtonPressed(kDialogFirstButtonBase + dialogId, 1);
  if (buttonId == Dialog::SecondButtonId) OnButtonPressed(kDialogSecondButtonBase + dialogId, 1);
}

void AppBase::OnDialogButtonClicked(int dialogId, int buttonId) {
  if (buttonId == Dialog::FirstButtonId) OnButtonClicked(kDialogFirstButtonBase + dialogId);
  if (buttonId == Dialog::SecondButtonId) OnButtonClicked(kDialogSecondButtonBase + dialogId);
}

}  // namespace Kit
