// What a dialog needs from the application besides the widget host: its
// texts, its default listener, a nested step of the main loop and removal of
// a dialog by id.  The application implements it.
#pragma once

#include "framework/widgets/widget_host.h"

#include <string>
#include <string_view>

namespace Kit {

class DialogListener;

class DialogHost : public WidgetHost {
 public:
  // The application's text for identifier `id`, or `fallback`.
  virtual std::string LookupText(std::string_view id, std::string_view fallback) const = 0;
  // The listener a new dialog reports to (the application itself).
  virtual DialogListener& GetDefaultDialogListener() = 0;
  // One step of the main loop; false once the loop has been told to exit.
  virtual bool Step() = 0;
  // Removes, pops and deletes (later) the dialog with this id; false if none.
  virtual bool KillDialog(int dialogId) = 0;
};

}  // namespace Kit
